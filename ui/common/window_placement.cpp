// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/window_placement.h"

#include <algorithm>
#include <array>

namespace {

// Between the main window and one beside it.
constexpr int gap = 8;

// The start of a span of `length` at `start`, moved into [low, low + room).
int placeSpan(int start, int length, int low, int room) {
    if (length >= room)
        return low;
    return std::clamp(start, low, low + room - length);
}

long long area(const QRect& rect) {
    return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

QRect within(QRect frame, const QRect& available) {
    frame.setSize(frame.size().boundedTo(available.size()));
    frame.moveTopLeft(placeWithin(frame, available));
    return frame;
}

} // namespace

QPoint placeWithin(const QRect& frame, const QRect& available) {
    return {placeSpan(frame.left(), frame.width(), available.left(), available.width()),
            placeSpan(frame.top(), frame.height(), available.top(), available.height())};
}

QRect placeBeside(const QRect& main, const QSize& preferred, const QSize& minimum,
                  const QRect& available) {
    const struct {
        QRect room;
        bool before;
        bool horizontal;
    } sides[] = {
        {QRect(QPoint(main.right() + 1 + gap, available.top()), available.bottomRight()), false,
         true},
        {QRect(available.topLeft(), QPoint(main.left() - 1 - gap, available.bottom())), true, true},
        {QRect(QPoint(available.left(), main.bottom() + 1 + gap), available.bottomRight()), false,
         false},
        {QRect(available.topLeft(), QPoint(available.right(), main.top() - 1 - gap)), true, false},
    };
    for (const auto& side : sides) {
        const QRect room = side.room.intersected(available);
        if (room.width() < minimum.width() || room.height() < minimum.height())
            continue;
        const QSize size = preferred.boundedTo(room.size());
        // Against the main window, level with its top or its left edge.
        const int nearX = side.before ? room.right() + 1 - size.width() : room.left();
        const int nearY = side.before ? room.bottom() + 1 - size.height() : room.top();
        const QPoint corner =
            side.horizontal ? QPoint(nearX, main.top()) : QPoint(main.left(), nearY);
        return QRect(placeWithin(QRect(corner, size), room), size);
    }

    // No room: of the places along the main window's edges and the area's, the one that
    // covers the least of it; the first such in the order above on a tie.
    QRect best;
    long long bestCover = -1;
    for (const QSize& wanted : {preferred, minimum}) {
        const QSize size = wanted.boundedTo(available.size());
        const std::array xs = {main.right() + 1 + gap, main.left() - gap - size.width(),
                               available.right() + 1 - size.width(), available.left()};
        const std::array ys = {main.top(), main.bottom() + 1 + gap,
                               main.top() - gap - size.height(), available.top(),
                               available.bottom() + 1 - size.height()};
        for (const int x : xs) {
            for (const int y : ys) {
                const QRect frame = within(QRect(QPoint(x, y), size), available);
                const long long cover = area(frame.intersected(main));
                if (bestCover < 0 || cover < bestCover) {
                    best = frame;
                    bestCover = cover;
                }
            }
        }
    }
    return best;
}
