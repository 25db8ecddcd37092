// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timeline of a run (a Gantt chart by ticks): one row per task ever added, one column per
// tick, the tick numbers along the top and the names at the left. It follows the newest tick
// until the user scrolls back, and draws only what is in view: a new tick repaints its own
// column, and when following, the columns already drawn are moved by the scroll.
//
// The widget reads the history and the journal; it is told to look for news by sync().

#include "core/record/run_history.h"
#include "core/record/run_journal.h"
#include "ui/journal/timeline_painter.h"
#include "ui/journal/verdict_marks.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QTimer>
#include <cstdint>
#include <vector>

class QIODevice;
class QImage;

// What an export draws: a part of the canvas with its names, tick numbers and legend.
struct TimelineFrame {
    TimelineLayout layout;
    QRect canvas;
    std::uint64_t selectedTick = 0;
    QFont font;
};

class TimelineWidget final : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int cellWidths[] = {2, 3, 4, 6, 8, 12, 16, 24, 32, 48};
    static constexpr int defaultZoom = 6;
    // The rows the timeline asks room for: a run of one task still gets a few, a long list
    // scrolls instead of pushing the reasons out of the window.
    static constexpr int fewestRowsShown = 3;
    static constexpr int mostRowsShown = 12;

    TimelineWidget(const RunHistory& history, const RunJournal& journal, QWidget* parent = nullptr);

    // Takes in what the history gained since the last call: rows, ticks, a drop of old ticks.
    void sync();
    // The task of `row` was renamed.
    void nameChanged(int row);

    // What the cells show, read back from the history they are drawn from.
    int rowCount() const noexcept { return history_.rowCount(); }
    TaskState stateAt(int row, std::uint64_t tick) const { return history_.stateAt(row, tick); }
    std::vector<TaskMark> marksAt(int row, std::uint64_t tick) const;
    // The task's whole name and its priority, as the names column's tool tip tells them.
    QString rowTitle(int row) const;
    // The tick, the task, its state and why, as plain text.
    QString toolTipAt(int row, std::uint64_t tick) const;
    // A cell's rectangle on the viewport.
    QRect cellRect(int row, std::uint64_t tick) const;
    // The ticks with a column at least partly in view.
    timeline::TickRange visibleTicks() const;

    // As high as the ruler, the rows (within the bounds above) and the horizontal bar need.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Whether new ticks scroll into view; false once the user has scrolled back.
    bool following() const noexcept { return following_; }

    int zoom() const noexcept { return zoom_; }
    int cellWidth() const noexcept { return layout_.cellWidth; }
    void zoomIn();
    void zoomOut();
    // The widest columns that show every kept tick at once, the narrowest when none do. The
    // timeline keeps fitting as the run grows, until the user zooms by hand; on its own it
    // goes no narrower than the default zoom, so that a long run is followed at a readable
    // width.
    void fitWholeRun();
    bool fitting() const noexcept { return fitting_; }

    // The selected column, 0 for none. Selecting scrolls the column into view.
    std::uint64_t selectedTick() const noexcept { return selectedTick_; }
    void selectTick(std::uint64_t tick);

    // The tick's journal line and the state of every listed task, as plain text; empty for a
    // tick not kept. The selected tick's is the widget's accessible description.
    QString tickDescription(std::uint64_t tick) const;

    // The ticks whose answer was judged, marked above their numbers; a band for the marks
    // opens above the ruler once there is one.
    void setTickVerdict(std::uint64_t tick, bool right);
    void setTickVerdicts(TickVerdicts verdicts);
    const TickVerdicts& tickVerdicts() const noexcept { return verdicts_; }
    // The row of the task guessed to act next, framed in the names column; -1 for none.
    void setGuessedRow(int row);
    int guessedRow() const noexcept { return guessedRow_; }
    // Says the text to a screen reader as the timeline's description, until the next tick is
    // chosen.
    void announce(const QString& text);

    // The whole run if it fits a picture of a few thousand pixels, else the part in view and
    // as much before it as fits.
    TimelineFrame exportFrame() const;

signals:
    // The user chose a column, by mouse or keys.
    void tickChosen(quint64 tick);
    // A row was clicked, in the names or among the cells.
    void rowClicked(int row);
    void zoomChanged();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Ruler;
    class Names;

    void setZoom(int zoom, int anchorX);
    void zoomByHand(int zoom, int anchorX);
    // The widest zoom at which the kept ticks fit the view, 0 when none does.
    int fittingZoom() const;
    void keepFitting();
    void describeSelectedTick();
    void updateLayout();
    // Moves what is drawn; only what comes into view is painted.
    void scrollTo(QPoint offset);
    QPoint maxOffset() const;
    void followNewest();
    // The scroll bars show the offset a few times a second, not at every tick: repainting
    // them costs more than the new column.
    void updateScrollBars();
    void updateScrollBarsSoon();
    void chooseTick(std::uint64_t tick);
    void updateColumn(std::uint64_t tick);
    void updateColumns(std::uint64_t first, std::uint64_t last);
    QPoint scrollOffset() const;
    std::uint64_t tickAtX(int viewportX) const;
    int rowAtY(int viewportY) const;
    int namesWidthFor(int widest) const;
    // The height of the band of verdict marks, 0 while there are none.
    int verdictBand() const;

    const RunHistory& history_;
    const RunJournal& journal_;
    TimelineLayout layout_;
    int zoom_ = defaultZoom;
    bool following_ = true;
    bool fitting_ = true;
    // The narrowest zoom fitting may choose.
    int fitFloor_ = defaultZoom;
    std::uint64_t selectedTick_ = 0;
    // What the last sync() saw.
    int knownRows_ = 0;
    std::uint64_t knownLastTick_ = 0;
    std::uint64_t knownDrops_ = 0;
    // The widest name seen, in pixels.
    int widestName_ = 0;
    // The canvas point at the viewport's top left.
    QPoint offset_;
    QTimer scrollBarsTimer_;
    bool settingScrollBars_ = false;
    TickVerdicts verdicts_;
    int guessedRow_ = -1;
    Ruler* ruler_;
    Names* names_;
};
