// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise as a problem to hand out: its tasks with their arrivals, the scripted events,
// the policy and the way ticks are counted, and what to work out; never the answer.

#include "core/exercise/exercise.h"
#include "core/model/tick_model.h"
#include "core/report/run_report.h"

#include <string>
#include <string_view>

// Text lines up its columns; CSV (RFC 4180, CRLF) is one table of sections.
std::string problemText(const Exercise& exercise, std::string_view policy, TickModel model,
                        ReportFormat format);
