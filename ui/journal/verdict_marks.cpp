// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/verdict_marks.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Okabe–Ito, apart from the states' colours.
const QColor rightColour(0x00, 0x9E, 0x73); // bluish green
const QColor wrongColour(0xD5, 0x5E, 0x00); // vermillion

} // namespace

namespace timeline {

void paintVerdictMarks(QPainter& painter, const RunHistory& history, const TimelineLayout& layout,
                       int left, int right, int height, const TickVerdicts& verdicts) {
    const TickRange ticks = ticksBetween(history, layout.cellWidth, left, right);
    if (ticks.empty() || verdicts.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Two pixels less than the smaller of column width and band height, held between 3 and 10: 8
    // by 14 gives 6, while a column 2 wide still gets a mark of 3, which spills over its
    // neighbours.
    const double size = std::clamp(std::min(layout.cellWidth, height) - 2.0, 3.0, 10.0);
    // The map is ordered by tick, so the walk starts at the first verdict in range and stops past
    // the last.
    for (auto it = verdicts.lower_bound(ticks.first);
         it != verdicts.end() && it->first <= ticks.last; ++it) {
        // Row 0 serves only for the column's horizontal place; the vertical one comes from the
        // band's height.
        const QRect cell = cellRect(history, layout, 0, it->first);
        const QRectF box(cell.left() + (cell.width() - size) / 2, (height - size) / 2, size, size);
        if (it->second) {
            // ○
            painter.setPen(QPen(rightColour, std::max(1.5, size / 4)));
            painter.setBrush(Qt::NoBrush);
            // Half the pen's width from size 6 up, which keeps the ring's stroke within the box.
            const double inset = size / 8;
            painter.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
        } else {
            // ✕
            painter.setPen(QPen(wrongColour, std::max(1.5, size / 4), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
        }
    }
    painter.restore();
}

} // namespace timeline
