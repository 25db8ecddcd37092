// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/timeline_legend.h"

#include "ui/journal/timeline_painter.h"

#include <QPainter>

TimelineLegend::TimelineLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("timelineLegend"));
    setAccessibleName(tr("Условные обозначения"));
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

QSize TimelineLegend::minimumSizeHint() const {
    // The height of a narrow journal's legend, not of the narrowest one's: a splitter above
    // asks for the minimum height alone, and the window's would grow by several lines.
    return {100, heightForWidth(400)};
}

void TimelineLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    timeline::paintLegend(painter, rect());
}
