// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A task's state as one letter, so that a run reads as a line a tick a letter from tick 1:
// R running, . ready, b blocked by the user, o away on I/O, x the removal tick, - gone, and a
// space before the task came.

#include "core/record/run_states.h"

inline char letter(TaskState state) {
    switch (state) {
    case TaskState::Absent:
        return ' ';
    case TaskState::Ready:
        return '.';
    case TaskState::Blocked:
        return 'b';
    case TaskState::Running:
        return 'R';
    case TaskState::Ending:
        return 'x';
    case TaskState::Gone:
        return '-';
    case TaskState::InIo:
        return 'o';
    }
    return '?';
}
