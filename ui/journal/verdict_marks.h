// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks of ticks whose answer was judged, a guess made in the journal or a tick of a
// checked answer: a ring for right and a cross for wrong, each in its own colour, in a band
// above the tick numbers.

#include "core/record/run_history.h"
#include "ui/journal/timeline_painter.h"

#include <cstdint>
#include <map>

class QPainter;

// Right or wrong, by tick.
using TickVerdicts = std::map<std::uint64_t, bool>;

namespace timeline {

// The marks of the ticks meeting canvas columns [left, right], in a band `height` high from
// y 0.
void paintVerdictMarks(QPainter& painter, const RunHistory& history, const TimelineLayout& layout,
                       int left, int right, int height, const TickVerdicts& verdicts);

} // namespace timeline
