// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of launched tasks. Raises `entryClicked` when the user picks an entry with the
// mouse, the navigation keys or by typing the start of its text, never when the program
// adds or removes entries.
//
// It keeps the selection as a single-selection list box does, so that the entry the editor
// shows is always the selected one: only a left press on an entry, the navigation keys and
// type-ahead change it, each change raises the click event, and once an entry is selected
// no input leaves the list without one. A left press picks its entry whatever the modifiers
// (Ctrl+click on the selected entry picks it again); other buttons, drags, Ctrl+Space, the
// Select key and presses below the entries change nothing. A change from elsewhere, such
// as assistive technology selecting a row, is taken as a pick of that entry. Removals by the
// program leave the selection on its entry, or none when that entry goes.
//
// A table of one column without headers or grid: unlike a list view, which lays every entry
// out again when one comes or goes, a table of rows of one height only moves the rows after
// it, so long lists stay quick to change.

#include <QElapsedTimer>
#include <QTableView>
#include <functional>
#include <string_view>

class TaskListBox final : public QTableView {
    Q_OBJECT

public:
    static constexpr int itemHeight = 13;
    static constexpr int typeAheadPauseMs = 500;

    explicit TaskListBox(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // The position of the selected entry, or -1.
    int selectedPosition() const;

    // Finds the first entry whose text begins with a prefix, letter case ignored; -1 if none.
    using PrefixLookup = std::function<int(std::string_view prefix)>;
    void setPrefixLookup(PrefixLookup lookup) { prefixLookup_ = std::move(lookup); }

signals:
    void entryClicked();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    void typeAhead(QKeyEvent* event);
    void press(QMouseEvent* event);
    void selectPosition(int position);
    void takeForeignChange(const QItemSelection& selected);
    void keepSelectionAfterRemoval();
    void alignTopEntry();

    PrefixLookup prefixLookup_;
    QString prefix_;
    QElapsedTimer sinceLastKey_;
    // The entry the user picked; it follows its entry as entries before it go.
    QPersistentModelIndex picked_;
    // Set while the list itself or a removal changes the selection.
    bool ownChange_ = false;
};
