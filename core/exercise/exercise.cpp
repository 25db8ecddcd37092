// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise.h"

// Without a default label, a compiler can warn when a new action lacks a key. Stop shares the
// final return with any value outside the enumeration.
const char* actionKey(EventAction action) noexcept {
    switch (action) {
    case EventAction::Add:
        return "add";
    case EventAction::Interrupt:
        return "interrupt";
    case EventAction::Remove:
        return "remove";
    case EventAction::Edit:
        return "edit";
    case EventAction::Unblock:
        return "unblock";
    case EventAction::Stop:
        break;
    }
    return "stop";
}

// Built like actionKey(): Off and any value outside the enumeration read as "off".
const char* predictionKey(Prediction prediction) noexcept {
    switch (prediction) {
    case Prediction::On:
        return "on";
    case Prediction::Required:
        return "required";
    case Prediction::Off:
        break;
    }
    return "off";
}
