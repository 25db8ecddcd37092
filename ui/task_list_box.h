#pragma once
// The list of launched tasks. Raises `entryClicked` when the user picks an entry with the
// mouse, the navigation keys or by typing the start of its text, never when the program
// adds or removes entries.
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
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    void typeAhead(QKeyEvent* event);
    void selectPosition(int position);
    void keepSelectionAfterRemoval();
    void alignTopEntry();

    PrefixLookup prefixLookup_;
    QString prefix_;
    QElapsedTimer sinceLastKey_;
    QPersistentModelIndex selectionBeforeRemoval_;
};
