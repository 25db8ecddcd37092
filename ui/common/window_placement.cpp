// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/window_placement.h"

#include <algorithm>

namespace {

// The start of a span of `length` at `start`, moved into [low, low + room).
int placeSpan(int start, int length, int low, int room) {
    if (length >= room)
        return low;
    return std::clamp(start, low, low + room - length);
}

} // namespace

QPoint placeWithin(const QRect& frame, const QRect& available) {
    return {placeSpan(frame.left(), frame.width(), available.left(), available.width()),
            placeSpan(frame.top(), frame.height(), available.top(), available.height())};
}
