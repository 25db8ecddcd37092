// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window goes on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window frame placed at `frame`: unchanged when the frame lies
// within `available`, otherwise moved just far enough to lie within it. A frame larger than
// the area is aligned with the area's top or left edge, so that its caption can be reached.
QPoint placeWithin(const QRect& frame, const QRect& available);

// The frame of a second window opened beside the `main` one. Where the available area has
// room of at least `minimum` to the right, the left, below or above the main window (in that
// order), the window goes there, `preferred` in size or as much of it as the room holds.
// Otherwise it goes, at the preferred or the minimum size, where it covers the least of the
// main window. The frame always lies within `available`.
QRect placeBeside(const QRect& main, const QSize& preferred, const QSize& minimum,
                  const QRect& available);
