// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/choice_text.h"

// Leaves the wording to the reason's own text(), given both names.
std::string choiceText(const ChoiceReason& reason, const std::string& tookOverFrom,
                       const std::string& blocked) {
    return reason.text({tookOverFrom, blocked});
}
