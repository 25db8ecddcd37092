// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/timeline_painter.h"

#include "core/text/words.h"
#include "ui/common/display_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

// Okabe–Ito.
const QColor runningColour(0x00, 0x72, 0xB2);  // blue
const QColor blockedColour(0xE6, 0x9F, 0x00);  // orange
const QColor endingColour(0x00, 0x9E, 0x73);   // bluish green
const QColor readyColour(0xC8, 0xC8, 0xC8);    // grey
const QColor ioColour(0xCC, 0x79, 0xA7);       // reddish purple
const QColor goneLineColour(0xA0, 0xA0, 0xA0); // grey
const QColor stripeColour(0x6B, 0x45, 0x00);   // dark orange
const QColor selectionColour(0x00, 0x00, 0x00);

// Horizontal distance between stripes, counted from canvas x 0 and not from the cell.
constexpr int stripeSpacing = 6;
constexpr int namePadding = 6;
// Between a name and its priority.
constexpr int priorityGap = 6;

// The part of the segment from `from` to `to` that lies between x = left and x = right.
// Every stripe is cut to its cell here, not by a clip: an SVG file keeps no clip.
bool cutToColumns(QPointF& from, QPointF& to, double left, double right) {
    // Stripes are given from left to right, so a segment without width has nothing to cut, and the
    // divisions below need dx above zero.
    const double dx = to.x() - from.x();
    if (dx <= 0)
        return false;
    // Both ends become fractions of the segment. From x 10 to 30, cut to 15 and 25, start is 0.25
    // and end is 0.75; a segment wholly outside gives start >= end.
    const double start = std::max(0.0, (left - from.x()) / dx);
    const double end = std::min(1.0, (right - from.x()) / dx);
    if (start >= end)
        return false;
    // Taken before either end moves, since both new ends are measured from the old `from`.
    const QPointF delta = to - from;
    to = from + delta * end;
    from = from + delta * start;
    return true;
}

// Diagonal lines at a fixed phase of the canvas, so that a column painted on its own meets
// its neighbours without a seam.
void paintStripes(QPainter& painter, const QRectF& rect, const QColor& colour, bool bothWays) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double width = 1.2;
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    const double height = rect.height();
    // Half the pen inside, so that no stroke reaches past the cell.
    const double left = rect.left() + width / 2;
    const double right = rect.right() - width / 2;
    // A stripe leans sideways by the cell's height, so those starting up to one height left of the
    // cell can still cross it. For a cell from x 32 to 48 and 18 high, i runs from floor(14 / 6) =
    // 2 to 48 / 6 = 8.
    const auto start = static_cast<long long>(std::floor((rect.left() - height) / stripeSpacing));
    const auto end = static_cast<long long>(std::ceil(rect.right() / stripeSpacing));
    const auto draw = [&](QPointF from, QPointF to) {
        if (cutToColumns(from, to, left, right))
            painter.drawLine(from, to);
    };
    for (long long i = start; i <= end; ++i) {
        const double x = static_cast<double>(i * stripeSpacing);
        draw(QPointF(x, rect.bottom()), QPointF(x + height, rect.top()));
        if (bothWays)
            draw(QPointF(x, rect.top()), QPointF(x + height, rect.bottom()));
    }
    painter.restore();
}

// Fills the whole rectangle given, which may be one cell, a run of cells or a legend swatch. An
// absent task leaves the background as it is, while a gone one gets a thin line, so the two can be
// told apart.
void paintState(QPainter& painter, const QRectF& rect, TaskState state) {
    switch (state) {
    case TaskState::Absent:
        return;
    case TaskState::Ready:
        painter.fillRect(rect, readyColour);
        return;
    case TaskState::Blocked:
        painter.fillRect(rect, blockedColour);
        paintStripes(painter, rect, stripeColour, false);
        return;
    case TaskState::Running:
        painter.fillRect(rect, runningColour);
        return;
    case TaskState::Ending:
        painter.fillRect(rect, endingColour);
        paintStripes(painter, rect, Qt::white, true);
        return;
    case TaskState::InIo:
        painter.fillRect(rect, ioColour);
        return;
    case TaskState::Gone: {
        const double y = std::round(rect.center().y());
        painter.fillRect(QRectF(rect.left(), y - 0.5, rect.width(), 1), goneLineColour);
        return;
    }
    }
}

// A black shape with a white rim, seen on every cell colour.
void paintShape(QPainter& painter, const QPainterPath& path) {
    // The pen and brush are put back because paintLegend writes its next text with the pen it had
    // before the mark.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    painter.restore();
}

// Marks of what happened before a tick (the user's actions) sit at the cell's left edge; the
// end of a task is a bar on the border between its last listed tick and the first without it.
void paintMark(QPainter& painter, const QRectF& cell, TaskMarkKind kind) {
    // Seven tenths of the shorter side, kept between 5 and 12: a cell of 16 by 18 gives 11.2. In
    // very narrow columns the lower limit wins and the shape reaches over the neighbouring cells,
    // which keeps it visible.
    const double size = std::clamp(std::min(cell.width(), cell.height()) * 0.7, 5.0, 12.0);
    // The cell is a QRectF, whose right() is left + width. A QRect's right() is one less and would
    // shift the marks placed at the right edge.
    const double middle = cell.left() + cell.width() / 2;
    QPainterPath path;
    switch (kind) {
    case TaskMarkKind::Preempted: // ▼ at the top
        path.moveTo(middle - size / 2, cell.top());
        path.lineTo(middle + size / 2, cell.top());
        path.lineTo(middle, cell.top() + size * 0.8);
        path.closeSubpath();
        break;
    case TaskMarkKind::Unblocked: // ▲ at the bottom
    case TaskMarkKind::Released:
        path.moveTo(middle - size / 2, cell.bottom());
        path.lineTo(middle + size / 2, cell.bottom());
        path.lineTo(middle, cell.bottom() - size * 0.8);
        path.closeSubpath();
        break;
    case TaskMarkKind::Interrupted: { // ‖ at the left edge
        const double height = cell.height() * 0.8;
        const double top = cell.center().y() - height / 2;
        path.addRect(QRectF(cell.left() + 1, top, 2.5, height));
        path.addRect(QRectF(cell.left() + 5, top, 2.5, height));
        break;
    }
    case TaskMarkKind::Edited: // ● at the bottom left
        path.addEllipse(QRectF(cell.left(), cell.bottom() - size * 0.8, size * 0.8, size * 0.8));
        break;
    case TaskMarkKind::Finished:
    case TaskMarkKind::ZeroPriority:
    case TaskMarkKind::NoActions: // ▌ on the right border of the removal tick
        path.addRect(QRectF(cell.right() - 3, cell.top(), 3, cell.height()));
        break;
    case TaskMarkKind::RemovedByUser: // ▌ on the left border of the first tick without it
        path.addRect(QRectF(cell.left(), cell.top(), 3, cell.height()));
        break;
    case TaskMarkKind::IoStarted: { // ▶ at the right edge, going away
        const double middleY = cell.center().y();
        path.moveTo(cell.right() - size * 0.7, middleY - size / 2);
        path.lineTo(cell.right(), middleY);
        path.lineTo(cell.right() - size * 0.7, middleY + size / 2);
        path.closeSubpath();
        break;
    }
    }
    paintShape(painter, path);
}

QRectF stateRect(const QRect& cell) {
    // A line of the background between rows.
    return QRectF(cell).adjusted(0, 1, 0, -1);
}

// Finds the smallest step of the form 1, 2 or 5 times a power of ten whose columns hold the widest
// number and a gap of 8. If the last tick's text is 28 wide, 36 are needed; cells of 16 give 16,
// 32 and then 80, so the step is 5. The cell width must be positive, or no step would be wide
// enough.
int labelStep(const QFontMetrics& metrics, int cellWidth, std::uint64_t lastTick) {
    const int needed = metrics.horizontalAdvance(QString::number(lastTick)) + 8;
    for (int step = 1;; step *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (step * factor * cellWidth >= needed)
                return step * factor;
        }
    }
}

// One swatch with its text; isState tells which of state and mark counts, and the other is just a
// default value.
struct LegendEntry {
    QString text;
    bool isState;
    TaskState state;
    TaskMarkKind mark;
};

std::vector<LegendEntry> legendEntries() {
    std::vector<LegendEntry> entries;
    for (const TaskState state : {TaskState::Running, TaskState::Ready, TaskState::Blocked,
                                  TaskState::InIo, TaskState::Ending, TaskState::Gone})
        entries.push_back({timeline::stateText(state), true, state, {}});
    for (const TaskMarkKind mark :
         {TaskMarkKind::Preempted, TaskMarkKind::Interrupted, TaskMarkKind::Edited,
          TaskMarkKind::Unblocked, TaskMarkKind::Finished})
        entries.push_back({timeline::markText(mark), false, {}, mark});
    // Finished stands in the legend for the other ends of a task too, so its text is replaced by a
    // general one. This relies on Finished being the last entry added.
    entries.back().text = QString::fromStdString(words::taskEndMark());
    return entries;
}

constexpr int swatchWidth = 24;
constexpr int legendGap = 14;

// Walks the entries from left to right, breaking lines as needed, and hands each one's rectangle
// to `place`. Measuring and painting share this walk, so the height reserved matches what is drawn
// for the same font metrics and width. Rectangles start at (0, 0); the caller moves the painter.
template <typename Place> int layOutLegend(const QFontMetrics& metrics, int width, Place place) {
    const int lineHeight = std::max(metrics.height(), 16) + 4;
    int x = 0;
    int y = 0;
    for (const LegendEntry& entry : legendEntries()) {
        const int entryWidth = swatchWidth + 4 + metrics.horizontalAdvance(entry.text);
        // The first entry of a line stays there even if it is wider than the line, since a new
        // line would not help. With a width of 200 and entries of 100, the second would end at 114
        // + 100 = 214 and goes to the next line.
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            y += lineHeight;
        }
        place(entry, QRect(x, y, entryWidth, lineHeight));
        x += entryWidth + legendGap;
    }
    // y is the top of the last line, so that line's height is still to be added.
    return y + lineHeight;
}

} // namespace

namespace timeline {

QString stateText(TaskState state) {
    return QString::fromStdString(words::taskState(state));
}

QString markText(TaskMarkKind kind) {
    return QString::fromStdString(words::taskMark(kind));
}

QColor stateColour(TaskState state) {
    switch (state) {
    case TaskState::Absent:
        break;
    case TaskState::Ready:
        return readyColour;
    case TaskState::Blocked:
        return blockedColour;
    case TaskState::Running:
        return runningColour;
    case TaskState::Ending:
        return endingColour;
    case TaskState::InIo:
        return ioColour;
    case TaskState::Gone:
        return goneLineColour;
    }
    // Reached for Absent, which has no fill.
    return Qt::transparent;
}

TickRange ticksBetween(const RunHistory& history, int cellWidth, int left, int right) {
    TickRange range;
    // Checked before dividing, because integer division rounds towards zero and a small negative
    // `right` would otherwise give the first column.
    if (history.lastTick() < history.droppedBefore() || right < 0)
        return range;
    const std::uint64_t first = history.droppedBefore();
    // With 101 as the first kept tick and cells of 16, canvas x 20 to 70 gives 101 + 1 = 102 to
    // 101 + 4 = 105. A `left` beyond the newest column makes first larger than last, which is the
    // empty range.
    range.first = first + static_cast<std::uint64_t>(std::max(left, 0) / cellWidth);
    range.last =
        std::min(history.lastTick(), first + static_cast<std::uint64_t>(right / cellWidth));
    return range;
}

QRect cellRect(const RunHistory& history, const TimelineLayout& layout, int row,
               std::uint64_t tick) {
    // Subtracted as signed numbers, so a tick before the kept history gets a negative column and
    // not a huge one.
    const auto column =
        static_cast<long long>(tick) - static_cast<long long>(history.droppedBefore());
    return QRect(static_cast<int>(column * layout.cellWidth), row * layout.rowHeight,
                 layout.cellWidth, layout.rowHeight);
}

void paintCells(QPainter& painter, const RunHistory& history, const TimelineLayout& layout,
                const QRect& area, std::uint64_t selectedTick) {
    const TickRange ticks = ticksBetween(history, layout.cellWidth, area.left(), area.right());
    const int firstRow = std::max(area.top(), 0) / layout.rowHeight;
    // Without rows this is -1 at most, and the loop below does not run.
    const int lastRow = std::min(history.rowCount() - 1, area.bottom() / layout.rowHeight);
    if (ticks.empty())
        return;
    for (int row = firstRow; row <= lastRow; ++row) {
        // A run of equal states is painted as one rectangle from its first to its last cell, with
        // no edges between its ticks. Marks follow in the same row, so they lie on top of the
        // fill.
        for (const StateRun& run : history.runsBetween(row, ticks.first, ticks.last)) {
            const QRect first = cellRect(history, layout, row, run.first);
            const QRect last = cellRect(history, layout, row, run.last);
            paintState(painter, stateRect(first.united(last)), run.state);
        }
        // A mark at the tick to come waits for its column.
        for (const TaskMark& mark : history.marksBetween(row, ticks.first, ticks.last))
            paintMark(painter, stateRect(cellRect(history, layout, row, mark.tick)), mark.kind);
    }
    if (selectedTick >= ticks.first && selectedTick <= ticks.last) {
        const QRect column = cellRect(history, layout, 0, selectedTick);
        const int height = history.rowCount() * layout.rowHeight;
        painter.save();
        painter.setPen(QPen(selectionColour, 2));
        painter.setBrush(Qt::NoBrush);
        // A pen of 2 reaches 1 to each side of its path, so the path is set 1 inside. For a column
        // from x 32 to 48 it runs from 33 to 47, and the outline stays within the column.
        painter.drawRect(QRectF(column.left() + 1, 1, column.width() - 2, height - 2));
        painter.restore();
    }
}

void paintRuler(QPainter& painter, const RunHistory& history, const TimelineLayout& layout,
                int left, int right, std::uint64_t selectedTick, const QPalette& palette) {
    const TickRange ticks = ticksBetween(history, layout.cellWidth, left, right);
    if (ticks.empty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    // Taken from the newest tick and not from those in view, so the spacing stays the same while
    // scrolling.
    const int step = labelStep(metrics, layout.cellWidth, history.lastTick());
    const int bottom = layout.rulerHeight;
    painter.save();
    // Labels reach past their column: start a step early so a label cut at the left shows.
    const std::uint64_t from =
        ticks.first > history.droppedBefore() + step ? ticks.first - step : history.droppedBefore();
    // With a first visible tick of 20 and a step of 5 the loop starts at 15. Near the start of the
    // history it begins at the first kept tick, which also keeps the unsigned subtraction from
    // wrapping.
    for (std::uint64_t tick = from; tick <= ticks.last; ++tick) {
        const QRect cell = cellRect(history, layout, 0, tick);
        if (layout.cellWidth >= 4 || tick % step == 0)
            painter.drawLine(cell.left(), bottom - (tick % step == 0 ? 5 : 2), cell.left(),
                             bottom - 1);
        const bool selected = tick == selectedTick;
        // The chosen tick's number takes the place of those less than a step away.
        const bool crowded =
            selectedTick != 0 && tick + step > selectedTick && tick < selectedTick + step;
        // With tick 12 chosen and a step of 5, the numbers 10 and 15 give way to it, while 5 and
        // 20 stay. A chosen tick of 0 means none and hides nothing.
        if (!selected && (tick % step != 0 || crowded))
            continue;
        const QString text = QString::number(tick);
        const int width = metrics.horizontalAdvance(text) + 4;
        // Centred over a wide column, else starting at its left edge.
        const int x = layout.cellWidth >= width ? cell.left() + (layout.cellWidth - width) / 2 + 2
                                                : cell.left() + 2;
        if (selected) {
            painter.save();
            painter.fillRect(QRect(x - 2, 0, std::max(width, layout.cellWidth), bottom - 5),
                             palette.color(QPalette::Highlight));
            painter.setPen(palette.color(QPalette::HighlightedText));
        }
        painter.drawText(QRect(x, 0, width + 200, bottom - 5),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        if (selected)
            painter.restore();
    }
    painter.restore();
}

void paintNames(QPainter& painter, const RunHistory& history, const TimelineLayout& layout, int top,
                int bottom) {
    const int firstRow = std::max(top, 0) / layout.rowHeight;
    const int lastRow = std::min(history.rowCount() - 1, bottom / layout.rowHeight);
    const QFontMetrics metrics = painter.fontMetrics();
    // The caller's pen gives the text colour, which lets the widget use its palette and an export
    // use black. Tasks that have ended get the same colour, partly transparent.
    const QColor listed = painter.pen().color();
    QColor gone = listed;
    gone.setAlphaF(0.55f);
    for (int row = firstRow; row <= lastRow; ++row) {
        const QRect rect(namePadding / 2, row * layout.rowHeight, layout.namesWidth - namePadding,
                         layout.rowHeight);
        const QString name = oneLine(textFromCore(history.name(row)));
        const QString priority = priorityText(history.priority(row));
        const int priorityWidth = metrics.horizontalAdvance(priority);
        painter.setPen(history.endTick(row) != 0 ? gone : listed);
        painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, priority);
        // The priority keeps its full width at the right and the name is cut to what remains, so a
        // long name cannot hide it.
        const QRect nameRect = rect.adjusted(0, 0, -(priorityWidth + priorityGap), 0);
        painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(name, Qt::ElideRight, nameRect.width()));
    }
    painter.setPen(listed);
}

// Mirrors the space paintNames takes away: the padding, the gap and the priority. With a
// three-digit priority the name is left its own width plus 2, so it is not elided.
int namesWidth(const QFontMetrics& metrics, const QString& name) {
    return metrics.horizontalAdvance(oneLine(name)) + priorityGap +
           metrics.horizontalAdvance(priorityText(999)) + namePadding + 2;
}

QString priorityText(int priority) {
    return QStringLiteral("[%1]").arg(priority);
}

// Replaces one character by one, so the length stays the same and a carriage return with a line
// feed gives two spaces.
QString oneLine(QString name) {
    for (QChar& character : name) {
        if (character == QLatin1Char('\n') || character == QLatin1Char('\r') ||
            character == QLatin1Char('\t') || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = QLatin1Char(' ');
    }
    return name;
}

int legendHeight(const QFontMetrics& metrics, int width) {
    return layOutLegend(metrics, width, [](const LegendEntry&, const QRect&) {});
}

void paintLegend(QPainter& painter, const QRect& area) {
    const QFontMetrics metrics = painter.fontMetrics();
    painter.save();
    painter.translate(area.topLeft());
    layOutLegend(metrics, area.width(), [&](const LegendEntry& entry, const QRect& place) {
        const int swatchHeight = std::min(place.height() - 4, 16);
        const QRect swatch(place.left(), place.top() + (place.height() - swatchHeight) / 2,
                           swatchWidth, swatchHeight);
        if (entry.isState) {
            paintState(painter, swatch, entry.state);
        } else {
            // A mark is shown on the colour of a ready cell, as it would lie on a cell of the
            // timeline.
            painter.fillRect(swatch, readyColour);
            paintMark(painter, QRectF(swatch), entry.mark);
        }
        // A QRect's right() is left + width - 1, so the text starts 23 + 5 = 28 after the entry's
        // left edge. That is the swatch of 24 and the gap of 4 counted in layOutLegend.
        painter.drawText(QRect(swatch.right() + 5, place.top(), place.width(), place.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry.text);
    });
    painter.restore();
}

} // namespace timeline
