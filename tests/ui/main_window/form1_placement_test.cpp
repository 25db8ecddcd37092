// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens, on the screen the test's environment sets up: at its own place
// (280, 176) on each axis where it fits there, otherwise moved just far enough to lie on the
// screen's available area. EXPECTED_MOVES names the axes ("left", "top") that must move.

#include "ui/main_window/form1.h"

#include <QScreen>
#include <QtTest>
#include <memory>

class Form1PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void windowLiesOnTheScreen();
};

void Form1PlacementTest::windowLiesOnTheScreen() {
    TForm1 form([] { return LocalTime{12, 34, 56}; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect frame = form.frameGeometry();
    const QRect client = form.geometry();
    const QRect area = form.screen()->availableGeometry();
    const QStringList moves =
        qEnvironmentVariable("EXPECTED_MOVES").split(u',', Qt::SkipEmptyParts);

    const struct {
        const char* name;
        int frameStart;
        int clientStart;
        int length;
        int place;
        int areaStart;
        int room;
    } axes[] = {
        {"left", frame.left(), client.left(), frame.width(), 280, area.left(), area.width()},
        {"top", frame.top(), client.top(), frame.height(), 176, area.top(), area.height()},
    };
    for (const auto& axis : axes) {
        const QByteArray name(axis.name);
        if (!moves.contains(QLatin1String(axis.name))) {
            // A platform takes the position as the frame's or as the client area's.
            QVERIFY2(axis.frameStart == axis.place || axis.clientStart == axis.place, name);
            QVERIFY2(axis.frameStart >= axis.areaStart, name);
            QVERIFY2(axis.frameStart + axis.length <= axis.areaStart + axis.room, name);
        } else if (axis.length <= axis.room) {
            // Moved just far enough: the frame ends at the area's far edge.
            QCOMPARE(axis.frameStart + axis.length, axis.areaStart + axis.room);
        } else {
            QCOMPARE(axis.frameStart, axis.areaStart);
        }
    }
}

QTEST_MAIN(Form1PlacementTest)
#include "form1_placement_test.moc"
