// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window goes on the screen.

#include <QPoint>
#include <QRect>

// The top-left corner for a window frame placed at `frame`: unchanged when the frame lies
// within `available`, otherwise moved just far enough to lie within it. A frame larger than
// the area is aligned with the area's top or left edge, so that its caption can be reached.
QPoint placeWithin(const QRect& frame, const QRect& available);
