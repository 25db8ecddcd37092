// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a student should have worked out for an exercise: which task acted at each tick (none
// on an idle or removal tick), the reason the journal gives for it, and the run's figures, as
// the program's own run under the policy gives them.

#include "core/exercise/exercise.h"
#include "core/model/tick_model.h"
#include "core/record/run_record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct KeyFigure {
    // As the report names it.
    std::string name;
    // As the report prints it.
    std::string value;
};

class AnswerKey {
public:
    // The policy must be one makePolicy() knows. The run stops at a stop event, at the end of
    // the exercise, or after `tickLimit` ticks. Under the textbook's tick model the figures
    // are the textbook's, in time from 0.
    AnswerKey(const Exercise& exercise, std::string_view policy,
              TickModel model = TickModel::Program,
              std::optional<std::uint64_t> tickLimit = std::nullopt);

    std::uint64_t ticks() const noexcept { return acted_.size(); }
    // The task that did an action at the tick, from 1; empty for none.
    const std::string& actedAt(std::uint64_t tick) const { return acted_.at(tick - 1); }
    // The journal's line of the tick: «Такт 3: выполняется «B» — …».
    std::string reasonAt(std::uint64_t tick) const;
    const std::vector<KeyFigure>& figures() const noexcept { return figures_; }
    // Tasks by name as the run knew them, in the order they were added.
    const std::vector<std::string>& taskNames() const noexcept { return taskNames_; }

private:
    std::unique_ptr<RunRecord> record_;
    std::vector<std::string> acted_;
    std::vector<std::string> taskNames_;
    std::vector<KeyFigure> figures_;
};
