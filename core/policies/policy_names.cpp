// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/policy_names.h"

#include "core/policies/aging_policy.h"
#include "core/policies/feedback_queue_policy.h"
#include "core/policies/first_come_first_served_policy.h"
#include "core/policies/lottery_policy.h"
#include "core/policies/non_preemptive_priority_policy.h"
#include "core/policies/policy_registration.h"
#include "core/policies/preemptive_priority_policy.h"
#include "core/policies/round_robin_policy.h"
#include "core/policies/shortest_job_first_policy.h"
#include "core/policies/shortest_remaining_time_policy.h"
#include "core/policies/stride_policy.h"
#include "core/text/words.h"

namespace {

// Every policy, in the order the known names are listed.
constexpr PolicyRegistration policies[] = {
    registered<PreemptivePriorityPolicy>("priority", "priority"),
    registered<NonPreemptivePriorityPolicy>("priority-np", "priority-np"),
    registered<FirstComeFirstServedPolicy>("fcfs", "fcfs"),
    registered<ShortestJobFirstPolicy>("sjf", "sjf"),
    registered<ShortestRemainingTimePolicy>("srtf", "srtf"),
    registered<RoundRobinPolicy>("rr", "rr:Q"),
    registered<AgingPolicy>("aging", "aging:K"),
    registered<StridePolicy>("stride", "stride"),
    registered<LotteryPolicy>("lottery", "lottery:SEED"),
    registered<FeedbackQueuePolicy>("mlfq", "mlfq:Q1,Q2,...[/allot=A][/boost=S]"),
};

// The pointer leads into the static table and stays good, but the parameters are a view into the
// caller's name, so a Named must not outlive that text.
struct Named {
    const PolicyRegistration* policy = nullptr;
    ParameterText parameters;
};

// Splits at the first colon: "rr:2" gives "rr" with "2", while "rr" gives no parameter text at
// all. "fcfs:" gives an empty text that is still present, and noParameters() refuses it. Without a
// colon, substr() gets npos and takes the whole name.
Named lookUp(std::string_view name) {
    const std::size_t colon = name.find(':');
    const std::string_view kind = name.substr(0, colon);
    for (const PolicyRegistration& policy : policies) {
        if (policy.name == kind)
            return {&policy, colon == std::string_view::npos
                                 ? ParameterText()
                                 : ParameterText(name.substr(colon + 1))};
    }
    return {};
}

} // namespace

// Null comes about in two ways: no row has the name, or the row's own make() refuses the
// parameters, as for "rr:0".
std::unique_ptr<SchedulingPolicy> makePolicy(std::string_view name) {
    const Named named = lookUp(name);
    return named.policy ? named.policy->make(named.parameters) : nullptr;
}

const std::vector<std::string>& comparedPolicies() {
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> names = {"priority", "priority-np", "fcfs",      "sjf",
                                                   "srtf",     "rr:1",        "rr:2",      "rr:4",
                                                   "aging:5",  "stride",      "mlfq:1,2,4"};
    return names;
}

std::string policyNamesHelp() {
    std::string help;
    for (const PolicyRegistration& policy : policies) {
        if (!help.empty())
            help += ", ";
        // The usage form is listed, not the bare name, so the reader sees "rr:Q" and not "rr".
        help += policy.usage;
    }
    return help;
}

std::string tickCountText(std::uint64_t count) {
    return words::tickCount(count);
}

std::string policyTitle(std::string_view name) {
    const Named named = lookUp(name);
    // A known name is not enough for a title: the row parses the parameters again and gives an
    // empty string when they are wrong.
    return named.policy ? named.policy->title(named.parameters) : std::string();
}
