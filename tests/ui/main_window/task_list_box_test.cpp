// SPDX-License-Identifier: GPL-3.0-or-later
// The task list box: type-ahead, the navigation keys, the click event, what shows at the end of
// a long list, and the selection as entries come and go.

#include "core/model/task_list.h"
#include "ui/main_window/task_list_box.h"
#include "ui/main_window/task_list_model.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A key, or a pause long enough to start a new search.
struct Key {
    QString text;
    bool pause = false;
};

Key searchPause() {
    // The text stays empty because type() tests pause first and then never reads it.
    return {{}, true};
}
Key backspace() {
    // A marker rather than text to send: type() turns it into a real press of the Backspace key.
    return {QStringLiteral("\b")};
}

} // namespace

// Lets a list of keys be a column of test data, for addColumn() and QFETCH.
Q_DECLARE_METATYPE(QList<Key>)

class TaskListBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after every test function and every data row, so
    // each row starts with an empty list, a fresh box and a click count of zero.
    void init();
    void cleanup();

    void typeAhead_data();
    void typeAhead();
    void typeAheadOnAnEmptyList();
    void navigationKeys_data();
    void navigationKeys();
    void mouseAndNavigationKeysRaiseTheClick();
    void theEndOfALongListShowsWholeEntries();
    void programChangesRaiseNoClick();
    void selectionFollowsItsEntry();
    void removingTheSelectedEntryLeavesNoSelection();

private:
    void append(const char* text) { list_->append(makeTask(text, 1, 1)); }
    void appendNumbered(int count) {
        // Each text is the entry's starting position, "0" up to count - 1.
        for (int i = 0; i < count; ++i)
            append(QByteArray::number(i).constData());
    }
    void type(const QList<Key>& keys);
    // In viewport coordinates, so mouse clicks built from it go to box_->viewport(), and an entry
    // scrolled out of view gives a rectangle outside the viewport.
    QRect entryRect(int position) const {
        return box_->visualRect(box_->model()->index(position, 0));
    }

    // Each object uses the one declared before it: the model refers to the list, the box to the
    // model, and the spy to the box.
    std::unique_ptr<TaskList> list_;
    std::unique_ptr<TaskListModel> model_;
    std::unique_ptr<TaskListBox> box_;
    std::unique_ptr<QSignalSpy> clicks_;
};

void TaskListBoxTest::init() {
    list_ = std::make_unique<TaskList>();
    model_ = std::make_unique<TaskListModel>(*list_);
    box_ = std::make_unique<TaskListBox>();
    box_->setModel(model_.get());
    box_->setPrefixLookup(
        [this](std::string_view prefix) { return list_->positionOfPrefix(prefix); });
    // The height decides how many entries fit. navigationKeys() and
    // theEndOfALongListShowsWholeEntries() count on eleven whole entries, so another size changes
    // their expected positions.
    box_->resize(217, 153);
    box_->show();
    QVERIFY(QTest::qWaitForWindowActive(box_.get()));
    box_->setFocus();
    clicks_ = std::make_unique<QSignalSpy>(box_.get(), &TaskListBox::entryClicked);
}

void TaskListBoxTest::cleanup() {
    // Reverse order of creation, so that nothing outlives what it refers to; the box's prefix
    // lookup also reads list_.
    clicks_.reset();
    box_.reset();
    model_.reset();
    list_.reset();
}

void TaskListBoxTest::type(const QList<Key>& keys) {
    for (const Key& key : keys) {
        if (key.pause) {
            // The extra 100 ms puts the next key clearly past the limit, whatever the timer's
            // rounding.
            QTest::qWait(TaskListBox::typeAheadPauseMs + 100);
        } else if (key.text == QStringLiteral("\b")) {
            QTest::keyClick(box_.get(), Qt::Key_Backspace);
        } else {
            // With an unknown key code the box has only the event's text to go by, which carries
            // Cyrillic letters the same way as Latin ones.
            QTest::sendKeyEvent(QTest::Click, box_.get(), Qt::Key_unknown, key.text, {});
        }
    }
}

// Positions refer to the entries typeAhead() appends: 0 Alpha, 1 альфа, 2 Beta, 3 Бета, 4 beta2.
// Each key that finds an entry counts as one click, even when the selection stays where it was.
void TaskListBoxTest::typeAhead_data() {
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("clicks");
    const auto keys = [](const char* text) {
        QList<Key> result;
        for (const QChar c : QString::fromUtf8(text))
            result.append(Key{QString(c)});
        return result;
    };
    QTest::newRow("first letter") << keys("b") << 2 << 1;
    QTest::newRow("capital finds small") << keys("BE") << 2 << 2;
    QTest::newRow("Cyrillic small finds capital") << keys("бе") << 3 << 2;
    QTest::newRow("Cyrillic capital finds small") << keys("АЛ") << 1 << 2;
    // The first four keys find Beta at 2, and only the "2" moves on to beta2 at 4: five matches,
    // five clicks.
    QTest::newRow("longer prefix moves on") << keys("beta2") << 4 << 5;
    QTest::newRow("no match selects nothing") << keys("x") << -1 << 0;
    QTest::newRow("no match keeps the last match") << keys("bx") << 2 << 1;
    // Without the pause the prefix would be "ba", which matches nothing, leaving position 2 and
    // one click.
    QTest::newRow("pause starts a new search")
        << (keys("b") << searchPause() << Key{"a"}) << 0 << 2;
    // The click count is what tells the cases apart: a separate search for "l" would find nothing
    // and leave one click, with position 0 selected either way.
    QTest::newRow("quick keys extend the search") << keys("al") << 0 << 2;
    QTest::newRow("same entry clicks again") << (keys("a") << searchPause() << Key{"a"}) << 0 << 2;
    QTest::newRow("backspace first selects the first entry") << QList<Key>{backspace()} << 0 << 1;
    // A letter that matches nothing still joins the prefix. Backspace therefore takes away the "x"
    // and finds "be" again, then "bet" matches: clicks for b, e, Backspace and t make four.
    QTest::newRow("backspace shortens the prefix")
        << (keys("bex") << backspace() << Key{"t"}) << 2 << 4;
    // The first Backspace leaves "б" and clicks Бета again; the second empties the prefix and goes
    // to position 0.
    QTest::newRow("backspace emptying the prefix selects the first")
        << (keys("бе") << backspace() << backspace()) << 0 << 4;
    QTest::newRow("backspace after a pause selects the first")
        << (keys("б") << searchPause() << backspace()) << 0 << 2;
}

void TaskListBoxTest::typeAhead() {
    QFETCH(QList<Key>, keys);
    QFETCH(int, selected);
    QFETCH(int, clicks);
    for (const char* text : {"Alpha", "альфа", "Beta", "Бета", "beta2"})
        append(text);
    type(keys);
    QCOMPARE(box_->selectedPosition(), selected);
    QCOMPARE(clicks_->count(), clicks);
}

void TaskListBoxTest::typeAheadOnAnEmptyList() {
    type({Key{"a"}});
    QCOMPARE(clicks_->count(), 0);
    // Backspace with an empty prefix raises the click even when there is no entry to select, so a
    // receiver of entryClicked can find selectedPosition() at -1.
    type({searchPause(), backspace()});
    QCOMPARE(clicks_->count(), 1);
    QCOMPARE(box_->selectedPosition(), -1);
}

void TaskListBoxTest::mouseAndNavigationKeysRaiseTheClick() {
    for (const char* text : {"A", "B", "C"})
        append(text);
    QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, entryRect(1).center());
    QCOMPARE(box_->selectedPosition(), 1);
    QCOMPARE(clicks_->count(), 1);
    // Clicking the entry that is already selected counts again, unlike a navigation key that
    // cannot move.
    QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, entryRect(1).center());
    QCOMPARE(clicks_->count(), 2);
    QTest::keyClick(box_.get(), Qt::Key_Down);
    QCOMPARE(box_->selectedPosition(), 2);
    QCOMPARE(clicks_->count(), 3);
    QTest::keyClick(box_.get(), Qt::Key_Home);
    QCOMPARE(box_->selectedPosition(), 0);
    QCOMPARE(clicks_->count(), 4);
    // Three entries end well above this point, so the click lands on blank space and raises
    // nothing.
    QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, {5, box_->viewport()->height() - 3});
    QCOMPARE(clicks_->count(), 4);
}

// Thirty entries, eleven of which fit in full: a page is ten entries.
void TaskListBoxTest::navigationKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Down") << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("Up") << 1 << int(Qt::Key_Up) << 0;
    QTest::newRow("Right steps down") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Left steps up") << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("Up at the first stays") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("Left at the first stays") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("Down at the last stays") << 29 << int(Qt::Key_Down) << 29;
    QTest::newRow("Right at the last stays") << 29 << int(Qt::Key_Right) << 29;
    QTest::newRow("Home goes to the first") << 15 << int(Qt::Key_Home) << 0;
    QTest::newRow("End goes to the last") << 5 << int(Qt::Key_End) << 29;
    // A page is one entry less than the eleven that fit: 1 + 10 = 11. From 25 the same step would
    // reach 35 and is held at 29.
    QTest::newRow("PageDown") << 1 << int(Qt::Key_PageDown) << 11;
    QTest::newRow("PageDown stops at the last") << 25 << int(Qt::Key_PageDown) << 29;
    QTest::newRow("PageUp") << 21 << int(Qt::Key_PageUp) << 11;
    QTest::newRow("PageUp stops at the first") << 5 << int(Qt::Key_PageUp) << 0;
}

void TaskListBoxTest::navigationKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    appendNumbered(30);
    // Appending selects nothing, so Home first puts the selection on entry 0, and Down then walks
    // it to the starting position. The clicks this causes are cleared before the key under test.
    QTest::keyClick(box_.get(), Qt::Key_Home);
    while (box_->selectedPosition() < from)
        QTest::keyClick(box_.get(), Qt::Key_Down);
    clicks_->clear();
    QTest::keyClick(box_.get(), Qt::Key(key));
    QCOMPARE(box_->selectedPosition(), to);
    // A key that leaves the selection in place, such as Up at the first entry, raises no click.
    QCOMPARE(clicks_->count(), to == from ? 0 : 1);
    QVERIFY(box_->viewport()->rect().contains(entryRect(to)));
}

// Scrolled to the end, the list shows whole entries from its top edge, the last one followed by
// blank space, also once entries leave it there.
void TaskListBoxTest::theEndOfALongListShowsWholeEntries() {
    appendNumbered(30);
    const auto checkTop = [this](int expected) {
        // Lets layout and scrolling that were put off until the event loop runs take place before
        // positions are read.
        QCoreApplication::processEvents();
        const QModelIndex top = box_->indexAt({2, 1});
        QCOMPARE(top.row(), expected);
        QCOMPARE(box_->visualRect(top).top(), 0);
        QVERIFY(entryRect(box_->model()->rowCount() - 1).bottom() < box_->viewport()->height());
    };
    QTest::keyClick(box_.get(), Qt::Key_End);
    // Eleven whole entries end the list, so the top one is 30 - 11 = 19. Each removal below takes
    // one off: 29 entries give 18, 28 give 17.
    checkTop(19);
    list_->removeAt(29);
    checkTop(18);
    list_->removeAt(0);
    checkTop(17);
    // Leaving the end and coming back must give the same top entry as staying there during the
    // removals.
    QTest::keyClick(box_.get(), Qt::Key_PageUp);
    QTest::keyClick(box_.get(), Qt::Key_End);
    checkTop(17);
}

void TaskListBoxTest::programChangesRaiseNoClick() {
    for (const char* text : {"A", "B", "C"})
        append(text);
    QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, entryRect(0).center());
    clicks_->clear();
    // This removes the selected entry, the change most likely to be mistaken for a user's choice.
    list_->removeAt(0);
    append("D");
    list_->removeAt(1);
    QCOMPARE(clicks_->count(), 0);
}

void TaskListBoxTest::selectionFollowsItsEntry() {
    for (const char* text : {"A", "B", "C", "D"})
        append(text);
    QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, entryRect(2).center());
    // C moves from position 2 to 1 and the selection goes with it. Removing D and appending E,
    // both after C, then leaves it at 1.
    list_->removeAt(0);
    QCOMPARE(box_->selectedPosition(), 1);
    QCOMPARE(list_->textAt(box_->selectedPosition()), "C");
    list_->removeAt(2);
    append("E");
    QCOMPARE(box_->selectedPosition(), 1);
}

void TaskListBoxTest::removingTheSelectedEntryLeavesNoSelection() {
    for (const char* text : {"A", "B", "C"})
        append(text);
    QTest::mouseClick(box_->viewport(), Qt::LeftButton, {}, entryRect(1).center());
    // C now takes position 1, where the selected B was, and must not inherit its selection.
    list_->removeAt(1);
    QCOMPARE(box_->selectedPosition(), -1);
    append("D");
    QCOMPARE(box_->selectedPosition(), -1);
}

QTEST_MAIN(TaskListBoxTest)
#include "task_list_box_test.moc"
