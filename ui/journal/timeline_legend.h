// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the colours, patterns and markers of the timeline mean, laid out in as many lines as
// the width needs.

#include <QWidget>

class TimelineLegend final : public QWidget {
    Q_OBJECT

public:
    explicit TimelineLegend(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
