// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the timeline of a run: cells coloured by state with markers, the tick numbers along
// the top, the task names at the left, and the legend. The widget, the PNG and the SVG export
// all draw through these functions, so they show the same picture.
//
// Everything is drawn as shapes in device-independent pixels, never from cached bitmaps, so
// the picture stays sharp at any scale factor. Colours are the Okabe–Ito set, told apart by
// colour-blind readers, and every state has its own pattern besides its colour.
//
// Canvas coordinates: x = (tick − history.droppedBefore()) × cellWidth, y = row × rowHeight.

#include "core/record/run_history.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <cstdint>

class QFontMetrics;
class QPainter;
class QPalette;

struct TimelineLayout {
    int cellWidth = 16;
    int rowHeight = 20;
    int rulerHeight = 20;
    int namesWidth = 80;
};

namespace timeline {

QString stateText(TaskState state);
QString markText(TaskMarkKind kind);
// The colour a cell of that state is filled with (a gone task's line for Gone), so that
// other pictures of a run can use the timeline's colours.
QColor stateColour(TaskState state);

// The ticks whose columns meet canvas columns [left, right], cut to the kept history; empty
// (first > last) when none.
struct TickRange {
    std::uint64_t first = 1;
    std::uint64_t last = 0;
    bool empty() const noexcept { return first > last; }
};
TickRange ticksBetween(const RunHistory& history, int cellWidth, int left, int right);

// The canvas rectangle of one cell.
QRect cellRect(const RunHistory& history, const TimelineLayout& layout, int row,
               std::uint64_t tick);

// The cells, markers and the selected column (0 for none) within `area` of the canvas.
void paintCells(QPainter& painter, const RunHistory& history, const TimelineLayout& layout,
                const QRect& area, std::uint64_t selectedTick);
// The tick numbers for canvas columns [left, right], in a band of layout.rulerHeight from y 0;
// the selected tick's number in the palette's highlight colours.
void paintRuler(QPainter& painter, const RunHistory& history, const TimelineLayout& layout,
                int left, int right, std::uint64_t selectedTick, const QPalette& palette);
// The names of the rows meeting canvas rows [top, bottom], in a band of layout.namesWidth from
// x 0, each with its task's priority at the right; a name is elided only when it does not fit.
void paintNames(QPainter& painter, const RunHistory& history, const TimelineLayout& layout, int top,
                int bottom);

// The width a name needs, with room for a priority of up to three digits after it.
int namesWidth(const QFontMetrics& metrics, const QString& name);
// A row's priority as the names column shows it after the name.
QString priorityText(int priority);
// A name on one line: line breaks and tabs shown as spaces.
QString oneLine(QString name);

// The legend laid out in lines within `width`.
int legendHeight(const QFontMetrics& metrics, int width);
void paintLegend(QPainter& painter, const QRect& area);

} // namespace timeline
