#pragma once
// The list of launched tasks. Raises `entryClicked` when the user picks an entry with the
// mouse, the navigation keys or by typing the start of its text, never when the program
// adds or removes entries.

#include <QElapsedTimer>
#include <QListView>
#include <functional>
#include <string_view>

class TaskListBox final : public QListView {
    Q_OBJECT

public:
    static constexpr int itemHeight = 13;
    static constexpr int typeAheadPauseMs = 500;

    explicit TaskListBox(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The position of the selected entry, or -1.
    int selectedPosition() const;

    // Finds the first entry whose text begins with a prefix, letter case ignored; -1 if none.
    using PrefixLookup = std::function<int(std::string_view prefix)>;
    void setPrefixLookup(PrefixLookup lookup) { prefixLookup_ = std::move(lookup); }

signals:
    void entryClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    void typeAhead(QKeyEvent* event);
    void selectPosition(int position);
    void keepSelectionAfterRemoval();

    PrefixLookup prefixLookup_;
    QString prefix_;
    QElapsedTimer sinceLastKey_;
    QPersistentModelIndex selectionBeforeRemoval_;
};
