// SPDX-License-Identifier: GPL-3.0-or-later
// The names a user types for the policies: which make a policy, of which kind and parameter.

#include "core/policies/aging_policy.h"
#include "core/policies/feedback_queue_policy.h"
#include "core/policies/first_come_first_served_policy.h"
#include "core/policies/lottery_policy.h"
#include "core/policies/non_preemptive_priority_policy.h"
#include "core/policies/policy_list.h"
#include "core/policies/policy_names.h"
#include "core/policies/preemptive_priority_policy.h"
#include "core/policies/round_robin_policy.h"
#include "core/policies/shortest_job_first_policy.h"
#include "core/policies/shortest_remaining_time_policy.h"
#include "core/policies/stride_policy.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// Gives the dynamic type of the policy a name makes, so that a test can compare whole classes
// without a cast. A refused name gives typeid(void), which equals no policy class: the comparison
// then fails as a plain mismatch instead of dereferencing null.
std::type_index typeOf(std::string_view name) {
    const std::unique_ptr<SchedulingPolicy> policy = makePolicy(name);
    if (!policy)
        return typeid(void);
    // typeid looks up the dynamic type only through an object of a polymorphic class. Given the
    // pointer, it would report the same unique_ptr type for every name. The result may outlive the
    // policy, as type_info objects last until the program ends.
    const SchedulingPolicy& made = *policy;
    return typeid(made);
}

// Names without a parameter are compared by exact type. Those with one are cast, so that the
// parameter can be read back from the policy. dynamic_cast of a null pointer is null, so each
// ASSERT_NE catches both a refused name and a policy of the wrong kind before the pointer is used.
TEST(PolicyNames, MakeThePolicyTheyName) {
    EXPECT_EQ(typeOf("priority"), typeid(PreemptivePriorityPolicy));
    EXPECT_EQ(typeOf("priority-np"), typeid(NonPreemptivePriorityPolicy));
    EXPECT_EQ(typeOf("fcfs"), typeid(FirstComeFirstServedPolicy));
    EXPECT_EQ(typeOf("sjf"), typeid(ShortestJobFirstPolicy));
    EXPECT_EQ(typeOf("srtf"), typeid(ShortestRemainingTimePolicy));
    const auto roundRobin = makePolicy("rr:3");
    // Borrowed from roundRobin, which keeps ownership and has to outlive it.
    const auto* quantum = dynamic_cast<const RoundRobinPolicy*>(roundRobin.get());
    ASSERT_NE(quantum, nullptr);
    EXPECT_EQ(quantum->quantum(), 3u);
    // The largest step allowed: the range quoted in ListsAreCheckedNameByName ends at 1000000.
    const auto aging = makePolicy("aging:1000000");
    const auto* step = dynamic_cast<const AgingPolicy*>(aging.get());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->ticksPerStep(), 1000000u);
    EXPECT_EQ(typeOf("stride"), typeid(StridePolicy));
    // A seed is any 64-bit number, 0 and the largest included.
    for (const auto& [name, seed] : {std::pair<const char*, std::uint64_t>{"lottery:0", 0},
                                     {"lottery:18446744073709551615", 18446744073709551615u}}) {
        const auto lottery = makePolicy(name);
        const auto* drawn = dynamic_cast<const LotteryPolicy*>(lottery.get());
        ASSERT_NE(drawn, nullptr) << name;
        EXPECT_EQ(drawn->seed(), seed);
    }
}

// A feedback queue's quanta from the top, then its allotment and boost in either order.
TEST(PolicyNames, ReadTheFeedbackQueuesParameters) {
    // The expected values stand in the order quanta, allotment, boost, whatever the order typed:
    // "mlfq:3/boost=7/allot=2" gives {3}, 2, 7. An allotment left out is 1 and a boost left out is
    // 0. Sixteen levels are the most accepted; the next test has seventeen refused.
    const std::pair<const char*, FeedbackQueueParameters> names[] = {
        {"mlfq:1,2,4", {{1, 2, 4}, 1, 0}},
        {"mlfq:2,4,8/boost=100", {{2, 4, 8}, 1, 100}},
        {"mlfq:3/boost=7/allot=2", {{3}, 2, 7}},
        {"mlfq:5/allot=1000000/boost=0", {{5}, 1000000, 0}},
        {"mlfq:1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", {std::vector<std::uint64_t>(16, 1), 1, 0}},
    };
    for (const auto& [name, parameters] : names) {
        const auto policy = makePolicy(name);
        const auto* queue = dynamic_cast<const FeedbackQueuePolicy*>(policy.get());
        ASSERT_NE(queue, nullptr) << name;
        EXPECT_EQ(queue->parameters(), parameters) << name;
    }
    // Without options the title stops after the quanta; the default allotment and boost are not
    // mentioned.
    EXPECT_EQ(policyTitle("mlfq:1,2,4"),
              "многоуровневая с обратной связью, кванты уровней в тактах: 1, 2, 4");
    EXPECT_EQ(policyTitle("mlfq:2,4/allot=3/boost=100"),
              "многоуровневая с обратной связью, кванты уровней в тактах: 2, 4; на уровень "
              "квантов: 3; подъём всех каждые 100 тактов");
}

// A name has to match to the last character, case and spaces included. A policy with a parameter
// cannot go without it, and one without refuses any.
TEST(PolicyNames, RefuseWhatNamesNoPolicy) {
    // The overlong numbers guard against wrapping: 18446744073709551616 is 2^64, which cut to 64
    // bits would become the valid seed 0. An option given twice is refused even when both values
    // agree, as in "/boost=2/boost=2".
    for (const char* name : {"",
                             "Priority",
                             "priority ",
                             "rr",
                             "rr:",
                             "rr:0",
                             "rr:-1",
                             "rr:+2",
                             "rr:2x",
                             "rr:1000001",
                             "rr:99999999999999999999",
                             "aging",
                             "aging:0",
                             "fcfs:2",
                             "sjf:1",
                             "lottery",
                             "lottery:",
                             "lottery:-1",
                             "lottery:1x",
                             "lottery:18446744073709551616",
                             "stride:2",
                             "mlfq",
                             "mlfq:",
                             "mlfq:0",
                             "mlfq:1,",
                             "mlfq:,1",
                             "mlfq:1,,2",
                             "mlfq:1 ,2",
                             "mlfq:1/",
                             "mlfq:1/allot=",
                             "mlfq:1/allot=0",
                             "mlfq:1/boost=-1",
                             "mlfq:1/boost=1000001",
                             "mlfq:1/allot=2/allot=3",
                             "mlfq:1/boost=2/boost=2",
                             "mlfq:1/speed=2",
                             "mlfq:1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1",
                             ":3"})
        EXPECT_EQ(makePolicy(name), nullptr) << '"' << name << '"';
}

TEST(PolicyNames, EveryComparedNameMakesAPolicyWithATitle) {
    for (const std::string& name : comparedPolicies()) {
        EXPECT_NE(makePolicy(name), nullptr) << name;
        EXPECT_FALSE(policyTitle(name).empty()) << name;
    }
    // The noun has to agree with the number in Russian: 2 такта, 11 тактов, 21 такт. 11 is the
    // exception among numbers ending in 1, so testing the last digit alone would get it wrong.
    EXPECT_EQ(policyTitle("rr:2"), "круговая, квант 2 такта");
    EXPECT_EQ(policyTitle("aging:11"), "приоритет со старением: +1 за 11 тактов ожидания");
    EXPECT_EQ(policyTitle("aging:21"), "приоритет со старением: +1 за 21 такт ожидания");
    EXPECT_EQ(policyTitle("lottery:7"), "лотерея по билетам, зерно 7");
    EXPECT_EQ(policyTitle("rr:0"), "");
}

// A typed list: the names as typed, trimmed, or what is wrong with the first bad one.
TEST(PolicyNames, ListsAreCheckedNameByName) {
    // Pieces are trimmed before they are joined: "mlfq:2, 4/boost=9" becomes "mlfq:2,4/boost=9".
    // The joined name is then judged whole, so "rr:2, 3" is reported as «rr:2,3», and a leading
    // "1" has no name to join and stands alone.
    const struct {
        std::string_view typed;
        std::vector<std::string> names;
        std::string_view errorStart;
    } cases[] = {
        {"rr:3", {"rr:3"}, ""},
        {" rr:3 ,aging:7,\tlottery:42 ", {"rr:3", "aging:7", "lottery:42"}, ""},
        {"stride,stride", {"stride", "stride"}, ""},
        {"", {}, "пустое имя политики; есть priority, "},
        {"rr:2,", {}, "пустое имя политики"},
        {"rr:2,,fcfs", {}, "пустое имя политики"},
        {"fcfs, rr:0, aging:x", {}, "нет политики «rr:0»; есть priority, "},
        {"RR:2", {}, "нет политики «RR:2»"},
        // A piece that starts with a digit is the parameter list of the name before it.
        {"mlfq:1,2,4, rr:2,mlfq:2, 4/boost=9", {"mlfq:1,2,4", "rr:2", "mlfq:2,4/boost=9"}, ""},
        {"fcfs, rr:2, 3", {}, "нет политики «rr:2,3»"},
        {"1,fcfs", {}, "нет политики «1»"},
    };
    for (const auto& each : cases) {
        const PolicyList list = parsePolicyList(each.typed);
        EXPECT_TRUE(list.error.starts_with(each.errorStart)) << each.typed << ": " << list.error;
        // Needed beside the prefix check, because every string starts with an empty prefix:
        // without this line a row expecting success would pass the check above with any error.
        EXPECT_EQ(list.error.empty(), each.errorStart.empty()) << each.typed;
        // The names are compared only for an accepted list; what a refused one leaves in them is
        // not checked.
        if (list.error.empty()) {
            EXPECT_EQ(list.names, each.names) << each.typed;
        }
    }
    // Whatever parameter is wrong, the message gives its ends.
    for (const char* wrong : {"rr:0", "mlfq:1/allot=0", "mlfq:1/boost=1000001", "lottery:-1",
                              "mlfq:1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"})
        EXPECT_TRUE(parsePolicyList(wrong).error.ends_with(
            "(Q, K и A — целые от 1 до 1000000, S — от 0 до 1000000, уровней не больше 16, "
            "SEED — целое от 0 до 18446744073709551615)"))
            << wrong;
}

} // namespace
