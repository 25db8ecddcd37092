// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/timeline_export.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPainter>
#include <QPalette>
#include <QSvgGenerator>
#include <cmath>

namespace {

// Draws a journal timeline as one black-on-white picture, either an image in memory or an SVG
// document. timelinePictureSize fixes the size first, and both exports hand that size and the same
// frame to paintPicture, so the room reserved and the room drawn agree. paintPicture moves names,
// ruler and cells from canvas coordinates to their places, restoring the painter after each, and
// adds the legend below if asked.
constexpr int legendMargin = 8;

// With a ruler of 20 and a canvas 100 high, the legend starts at 20 + 100 + 8 = 128. Sizing and
// painting both take it from here.
int legendTop(const TimelineFrame& frame) {
    return frame.layout.rulerHeight + frame.canvas.height() + legendMargin;
}

// A picture is black on white, whatever the window's colours.
QPalette printPalette() {
    QPalette palette(Qt::black, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::black);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

void paintPicture(QPainter& painter, const RunHistory& history, const TimelineFrame& frame,
                  const QSize& size, PictureLegend legend) {
    const TimelineLayout& layout = frame.layout;
    const QRect& canvas = frame.canvas;
    // The family the font resolves to, not the alias asked for ("Sans Serif"), which a
    // viewer elsewhere may not know.
    QFont font = frame.font;
    font.setFamily(QFontInfo(frame.font).family());
    painter.setFont(font);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setPen(Qt::black);

    painter.save();
    // The clip is set before the translation, so it is in picture coordinates. With a ruler of 20
    // and a canvas starting at y 100, the shift is -80 and canvas row 100 lands at 20, just below
    // the ruler.
    painter.setClipRect(QRect(0, layout.rulerHeight, layout.namesWidth, canvas.height()));
    painter.translate(0, layout.rulerHeight - canvas.top());
    timeline::paintNames(painter, history, layout, canvas.top(), canvas.bottom());
    painter.restore();

    painter.save();
    painter.setClipRect(QRect(layout.namesWidth, 0, canvas.width(), layout.rulerHeight));
    painter.translate(layout.namesWidth - canvas.left(), 0);
    timeline::paintRuler(painter, history, layout, canvas.left(), canvas.right(),
                         frame.selectedTick, printPalette());
    painter.restore();

    painter.save();
    painter.setClipRect(
        QRect(layout.namesWidth, layout.rulerHeight, canvas.width(), canvas.height()));
    painter.translate(layout.namesWidth - canvas.left(), layout.rulerHeight - canvas.top());
    timeline::paintCells(painter, history, layout, canvas, frame.selectedTick);
    painter.restore();

    if (legend == PictureLegend::Drawn)
        timeline::paintLegend(painter,
                              QRect(legendMargin, legendTop(frame), size.width() - 2 * legendMargin,
                                    size.height() - legendTop(frame)));
}

} // namespace

QSize timelinePictureSize(const TimelineFrame& frame, PictureLegend legend) {
    const int width = frame.layout.namesWidth + std::max(frame.canvas.width(), 0);
    if (legend == PictureLegend::Left)
        return {width, frame.layout.rulerHeight + frame.canvas.height()};
    // This must equal the width paintPicture gives paintLegend, or the lines would break elsewhere
    // and the height would not fit. A timeline 300 wide is widened to 480 and leaves 464 for the
    // legend.
    const int legendWidth = std::max(width, 480) - 2 * legendMargin;
    const int legendHeight = timeline::legendHeight(QFontMetrics(frame.font), legendWidth);
    return {std::max(width, 480), legendTop(frame) + legendHeight + legendMargin};
}

QImage timelineImage(const RunHistory& history, const TimelineFrame& frame, qreal devicePixelRatio,
                     PictureLegend legend) {
    const QSize size = timelinePictureSize(frame, legend);
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that paintPicture can draw in device-independent pixels at
    // any ratio.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels, and rounding the size up can leave an edge that
    // paintPicture's own fill covers only in part.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPicture(painter, history, frame, size, legend);
    return image;
}

bool writeTimelineSvg(const RunHistory& history, const TimelineFrame& frame, QIODevice& device) {
    const QSize size = timelinePictureSize(frame);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QCoreApplication::translate("JournalWindow", "Журнал выполнения"));
    generator.setDescription(QCoreApplication::translate(
        "JournalWindow", "Временная диаграмма выполнения задач по тактам"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paintPicture(painter, history, frame, size, PictureLegend::Drawn);
    // Ended here and not by the destructor, which would lose the result.
    return painter.end();
}
