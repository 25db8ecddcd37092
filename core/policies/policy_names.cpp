// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/policy_names.h"

#include "core/policies/aging_policy.h"
#include "core/policies/first_come_first_served_policy.h"
#include "core/policies/lottery_policy.h"
#include "core/policies/non_preemptive_priority_policy.h"
#include "core/policies/preemptive_priority_policy.h"
#include "core/policies/round_robin_policy.h"
#include "core/policies/shortest_job_first_policy.h"
#include "core/policies/shortest_remaining_time_policy.h"
#include "core/policies/stride_policy.h"
#include "core/text/words.h"

#include <charconv>
#include <optional>

namespace {

std::optional<std::uint64_t> seedOf(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> parameterOf(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end || value < 1 ||
        value > maxPolicyParameter)
        return std::nullopt;
    return value;
}

} // namespace

std::unique_ptr<SchedulingPolicy> makePolicy(std::string_view name) {
    if (name == "priority")
        return std::make_unique<PreemptivePriorityPolicy>();
    if (name == "priority-np")
        return std::make_unique<NonPreemptivePriorityPolicy>();
    if (name == "fcfs")
        return std::make_unique<FirstComeFirstServedPolicy>();
    if (name == "sjf")
        return std::make_unique<ShortestJobFirstPolicy>();
    if (name == "srtf")
        return std::make_unique<ShortestRemainingTimePolicy>();
    if (name == "stride")
        return std::make_unique<StridePolicy>();
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return nullptr;
    if (name.substr(0, colon) == "lottery") {
        const std::optional<std::uint64_t> seed = seedOf(name.substr(colon + 1));
        return seed ? std::make_unique<LotteryPolicy>(*seed) : nullptr;
    }
    const std::optional<std::uint64_t> parameter = parameterOf(name.substr(colon + 1));
    if (!parameter)
        return nullptr;
    const std::string_view kind = name.substr(0, colon);
    if (kind == "rr")
        return std::make_unique<RoundRobinPolicy>(*parameter);
    if (kind == "aging")
        return std::make_unique<AgingPolicy>(*parameter);
    return nullptr;
}

const std::vector<std::string>& comparedPolicies() {
    static const std::vector<std::string> names = {"priority", "priority-np", "fcfs", "sjf",
                                                   "srtf",     "rr:1",        "rr:2", "rr:4",
                                                   "aging:5",  "stride"};
    return names;
}

std::string policyNamesHelp() {
    return "priority, priority-np, fcfs, sjf, srtf, rr:Q, aging:K, stride, lottery:SEED";
}

std::string tickCountText(std::uint64_t count) {
    return words::tickCount(count);
}

std::string policyTitle(std::string_view name) {
    if (!makePolicy(name))
        return {};
    if (name == "priority")
        return words::policyTitle(PolicyKind::Priority);
    if (name == "priority-np")
        return words::policyTitle(PolicyKind::NonPreemptivePriority);
    if (name == "fcfs")
        return words::policyTitle(PolicyKind::FirstComeFirstServed);
    if (name == "sjf")
        return words::policyTitle(PolicyKind::ShortestJobFirst);
    if (name == "srtf")
        return words::policyTitle(PolicyKind::ShortestRemainingTime);
    if (name == "stride")
        return words::policyTitle(PolicyKind::Stride);
    const std::string_view kind = name.substr(0, name.find(':'));
    if (kind == "lottery")
        return words::policyTitle(PolicyKind::Lottery,
                                  seedOf(name.substr(name.find(':') + 1)).value_or(0));
    const std::uint64_t parameter = parameterOf(name.substr(name.find(':') + 1)).value_or(0);
    return words::policyTitle(kind == "rr" ? PolicyKind::RoundRobin : PolicyKind::Aging, parameter);
}
