// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window goes: its own place whenever it lies on the screen's available area,
// otherwise moved just far enough, and to the area's edge when it is larger than the area.

#include "ui/common/window_placement.h"

#include <QtTest>

// Table-driven checks of two free functions that compute window geometry from plain rectangles, so
// no window is ever shown. Each _data slot fills a table of named rows, and Qt Test runs the slot
// of the same name once per row. One pair checks the corner that keeps a frame on the screen, the
// other the place and size of a second window next to the main one.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeWithin_data();
    void placeWithin();
    void placeBeside_data();
    void placeBeside();
};

void WindowPlacementTest::placeWithin_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("corner");
    const QRect fullHd(0, 0, 1920, 1040);
    // The window at scale factor 2 on a 1920 × 1080 screen with a 40-pixel panel.
    const QRect halfFullHd(0, 0, 960, 520);
    QTest::newRow("fits") << QRect(280, 176, 629, 392) << fullHd << QPoint(280, 176);
    QTest::newRow("touches the bottom edge")
        << QRect(280, 128, 629, 392) << halfFullHd << QPoint(280, 128);
    // The bottom edge sets the corner: 520 - 392 = 128, while x stays at 280.
    QTest::newRow("too low by some pixels")
        << QRect(280, 176, 629, 392) << halfFullHd << QPoint(280, 128);
    QTest::newRow("too far right") << QRect(500, 100, 629, 392) << halfFullHd << QPoint(331, 100);
    QTest::newRow("too far right and low")
        << QRect(500, 176, 629, 392) << halfFullHd << QPoint(331, 128);
    QTest::newRow("above and left of the area")
        << QRect(-20, -5, 629, 392) << halfFullHd << QPoint(0, 0);
    QTest::newRow("area below a top panel")
        << QRect(280, 10, 629, 392) << QRect(0, 32, 1920, 1048) << QPoint(280, 32);
    QTest::newRow("second screen to the right")
        << QRect(1800, 176, 629, 392) << QRect(1920, 0, 1280, 1024) << QPoint(1920, 176);
    // The axes are settled apart: the width still fits, so x = 800 - 629 = 171, but 392 exceeds
    // 300, so y falls back to the area's top.
    QTest::newRow("taller than the area")
        << QRect(280, 176, 629, 392) << QRect(0, 0, 800, 300) << QPoint(171, 0);
    QTest::newRow("larger than the area both ways")
        << QRect(280, 176, 629, 392) << QRect(0, 0, 400, 300) << QPoint(0, 0);
}

void WindowPlacementTest::placeWithin() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, corner);
    // The leading :: is needed, since the slot of the same name hides the free function here.
    QCOMPARE(::placeWithin(frame, available), corner);
}

void WindowPlacementTest::placeBeside_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect main(280, 176, 625, 367);
    // The gap is 8 pixels: 280 + 625 + 8 = 913.
    QTest::newRow("room to the right")
        << main << QRect(0, 0, 1920, 1040) << QRect(913, 176, 900, 600);
    // Only 1600 - 913 = 687 pixels remain, still at least the minimum of 640, so the width shrinks
    // and the height stays.
    QTest::newRow("narrower room to the right")
        << main << QRect(0, 0, 1600, 1000) << QRect(913, 176, 687, 600);
    // The top rises to 1080 - 600 = 480 to keep the full height.
    QTest::newRow("room to the right, low main window")
        << QRect(280, 700, 625, 367) << QRect(0, 0, 1920, 1080) << QRect(913, 480, 900, 600);
    // On the right 1920 - 1833 = 87 pixels are too few, so x = 1200 - 8 - 900 = 292.
    QTest::newRow("room to the left only")
        << QRect(1200, 176, 625, 367) << QRect(0, 0, 1920, 1040) << QRect(292, 176, 900, 600);
    QTest::newRow("room below only")
        << QRect(0, 0, 625, 367) << QRect(0, 0, 1024, 1280) << QRect(0, 375, 900, 600);
    QTest::newRow("room above only")
        << QRect(0, 900, 625, 367) << QRect(0, 0, 1024, 1280) << QRect(0, 292, 900, 600);
    QTest::newRow("second screen")
        << QRect(2200, 176, 625, 367) << QRect(1920, 0, 1920, 1040) << QRect(2833, 176, 900, 600);
    // No side has room: the smaller window at the bottom right covers least.
    QTest::newRow("1366 × 768") << main << QRect(0, 0, 1366, 768) << QRect(726, 328, 640, 440);
    // The main window reaches the area's bottom right corner, so the top left one overlaps it
    // least.
    QTest::newRow("smaller than the minimum")
        << QRect(175, 133, 625, 367) << QRect(0, 0, 800, 500) << QRect(0, 0, 640, 440);
}

void WindowPlacementTest::placeBeside() {
    QFETCH(QRect, main);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    // Every row shares the wanted size, 900 × 600, and the minimum, 640 × 440.
    const QRect frame = ::placeBeside(main, QSize(900, 600), QSize(640, 440), available);
    QCOMPARE(frame, placed);
    QVERIFY(available.contains(frame));
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
