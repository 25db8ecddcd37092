// SPDX-License-Identifier: GPL-3.0-or-later
// Memory that runs out while the user adds or renames a task: the window says so, the step
// is not done, nothing of the list, the grid or the running task changes, and the fields keep
// what the user typed, so the same click works once memory is there again.
//
// The global operator new of this executable is replaced (refused_allocations.h), so these
// tests live apart. Only large blocks are refused: the name pasted is the one thing that big,
// so the click, the events and the repaints around it allocate as they always do.

#include "form_driver.h"
#include "refused_allocations.h"
#include "ui/main_window/failure_report.h"

#include <QtTest>
#include <algorithm>

namespace {

constexpr std::size_t refusedFrom = std::size_t{1} << 20;

// Large blocks are refused while it lives.
class MemoryShort {
public:
    MemoryShort() {
        refuseAllocationsBy([](std::size_t size) { return size >= refusedFrom; });
    }
    ~MemoryShort() { refuseAllocationsBy(nullptr); }
    MemoryShort(const MemoryShort&) = delete;
    MemoryShort& operator=(const MemoryShort&) = delete;
};

} // namespace

class Form1OutOfMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        failures_.clear();
        setFailureReporter([this](const QString& message) { failures_ << message; });
    }
    void cleanup() { setFailureReporter({}); }

    void stepRefusedKeepsTheWindow_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("add") << QByteArray("txtName") << QByteArray("btnAddTask");
        QTest::newRow("rename") << QByteArray("txtNameEdit") << QByteArray("btnSave");
    }

    void stepRefusedKeepsTheWindow() {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, button);
        FormDriver ui;
        ui.addTask("A", 5, 3);
        ui.addTask("B", 4, 7);
        ui.startWithManualTicks();
        ui.tick(2);
        ui.selectEntry(0);

        const QString name = FormDriver::hugeName(4 << 20);
        ui.paste(field.constData(), name);
        const QStringList list = ui.listTexts();
        const QList<QStringList> rows = ui.tableRows();
        const QStringList shown = ui.shown();
        const QStringList editor = ui.editor();
        {
            MemoryShort memoryShort;
            ui.click(button.constData());
        }
        QCOMPARE(failures_, QStringList{outOfMemoryMessage()});
        QCOMPARE(ui.listTexts(), list);
        QCOMPARE(ui.tableRows(), rows);
        QCOMPARE(ui.shown(), shown);
        QVERIFY(ui.editor() == editor);
        QVERIFY(ui.edit(field.constData())->text() == name);

        // The run goes on as if nothing had been clicked, and the same click now works.
        ui.tick();
        QCOMPARE(ui.shown().at(0), QStringLiteral("B"));
        ui.click(button.constData());
        ui.tick();
        QCOMPARE(failures_.size(), 1);
        const auto named = [&name](const QStringList& row) {
            return row.at(0) == name;
        };
        QVERIFY(std::ranges::any_of(ui.tableRows(), named));
    }

private:
    QStringList failures_;
};

QTEST_MAIN(Form1OutOfMemoryTest)
#include "form1_out_of_memory_test.moc"
