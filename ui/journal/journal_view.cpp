// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/journal_view.h"

#include "ui/journal/journal_view_accessible.h"
#include "ui/journal/timeline_painter.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace {

// The delay limits deferred scroll bar updates to about ten a second.
constexpr int textPadding = 4;
constexpr int scrollBarMs = 100;

} // namespace

// Lines are elided to the viewport's width, so there is no horizontal scrolling. The opaque
// attribute stops Qt from clearing the viewport first, which obliges paintEvent() to fill the
// whole area it is given.
JournalView::JournalView(QWidget* parent) : QAbstractScrollArea(parent) {
    installJournalViewAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    rowHeight_ = fontMetrics().height() + 4;
    scrollBarTimer_.setSingleShot(true);
    scrollBarTimer_.setInterval(scrollBarMs);
    connect(&scrollBarTimer_, &QTimer::timeout, this, &JournalView::updateScrollBar);
    // A bar the user takes hold of shows where the view is first.
    verticalScrollBar()->installEventFilter(this);
}

void JournalView::setModel(QAbstractItemModel* model) {
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &QAbstractItemModel::rowsInserted, this, &JournalView::rowsInserted);
        connect(model_, &QAbstractItemModel::modelReset, this, &JournalView::modelReset);
        connect(model_, &QAbstractItemModel::dataChanged, viewport(),
                qOverload<>(&QWidget::update));
    }
    // The new model's rows are taken over as after a reset: no current row, and the view at the
    // end. A null model gives 0 rows.
    modelReset();
}

void JournalView::setCurrentRow(int row) {
    // A row outside the model becomes -1, which clears the selection.
    row = row >= 0 && row < rows_ ? row : -1;
    if (row == current_)
        return;
    // Both the old and the new row are repainted, one losing the highlight and the other gaining
    // it.
    updateRow(current_);
    current_ = row;
    updateRow(current_);
    if (row < 0)
        return;
    if (QAccessible::isActive()) {
        // A screen reader reads the line the user moved to.
        QAccessibleEvent event(this, hasFocus() ? QAccessible::Focus : QAccessible::Selection);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }
    // Scrolls no further than needed: a row above goes to the top, a row below to the bottom. With
    // first_ 10 and 5 full rows shown, row 17 gives 17 - 5 + 1 = 13, so rows 13 to 17 are in view.
    if (row < first_)
        scrollToRow(row);
    else if (row >= first_ + fullRowsShown())
        scrollToRow(row - fullRowsShown() + 1);
    updateScrollBarSoon();
}

QRect JournalView::rowRect(int row) const {
    return QRect(0, (row - firstShownRow()) * rowHeight_, viewport()->width(), rowHeight_);
}

int JournalView::rowAt(const QPoint& viewportPosition) const {
    // Integer division rounds towards zero, so without this test a point just above the viewport
    // would hit the top row.
    if (viewportPosition.y() < 0)
        return -1;
    const int row = firstShownRow() + viewportPosition.y() / rowHeight_;
    return row < rows_ ? row : -1;
}

bool JournalView::atEnd() const {
    return first_ >= lastFirstRow();
}

bool JournalView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && model_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        if (row < 0) {
            QToolTip::hideText();
        } else {
            // Given the row's rectangle, Qt hides the tip once the pointer leaves that row.
            QToolTip::showText(help->globalPos(),
                               model_->index(row, 0).data(Qt::ToolTipRole).toString(), viewport(),
                               rowRect(row));
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void JournalView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, palette().base());
    if (!model_)
        return;
    // Rows touched even in part are painted. With rows 20 pixels high, first_ 100 and an area from
    // y 45 to 85, these are rows 102 to 104.
    const int first = std::max(0, firstShownRow() + area.top() / rowHeight_);
    const int last = std::min(rows_ - 1, firstShownRow() + area.bottom() / rowHeight_);
    const QFontMetrics metrics = fontMetrics();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    for (int row = first; row <= last; ++row) {
        const QRect rect = rowRect(row);
        const bool current = row == current_;
        if (current)
            painter.fillRect(rect, palette().brush(group, QPalette::Highlight));
        painter.setPen(
            palette().color(group, current ? QPalette::HighlightedText : QPalette::Text));
        const QRect text = rect.adjusted(textPadding, 0, -textPadding, 0);
        const QString line = timeline::oneLine(model_->index(row, 0).data().toString());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(line, Qt::ElideRight, text.width()));
    }
}

void JournalView::scrollContentsBy(int, int) {
    // The user moved the bar; the bar's own updates follow the position already.
    if (!settingScrollBar_)
        scrollToRow(verticalScrollBar()->value());
}

void JournalView::resizeEvent(QResizeEvent* event) {
    // The viewport has its new size already, so whether the view was at the end is known
    // only from before.
    QAbstractScrollArea::resizeEvent(event);
    // following_ is the state from before the resize and is left unchanged; a view that follows
    // stays at the end, another keeps its top row as far as the new height allows.
    first_ = following_ ? lastFirstRow() : std::min(first_, lastFirstRow());
    updateScrollBar();
    viewport()->update();
}

void JournalView::wheelEvent(QWheelEvent* event) {
    // The bar may lag behind first_ while its timer runs. It is brought up to date first, since
    // the wheel moves on from the bar's value.
    updateScrollBar();
    QAbstractScrollArea::wheelEvent(event);
}

bool JournalView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel)
        updateScrollBar();
    // The event is passed on after the update, so the bar still handles the press or wheel itself.
    return QAbstractScrollArea::eventFilter(watched, event);
}

void JournalView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int row = rowAt(event->position().toPoint());
    if (row >= 0)
        chooseRow(row);
}

void JournalView::keyPressEvent(QKeyEvent* event) {
    updateScrollBar();
    if (rows_ == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // With no current row the keys start from the last one: of 10 rows, Up chooses row 8 and Down
    // row 9.
    const int current = current_ < 0 ? rows_ - 1 : current_;
    // A page is one row less than fits, so a row of the old page stays in view; it is at least 1,
    // so the key moves even in a very low window.
    const int page = std::max(1, fullRowsShown() - 1);
    switch (event->key()) {
    case Qt::Key_Up:
        chooseRow(std::max(0, current - 1));
        return;
    case Qt::Key_Down:
        chooseRow(std::min(rows_ - 1, current + 1));
        return;
    case Qt::Key_PageUp:
        chooseRow(std::max(0, current - page));
        return;
    case Qt::Key_PageDown:
        chooseRow(std::min(rows_ - 1, current + page));
        return;
    case Qt::Key_Home:
        chooseRow(0);
        return;
    case Qt::Key_End:
        chooseRow(rows_ - 1);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void JournalView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        rowHeight_ = fontMetrics().height() + 4;
        // Another row height changes how many rows fit, so the position is worked out again as in
        // resizeEvent().
        first_ = following_ ? lastFirstRow() : std::min(first_, lastFirstRow());
        updateScrollBar();
        viewport()->update();
    }
}

void JournalView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The highlight's colours depend on the focus, so the current row is repainted here and in
    // focusOutEvent().
    updateRow(current_);
}

void JournalView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    updateRow(current_);
}

void JournalView::rowsInserted(const QModelIndex& parent, int first, int last) {
    if (parent.isValid())
        return;
    rows_ = model_->rowCount();
    // Rows inserted at or before the current one push it down: with row 5 current and rows 2 to 4
    // inserted, it becomes 8. No current row, -1, stays as it is.
    if (current_ >= first)
        current_ += last - first + 1;
    // Scrolling comes before rowRect() below, which measures from first_. The update is still
    // needed when the rows do not fill the view yet, as nothing scrolls then.
    if (following_)
        scrollToRow(lastFirstRow());
    updateScrollBarSoon();
    const QRect added = rowRect(first).united(rowRect(last)).intersected(viewport()->rect());
    if (!added.isEmpty())
        viewport()->update(added);
}

void JournalView::modelReset() {
    rows_ = model_ ? model_->rowCount() : 0;
    // The selection is lost without rowChosen being emitted, so an owner that tracks the row has
    // to restore it after a reset.
    current_ = -1;
    first_ = lastFirstRow();
    following_ = true;
    updateScrollBar();
    viewport()->update();
}

void JournalView::scrollToRow(int first) {
    first = std::clamp(first, 0, lastFirstRow());
    // Set before the early return, so the state is right even when the position does not change.
    following_ = first >= lastFirstRow();
    const int delta = first_ - first;
    if (delta == 0)
        return;
    first_ = first;
    // A negative distance moves the drawn rows up: from row 100 to 103 with rows of 20 pixels it
    // is -60.
    viewport()->scroll(0, delta * rowHeight_);
}

int JournalView::lastFirstRow() const {
    // With 25 rows and 10 that fit, the last top row is 15; when all rows fit it is 0.
    return std::max(0, rows_ - fullRowsShown());
}

void JournalView::updateScrollBar() {
    scrollBarTimer_.stop();
    // setRange() and setValue() can change the bar's value and so call scrollContentsBy(). The
    // flag keeps a half-updated bar from moving the view.
    settingScrollBar_ = true;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, lastFirstRow());
    bar->setPageStep(fullRowsShown());
    bar->setSingleStep(1);
    bar->setValue(first_);
    settingScrollBar_ = false;
}

void JournalView::updateScrollBarSoon() {
    // A running timer is not started again; otherwise rows arriving faster than the interval would
    // put the update off without end.
    if (!scrollBarTimer_.isActive())
        scrollBarTimer_.start();
}

void JournalView::chooseRow(int row) {
    setCurrentRow(row);
    // Emitted even if the row was current already, so clicking it again still tells listeners.
    if (current_ >= 0)
        emit rowChosen(current_);
}

void JournalView::updateRow(int row) {
    if (row < 0)
        return;
    const QRect rect = rowRect(row).intersected(viewport()->rect());
    if (!rect.isEmpty())
        viewport()->update(rect);
}

int JournalView::firstShownRow() const {
    return first_;
}

int JournalView::fullRowsShown() const {
    // A row cut off at the bottom does not count: 105 pixels with rows of 20 give 5. The minimum
    // of 1 keeps the scrolling sums valid for a viewport lower than a row.
    return std::max(1, viewport()->height() / rowHeight_);
}
