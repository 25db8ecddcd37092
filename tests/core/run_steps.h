// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small step language for the tests of the run record: what the user (or a script) does
// between ticks, and ticks, played on a real scheduler.

#include "core/model/task_scheduler.h"
#include "core/record/run_record.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace steps {

struct Add {
    std::string name;
    std::int32_t opCount;
    std::int64_t priority;
};
struct Remove {
    int position;
};
struct Block {};
struct Edit {
    int position;
    TaskEdit edit;
};
// "Запуск моделирования": the next tick chooses afresh.
struct Start {};
struct Ticks {
    int count = 1;
};
struct Scripted {
    bool scripted;
};

using Step = std::variant<Add, Remove, Block, Edit, Start, Ticks, Scripted>;

inline TaskEdit keepName(std::int64_t priority, std::int32_t opCount, bool blocked) {
    return {.name = "", .priority = priority, .opCount = opCount, .blocked = blocked};
}

// A scheduler whose clock never moves, so that nothing depends on the wall clock.
inline TaskScheduler makeScheduler() {
    return TaskScheduler([] { return LocalTime{12, 0, 0}; });
}

// Plays the steps; `record` is told of the script's actions, if any.
inline void play(TaskScheduler& scheduler, const std::vector<Step>& steps,
                 RunRecord* record = nullptr) {
    for (const Step& step : steps) {
        if (const auto* add = std::get_if<Add>(&step))
            scheduler.addTask(add->name, add->opCount, add->priority);
        else if (const auto* remove = std::get_if<Remove>(&step))
            scheduler.removeTask(remove->position);
        else if (std::holds_alternative<Block>(step))
            scheduler.blockCurrent();
        else if (const auto* edit = std::get_if<Edit>(&step))
            scheduler.editTask(edit->position, edit->edit);
        else if (std::holds_alternative<Start>(step))
            scheduler.requestSelection();
        else if (const auto* ticks = std::get_if<Ticks>(&step))
            for (int i = 0; i < ticks->count; ++i)
                scheduler.tick();
        else if (const auto* scripted = std::get_if<Scripted>(&step); scripted && record)
            record->setScripted(scripted->scripted);
    }
}

} // namespace steps
