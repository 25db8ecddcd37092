/*
 * Shows the first column of an item model as a list of equally high rows, painting just the
 * exposed ones. The scroll bar counts rows, not pixels, so its value is the first row shown, and
 * the row geometry, hit testing and painting all start from it. Model signals refresh the cached
 * row count and the bar's range; a view that stood at the end stays there when rows arrive or its
 * size changes. Mouse and keys select through chooseRow(), which announces the choice, while
 * setCurrentRow() selects silently.
 */
#include "journal_view.h"

#include "timeline_painter.h"

#include <QAbstractItemModel>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace {

constexpr int textPadding = 4;

} // namespace

JournalView::JournalView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Promises Qt that each paint covers its whole area, so paintEvent() must fill the background
    // even when there is no model.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    rowHeight_ = fontMetrics().height() + 4;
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
    // Called directly to load the new model's rows, or to empty the view when the model is null.
    modelReset();
}

void JournalView::setCurrentRow(int row) {
    // A row out of range clears the selection instead of being refused.
    row = row >= 0 && row < rows_ ? row : -1;
    if (row == current_)
        return;
    updateRow(current_);
    current_ = row;
    updateRow(current_);
    if (row < 0)
        return;
    // Scrolls no further than needed: with 10 full rows shown, choosing row 20 from above sets the
    // bar to 11, which makes it the bottom row.
    QScrollBar* bar = verticalScrollBar();
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + fullRowsShown())
        bar->setValue(row - fullRowsShown() + 1);
}

// Rows scrolled out above get a negative y, so callers that repaint intersect the result with the
// viewport.
QRect JournalView::rowRect(int row) const {
    return QRect(0, (row - firstShownRow()) * rowHeight_, viewport()->width(), rowHeight_);
}

int JournalView::rowAt(const QPoint& viewportPosition) const {
    // Checked before dividing, since integer division rounds towards zero and a point just above
    // the viewport would otherwise hit the first shown row.
    if (viewportPosition.y() < 0)
        return -1;
    const int row = firstShownRow() + viewportPosition.y() / rowHeight_;
    return row < rows_ ? row : -1;
}

bool JournalView::atEnd() const {
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

bool JournalView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && model_) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        if (row < 0) {
            QToolTip::hideText();
        } else {
            // The row's rectangle bounds the tip: it goes away once the pointer leaves that row.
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
    // Rows touched even in part are included: with rows 20 high and row 10 on top, an area
    // starting at y 45 begins at row 12.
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

// The bar moves in rows, hence the factor. Going from row 10 to 13 gives dy -3 and shifts the
// pixels up by three rows, leaving just the uncovered strip to paint.
void JournalView::scrollContentsBy(int, int dy) {
    viewport()->scroll(0, dy * rowHeight_);
}

void JournalView::resizeEvent(QResizeEvent* event) {
    // Read before the range changes: a lower viewport raises the maximum, and the old value would
    // no longer count as the end.
    const bool end = atEnd();
    QAbstractScrollArea::resizeEvent(event);
    updateRange();
    if (end)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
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
    if (rows_ == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // With nothing selected, keys start from the last row: among 10 rows, Up chooses row 8 and
    // Down row 9.
    const int current = current_ < 0 ? rows_ - 1 : current_;
    // One row less than a full page, so that a row stays in sight as context, but at least one so
    // the key still moves.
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
        // The range depends on how many rows fit, so the height must be renewed first.
        rowHeight_ = fontMetrics().height() + 4;
        updateRange();
        viewport()->update();
    }
}

void JournalView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The highlight's colours depend on focus, so the current row is repainted here and on focus
    // loss.
    updateRow(current_);
}

void JournalView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    updateRow(current_);
}

void JournalView::rowsInserted(const QModelIndex& parent, int first, int last) {
    if (parent.isValid())
        return;
    // Taken before updateRange() raises the maximum, after which a view at the end would look
    // scrolled back.
    const bool end = atEnd();
    rows_ = model_->rowCount();
    // Keeps the selection on the same item: with row 5 current, inserting rows 2 to 4 makes it row
    // 8. No selection, -1, stays as it is.
    if (current_ >= first)
        current_ += last - first + 1;
    updateRange();
    if (end)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    const QRect added = rowRect(first).united(rowRect(last)).intersected(viewport()->rect());
    if (!added.isEmpty())
        viewport()->update(added);
}

void JournalView::modelReset() {
    rows_ = model_ ? model_->rowCount() : 0;
    // The selection is dropped without emitting rowChosen.
    current_ = -1;
    updateRange();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void JournalView::updateRange() {
    QScrollBar* bar = verticalScrollBar();
    const int shown = fullRowsShown();
    // The last value puts the final row at the bottom: 100 rows with 10 shown give 0 to 90, and a
    // list that fits gives 0.
    bar->setRange(0, std::max(0, rows_ - shown));
    bar->setPageStep(std::max(1, shown));
    bar->setSingleStep(1);
}

void JournalView::chooseRow(int row) {
    setCurrentRow(row);
    // Emitted even if the row was already current, so clicking it again announces it again.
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
    return verticalScrollBar()->value();
}

// A row cut off at the bottom is not counted; the result is at least 1, even in a viewport lower
// than one row.
int JournalView::fullRowsShown() const {
    return std::max(1, viewport()->height() / rowHeight_);
}
