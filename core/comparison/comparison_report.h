// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed comparison of policies: one row per policy with its average waiting,
// turnaround and response, its context switches, its last tick, in an exercise with I/O the
// ticks away on it and idled for it, and each task's end, as
// aligned text (Russian, with a legend of the policies) or as RFC 4180 CSV with one header
// line. Nothing depends on the locale or the clock.

#include "core/comparison/policy_comparison.h"
#include "core/report/run_report.h"

#include <string>

std::string comparisonReport(const Comparison& comparison, ReportFormat format, TickModel model,
                             const std::string& title);
