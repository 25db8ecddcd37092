// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user who adds, removes, edits, interrupts and restarts tasks at random, for the long runs
// of the benchmarks.

#include "core/model/task_scheduler.h"

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

class RandomUser {
public:
    explicit RandomUser(std::uint64_t seed) : random_(seed) {}

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }

    // Names of varied lengths from Latin and Cyrillic letters, now and then a long one.
    std::string name() {
        static constexpr std::string_view letters[] = {"a", "B", "c", "Д", "ж", "Я", "ё", " "};
        const int length = chance(1) ? 200 + below(2000) : 1 + below(24);
        std::string text;
        for (int i = 0; i < length; ++i)
            text += letters[below(static_cast<int>(std::size(letters)))];
        return text;
    }

    std::int32_t actions() { return chance(5) ? 0 : 1 + below(chance(10) ? 1000000 : 2000); }
    std::int64_t priority() { return below(1001); }

private:
    std::mt19937_64 random_;
};

struct Counts {
    long added = 0;
    long removed = 0;
    long edited = 0;
    long interrupted = 0;
    long restarted = 0;
};

inline void act(TaskScheduler& scheduler, RandomUser& user, int mostAlive, Counts& counts) {
    const int alive = scheduler.taskList().count();
    const int choice = user.below(100);
    if (choice < 55) {
        // A burst of additions, as a user filling the list would make.
        for (int i = user.below(4); i >= 0 && scheduler.taskList().count() < mostAlive; --i) {
            scheduler.addTask(user.name(), user.actions(), user.priority());
            ++counts.added;
        }
    } else if (choice < 75) {
        if (alive > 0) {
            scheduler.removeTask(user.below(alive));
            ++counts.removed;
        }
    } else if (choice < 90) {
        if (alive > 0) {
            TaskEdit edit;
            if (user.chance(50))
                edit.name = user.name();
            edit.priority = user.priority();
            edit.opCount = user.actions();
            edit.blocked = user.chance(20);
            scheduler.editTask(user.below(alive), edit);
            ++counts.edited;
        }
    } else if (choice < 97) {
        scheduler.blockCurrent();
        ++counts.interrupted;
    } else {
        scheduler.requestSelection();
        ++counts.restarted;
    }
}
