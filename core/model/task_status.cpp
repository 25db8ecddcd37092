// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/task_status.h"

// Gives the status column's words; None, or a value outside the enumeration, leaves the switch for
// an empty view.
std::string_view statusText(TaskStatus status) noexcept {
    switch (status) {
    case TaskStatus::Running:
        return "Выполняется";
    case TaskStatus::Waiting:
        return "Ожидает";
    case TaskStatus::Ready:
        return "Готов";
    case TaskStatus::None:
        break;
    }
    return {};
}
