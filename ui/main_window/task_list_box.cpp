// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/task_list_box.h"

#include "ui/common/display_text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

bool isNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The UTF-16 units of the text's last character: two for one outside the basic plane, whose
// half alone would make a prefix that no entry begins with.
qsizetype lastCharacterLength(const QString& text) {
    const qsizetype size = text.size();
    return size >= 2 && text.at(size - 1).isLowSurrogate() && text.at(size - 2).isHighSurrogate()
               ? 2
               : 1;
}

// Hands the style only the part of an entry's text that the row can show: a long text
// would be laid out whole at every paint.
class VisibleTextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->rect.width() > 0)
            option->text = visibleStart(option->text, option->fontMetrics, option->rect.width());
    }
};

} // namespace

TaskListBox::TaskListBox(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new VisibleTextDelegate(this));
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    // Tab goes on to the next field, as from any list box, not to the next entry.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The one column is as wide as the list; a longer text is cut at its right edge, so
    // there is nothing to scroll sideways.
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->setMinimumSectionSize(itemHeight);
    verticalHeader()->setDefaultSectionSize(itemHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void TaskListBox::setModel(QAbstractItemModel* model) {
    picked_ = QPersistentModelIndex();
    QTableView::setModel(model);
    if (model) {
        // Connected after the view's own handlers, so it has the last word on the selection.
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                &TaskListBox::keepSelectionAfterRemoval);
    }
}

void TaskListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Entries added since the event loop last came round are not in the scroll range yet.
    executeDelayedItemsLayout();
    QTableView::scrollTo(index, hint);
}

void TaskListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // Until keepSelectionAfterRemoval: what the view and the selection model do with the
    // selection meanwhile is no pick by the user.
    ownChange_ = true;
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void TaskListBox::keepSelectionAfterRemoval() {
    // The view would move the selection to a neighbour of a removed entry; the selection
    // stays on the entry the user picked, or goes when that entry goes.
    if (picked_.isValid())
        selectionModel()->setCurrentIndex(picked_, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    else
        selectionModel()->clearSelection();
    ownChange_ = false;
}

int TaskListBox::selectedPosition() const {
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TaskListBox::selectPosition(int position) {
    const QModelIndex index = model()->index(position, 0);
    {
        const QScopedValueRollback own(ownChange_, true);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
    }
    picked_ = index;
}

QItemSelectionModel::SelectionFlags TaskListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    // Every way the view itself changes the selection asks here. Only the navigation keys
    // may, and whatever the modifiers they select the entry they move to; clicks are taken
    // by press(), and anything else (Space, the Select key, the view's own moves when rows
    // go) changes nothing.
    if (event && event->type() == QEvent::KeyPress && index.isValid() &&
        isNavigationKey(static_cast<const QKeyEvent*>(event)->key()))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return QItemSelectionModel::NoUpdate;
}

void TaskListBox::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (!ownChange_)
        takeForeignChange(selected);
}

void TaskListBox::takeForeignChange(const QItemSelection& selected) {
    const QScopedValueRollback own(ownChange_, true);
    const QModelIndexList added = selected.indexes();
    if (added.isEmpty()) {
        // A selection taken away: the picked entry stays selected.
        if (picked_.isValid())
            selectionModel()->setCurrentIndex(picked_, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
        return;
    }
    // An entry selected: it alone, and picked as by a click.
    const QModelIndex entry = added.first().siblingAtColumn(0);
    const bool changed = entry != QModelIndex(picked_);
    selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    picked_ = entry;
    if (changed)
        emit entryClicked();
}

QModelIndex TaskListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // A list of one column: Left and Right step like Up and Down, Home and End go to the
    // first and the last entry rather than to the ends of a row, and a page is the entries
    // that fit in full less one, so the entry at one edge goes to the other.
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    switch (action) {
    case MoveLeft:
        return QTableView::moveCursor(MoveUp, modifiers);
    case MoveRight:
        return QTableView::moveCursor(MoveDown, modifiers);
    case MoveHome:
    case MoveEnd:
        if (rows == 0)
            return {};
        return model()->index(action == MoveHome ? 0 : rows - 1, 0, rootIndex());
    case MovePageUp:
    case MovePageDown: {
        if (rows == 0 || !currentIndex().isValid())
            return QTableView::moveCursor(action, modifiers);
        const int page = std::max(1, viewport()->height() / itemHeight - 1);
        const int row = currentIndex().row() + (action == MovePageUp ? -page : page);
        return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
    }
    default:
        return QTableView::moveCursor(action, modifiers);
    }
}

void TaskListBox::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dy != 0)
        alignTopEntry();
}

void TaskListBox::updateGeometries() {
    QTableView::updateGeometries();
    alignTopEntry();
}

void TaskListBox::alignTopEntry() {
    // Scrolled to the end, a table puts the last entry at the bottom edge and cuts the one
    // at the top; a list box shows whole entries from the top, blank space after the last.
    if (verticalScrollMode() != ScrollPerItem)
        return;
    const int top = verticalHeader()->sectionPosition(verticalScrollBar()->value());
    if (top >= 0 && verticalHeader()->offset() != top) {
        verticalHeader()->setOffset(top);
        viewport()->update();
    }
}

void TaskListBox::keyPressEvent(QKeyEvent* event) {
    if (isNavigationKey(event->key())) {
        const int before = selectedPosition();
        {
            const QScopedValueRollback own(ownChange_, true);
            QTableView::keyPressEvent(event);
        }
        const int after = selectedPosition();
        if (after != before) {
            picked_ = model()->index(after, 0);
            emit entryClicked();
        }
        return;
    }
    const QString text = event->text();
    const bool typesCharacter = !text.isEmpty() && text.at(0).unicode() >= 0x20 &&
                                text.at(0).unicode() != 0x7f &&
                                !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool typed = event->key() == Qt::Key_Backspace || typesCharacter;
    if (typed) {
        typeAhead(event);
        return;
    }
    QTableView::keyPressEvent(event);
}

void TaskListBox::typeAhead(QKeyEvent* event) {
    event->accept();
    if (!sinceLastKey_.isValid() || sinceLastKey_.elapsed() >= typeAheadPauseMs)
        prefix_.clear();
    sinceLastKey_.start();

    if (event->key() == Qt::Key_Backspace)
        prefix_.chop(lastCharacterLength(prefix_));
    else
        prefix_ += event->text();

    if (!model())
        return;
    if (prefix_.isEmpty()) {
        if (model()->rowCount() > 0) {
            selectPosition(0);
            scrollTo(model()->index(0, 0));
        }
        emit entryClicked();
        return;
    }
    const int position = prefixLookup_ ? prefixLookup_(textToCore(prefix_)) : -1;
    if (position < 0)
        return;
    selectPosition(position);
    scrollTo(model()->index(position, 0));
    emit entryClicked();
}

void TaskListBox::mousePressEvent(QMouseEvent* event) {
    press(event);
}

void TaskListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click picks as the first one does.
    press(event);
}

void TaskListBox::press(QMouseEvent* event) {
    event->accept();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid())
        return;
    // Not scrolled at the press, so that the second press of a double click meets the
    // same entry.
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    selectPosition(index.row());
    setAutoScroll(autoScroll);
    emit entryClicked();
}

void TaskListBox::mouseMoveEvent(QMouseEvent* event) {
    // Moving with a button held drags no selection along; without one it only hovers.
    if (event->buttons() == Qt::NoButton)
        QTableView::mouseMoveEvent(event);
    else
        event->accept();
}

void TaskListBox::mouseReleaseEvent(QMouseEvent* event) {
    // The press has decided: a release on another entry is a sloppy click, not a new pick.
    event->accept();
}

void TaskListBox::keyboardSearch(const QString&) {
    // Searching is done by typeAhead, with the task list's own case folding.
}
