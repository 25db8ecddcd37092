// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/string_grid.h"

#include "ui/common/display_text.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws a table whose column 0 serves as a row heading and keeps the cursor out of that column.
// The delegate paints the cells by hand, while the grid guards the cursor by three routes:
// moveCursor redirects key moves, mousePressEvent swallows presses, and currentChanged corrects
// whatever else lands there. Selection is off, so the current index alone is the cursor.
constexpr int textInset = 2;
constexpr int fixedColumn = 0;

class GridCellDelegate final : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(QTableView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect cell = option.rect;
        const QPalette& palette = option.palette;
        QColor textColor = palette.color(QPalette::Text);
        // The view paints its cells with one painter, so the pen, font and clip set here must not
        // leak into the next cell.
        painter->save();
        if (index.column() == fixedColumn) {
            painter->fillRect(cell, palette.color(QPalette::Button));
            // A raised edge: light on the top and left, dark on the bottom and right.
            painter->setPen(palette.color(QPalette::Light));
            painter->drawLine(cell.topLeft(), cell.topRight());
            painter->drawLine(cell.topLeft(), cell.bottomLeft());
            painter->setPen(palette.color(QPalette::Dark));
            painter->drawLine(cell.bottomLeft(), cell.bottomRight());
            painter->drawLine(cell.topRight(), cell.bottomRight());
            textColor = palette.color(QPalette::ButtonText);
        } else if (index == grid_->currentIndex()) {
            // The cursor cell gets a focus frame while the grid has the focus and a filled
            // highlight otherwise, so it stays visible either way.
            if (grid_->hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(grid_);
                focus.rect = cell;
                focus.backgroundColor = palette.color(QPalette::Base);
                grid_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, grid_);
            } else {
                painter->fillRect(cell, palette.color(QPalette::Highlight));
                textColor = palette.color(QPalette::HighlightedText);
            }
        }
        // Text that still runs past the cell is cut here instead of being painted over its
        // neighbour.
        painter->setClipRect(cell);
        painter->setPen(textColor);
        painter->setFont(option.font);
        // Only the left and top are inset: a cell 23 pixels wide leaves 21 for text.
        const QRect room = cell.adjusted(textInset, textInset, 0, 0);
        painter->drawText(
            room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            visibleStart(index.data(Qt::DisplayRole).toString(), option.fontMetrics, room.width()));
        painter->restore();
    }

private:
    QTableView* grid_;
};

} // namespace

StringGrid::StringGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new GridCellDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);

    // Hidden headers still hold the row and column sizes, so they are configured all the same.
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's own minimum could exceed a column as narrow as 24 pixels.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
}

void StringGrid::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    // The header has sections only once the base class has taken the model; widths for columns the
    // model lacks are ignored.
    for (int column = 0; column < static_cast<int>(std::size(columnWidths)); ++column)
        horizontalHeader()->resizeSection(column, columnWidths[column]);
    // The cursor starts beside the heading, at row 0, column 1. With no rows there is no such
    // cell, and none is set.
    if (model && model->rowCount() > 0 && model->columnCount() > 1)
        selectionModel()->setCurrentIndex(model->index(0, 1), QItemSelectionModel::NoUpdate);
}

QModelIndex StringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // Left from column 1 gives column 0, which is turned back into column 1 of the same row, so
    // the cursor stays put.
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    if (target.isValid() && target.column() == fixedColumn)
        return target.siblingAtColumn(fixedColumn + 1);
    return target;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (pressed.isValid() && pressed.column() == fixedColumn) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The view moves the cursor by itself when rows go; keep it out of the fixed column.
    if (current.isValid() && current.column() == fixedColumn) {
        // This calls currentChanged again with column 1, and that inner call reaches the base
        // class; hence the return.
        selectionModel()->setCurrentIndex(current.siblingAtColumn(fixedColumn + 1),
                                          QItemSelectionModel::NoUpdate);
        return;
    }
    QTableView::currentChanged(current, previous);
}
