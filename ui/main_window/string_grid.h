// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status grid: fixed-size rows and columns, the name column drawn as a fixed column
// that never takes the cursor, texts cut at the cell's border, no editing.

#include <QTableView>

class StringGrid final : public QTableView {
    Q_OBJECT

public:
    static constexpr int defaultRowHeight = 24;
    static constexpr int columnWidths[] = {64, 24, 88, 34};

    explicit StringGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
