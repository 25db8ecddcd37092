// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline in the journal window: the colours it paints, what a tick repaints, following
// the newest tick, zoom, tool tips and export. Run at scale 1 and 2.

#include "journal_driver.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// Checked pixel by pixel with no tolerance in the grabbed view and in the exported PNG and SVG.
// The SVG export test also looks for the running colour as the text #0072b2, so the two must
// change together.
const QColor running(0x00, 0x72, 0xB2);
const QColor ready(0xC8, 0xC8, 0xC8);

// Records the regions a widget paints.
class PaintRecorder final : public QObject {
public:
    // The recorder is a child of the widget it watches. The tests declare it after the
    // JournalDriver, so it is destroyed first and detaches itself.
    explicit PaintRecorder(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    // The union of the regions since the recorder was installed. It is not cleared, so paints
    // still pending at that moment would be counted too; the tests process events before making
    // one.
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the widget, so recording does not stop the painting.
        return false;
    }
};

// A run of two tasks: A runs at 1, B takes over at 2 and ends at 4, A runs again at 5.
void preemption(const JournalDriver& driver) {
    // The arguments are the name, the number of actions and the priority. B's 9 beats A's 5 as
    // soon as B is there.
    driver.addTask(QStringLiteral("A"), 50, 5);
    driver.step();
    driver.addTask(QStringLiteral("B"), 2, 9);
    // One tick plus four make five, and A's row reads XrrrX: B acts at 2 and 3, and its end at 4
    // leaves A still waiting. The next new column is therefore tick 6.
    driver.step(4);
}

// Takes a point in widget coordinates and looks it up in device pixels, so the same test works at
// both scales: at ratio 2, x = 10.5 reads device column 21.
QColor pixel(const QImage& image, QPointF at) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio));
}

// Call this before the click that opens the dialog. The click does not return until the dialog
// closes, so the answer is queued on a zero timer, which fires in the dialog's own event loop. The
// path is captured by value because the lambda outlives this call.
void answerFileDialog(const QString& path) {
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // qFatal rather than QVERIFY: a failed QVERIFY would return from the lambda alone and the
        // test would go on.
        if (!dialog)
            qFatal("no file dialog came up");
        // The object name of the line edit in Qt's own file dialog; a native dialog has no such
        // child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Ending the program here matters, as the dialog is open and nobody else would close it.
        if (!name)
            qFatal("the file dialog has no name field");
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// A runs at 1 and is then interrupted: blocked from 2 on while B runs.
void blockedAfterRunning(const JournalDriver& driver) {
    driver.addTask(QStringLiteral("A"), 50, 5);
    driver.addTask(QStringLiteral("B"), 50, 3);
    // A has to run once before it is paused, so that a plain running cell stands right beside the
    // striped ones: its row becomes Xbbb.
    driver.step();
    driver.click("btnPauseTask");
    driver.step(3);
}

// Draws the SVG file at the given multiple of its view box, so that details smaller than one
// drawing unit fall on pixels of their own.
QImage rendered(const QString& svg, qreal scale) {
    QSvgRenderer renderer(svg);
    const QSize size = renderer.viewBox().size();
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and whatever the SVG leaves unpainted would show them.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size) * scale));
    return image;
}

} // namespace

// Apart from the setup and data slots, each test builds its own JournalDriver, runs a small set of
// tasks for a known number of ticks and then checks the widget's state, its grabbed pixels, its
// tool tip or the exported file. No run is carried from one test to the next, so the tick numbers
// in a test follow from its own steps alone.
class TimelineWidgetTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the choice of settings is made before a
    // driver exists and before readsAtTheDefaultSize removes keys.
    void initTestCase() { JournalDriver::useTemporarySettings(); }

    void cellsArePaintedInTheirStateColoursWithSharpEdges() {
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        preemption(driver);
        TimelineWidget* timeline = driver.timeline();
        QCoreApplication::processEvents();
        const QImage image = timeline->viewport()->grab().toImage();
        // Row 0 is A and row 1 is B. At tick 3 B runs while A waits; at tick 1 B had not been
        // added yet, so its cell shows the bare background.
        QCOMPARE(pixel(image, timeline->cellRect(0, 1).center()), running);
        QCOMPARE(pixel(image, timeline->cellRect(0, 3).center()), ready);
        QCOMPARE(pixel(image, timeline->cellRect(1, 3).center()), running);
        QCOMPARE(pixel(image, timeline->cellRect(1, 1).center()),
                 timeline->palette().color(QPalette::Base));

        // Where A stops running, the colour changes between two device pixels, with no
        // blend: nothing is drawn from a bitmap of lower resolution.
        const qreal ratio = image.devicePixelRatio();
        // A's cell at tick 2 is the first ready one after the running cell. With ratio 2 and a
        // left side at 40, device column 79 must still be running and column 80 already ready.
        const QRect second = timeline->cellRect(0, 2);
        const int y = static_cast<int>(second.center().y() * ratio);
        const int edge = static_cast<int>(second.left() * ratio);
        QCOMPARE(image.pixelColor(edge - 1, y), running);
        QCOMPARE(image.pixelColor(edge, y), ready);
    }

    void aTickRepaintsOnlyItsColumn() {
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        preemption(driver);
        TimelineWidget* timeline = driver.timeline();
        // Paints left over from the first five ticks are done now, before the recorder could count
        // them.
        QCoreApplication::processEvents();
        PaintRecorder recorder(timeline->viewport());
        driver.step();
        QCoreApplication::processEvents();
        QVERIFY(!recorder.painted.isEmpty());
        // The sixth tick's column over the whole height of the viewport, because a new tick adds a
        // cell to each row.
        const QRect column(timeline->cellRect(0, 6).left(), 0, timeline->cellWidth(),
                           timeline->viewport()->height());
        // Exact equality holds only while the new tick changes neither the cell width nor the
        // scroll position, as either would move the earlier columns.
        QCOMPARE(recorder.painted.boundingRect(), column);
    }

    void whileFollowingATickPaintsOnlyTheStripThatScrollsIn() {
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        // Narrow enough that 80 ticks do not fit, which the check of the first visible tick below
        // confirms. Without scrolling the test would prove nothing.
        journal->resize(520, 420);
        driver.activateMain();
        driver.addTask(QStringLiteral("A"), 500, 5);
        driver.step(80);
        TimelineWidget* timeline = driver.timeline();
        QCoreApplication::processEvents();
        QVERIFY(timeline->visibleTicks().first > 1);
        QCOMPARE(timeline->visibleTicks().last, std::uint64_t{80});

        PaintRecorder recorder(timeline->viewport());
        driver.step();
        QCoreApplication::processEvents();
        QCOMPARE(timeline->visibleTicks().last, std::uint64_t{81});
        QVERIFY(!recorder.painted.isEmpty());
        // Scrolling moves the pixels already drawn, so only the uncovered strip needs paint. One
        // pixel beyond a column is tolerated; a full repaint would be as wide as the viewport.
        QVERIFY2(recorder.painted.boundingRect().width() <= timeline->cellWidth() + 1,
                 "the columns already drawn were painted again");
    }

    void followsTheNewestTickUntilScrolledBack() {
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        journal->resize(520, 420);
        driver.activateMain();
        driver.addTask(QStringLiteral("A"), 500, 5);
        driver.step(80);
        TimelineWidget* timeline = driver.timeline();
        QVERIFY(timeline->following());

        // The bar catches up with the view within a moment.
        QScrollBar* bar = timeline->horizontalScrollBar();
        // The maximum must be above zero as well: a bar that has no range yet has value and
        // maximum both 0 and would pass at once, with no page to go back to.
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
        // A page back: a click on the scroll bar left of its handle.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 4, bar->height() / 2));
        QVERIFY(!timeline->following());
        // Remembered before the five extra ticks bring the run to 85. The first tick must stay
        // where it was, and 85 must remain out of view.
        const timeline::TickRange before = timeline->visibleTicks();
        driver.step(5);
        QCOMPARE(timeline->visibleTicks().first, before.first);
        QVERIFY(timeline->visibleTicks().last < 85);

        // End goes to the newest tick, and the timeline follows again.
        QTest::keyClick(timeline, Qt::Key_End);
        QVERIFY(timeline->following());
        // 85 ticks plus 3 is 88, which comes into view without another key.
        driver.step(3);
        QCOMPARE(timeline->visibleTicks().last, std::uint64_t{88});
    }

    void zoomsWithCtrlWheelKeysAndButtons() {
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        preemption(driver);
        TimelineWidget* timeline = driver.timeline();
        // A short run is fitted with the widest columns; a step back leaves room both ways.
        driver.clickTool("actionZoomOut");
        // One step below the widest, so the wheel and the plus key each have a wider step to go
        // to.
        const int start = timeline->cellWidth();

        const QPointF at = timeline->cellRect(0, 2).center();
        // An angle of 120 is one notch of an ordinary wheel, in Qt's eighths of a degree.
        QWheelEvent up(at, timeline->viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(timeline->viewport(), &up);
        QVERIFY(timeline->cellWidth() > start);

        // Keyboard shortcuts work only in the active window, so activation is awaited before the
        // first key.
        driver.journal()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(driver.journal()));
        QTest::keyClick(driver.journal(), Qt::Key_Minus, Qt::ControlModifier);
        // Equality with the starting width also shows that the wheel notch was a single step: had
        // it been two, one minus would not have undone it.
        QCOMPARE(timeline->cellWidth(), start);
        QTest::keyClick(driver.journal(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(timeline->cellWidth() > start);

        // The buttons go as far as the zoom goes, and no further.
        while (driver.toolButton("actionZoomOut")->isEnabled())
            driver.clickTool("actionZoomOut");
        // cellWidths runs from narrowest to widest. The loop above ends when the button is
        // disabled, and that must happen exactly at the first entry; the loop below does the same
        // with the last.
        QCOMPARE(timeline->cellWidth(), TimelineWidget::cellWidths[0]);
        while (driver.toolButton("actionZoomIn")->isEnabled())
            driver.clickTool("actionZoomIn");
        QCOMPARE(timeline->cellWidth(), std::end(TimelineWidget::cellWidths)[-1]);
        // What a cell shows does not depend on the zoom.
        QCOMPARE(driver.states(0), QStringLiteral("XrrrX"));
    }

    void aShortRunFitsUntilTheUserZooms() {
        JournalDriver driver;
        JournalWindow* journal = driver.openJournal();
        journal->resize(520, 420);
        driver.activateMain();
        driver.addTask(QStringLiteral("A"), 500, 5);
        TimelineWidget* timeline = driver.timeline();
        // Both ends are compared, since a view that merely follows the newest tick would have the
        // right last tick but a later first one.
        const auto wholeRunInView = [timeline](std::uint64_t last) {
            const timeline::TickRange shown = timeline->visibleTicks();
            return shown.first == 1 && shown.last == last;
        };
        driver.step(5);
        QCOMPARE(timeline->cellWidth(), std::end(TimelineWidget::cellWidths)[-1]);
        QVERIFY(wholeRunInView(5));
        // As the run grows, the columns narrow to keep all of it in view...
        driver.step(20);
        QVERIFY(timeline->cellWidth() < std::end(TimelineWidget::cellWidths)[-1]);
        QVERIFY(wholeRunInView(25));
        // ...down to the default width, where the timeline follows the newest tick instead.
        driver.step(55);
        // 5, 20 and 55 ticks make 80. Automatic fitting stops narrowing at the default zoom, so
        // the first tick has scrolled out of view.
        QCOMPARE(timeline->zoom(), TimelineWidget::defaultZoom);
        QVERIFY(timeline->visibleTicks().first > 1);

        // The command fits a long run too, by its tool button or by its keys.
        driver.clickTool("actionFitRun");
        QVERIFY(wholeRunInView(80));
        driver.clickTool("actionZoomIn");
        QVERIFY(!timeline->fitting());
        // A zoom by hand ends fitting, so 40 more ticks must leave this width alone, until Ctrl+0
        // fits all 120 again.
        const int byHand = timeline->cellWidth();
        driver.step(40);
        QCOMPARE(timeline->cellWidth(), byHand);
        journal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(journal));
        QTest::keyClick(journal, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(timeline->fitting());
        QVERIFY(wholeRunInView(120));
    }

    void namesColumnShowsEachTasksPriority() {
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        preemption(driver);
        TimelineWidget* timeline = driver.timeline();
        auto* names = timeline->findChild<QWidget*>(QStringLiteral("timelineNames"));
        QVERIFY(names);
        QCoreApplication::processEvents();

        // The priority stands at the right of the row, past the short name.
        const QImage image = names->grab().toImage();
        const QColor background = names->palette().color(QPalette::Window);
        const int rowHeight = timeline->cellRect(0, 1).height();
        const qreal ratio = image.devicePixelRatio();
        // Tells whether a part of a row holds any pixel other than the background. It steps in
        // widget coordinates, so at ratio 2 it samples every second device pixel.
        const auto inkAt = [&](int row, int fromX, int toX) {
            for (int y = row * rowHeight; y < (row + 1) * rowHeight; ++y)
                for (int x = fromX; x < toX; ++x)
                    if (image.pixelColor(static_cast<int>(x * ratio),
                                         static_cast<int>(y * ratio)) != background)
                        return true;
            return false;
        };
        const int width = names->width();
        // The width of the short name plus a few pixels of margin. Ink in the last quarter of the
        // column therefore cannot belong to the name.
        const int nameEnd = names->fontMetrics().horizontalAdvance(QStringLiteral("A")) + 6;
        QVERIFY(inkAt(0, 0, nameEnd));
        QVERIFY(inkAt(0, width * 3 / 4, width - 2));

        // Half a row below the top of the second row, which is B's.
        const QPoint at(width / 2, rowHeight + rowHeight / 2);
        QHelpEvent help(QEvent::ToolTip, at, names->mapToGlobal(at));
        QApplication::sendEvent(names, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        // The tip is rich text; passing it through a document leaves the words without the markup.
        QTextDocument text;
        text.setHtml(QToolTip::text());
        QCOMPARE(text.toPlainText(), QStringLiteral("B — приоритет 9"));
        QToolTip::hideText();
    }

    void toolTipTellsTheTickTheTaskItsStateAndWhy() {
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        preemption(driver);
        TimelineWidget* timeline = driver.timeline();
        // Tick 2 is where B takes over from A, so the tip has a state, a mark and a reason to
        // tell.
        const QPoint at = timeline->cellRect(0, 2).center();
        QHelpEvent help(QEvent::ToolTip, at, timeline->viewport()->mapToGlobal(at));
        QApplication::sendEvent(timeline->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QTextDocument text;
        text.setHtml(QToolTip::text());
        // The state in the main window's words for its status column.
        QCOMPARE(text.toPlainText(),
                 QStringLiteral("Такт 2, «A»: Готов\nОтмечено: вытеснена\n"
                                "Такт 2: выполняется «B» — вытеснила «A» (приоритет 9 > 5)"));
        QToolTip::hideText();
    }

    void exportsAValidPngAndSvg() {
        JournalDriver driver;
        driver.openJournal();
        driver.activateMain();
        preemption(driver);
        QTemporaryDir folder;

        // The Cyrillic name also checks that a path outside ASCII survives the dialog and the
        // writing.
        const QString png = folder.filePath(QStringLiteral("журнал.png"));
        answerFileDialog(png);
        driver.clickTool("actionExportPng");
        QImage image(png);
        QVERIFY(!image.isNull());
        // Drawn at twice the pixels at least, with the cells' colours in it.
        QVERIFY(image.width() >= 2 * 480);
        // Both loops stop at the first pixel of exactly the running colour.
        bool hasRunning = false;
        for (int y = 0; y < image.height() && !hasRunning; ++y) {
            for (int x = 0; x < image.width() && !hasRunning; ++x)
                hasRunning = image.pixelColor(x, y) == running;
        }
        QVERIFY(hasRunning);

        const QString svg = folder.filePath(QStringLiteral("журнал.svg"));
        answerFileDialog(svg);
        driver.clickTool("actionExportSvg");
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray drawing = file.readAll();
        // The XML prolog at the start and the closing tag further down show that the drawing was
        // written through to its end.
        QVERIFY(drawing.startsWith("<?xml"));
        QVERIFY(drawing.contains("<svg"));
        QVERIFY(drawing.contains("#0072b2"));
        QVERIFY(drawing.contains("</svg>"));
    }

    void svgKeepsStripesInTheirCellsAndNamesARealFont();
    void selectedTickOnTheRulerIsReadableInADarkPalette();
    void readsAtTheDefaultSize_data();
    void readsAtTheDefaultSize();
};

void TimelineWidgetTest::svgKeepsStripesInTheirCellsAndNamesARealFont() {
    JournalDriver driver;
    driver.openJournal();
    driver.activateMain();
    blockedAfterRunning(driver);
    QCOMPARE(driver.states(0), QStringLiteral("Xbbb"));
    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("журнал.svg"));
    answerFileDialog(svg);
    driver.clickTool("actionExportSvg");
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray drawing = file.readAll();
    // QFontInfo gives the family actually in use, which may differ from the one asked for. The
    // generic alias Sans Serif must not reach the file, as another machine may resolve it to a
    // different font.
    const QString family = QFontInfo(driver.timeline()->font()).family();
    QVERIFY(drawing.contains("font-family=\"" + family.toUtf8() + "\""));
    QVERIFY(!drawing.contains("font-family=\"Sans Serif\""));

    // The running cell before the stripes is only its own colour, up to its edges.
    const TimelineFrame frame = driver.timeline()->exportFrame();
    const TimelineLayout& layout = frame.layout;
    // Four image pixels to each unit of the drawing, so a stripe that spills over by a fraction of
    // a unit is still seen.
    constexpr qreal scale = 4;
    const QImage image = rendered(svg, scale);
    // The cell of the first task at tick 1: right of the names and below the ruler, less one unit
    // at the top and at the bottom.
    const QRectF cell(layout.namesWidth, layout.rulerHeight + 1, layout.cellWidth,
                      layout.rowHeight - 2);
    // Two image pixels, half a unit at this scale, are left out on each side, because smoothed
    // edges there may blend with what lies beside the cell.
    const QRect inside =
        QRectF(cell.topLeft() * scale, cell.size() * scale).toRect().adjusted(2, 2, -2, -2);
    // Stripes of the cell at tick 2 that ran over to the left would show up here as pixels of
    // another colour.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            QCOMPARE(image.pixelColor(x, y), running);
    }
}

void TimelineWidgetTest::selectedTickOnTheRulerIsReadableInADarkPalette() {
    JournalDriver driver;
    driver.openJournal();
    driver.activateMain();
    preemption(driver);
    TimelineWidget* timeline = driver.timeline();
    QPalette dark;
    // Text for the window is white and text for the highlight black, so drawing the number in the
    // wrong role would give light digits on the light blue highlight.
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    timeline->setPalette(dark);
    QTest::mouseClick(timeline->viewport(), Qt::LeftButton, {}, timeline->cellRect(0, 3).center());
    QCOMPARE(timeline->selectedTick(), std::uint64_t{3});
    auto* ruler = timeline->findChild<QWidget*>(QStringLiteral("timelineRuler"));
    QVERIFY(ruler);
    const QImage image = ruler->grab().toImage();
    const QRect cell = timeline->cellRect(0, 3);
    // The ruler is a widget of its own, so the cell's left side goes through global coordinates to
    // become a position on the ruler.
    const QPoint origin =
        ruler->mapFromGlobal(timeline->viewport()->mapToGlobal(QPoint(cell.left(), 0)));
    QCOMPARE(pixel(image, QPointF(origin.x() + cell.width() / 2, 1)),
             dark.color(QPalette::Highlight));
    // The number is drawn in the text colour meant for that background.
    bool hasText = false;
    for (int y = 0; y < ruler->height() && !hasText; ++y) {
        for (int x = origin.x(); x < origin.x() + cell.width() && !hasText; ++x)
            hasText = qGray(pixel(image, QPointF(x, y)).rgb()) < 64;
    }
    QVERIFY(hasText);
}

void TimelineWidgetTest::readsAtTheDefaultSize_data() {
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("ticks");
    // The first three rows vary the length of the run with three tasks; the last has many tasks
    // instead. The test runs once for each row.
    QTest::newRow("5 ticks") << 3 << 5;
    QTest::newRow("50 ticks") << 3 << 50;
    QTest::newRow("500 ticks") << 3 << 500;
    QTest::newRow("40 tasks") << 40 << 60;
}

// At the size the journal opens at, fitted: every tick in view in cells a few pixels wide
// (or, where the run is too long for that, the narrowest cells and every tick a scroll
// away); the chosen tick's number clear of every other number on the ruler; every name
// whole, or cut with the whole of it in its tool tip.
void TimelineWidgetTest::readsAtTheDefaultSize() {
    QFETCH(int, tasks);
    QFETCH(int, ticks);
    QSettings store(QString::fromLatin1(JournalWindow::settingsOrganization),
                    QString::fromLatin1(JournalWindow::settingsApplication));
    // The journal must open at its default size, not at one saved earlier, so the keys go before
    // openJournal.
    store.remove(QStringLiteral("journal/geometry"));
    store.remove(QStringLiteral("journal/splitter"));
    JournalDriver driver;
    QStringList names;
    for (int task = 1; task <= tasks; ++task) {
        // Tasks 2, 5, 8 and so on get a long name, the others a short one: three tasks give T1, a
        // long name with №2, and T3.
        names << (task % 3 == 2 ? QStringLiteral("Резервное копирование журнала №%1").arg(task)
                                : QStringLiteral("T%1").arg(task));
        // With as many actions as there are ticks, no task can finish early and lose its place.
        // The task's number is also its priority.
        driver.addTask(names.back(), ticks, task);
    }
    JournalWindow* journal = driver.openJournal();
    driver.activateMain();
    driver.step(ticks);
    journal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(journal));
    QTest::keyClick(journal, Qt::Key_0, Qt::ControlModifier);
    TimelineWidget* timeline = driver.timeline();
    QCoreApplication::processEvents();

    const int smallest = TimelineWidget::cellWidths[0];
    QVERIFY(timeline->cellWidth() >= smallest);
    // The whole run fits if each tick can have at least the narrowest cell: 500 ticks need 500
    // times that width. Otherwise the width must already be at its minimum.
    if (ticks * smallest <= timeline->viewport()->width()) {
        QCOMPARE(timeline->visibleTicks().first, std::uint64_t{1});
        QCOMPARE(timeline->visibleTicks().last, std::uint64_t(ticks));
    } else {
        QCOMPARE(timeline->cellWidth(), smallest);
    }

    // Four colours that cannot be confused: ordinary numbers are red on white, the chosen one
    // yellow on blue. The colour of a pixel then tells which number it belongs to.
    QPalette marked = timeline->palette();
    marked.setColor(QPalette::Window, Qt::white);
    marked.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    marked.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0xFF));
    marked.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0x00));
    timeline->setPalette(marked);
    auto* ruler = timeline->findChild<QWidget*>(QStringLiteral("timelineRuler"));
    QVERIFY(ruler);
    timeline->setFocus();
    // Home chooses tick 1, and the counter below keeps pace with the selection from there.
    QTest::keyClick(timeline, Qt::Key_Home);
    std::uint64_t at = 1;
    // Just before and after a round number, where the ruler has numbers of its own.
    for (const int chosen : {1, 4, 9, 11, 19, 21, 49, 51, 99, 101, 199, 201, 499, 500}) {
        // The list ascends, so the first tick beyond the run ends the loop: with 5 ticks only 1
        // and 4 are tried.
        if (chosen > ticks)
            break;
        // Walks on from the last chosen tick, so going from 4 to 9 takes five presses. Afterwards
        // the counter equals the chosen tick.
        for (; at < std::uint64_t(chosen); ++at)
            QTest::keyClick(timeline, Qt::Key_Right);
        QCOMPARE(timeline->selectedTick(), std::uint64_t(chosen));
        const QImage image = ruler->grab().toImage();
        const QRect cell = timeline->cellRect(0, at);
        const int middle =
            ruler->mapFromGlobal(timeline->viewport()->mapToGlobal(cell.center())).x();
        QCOMPARE(pixel(image, QPointF(middle, 1)), marked.color(QPalette::Highlight));
        // Within the number's highlight, no ink of the ruler's other numbers.
        int left = middle;
        // From the middle of the cell, the blue along the top is followed both ways to find the
        // extent of the highlight, which can be wider than a narrow cell. Both ends are inclusive
        // and stop at the ruler's edges.
        while (left > 0 && pixel(image, QPointF(left - 1, 1)) == marked.color(QPalette::Highlight))
            --left;
        int right = middle;
        while (right + 1 < ruler->width() &&
               pixel(image, QPointF(right + 1, 1)) == marked.color(QPalette::Highlight))
            ++right;
        for (int y = 0; y < ruler->height(); ++y) {
            // Rows outside the highlight are skipped. The left end is tried as well, since a digit
            // may cover the middle.
            if (pixel(image, QPointF(middle, y)) != marked.color(QPalette::Highlight) &&
                pixel(image, QPointF(left, y)) != marked.color(QPalette::Highlight))
                continue;
            for (int x = left; x <= right; ++x) {
                const QColor ink = pixel(image, QPointF(x, y));
                // Catches red, even half blended into blue at about (128, 0, 127). Yellow blended
                // into blue keeps red and green equal, about (128, 128, 127), so the chosen
                // number's own smooth edges pass.
                QVERIFY2(!(ink.red() > 120 && ink.green() < 100),
                         qPrintable(QStringLiteral("tick %1: another number at %2,%3")
                                        .arg(chosen)
                                        .arg(x)
                                        .arg(y)));
            }
        }
    }

    auto* namesView = timeline->findChild<QWidget*>(QStringLiteral("timelineNames"));
    QVERIFY(namesView);
    const int rowHeight = timeline->cellRect(0, 1).height();
    QVERIFY(rowHeight >= namesView->fontMetrics().height());
    // Both markers take the task count, giving T3 [3] or T40 [40]. The last task has a short name
    // in each data row, and that name with its priority must fit uncut.
    QVERIFY(namesView->width() >=
            namesView->fontMetrics().horizontalAdvance(QStringLiteral("T%1 [%1]").arg(tasks)));
    // Integer division counts only rows that are fully in view, since a tip can be asked for only
    // where a row is shown.
    const int shownRows = std::min<int>(tasks, timeline->viewport()->height() / rowHeight);
    QVERIFY(shownRows >= 1);
    for (int row = 0; row < shownRows; ++row) {
        const QPoint point(namesView->width() / 2, row * rowHeight + rowHeight / 2);
        QHelpEvent help(QEvent::ToolTip, point, namesView->mapToGlobal(point));
        QApplication::sendEvent(namesView, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QTextDocument text;
        text.setHtml(QToolTip::text());
        // The tip must begin with the entire name, followed by the dash, even where the column had
        // to cut it.
        QVERIFY2(text.toPlainText().startsWith(names.at(row) + QStringLiteral(" — ")),
                 qPrintable(text.toPlainText()));
        QToolTip::hideText();
    }
}

QTEST_MAIN(TimelineWidgetTest)
#include "timeline_widget_test.moc"
