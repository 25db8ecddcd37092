// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timeline as a picture: a PNG image drawn at twice the screen's pixels or more, or an
// SVG drawing, each with the names, tick numbers and legend, on white.

#include "ui/journal/timeline_widget.h"

#include <QImage>
#include <QSize>

class QIODevice;

// Whether the legend is drawn below the timeline; a report that shows the timeline in pieces
// gives the legend once.
enum class PictureLegend : bool { Drawn, Left };

// The picture's size in device-independent pixels.
QSize timelinePictureSize(const TimelineFrame& frame, PictureLegend legend = PictureLegend::Drawn);
QImage timelineImage(const RunHistory& history, const TimelineFrame& frame, qreal devicePixelRatio,
                     PictureLegend legend = PictureLegend::Drawn);
// False if the device could not be written.
bool writeTimelineSvg(const RunHistory& history, const TimelineFrame& frame, QIODevice& device);
