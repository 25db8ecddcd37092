#include "task_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TaskListBox::itemHeight};
    }
};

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

} // namespace

TaskListBox::TaskListBox(QWidget* parent) : QListView(parent) {
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    // Every entry has the same height, so long lists lay out without measuring each entry.
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(this));
    setTextElideMode(Qt::ElideNone);
}

void TaskListBox::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    if (model) {
        // Connected after the view's own handlers, so it has the last word on the selection.
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                &TaskListBox::keepSelectionAfterRemoval);
    }
}

void TaskListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    const int selected = selectedPosition();
    selectionBeforeRemoval_ =
        selected < 0 ? QPersistentModelIndex() : QPersistentModelIndex(model()->index(selected, 0));
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void TaskListBox::keepSelectionAfterRemoval() {
    // The view would move the selection to a neighbour of a removed entry; the selection
    // stays on the entry the user picked, or goes when that entry goes.
    if (selectionBeforeRemoval_.isValid())
        selectionModel()->setCurrentIndex(selectionBeforeRemoval_,
                                          QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
    selectionBeforeRemoval_ = QPersistentModelIndex();
}

int TaskListBox::selectedPosition() const {
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TaskListBox::selectPosition(int position) {
    const QModelIndex index = model()->index(position, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void TaskListBox::keyPressEvent(QKeyEvent* event) {
    if (isNavigationKey(event->key())) {
        const int before = selectedPosition();
        QListView::keyPressEvent(event);
        if (selectedPosition() != before)
            emit entryClicked();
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
    QListView::keyPressEvent(event);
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
        if (model()->rowCount() > 0)
            selectPosition(0);
        emit entryClicked();
        return;
    }
    const int position = prefixLookup_ ? prefixLookup_(prefix_.toStdString()) : -1;
    if (position < 0)
        return;
    selectPosition(position);
    emit entryClicked();
}

void TaskListBox::mousePressEvent(QMouseEvent* event) {
    QListView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit entryClicked();
}

void TaskListBox::keyboardSearch(const QString&) {
    // Searching is done by typeAhead, with the task list's own case folding.
}
