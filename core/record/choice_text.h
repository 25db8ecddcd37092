// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words that say why a task was chosen, as the journal's tick line ends: «выбрана
// (приоритет 100)», «вытеснила «Фон» (приоритет 500 > 100)», «сменила «A»: квант 2 такта
// истёк», ... Names come quoted already.

#include "core/policies/choice_reason.h"

#include <string>

// `tookOverFrom` is the quoted name of the task the chosen one took over from, empty when it
// took over from none; `blocked` is the quoted name of the blocked task a BlockedHigher names.
std::string choiceText(const ChoiceReason& reason, const std::string& tookOverFrom,
                       const std::string& blocked);
