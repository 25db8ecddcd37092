// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal opens on the screen the test's environment sets up: wholly on the
// screen's available area, beside the main window where there is room for it, and otherwise
// over no more of the main window than EXPECTED_MOST_COVERED (per cent) says; and where the
// user moved it, the next time, as far as it fits on the screen.

#include "journal_driver.h"

#include <QScreen>

namespace {

int percentCovered(const QRect& main, const QRect& other) {
    const QRect both = main.intersected(other);
    if (both.isEmpty())
        return 0;
    return static_cast<int>(100LL * both.width() * both.height() / (main.width() * main.height()));
}

} // namespace

class JournalPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { JournalDriver::useTemporarySettings(); }

    void opensOnTheScreenCoveringLittleOfTheMainWindow() {
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        const QRect area = journal->screen()->availableGeometry();
        const QRect frame = journal->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        const int most = qEnvironmentVariableIntValue("EXPECTED_MOST_COVERED");
        QVERIFY(percentCovered(driver.form->frameGeometry(), frame) <= most);
        // Still large enough for its views.
        QVERIFY(journal->width() >= std::min(640, area.width()));
        QVERIFY(journal->height() >= std::min(440, area.height()));
    }

    void keepsWhereTheUserPutItAsFarAsItFits() {
        QRect area;
        QRect moved;
        {
            JournalDriver driver;
            JournalWindow* journal = driver.openJournal();
            area = journal->screen()->availableGeometry();
            moved = QRect(area.left() + 10, area.top() + 20, 600, 450);
            journal->setGeometry(moved);
            journal->close();
        }
        {
            JournalDriver driver;
            JournalWindow* journal = driver.openJournal();
            QCOMPARE(journal->geometry(), moved);
            // Left half off the right edge, as on a larger screen before.
            journal->setGeometry(QRect(area.right() - 200, area.top() + 20, 600, 450));
            journal->close();
        }
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        QVERIFY(area.contains(journal->frameGeometry()));
        QCOMPARE(journal->size(), QSize(600, 450).boundedTo(area.size()));
    }
};

QTEST_MAIN(JournalPlacementTest)
#include "journal_placement_test.moc"
