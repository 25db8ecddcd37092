// SPDX-License-Identifier: GPL-3.0-or-later
// Input a user should not give, through the window's own widgets: huge and unusual names,
// garbage pasted into the number fields, and every button clicked in bursts while the timer
// runs at 1 ms and finished entries leave the list under the selection. Nothing may fail, no
// handler may act on an entry the user did not pick, and the window must keep showing the
// core's state.

#include "form_driver.h"
#include "table_rows.h"
#include "ui/common/display_text.h"
#include "ui/main_window/failure_report.h"

#include <QHeaderView>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <vector>

namespace {

QString fromCore(std::string_view text) {
    return textFromCore(text);
}

// The UTF-16 units of the text's first character: two for a surrogate pair.
qsizetype firstCharacterLength(const QString& text) {
    return text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
}

// What a view draws of a name: its first displayedCharacters characters and an ellipsis if
// there are more.
QString drawnText(const QString& name) {
    qsizetype end = 0;
    for (qsizetype characters = 0; characters < displayedCharacters && end < name.size();
         ++characters)
        end += firstCharacterLength(name.mid(end, 2));
    return end == name.size() ? name : name.left(end) + QChar(0x2026);
}

// Runs the event loop for `milliseconds`, so that a 1 ms timer fires about that many times
// (QTest::qWait sleeps between its rounds of events and lets through only a few).
void runEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The list box, the grid and the progress fields show what the core holds.
void verifyWindowFollowsCore(const FormDriver& ui) {
    const TaskScheduler& core = ui.form->scheduler();
    QStringList texts;
    for (int i = 0; i < core.taskList().count(); ++i)
        texts << fromCore(core.taskList().textAt(i));
    QCOMPARE(ui.listTexts(), texts);
    QCOMPARE(ui.table()->rowCount(), core.table().rowCount());
    QCOMPARE(ui.child<StringGrid>("StringGrid1")->verticalHeader()->count(),
             core.table().rowCount());
    QCOMPARE(ui.table()->index(0, 0).data().toString(), QStringLiteral("Имя"));
    QCOMPARE(ui.shown(),
             (QStringList{fromCore(core.shownName()), QString::number(core.shownPriority()),
                          QString::number(core.shownRemaining())}));
}

} // namespace

class Form1BadInputTest : public QObject {
    Q_OBJECT

    QStringList failures_;

private slots:
    void init();
    void cleanup();

    void unusualNames_data();
    void unusualNames();
    void namesWithMarkupShowAsTyped_data();
    void namesWithMarkupShowAsTyped();
    void garbageInNumberFields_data();
    void garbageInNumberFields();
    void readOnlyFieldsRefusePastedText();
    void handlersFollowThePickedEntryAfterRemovalsAboveIt();
    void handlersDoNothingOnceThePickedEntryIsGone();
    void burstsOfClicksWhileTheTimerRuns();
};

void Form1BadInputTest::init() {
    failures_.clear();
    // A failure that escaped a handler would show an error box; here it is recorded.
    setFailureReporter([this](const QString& message) { failures_ << message; });
}

void Form1BadInputTest::cleanup() {
    setFailureReporter({});
    QCOMPARE(failures_, QStringList{});
}

void Form1BadInputTest::unusualNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("typed");
    // The bytes the scheduler keeps; empty for the name's plain UTF-8.
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("1 MiB") << FormDriver::hugeName(1 << 20) << false << QByteArray();
    QTest::newRow("emoji") << QStringLiteral("😀 👍🏽 👨‍👩‍👧 🇷🇺") << true
                           << QByteArray();
    QTest::newRow("combining marks")
        << (QStringLiteral("е\u0301ж\u0308 Z") + QString(40, QChar(0x0336))) << true
        << QByteArray();
    QTest::newRow("right-to-left")
        << QStringLiteral("\u202Eзадача\u202C שלום مرحبا") << true << QByteArray();
    QTest::newRow("zero-width only")
        << QStringLiteral("\u200B\u200C\u200D\u2060\uFEFF") << true << QByteArray();
    QTest::newRow("pasted emoji and marks")
        << QStringLiteral("a\u0301😀\u200Dב") << false << QByteArray();
    QTest::newRow("leading byte-order mark")
        << QStringLiteral("\uFEFFОтчёт") << true << QByteArray("\xEF\xBB\xBF") + "Отчёт";
    QTest::newRow("pasted byte-order mark alone")
        << QStringLiteral("\uFEFF") << false << QByteArray("\xEF\xBB\xBF");
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    QTest::newRow("lone high surrogate")
        << (QString(high) + QStringLiteral("z")) << false << QByteArray("\xED\xA0\xBDz");
    QTest::newRow("lone low surrogate")
        << (QStringLiteral("Я") + low) << false << QByteArray("\xD0\xAF\xED\xB8\x80");
    QTest::newRow("surrogates in reverse order")
        << (QStringLiteral("q") + low + high) << false << QByteArray("q\xED\xB8\x80\xED\xA0\xBD");
}

void Form1BadInputTest::unusualNames() {
    QFETCH(QString, name);
    QFETCH(bool, typed);
    QFETCH(QByteArray, stored);
    if (stored.isEmpty())
        stored = name.toUtf8();
    const auto storedAs = [&stored](std::string_view text) {
        return QByteArray(text.data(), static_cast<qsizetype>(text.size())) == stored;
    };
    FormDriver ui;
    const TaskScheduler& core = ui.form->scheduler();
    ui.addTask("B", 10, 1);
    ui.type("numPriority", "7");
    if (typed) {
        ui.type("txtName", "");
        FormDriver::typeText(ui.edit("txtName"), name);
    } else {
        ui.paste("txtName", name);
    }
    ui.click("btnAddTask");
    // Compared with QVERIFY: a failed QCOMPARE would print a megabyte.
    QVERIFY(ui.listTexts() == (QStringList{"B", name}));
    QVERIFY(storedAs(*core.taskList().taskAt(1).name));
    QVERIFY(ui.tableRows().at(1).at(0) == name);
    // What the views draw: the name, or for a long one its start and an ellipsis.
    const QString drawn = drawnText(name);
    QVERIFY(ui.list()->model()->index(1, 0).data() == drawn);
    QVERIFY(ui.table()->index(2, 0).data() == drawn);

    ui.startWithManualTicks();
    ui.tick();
    QVERIFY(ui.shown().at(0) == name);
    QVERIFY(ui.child<QLabel>("lbName")->text() == drawn);

    // Type-ahead with the name's first character, outside the basic plane or not, finds it;
    // Backspace takes the whole character back, and the empty prefix picks the first entry.
    ui.selectEntry(0);
    const QString first = name.left(firstCharacterLength(name));
    FormDriver::typeText(ui.list(), first);
    QCOMPARE(ui.list()->selectedPosition(), 1);
    QTest::keyClick(ui.list(), Qt::Key_Backspace);
    QCOMPARE(ui.list()->selectedPosition(), 0);
    FormDriver::typeText(ui.list(), first);
    QCOMPARE(ui.list()->selectedPosition(), 1);
    QVERIFY(ui.edit("txtNameEdit")->text() == name);

    // Saving other fields keeps the whole name, however long.
    ui.type("numPriorityEdit", "3");
    ui.click("btnSave");
    QVERIFY(storedAs(*core.taskList().taskAt(1).name));
    QCOMPARE(int{core.taskList().taskAt(1).priority}, 3);

    // The name given to another task through the editor.
    ui.selectEntry(0);
    ui.paste("txtNameEdit", name);
    ui.click("btnSave");
    ui.tick();
    QVERIFY(storedAs(*core.taskList().taskAt(0).name));
    QVERIFY(ui.tableRows().at(0).at(0) == name);
    QVERIFY(ui.listTexts() == (QStringList{"B", name}));
    verifyWindowFollowsCore(ui);
}

// Names that rich text would obey. "%1" stands for the path of an existing red image of
// 400 × 300 pixels: drawn, it would make the label that tall and put red into it.
void Form1BadInputTest::namesWithMarkupShowAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("bold tag") << "<b>X</b>";
    QTest::newRow("rich text marker") << "<qt>Задача";
    QTest::newRow("entities") << "&amp; &lt;b&gt; &#1046; &nbsp;";
    QTest::newRow("image tag") << "<img src=\"%1\">";
    QTest::newRow("image tag with a file URL and a size")
        << "<img src='file://%1' width=500 height=500>";
    QTest::newRow("link") << "<a href=\"https://example.org/\">ссылка</a>";
    QTest::newRow("line break tag") << "A<br>B";
    QTest::newRow("mnemonic ampersand") << "&Сохранить";
}

void Form1BadInputTest::namesWithMarkupShowAsTyped() {
    QFETCH(QString, name);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString imagePath = directory.filePath(QStringLiteral("picture.png"));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(imagePath));
    name.replace(QStringLiteral("%1"), imagePath);

    FormDriver ui;
    const TaskScheduler& core = ui.form->scheduler();
    ui.paste("txtName", name);
    ui.click("btnAddTask");
    ui.startWithManualTicks();
    ui.tick();

    auto* label = ui.child<QLabel>("lbName");
    QCOMPARE(label->text(), name);
    QCOMPARE(ui.shownName(), name);
    QVERIFY2(label->sizeHint().height() < 2 * label->fontMetrics().height(),
             "the label lays out more than one line of text");
    const QImage drawn = label->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            QVERIFY2(drawn.pixelColor(x, y) != QColor(Qt::red), "the label drew the image");
    }
    QCOMPARE(label->textFormat(), Qt::PlainText);

    QCOMPARE(ui.list()->model()->index(0, 0).data().toString(), name);
    QCOMPARE(ui.listTexts(), QStringList{name});
    QCOMPARE(ui.table()->index(1, 0).data().toString(), name);
    QCOMPARE(ui.tableRows().at(0).at(0), name);
    ui.selectEntry(0);
    QCOMPARE(ui.edit("txtNameEdit")->text(), name);
    ui.click("btnSave");
    QCOMPARE(textFromCore(*core.taskList().taskAt(0).name), name);
}

void Form1BadInputTest::garbageInNumberFields_data() {
    // What a field of range 0..1000 and one of 0..1000000 give once the button is clicked.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("thousand");
    QTest::addColumn<int>("million");

    QTest::newRow("letters") << "abc" << 0 << 0;
    QTest::newRow("20 digits") << "12345678901234567890" << 0 << 0;
    QTest::newRow("-0") << "-0" << 0 << 0;
    QTest::newRow("+") << "+" << 0 << 0;
    QTest::newRow("$") << "$" << 0 << 0;
    QTest::newRow("0x") << "0x" << 0 << 0;
    QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << 0 << 0;
    QTest::newRow("$7FFFFFFF") << "$7FFFFFFF" << 1000 << 1000000;
    QTest::newRow("signed hexadecimal") << "+0x2A" << 42 << 42;
    QTest::newRow("leading spaces") << "  77" << 77 << 77;
    QTest::newRow("trailing space") << "77 " << 0 << 0;
    QTest::newRow("inner space") << "1 000" << 0 << 0;
    QTest::newRow("exponent") << "1e3" << 0 << 0;
    QTest::newRow("other digits") << "\u0663\uFF15" << 0 << 0;
    QTest::newRow("pasted line") << "12\n" << 0 << 0;
    QTest::newRow("negative") << "-5" << 0 << 0;
    QTest::newRow("above both ranges") << "2000000" << 1000 << 1000000;
}

void Form1BadInputTest::garbageInNumberFields() {
    QFETCH(QString, text);
    QFETCH(int, thousand);
    QFETCH(int, million);
    FormDriver ui;
    const TaskScheduler& core = ui.form->scheduler();

    ui.type("txtName", "A");
    ui.paste("numOpCount", text);
    ui.paste("numPriority", text);
    ui.click("btnAddTask");
    QCOMPARE(core.taskList().count(), 1);
    const TTask& task = core.taskList().taskAt(0);
    QCOMPARE(task.opCount, million);
    QCOMPARE(int{task.priority}, thousand);

    ui.addTask("B", 10, 5);
    ui.selectEntry(0);
    ui.paste("numPriorityEdit", text);
    ui.paste("numWorkEdit", text);
    ui.click("btnSave");
    QCOMPARE(task.opCount, million);
    QCOMPARE(int{task.priority}, thousand);
    QCOMPARE(int{core.taskList().taskAt(1).priority}, 5);

    // The duration is read as pasted; leaving for the start button clamps it.
    ui.paste("numInterval", text);
    ui.click("btnname");
    QCOMPARE(ui.ticker()->isActive(), million > 0);
    if (million > 0)
        QCOMPARE(ui.ticker()->interval(), million);
    ui.click("btnStop");
    verifyWindowFollowsCore(ui);
}

void Form1BadInputTest::readOnlyFieldsRefusePastedText() {
    FormDriver ui;
    ui.addTask("A", 10, 5);
    ui.startWithManualTicks();
    ui.tick();
    for (const char* name : {"numPriorityDoing", "numTasksCurrent"}) {
        for (const QString& text : {QStringLiteral("$FFFFFFFF"), QStringLiteral("garbage")})
            ui.paste(name, text);
    }
    QCOMPARE(ui.shown(), (QStringList{"A", "5", "9"}));
    ui.tick();
    QCOMPARE(ui.shown(), (QStringList{"A", "5", "8"}));
    verifyWindowFollowsCore(ui);
}

void Form1BadInputTest::handlersFollowThePickedEntryAfterRemovalsAboveIt() {
    FormDriver ui;
    const TaskScheduler& core = ui.form->scheduler();
    ui.addTask("A", 1, 9);
    ui.addTask("B", 50, 5);
    ui.addTask("C", 50, 1);
    const TTask* b = &core.taskList().taskAt(1);
    const TTask* c = &core.taskList().taskAt(2);
    ui.selectEntry(2);
    ui.startWithManualTicks();
    // A does its only action, then leaves the list above the picked entry.
    ui.tick(2);
    QCOMPARE(ui.listTexts(), (QStringList{"B", "C"}));
    QCOMPARE(ui.list()->selectedPosition(), 1);

    const std::vector<ListedTask> before = listedTasks(core.taskList());
    ui.type("numPriorityEdit", "3");
    ui.click("btnSave");
    QCOMPARE(int{c->priority}, 3);
    QCOMPARE(listedTasks(core.taskList()).at(0), before.at(0));
    QCOMPARE(int{b->priority}, 5);

    ui.click("btnStopTask");
    QCOMPARE(ui.listTexts(), QStringList{"B"});
    QCOMPARE(&core.taskList().taskAt(0), b);
    ui.click("btnStopTask");
    QCOMPARE(ui.listTexts(), QStringList{"B"});
    verifyWindowFollowsCore(ui);
}

void Form1BadInputTest::handlersDoNothingOnceThePickedEntryIsGone() {
    FormDriver ui;
    const TaskScheduler& core = ui.form->scheduler();
    ui.addTask("A", 1, 9);
    ui.addTask("B", 50, 5);
    ui.addTask("C", 50, 1);
    ui.selectEntry(0);
    ui.startWithManualTicks();
    ui.tick(2);
    QCOMPARE(ui.listTexts(), (QStringList{"B", "C"}));
    QCOMPARE(ui.list()->selectedPosition(), -1);

    const std::vector<ListedTask> before = listedTasks(core.taskList());
    ui.type("txtNameEdit", "Z");
    ui.type("numPriorityEdit", "1000");
    QTest::mouseClick(ui.child<QCheckBox>("chkBlock"), Qt::LeftButton);
    ui.click("btnSave");
    ui.click("btnStopTask");
    QVERIFY(listedTasks(core.taskList()) == before);
    verifyWindowFollowsCore(ui);
}

void Form1BadInputTest::burstsOfClicksWhileTheTimerRuns() {
    FormDriver ui;
    const TaskScheduler& core = ui.form->scheduler();
    QRandomGenerator random(20240611);
    // Equal priorities: the entry at the top runs and leaves within a few ticks, so entries
    // leave both under the selection and above it.
    for (int i = 0; i < 8; ++i)
        ui.addTask(QStringLiteral("T%1").arg(i), 1 + i % 3, 5);
    ui.type("numOpCount", "3");
    ui.type("numInterval", "1");
    QSignalSpy ticks(ui.ticker(), &ActionTimer::action);
    ui.click("btnname");

    const char* const buttons[] = {"btnAddTask", "btnPauseTask", "btnname", "btnStop", "btnSave"};
    int checkedClicks = 0;
    for (int burst = 0; burst < 150; ++burst) {
        const int count = core.taskList().count();
        if (count > 0) {
            const int position = random.bounded(std::min(count, 3));
            ui.selectEntry(position);
            QCOMPARE(ui.list()->selectedPosition(), position);
        }
        for (int i = 0; i < 3 && core.taskList().count() < 8; ++i) {
            ui.type("txtName", QStringLiteral("N%1.%2").arg(burst).arg(i));
            ui.click("btnAddTask");
        }
        const int selected = ui.list()->selectedPosition();
        // Held here, so that no task added later can take the picked one's address.
        const TaskRef picked = selected < 0 ? nullptr : core.taskList().sharedTaskAt(selected);
        // Ticks come in here and finish entries, the picked one among them now and then.
        runEventLoop(random.bounded(2, 8));

        ui.paste("numPriorityEdit", QString::number(random.bounded(0, 1001)));
        ui.click(buttons[random.bounded(int(std::size(buttons)))]);
        ui.click("btnname");
        for (const char* handler : {"btnSave", "btnStopTask"}) {
            const qsizetype ticksBefore = ticks.count();
            const std::vector<ListedTask> before = listedTasks(core.taskList());
            ui.click(handler);
            if (ticks.count() != ticksBefore)
                continue; // a tick in between would change tasks on its own
            ++checkedClicks;
            std::vector<ListedTask> expected;
            for (const ListedTask& state : before) {
                if (state.task != picked.get())
                    expected.push_back(state);
                else if (handler == std::string_view("btnSave"))
                    expected.push_back({picked.get(), std::string(*picked->name), picked->opCount,
                                        picked->priority, picked->blocked});
            }
            const std::vector<ListedTask> after = listedTasks(core.taskList());
            QVERIFY2(after == expected, handler);
        }
        verifyWindowFollowsCore(ui);
        if (QTest::currentTestFailed())
            return;
    }
    ui.click("btnStop");
    QVERIFY(ticks.count() > 0);
    QVERIFY(checkedClicks > 0);
    verifyWindowFollowsCore(ui);
}

QTEST_MAIN(Form1BadInputTest)
#include "form1_bad_input_test.moc"
