// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <limits>

namespace {

// The two ends of int serve as extreme arguments for clamping and stepping; intMin also marks "no
// click seen yet" in leavingClamps().
constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

// A window with a button and two fields in this keyboard order, as the fields meet them in
// the main window: leaving a field is moving the focus to something else in it.
struct Form {
    // Declared first because the initialisers below pass its address as the parent. The window
    // owns the three children and deletes them with itself, so Form needs no destructor.
    QWidget window;
    // Tab follows the order in which the children are created, here other, spin, spare. Members
    // are initialised in the order of declaration, so moving these lines would change where Tab
    // and Backtab lead in the focus tests.
    QPushButton* other = new QPushButton(QStringLiteral("Другая"), &window);
    TSpinEdit* spin = new TSpinEdit(&window);
    TSpinEdit* spare = new TSpinEdit(&window);

    Form() {
        other->setGeometry(8, 8, 80, 25);
        spin->setGeometry(8, 40, 65, 22);
        spare->setGeometry(8, 70, 145, 22);
        // Clamping in leavingClamps() and setValue() is measured against this range; paste() and
        // stepping() replace it with their own. The spare field keeps its default range.
        spin->setRange(0, 1000);
        window.resize(200, 110);
        window.show();
        window.activateWindow();
    }
};

// Replaces the whole text the way a user does it: select all, paste.
void paste(TSpinEdit& spin, const QString& text) {
    // The text goes through the real clipboard and the line edit's shortcuts, so a read-only field
    // can refuse it. Selecting all first means that an empty clipboard text still has something to
    // replace, which is how the "empty" rows clear the field.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(spin.lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin.lineEdit(), Qt::Key_V, Qt::ControlModifier);
}

// The up and down steps, each by arrow key and by button, so that rows can show both routes giving
// the same results.
enum class Step { UpKey, DownKey, UpButton, DownButton };
// Ways to take the focus off the spin field: a click on the plain button, the Tab key, or a click
// on a step button of the spare field.
enum class Leave { ClickButton, Tab, StepOtherField };

} // namespace

// Makes the enums usable as data columns and in QFETCH. The macro has to stand at global scope,
// after the unnamed namespace that defines them.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Leave)

class SpinEditTest : public QObject {
    Q_OBJECT

    int beeps_ = 0;

private slots:
    // Runs once before all tests. The beeper is set on the class, not on one field, so a single
    // counter hears the spin fields of whichever Form is alive.
    void initTestCase() {
        // A comma separator, so that the full stop is a refused key.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        TSpinEdit::setBeeper([this] { ++beeps_; });
    }
    // The beeper captures this test object, so it is replaced by an empty one before the object
    // goes away.
    void cleanupTestCase() { TSpinEdit::setBeeper({}); }
    // Qt Test calls this before each data row as well as each plain test, so a row's beep count
    // starts from zero.
    void init() { beeps_ = 0; }

    // Each row sends its keys to a field that shows "0" with the caret behind it and nothing
    // selected, so typed characters are appended: "12+-" ends as "012+-". The changes column
    // counts signals, one for each key that alters the text.
    void typing_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("beeps");

        QTestEventList keys;
        keys.addKeyClicks(QStringLiteral("12+-"));
        QTest::newRow("digits and signs") << false << keys << "012+-" << 4 << 0;

        // The row above holds its own copy of the list. Without clearing, the next row would
        // replay the earlier keys too.
        keys.clear();
        keys.addKeyClicks(QStringLiteral(","));
        QTest::newRow("locale's decimal separator") << false << keys << "0," << 1 << 0;

        keys.clear();
        // Five characters, the space among them, give five beeps and leave the text alone.
        keys.addKeyClicks(QStringLiteral(".a $x"));
        QTest::newRow("other printable keys") << false << keys << "0" << 0 << 5;

        keys.clear();
        // Only the e is refused: 1 and 2 still go in, giving "012" with two changes and one beep.
        keys.addKeyClicks(QStringLiteral("1e2"));
        QTest::newRow("refused key between digits") << false << keys << "012" << 2 << 1;

        keys.clear();
        keys.addKeyClick(Qt::Key_Return);
        keys.addKeyClick(Qt::Key_Enter, Qt::KeypadModifier);
        QTest::newRow("Return and Enter") << false << keys << "0" << 0 << 2;

        keys.clear();
        keys.addKeyClick(Qt::Key_5, Qt::KeypadModifier);
        QTest::newRow("keypad digit") << false << keys << "05" << 1 << 0;

        keys.clear();
        // Traced from "0": Home and 7 give "70", End and Left put the caret between the digits,
        // Backspace removes the 7 and Delete the 0. That makes three changes; the moves and Escape
        // add none, and nothing beeps.
        keys.addKeyClick(Qt::Key_Home);
        keys.addKeyClicks(QStringLiteral("7"));
        keys.addKeyClick(Qt::Key_End);
        keys.addKeyClick(Qt::Key_Left);
        keys.addKeyClick(Qt::Key_Backspace);
        keys.addKeyClick(Qt::Key_Delete);
        keys.addKeyClick(Qt::Key_Escape);
        QTest::newRow("editing keys") << false << keys << "" << 3 << 0;

        keys.clear();
        keys.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        keys.addKeyClicks(QStringLiteral("9"));
        // Typing 9 over the selection is one change and the undo back to "0" is the second.
        keys.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
        QTest::newRow("select all, type, undo") << false << keys << "0" << 2 << 0;

        keys.clear();
        // A Ctrl combination without a meaning here is neither typed nor beeped at, unlike the Alt
        // and Meta letters in the next row.
        keys.addKeyClick(Qt::Key_Q, Qt::ControlModifier);
        QTest::newRow("unbound shortcut") << false << keys << "0" << 0 << 0;

        keys.clear();
        // The three letters beep once each, whatever the modifier, while Alt+1 still types its
        // digit: "01", one change, three beeps.
        keys.addKeyClick(Qt::Key_A, Qt::AltModifier);
        keys.addKeyClick(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        keys.addKeyClick(Qt::Key_A, Qt::MetaModifier);
        keys.addKeyClick(Qt::Key_1, Qt::AltModifier);
        QTest::newRow("letters with Alt or Meta") << false << keys << "01" << 1 << 3;

        keys.clear();
        // The letter and Return would beep in an editable field; in a read-only one they stay
        // silent.
        keys.addKeyClicks(QStringLiteral("5a"));
        keys.addKeyClick(Qt::Key_Backspace);
        keys.addKeyClick(Qt::Key_Return);
        QTest::newRow("read-only ignores typing quietly") << true << keys << "0" << 0 << 0;
    }
    void typing() {
        QFETCH(bool, readOnly);
        QFETCH(QTestEventList, keys);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.spin->setReadOnly(readOnly);
        form.spin->setFocus();
        // Created after the setup, so that only changes caused by the keys are counted.
        QSignalSpy changes(form.spin, &TSpinEdit::changed);

        keys.simulate(form.spin->lineEdit());

        QTEST(form.spin->text(), "shown");
        // QTEST compares against the column's exact type, so the count is converted to int first.
        QTEST(int(changes.count()), "changes");
        QTEST(beeps_, "beeps");
    }

    // Pasted text is taken as it is; reading parses it and never clamps.
    void paste_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("changes");

        QTest::newRow("hexadecimal") << false << "$FF"
                                     << "$FF" << 255 << 1;
        // Eight hexadecimal digits fill all 32 bits and are read as a signed int, hence -1 and not
        // an error.
        QTest::newRow("hexadecimal, all bits") << false << "0xFFFFFFFF"
                                               << "0xFFFFFFFF" << -1 << 1;
        QTest::newRow("leading spaces") << false << "  12"
                                        << "  12" << 12 << 1;
        QTest::newRow("below the range") << false << "5"
                                         << "5" << 5 << 1;
        QTest::newRow("above the range") << false << "5000"
                                         << "5000" << 5000 << 1;
        // Trailing text spoils the whole number: the 12 in front is not used, and the value reads
        // as 10, the lower end of the range set in paste(). The fraction and the empty text read
        // the same way.
        QTest::newRow("not a number") << false << "12 шт"
                                      << "12 шт" << 10 << 1;
        QTest::newRow("decimal fraction") << false << "1,5"
                                          << "1,5" << 10 << 1;
        QTest::newRow("empty") << false << ""
                               << "" << 10 << 1;
        QTest::newRow("read-only refuses") << true << "$FF"
                                           << "10" << 10 << 0;
    }
    // This slot hides the free function of the same name inside the class, which is why the helper
    // is called as ::paste.
    void paste() {
        QFETCH(bool, readOnly);
        QFETCH(QString, pasted);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        // The range starts at 10, so that a pasted 5 lies below it and shows that reading leaves
        // it at 5.
        form.spin->setRange(10, 1000);
        form.spin->setValue(10);
        form.spin->setReadOnly(readOnly);
        form.spin->setFocus();
        QSignalSpy changes(form.spin, &TSpinEdit::changed);

        ::paste(*form.spin, pasted);

        QTEST(form.spin->text(), "shown");
        QTEST(form.spin->value(), "value");
        QTEST(int(changes.count()), "changes");
        // Pasting makes no sound even when a read-only field refuses it, whereas stepping such a
        // field beeps once.
        QCOMPARE(beeps_, 0);
    }

    // A change is signalled when the shown text differs afterwards, not when the number does.
    // Setting 5 over "+5" rewrites the text and signals once; setting intMax over "1000" clamps to
    // the same text and signals nothing.
    void setValue_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("changes");

        QTest::newRow("in range") << "0" << 5 << "5" << 1;
        QTest::newRow("above") << "0" << 2000 << "1000" << 1;
        QTest::newRow("lowest int") << "7" << intMin << "0" << 1;
        QTest::newRow("same value shown") << "5" << 5 << "5" << 0;
        QTest::newRow("clamped to the value shown") << "1000" << intMax << "1000" << 0;
        QTest::newRow("same number, other text") << "+5" << 5 << "5" << 1;
    }
    void setValue() {
        QFETCH(QString, before);
        QFETCH(int, value);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.spin->setFocus();
        ::paste(*form.spin, before);
        QSignalSpy changes(form.spin, &TSpinEdit::changed);

        form.spin->setValue(value);

        QTEST(form.spin->text(), "shown");
        QTEST(int(changes.count()), "changes");
    }

    void stepping_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("beeps");

        QTest::newRow("up key") << "5" << 0 << 1000 << false << Step::UpKey << "6" << 1 << 0;
        QTest::newRow("down key") << "5" << 0 << 1000 << false << Step::DownKey << "4" << 1 << 0;
        QTest::newRow("up button") << "5" << 0 << 1000 << false << Step::UpButton << "6" << 1 << 0;
        QTest::newRow("down button")
            << "5" << 0 << 1000 << false << Step::DownButton << "4" << 1 << 0;
        QTest::newRow("up at the maximum")
            << "1000" << 0 << 1000 << false << Step::UpButton << "1000" << 0 << 0;
        QTest::newRow("down at the minimum")
            << "0" << 0 << 1000 << false << Step::DownKey << "0" << 0 << 0;
        QTest::newRow("from a non-number starts at the minimum")
            << "abc" << 10 << 1000 << false << Step::UpKey << "11" << 1 << 0;
        // The step comes before the clamp: 5000 - 1 = 4999, which is cut to 1000. Clamping first
        // would give 999. In the same way -5 + 1 = -4 becomes 0 in the next row, not 1.
        QTest::newRow("from above the range")
            << "5000" << 0 << 1000 << false << Step::DownKey << "1000" << 1 << 0;
        QTest::newRow("from below the range")
            << "-5" << 0 << 1000 << false << Step::UpButton << "0" << 1 << 0;
        // The text is parsed as hexadecimal, 16, and the result is written in decimal, 17.
        QTest::newRow("from hexadecimal")
            << "$10" << 0 << 1000 << false << Step::UpKey << "17" << 1 << 0;
        // At the ends of int the step must not overflow and wrap round to the other end of the
        // range; the text stays and no change is signalled.
        QTest::newRow("up at the highest int")
            << "2147483647" << 0 << intMax << false << Step::UpKey << "2147483647" << 0 << 0;
        QTest::newRow("down at the lowest int")
            << "-2147483648" << intMin << 0 << false << Step::DownButton << "-2147483648" << 0 << 0;
        QTest::newRow("read-only key") << "5" << 0 << 1000 << true << Step::UpKey << "5" << 0 << 1;
        QTest::newRow("read-only button")
            << "5" << 0 << 1000 << true << Step::DownButton << "5" << 0 << 1;
    }
    void stepping() {
        QFETCH(QString, before);
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(bool, readOnly);
        QFETCH(Step, step);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        TSpinEdit& spin = *form.spin;
        spin.setRange(minValue, maxValue);
        spin.setFocus();
        ::paste(spin, before);
        // Set only after the paste, since a read-only field would refuse the starting text.
        spin.setReadOnly(readOnly);
        QSignalSpy changes(&spin, &TSpinEdit::changed);

        switch (step) {
        case Step::UpKey:
            QTest::keyClick(spin.lineEdit(), Qt::Key_Up);
            break;
        case Step::DownKey:
            QTest::keyClick(spin.lineEdit(), Qt::Key_Down);
            break;
        case Step::UpButton:
            QTest::mouseClick(spin.upButton(), Qt::LeftButton);
            break;
        case Step::DownButton:
            QTest::mouseClick(spin.downButton(), Qt::LeftButton);
            break;
        }

        QTEST(spin.text(), "shown");
        QTEST(int(changes.count()), "changes");
        QTEST(beeps_, "beeps");
    }

    void holdingAButtonRepeats() {
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.spin->setValue(0);

        QTest::mousePress(form.spin->upButton(), Qt::LeftButton);
        // The first step comes with the press itself, not with the release.
        QCOMPARE(form.spin->value(), 1);
        QTest::qWait(250);
        // The wait before repeating starts is longer than 250 ms, so a short press makes a single
        // step.
        QCOMPARE(form.spin->value(), 1);
        QTest::qWait(400);
        QTest::mouseRelease(form.spin->upButton(), Qt::LeftButton);
        const int held = form.spin->value();
        QTest::qWait(300);

        // About one step at the press and three repeats; timers on a busy machine run late.
        QVERIFY2(held >= 2 && held <= 6, qPrintable(QString::number(held)));
        // Nothing may be added in the 300 ms after the release, which shows that the repeating has
        // ended.
        QCOMPARE(form.spin->value(), held);
    }

    void leavingClamps_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("changes");

        QTest::newRow("above") << "5000" << Leave::ClickButton << "1000" << 1;
        QTest::newRow("below") << "-7" << Leave::ClickButton << "0" << 1;
        // $7FFFFFFF is the highest int and is cut to 1000, while $FFFFFFFF in the next row reads
        // as -1 and is raised to 0.
        QTest::newRow("hexadecimal above") << "$7FFFFFFF" << Leave::ClickButton << "1000" << 1;
        QTest::newRow("hexadecimal below") << "$FFFFFFFF" << Leave::ClickButton << "0" << 1;
        // Only a number outside the range is rewritten on leaving. One inside it keeps its
        // spelling, plus sign included, and text that is no number stays for the user to correct.
        QTest::newRow("in range stays as written") << "+5" << Leave::ClickButton << "+5" << 0;
        QTest::newRow("not a number stays") << "1,5" << Leave::ClickButton << "1,5" << 0;
        QTest::newRow("empty stays") << "" << Leave::ClickButton << "" << 0;
        QTest::newRow("by tab") << "5000" << Leave::Tab << "1000" << 1;
        QTest::newRow("by stepping another field") << "-1" << Leave::StepOtherField << "0" << 1;
    }
    void leavingClamps() {
        QFETCH(QString, pasted);
        QFETCH(Leave, leave);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.spin->setFocus();
        ::paste(*form.spin, pasted);
        // None of the rows can yield intMin as a value, so the comparison below also fails if the
        // click handler never ran.
        int seenByClick = intMin;
        QObject::connect(form.other, &QPushButton::clicked,
                         [&] { seenByClick = form.spin->value(); });
        QSignalSpy changes(form.spin, &TSpinEdit::changed);

        switch (leave) {
        case Leave::ClickButton:
            QTest::mouseClick(form.other, Qt::LeftButton);
            // The button's handler already reads the clamped value.
            QCOMPARE(seenByClick, form.spin->value());
            break;
        case Leave::Tab:
            QTest::keyClick(form.spin->lineEdit(), Qt::Key_Tab);
            break;
        case Leave::StepOtherField:
            QTest::mouseClick(form.spare->upButton(), Qt::LeftButton);
            // Clicking a step button must give its own field the focus; that is what makes the
            // spin field lose it and clamp.
            QVERIFY(form.spare->hasFocus());
            break;
        }

        // Rows that expect no change would pass even if the field had never been left, so the loss
        // of focus is checked separately.
        QVERIFY(!form.spin->hasFocus());
        QTEST(form.spin->text(), "shown");
        QTEST(int(changes.count()), "changes");
    }

    void keyboardFocusSelectsAll_data() {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<QString>("selected");

        QTest::newRow("tab") << Qt::TabFocusReason << "123";
        QTest::newRow("backtab") << Qt::BacktabFocusReason << "123";
        QTest::newRow("mouse") << Qt::MouseFocusReason << "";
    }
    void keyboardFocusSelectsAll() {
        QFETCH(Qt::FocusReason, reason);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.spin->setValue(123);
        // A selection left from an earlier visit must not decide the outcome.
        form.spin->lineEdit()->setSelection(0, 1);

        // Tab starts from the button before the field and Backtab from the field after it, so both
        // arrive by real keyboard navigation.
        switch (reason) {
        case Qt::TabFocusReason:
            form.other->setFocus();
            QTest::keyClick(form.other, Qt::Key_Tab);
            break;
        case Qt::BacktabFocusReason:
            form.spare->setFocus();
            QTest::keyClick(form.spare->lineEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        default:
            form.other->setFocus();
            // The click drops the one-character selection made above and selects nothing in its
            // place.
            QTest::mouseClick(form.spin->lineEdit(), Qt::LeftButton);
            break;
        }

        QVERIFY(form.spin->hasFocus());
        QTEST(form.spin->lineEdit()->selectedText(), "selected");
    }

    // Placed like the window's fields: the text on the left, the buttons stacked on the right.
    void layout_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 65;
        QTest::newRow("wide") << 145;
    }
    void layout() {
        QFETCH(int, width);
        Form form;
        form.spin->setGeometry(8, 40, width, 22);
        // Geometry needs only a shown window, not an active one, as no focus or keys are involved.
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));

        // The buttons take a fixed 15 pixels on the right and the text gets the rest: at width 65
        // the edit is 50 wide and both buttons start at x = 50. The height of 22 is split into 11
        // for each button.
        QCOMPARE(form.spin->lineEdit()->geometry(), QRect(0, 0, width - 15, 22));
        QCOMPARE(form.spin->upButton()->geometry(), QRect(width - 15, 0, 15, 11));
        QCOMPARE(form.spin->downButton()->geometry(), QRect(width - 15, 11, 15, 11));
    }
};

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
