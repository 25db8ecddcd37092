// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/tick_model.h"

#include "core/model/tick_rules.h"

// Ties each tick model to its name and its rules. Names match exactly, case included; any other
// text gives nullopt.
std::optional<TickModel> tickModelNamed(std::string_view name) noexcept {
    if (name == "program")
        return TickModel::Program;
    if (name == "textbook")
        return TickModel::Textbook;
    return std::nullopt;
}

// Whatever is not Textbook counts as Program, as in tickRulesOf().
const char* tickModelName(TickModel model) noexcept {
    return model == TickModel::Textbook ? "textbook" : "program";
}

const TickRules& tickRulesOf(TickModel model) noexcept {
    return model == TickModel::Textbook ? textbookTickRules() : programTickRules();
}
