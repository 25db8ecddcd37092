// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/timeline_legend.h"

#include "ui/journal/timeline_painter.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

TimelineLegend::TimelineLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("timelineLegend"));
    setAccessibleName(QStringLiteral("Условные обозначения"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TimelineLegend::heightForWidth(int width) const {
    return timeline::legendHeight(fontMetrics(), width);
}

QSize TimelineLegend::sizeHint() const {
    return {600, heightForWidth(600)};
}

int TimelineLegend::neededHeight() const {
    return heightForWidth(std::max(width(), 400));
}

QSize TimelineLegend::minimumSizeHint() const {
    // The height of its lines at the width it has, or of a narrow journal's legend, not of the
    // narrowest one's: a splitter above asks for the minimum height alone, and the window's
    // would grow by several lines.
    return {100, neededHeight()};
}

void TimelineLegend::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Wider, it may need fewer lines, and the splitter above may give the room back.
    if (event->oldSize().width() != width() &&
        heightForWidth(std::max(event->oldSize().width(), 400)) != neededHeight())
        updateGeometry();
}

void TimelineLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    timeline::paintLegend(painter, rect());
}
