// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of one-line rows of equal height, over the first column of a model that grows at
// its end to millions of rows, such as the journal of a long run. It keeps nothing per row
// (QListView lays out every row again when one is added), paints only the rows in view, and
// while it shows the last row, an added row moves the rows already drawn up by one instead of
// drawing them again. Long lines are elided; the tool tip shows the whole line.

#include <QAbstractScrollArea>
#include <QTimer>

class QAbstractItemModel;
class QModelIndex;

class JournalView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit JournalView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const noexcept { return model_; }

    // -1 for none.
    int currentRow() const noexcept { return current_; }
    // Selects a row and scrolls it into view, without emitting rowChosen.
    void setCurrentRow(int row);
    // On the viewport.
    QRect rowRect(int row) const;
    int rowAt(const QPoint& viewportPosition) const;
    // Whether the last row is in view.
    bool atEnd() const;
    // Whether added rows scroll into view: true until the user scrolls away from the end,
    // and again once they come back to it. A change of size keeps it as it is.
    bool following() const noexcept { return following_; }

signals:
    // The user chose a row, by mouse or keys.
    void rowChosen(int row);

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void modelReset();
    // Moves the rows drawn; only rows that come into view are painted.
    void scrollToRow(int first);
    int lastFirstRow() const;
    // The scroll bar shows the position a few times a second, not at every added row:
    // repainting it costs more than the row.
    void updateScrollBar();
    void updateScrollBarSoon();
    void chooseRow(int row);
    void updateRow(int row);
    int firstShownRow() const;
    int fullRowsShown() const;

    QAbstractItemModel* model_ = nullptr;
    int rows_ = 0;
    int current_ = -1;
    int rowHeight_ = 16;
    // The row at the top.
    int first_ = 0;
    bool following_ = true;
    QTimer scrollBarTimer_;
    bool settingScrollBar_ = false;
};
