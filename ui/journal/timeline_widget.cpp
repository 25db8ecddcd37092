// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/timeline_widget.h"

#include "core/text/guess_words.h"
#include "ui/common/display_text.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

namespace {

// An export larger than this, in pixels per side, shows the part in view instead.
constexpr int maxExportSide = 8000;
// Longest delay, in milliseconds, before the scroll bars catch up with a changed offset or range.
constexpr int scrollBarsMs = 100;
// Also the pen width of the outline around the guessed row.
constexpr int focusFrameWidth = 2;

} // namespace

// The tick numbers above the cells; scrolls sideways with them.
class TimelineWidget::Ruler final : public QWidget {
public:
    explicit Ruler(TimelineWidget& timeline) : QWidget(&timeline), timeline_(timeline) {
        setObjectName(QStringLiteral("timelineRuler"));
        // Promises Qt that paintEvent covers every pixel it is asked for, which the fill there
        // does. Qt then does not clear the background first, and a scroll can reuse what is drawn.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        const int x = timeline_.scrollOffset().x();
        // From here on drawing is in canvas coordinates. The part to repaint is shifted by the
        // same offset, so just the columns that need it are drawn.
        painter.translate(-x, 0);
        const int left = event->rect().left() + x;
        const int right = event->rect().right() + x;
        TimelineLayout layout = timeline_.layout_;
        // With verdicts present, their marks take the top of the ruler and the tick numbers move
        // down by the band. The layout is a copy, so the height taken off here does not reach the
        // cells.
        if (const int band = timeline_.verdictBand()) {
            timeline::paintVerdictMarks(painter, timeline_.history_, layout, left, right, band,
                                        timeline_.verdicts_);
            painter.translate(0, band);
            layout.rulerHeight -= band;
        }
        timeline::paintRuler(painter, timeline_.history_, layout, left, right,
                             timeline_.selectedTick_, palette());
    }
    void mousePressEvent(QMouseEvent* event) override {
        // A click past the newest tick gives a tick outside the history, which chooseTick ignores.
        if (event->button() == Qt::LeftButton)
            timeline_.chooseTick(timeline_.tickAtX(event->position().toPoint().x()));
    }

private:
    TimelineWidget& timeline_;
};

// The task names at the left; scrolls up and down with the rows.
class TimelineWidget::Names final : public QWidget {
public:
    explicit Names(TimelineWidget& timeline) : QWidget(&timeline), timeline_(timeline) {
        setObjectName(QStringLiteral("timelineNames"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        const int y = timeline_.scrollOffset().y();
        painter.translate(0, -y);
        timeline::paintNames(painter, timeline_.history_, timeline_.layout_,
                             event->rect().top() + y, event->rect().bottom() + y);
        // A negative row means that none is outlined. The path lies 1 inside the row because the
        // pen is 2 wide.
        if (timeline_.guessedRow_ >= 0) {
            const int height = timeline_.layout_.rowHeight;
            painter.setPen(QPen(palette().color(QPalette::Highlight), focusFrameWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(
                QRectF(1, timeline_.guessedRow_ * height + 1, width() - 2, height - 2));
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int row = timeline_.rowAtY(event->position().toPoint().y());
        if (event->button() == Qt::LeftButton && row >= 0)
            emit timeline_.rowClicked(row);
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const int row = timeline_.rowAtY(help->pos().y());
            if (row >= 0)
                QToolTip::showText(help->globalPos(), plainToolTip(timeline_.rowTitle(row)), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(event);
    }

private:
    TimelineWidget& timeline_;
};

TimelineWidget::TimelineWidget(const RunHistory& history, const RunJournal& journal,
                               QWidget* parent)
    : QAbstractScrollArea(parent), history_(history), journal_(journal), ruler_(new Ruler(*this)),
      names_(new Names(*this)) {
    setObjectName(QStringLiteral("timeline"));
    setAccessibleName(tr("Временная диаграмма"));
    setFocusPolicy(Qt::StrongFocus);
    // A frame of its own, drawn in the highlight colour while the keys move the column.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(focusFrameWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Painted in full by paintEvent, so a scroll can move what is drawn instead of redrawing.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(false);
    // zoom_ is an index into cellWidths, and the layout's cell width must change together with it.
    layout_.cellWidth = cellWidths[zoom_];
    scrollBarsTimer_.setSingleShot(true);
    scrollBarsTimer_.setInterval(scrollBarsMs);
    connect(&scrollBarsTimer_, &QTimer::timeout, this, &TimelineWidget::updateScrollBars);
    // When actionTriggered is sent, the slider's position has moved but its value has not, so the
    // position is what tells whether the user went to the newest end.
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] {
        following_ = horizontalScrollBar()->sliderPosition() >= horizontalScrollBar()->maximum();
    });
    // A bar the user takes hold of shows where the view is first.
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
    updateLayout();
    sync();
}

// Compares the history with what was last seen and updates the parts that differ: dropped ticks
// first, then rows, then ticks. It has to run after the history changes, since the counts kept
// here decide what is measured and repainted.
void TimelineWidget::sync() {
    if (history_.dropCount() != knownDrops_) {
        // Old ticks and rows are gone: every row number may have moved.
        knownDrops_ = history_.dropCount();
        // Forgetting the rows makes the loop below measure every name again, so the width of a
        // dropped task's name no longer counts.
        knownRows_ = 0;
        widestName_ = 0;
        if (selectedTick_ != 0 && selectedTick_ < history_.droppedBefore())
            selectedTick_ = 0;
        viewport()->update();
        ruler_->update();
        names_->update();
    }
    const int rows = history_.rowCount();
    if (rows != knownRows_) {
        const QFontMetrics metrics(font());
        // New rows come at the end unless something was dropped, so just their names are measured.
        for (int row = knownRows_; row < rows; ++row)
            widestName_ = std::max(widestName_,
                                   timeline::namesWidth(metrics, textFromCore(history_.name(row))));
        const int y = scrollOffset().y();
        // Repaints the strip of new rows. Going from 10 to 12 rows of 20 with an offset of 40, it
        // starts at 200 - 40 = 160 and is 40 high.
        names_->update(QRect(0, knownRows_ * layout_.rowHeight - y, names_->width(),
                             (rows - knownRows_) * layout_.rowHeight));
        knownRows_ = rows;
        // The preferred height depends on the number of rows.
        updateGeometry();
        if (namesWidthFor(widestName_) != layout_.namesWidth)
            updateLayout();
        else
            updateScrollBarsSoon();
    }
    const std::uint64_t last = history_.lastTick();
    if (last != knownLastTick_) {
        // The labels' spacing follows the number of digits of the newest tick.
        if (QString::number(last).size() != QString::number(knownLastTick_).size())
            ruler_->update();
        // Ticks that came and were dropped again between two calls have no column to repaint.
        const std::uint64_t first = std::max(knownLastTick_ + 1, history_.droppedBefore());
        knownLastTick_ = last;
        // A priority may have changed as the tasks ran or were edited.
        names_->update();
        // Fitting and following may change the cell width or the offset, so both come before
        // updateColumns, which works out where the new columns are now.
        keepFitting();
        if (following_)
            followNewest();
        updateScrollBarsSoon();
        if (first <= last)
            updateColumns(first, last);
    }
}

QSize TimelineWidget::sizeHint() const {
    // The preferred height follows the number of rows within limits, so a run with many tasks
    // scrolls instead of asking for ever more room.
    const int rows = std::clamp(history_.rowCount(), fewestRowsShown, mostRowsShown);
    const int frame = 2 * frameWidth();
    const int height = frame + layout_.rulerHeight + rows * layout_.rowHeight +
                       horizontalScrollBar()->sizeHint().height();
    return {QAbstractScrollArea::sizeHint().width(), height};
}

QSize TimelineWidget::minimumSizeHint() const {
    const int frame = 2 * frameWidth();
    return {QAbstractScrollArea::minimumSizeHint().width(),
            frame + layout_.rulerHeight + layout_.rowHeight +
                horizontalScrollBar()->sizeHint().height()};
}

void TimelineWidget::nameChanged(int row) {
    if (row < 0 || row >= history_.rowCount())
        return;
    const int y = scrollOffset().y();
    names_->update(QRect(0, row * layout_.rowHeight - y, names_->width(), layout_.rowHeight));
    // The width can just grow here: after a rename to something shorter the column stays as wide
    // until all names are measured again.
    widestName_ = std::max(
        widestName_, timeline::namesWidth(QFontMetrics(font()), textFromCore(history_.name(row))));
    if (namesWidthFor(widestName_) != layout_.namesWidth)
        updateLayout();
}

QString TimelineWidget::rowTitle(int row) const {
    if (row < 0 || row >= history_.rowCount())
        return {};
    return tr("%1 — приоритет %2")
        .arg(textFromCore(history_.name(row)))
        .arg(history_.priority(row));
}

std::vector<TaskMark> TimelineWidget::marksAt(int row, std::uint64_t tick) const {
    return history_.marksBetween(row, tick, tick);
}

QString TimelineWidget::toolTipAt(int row, std::uint64_t tick) const {
    if (row < 0 || row >= history_.rowCount() || tick < history_.droppedBefore() ||
        tick > history_.lastTick())
        return {};
    const std::uint64_t id = history_.taskId(row);
    QStringList lines;
    // The name and the state go in with a single arg() call, so a name that contains a percent
    // sign and a digit is not taken for a place to fill.
    lines << tr("Такт %1, «%2»: %3")
                 .arg(tick)
                 .arg(textFromCore(history_.name(row)),
                      timeline::stateText(history_.stateAt(row, tick)));
    for (const TaskMark& mark : marksAt(row, tick))
        lines << tr("Отмечено: ") + timeline::markText(mark.kind);
    if (const auto verdict = verdicts_.find(tick); verdict != verdicts_.end())
        lines << QString::fromStdString(words::guess::markText(verdict->second));
    // The lines of this tick about this task, with the user's actions before it; the tick's
    // own line says why another task ran.
    const std::size_t own = journal_.indexOfTick(tick);
    // An index at or past the end means that the journal has no line for this tick, and the
    // reasons are left out.
    if (own < journal_.size()) {
        std::size_t first = own;
        // Goes back over the lines with the same tick. If they are entries 20 to 23 and the tick's
        // own line is 23, the loop stops at 20.
        while (first > 0 && journal_.entry(first - 1).tick == tick)
            --first;
        QStringList reasons;
        for (std::size_t i = first; i <= own; ++i) {
            const JournalEntry entry = journal_.entry(i);
            if (entry.taskId == id || entry.otherTaskId == id)
                reasons << textFromCore(journal_.lineText(i));
        }
        // No line names this task, so the tick's own line is given instead.
        if (reasons.isEmpty())
            reasons << textFromCore(journal_.lineText(own));
        lines << reasons;
    }
    return lines.join(QLatin1Char('\n'));
}

QRect TimelineWidget::cellRect(int row, std::uint64_t tick) const {
    return timeline::cellRect(history_, layout_, row, tick).translated(-scrollOffset());
}

timeline::TickRange TimelineWidget::visibleTicks() const {
    const int x = scrollOffset().x();
    // The last visible pixel is one less than the width, as the range includes both ends.
    return timeline::ticksBetween(history_, layout_.cellWidth, x, x + viewport()->width() - 1);
}

void TimelineWidget::zoomIn() {
    zoomByHand(zoom_ + 1, viewport()->width() / 2);
}

void TimelineWidget::zoomOut() {
    zoomByHand(zoom_ - 1, viewport()->width() / 2);
}

// Zooming by hand ends the fitting; otherwise the next tick or resize would undo the user's
// choice.
void TimelineWidget::zoomByHand(int zoom, int anchorX) {
    fitting_ = false;
    setZoom(zoom, anchorX);
}

void TimelineWidget::fitWholeRun() {
    fitting_ = true;
    fitFloor_ = 0;
    setZoom(fittingZoom(), 0);
}

// Tries the zoom steps from the last one down and takes the first at which all kept ticks fit.
// With 100 ticks and a view 800 wide, a cell may be at most 8 wide. Step 0 is the answer even when
// the run does not fit, and the view then scrolls.
int TimelineWidget::fittingZoom() const {
    const long long ticks = static_cast<long long>(history_.keptTicks());
    const int width = viewport()->width();
    for (int zoom = static_cast<int>(std::size(cellWidths)) - 1; zoom > 0; --zoom) {
        if (ticks * cellWidths[zoom] <= width)
            return zoom;
    }
    return 0;
}

void TimelineWidget::keepFitting() {
    // Does nothing unless the whole run was asked for. The floor keeps new ticks from shrinking
    // the cells below a given step.
    if (fitting_)
        setZoom(std::max(fitFloor_, fittingZoom()), 0);
}

void TimelineWidget::setZoom(int zoom, int anchorX) {
    // Beyond either end the step is held at the limit, so zooming further changes nothing and
    // sends no signal.
    zoom = std::clamp(zoom, 0, static_cast<int>(std::size(cellWidths)) - 1);
    if (zoom == zoom_)
        return;
    // The tick under the anchor stays where it is.
    const double anchoredColumn =
        static_cast<double>(scrollOffset().x() + anchorX) / layout_.cellWidth;
    // The column was computed with the old width; from here on maxOffset uses the new one. With an
    // offset of 320, an anchor at 80 and cells going from 16 to 8, the column is 25 and the new
    // offset is 25 * 8 - 80 = 120.
    zoom_ = zoom;
    layout_.cellWidth = cellWidths[zoom_];
    // Everything is drawn again, so the offset changes without a scroll.
    const int x = following_ ? maxOffset().x()
                             : static_cast<int>(anchoredColumn * layout_.cellWidth) - anchorX;
    offset_.setX(std::clamp(x, 0, maxOffset().x()));
    updateScrollBars();
    viewport()->update();
    ruler_->update();
    emit zoomChanged();
}

void TimelineWidget::selectTick(std::uint64_t tick) {
    if (tick == selectedTick_)
        return;
    // Repaints the old column to take its outline away, then the new one to draw it.
    updateColumn(selectedTick_);
    selectedTick_ = tick;
    updateColumn(selectedTick_);
    describeSelectedTick();
    // A tick outside the kept history can be the selected one, but it has no column to scroll to.
    if (tick == 0 || tick < history_.droppedBefore() || tick > history_.lastTick())
        return;
    const QRect cell = cellRect(0, tick);
    // Scrolls no further than needed to show the whole cell. In a view 800 wide, a cell whose
    // right edge is at 830 moves by 31 and ends at 799, the last visible pixel.
    if (cell.left() < 0)
        scrollTo(offset_ + QPoint(cell.left(), 0));
    else if (cell.right() >= viewport()->width())
        scrollTo(offset_ + QPoint(cell.right() - viewport()->width() + 1, 0));
    // Selecting an older tick may move the view away from the newest one, and it must not jump
    // back at the next tick; reaching the right end turns following on again.
    following_ = offset_.x() >= maxOffset().x();
    updateScrollBarsSoon();
}

QString TimelineWidget::tickDescription(std::uint64_t tick) const {
    if (tick == 0 || tick < history_.droppedBefore() || tick > history_.lastTick())
        return {};
    QStringList parts;
    const std::size_t own = journal_.indexOfTick(tick);
    parts << (own < journal_.size() ? textFromCore(journal_.lineText(own))
                                    : tr("Такт %1").arg(tick));
    if (const auto verdict = verdicts_.find(tick); verdict != verdicts_.end())
        parts << QString::fromStdString(words::guess::markText(verdict->second));
    for (int row = 0; row < history_.rowCount(); ++row) {
        const TaskState state = history_.stateAt(row, tick);
        // Tasks that do not exist at this tick are left out, so the spoken text stays short.
        if (state != TaskState::Absent && state != TaskState::Gone)
            parts << QStringLiteral("«%1»: %2")
                         .arg(textFromCore(history_.name(row)), timeline::stateText(state));
    }
    return parts.join(QStringLiteral("; "));
}

void TimelineWidget::describeSelectedTick() {
    // What a screen reader says of the chosen column: the tick's reason and every task's state.
    setAccessibleDescription(tickDescription(selectedTick_));
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

TimelineFrame TimelineWidget::exportFrame() const {
    const int width = static_cast<int>(history_.keptTicks()) * layout_.cellWidth;
    const int height = history_.rowCount() * layout_.rowHeight;
    const QPoint offset = scrollOffset();
    QRect canvas(0, 0, width, height);
    // The part ends at the right edge of the view and reaches back up to the limit. With a width
    // of 20000, an offset of 9000 and a view of 1000, it covers 2000 to 9999. The right edge is
    // one less because a QRect includes it.
    if (width > maxExportSide) {
        const int right = std::min(width, offset.x() + viewport()->width());
        canvas.setLeft(std::max(0, right - maxExportSide));
        canvas.setRight(right - 1);
    }
    // Starts at the top row in view, or higher near the end so that the part has its full height.
    // For a height of 9000 and an offset of 300 it covers 300 to 8299.
    if (height > maxExportSide) {
        const int top = std::min(offset.y(), height - maxExportSide);
        canvas.setTop(top);
        canvas.setBottom(top + maxExportSide - 1);
    }
    return {layout_, canvas, selectedTick_, font()};
}

bool TimelineWidget::event(QEvent* event) {
    // The base class goes first, so the coloured frame is drawn over the one it paints. The path
    // lies half a pen inside, which keeps the stroke within the widget.
    const bool handled = QAbstractScrollArea::event(event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(this);
        const QColor colour = palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid);
        painter.setPen(QPen(colour, focusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(focusFrameWidth / 2.0, focusFrameWidth / 2.0,
                                                 -focusFrameWidth / 2.0, -focusFrameWidth / 2.0));
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    default:
        break;
    }
    return handled;
}

bool TimelineWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAtY(help->pos().y());
        const std::uint64_t tick = tickAtX(help->pos().x());
        // Empty for a point outside the rows or the kept ticks, and any tip still showing is then
        // hidden.
        const QString text = toolTipAt(row, tick);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainToolTip(text), viewport(),
                               cellRect(row, tick));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TimelineWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().base());
    const QPoint offset = scrollOffset();
    painter.translate(-offset);
    // Canvas coordinates again: the painter moves by minus the offset and the area to repaint by
    // plus the offset.
    timeline::paintCells(painter, history_, layout_, event->rect().translated(offset),
                         selectedTick_);
}

void TimelineWidget::scrollContentsBy(int, int) {
    // The user moved a bar; the bars' own updates follow the offset already.
    if (!settingScrollBars_)
        scrollTo({horizontalScrollBar()->value(), verticalScrollBar()->value()});
}

bool TimelineWidget::eventFilter(QObject* watched, QEvent* event) {
    // The bars may lag behind the view by the timer's delay. They are brought up to date before
    // the event reaches them, or the view would jump to an old value.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel)
        updateScrollBars();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TimelineWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The layout comes first because fitting reads the width of the viewport that it sets.
    updateLayout();
    keepFitting();
}

void TimelineWidget::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // A wheel notch is 120 units, so a turn of 240 zooms by two steps. The point under the
        // pointer is the anchor.
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0)
            zoomByHand(zoom_ + steps, static_cast<int>(event->position().x()));
        event->accept();
        return;
    }
    // The base class scrolls by moving the bars, so they have to show the true offset before it
    // does.
    updateScrollBars();
    QAbstractScrollArea::wheelEvent(event);
    following_ = offset_.x() >= maxOffset().x();
}

void TimelineWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const std::uint64_t tick = tickAtX(event->position().toPoint().x());
    // A click right of the last tick still chooses the row, since the two are tested apart.
    if (tick >= history_.droppedBefore() && tick <= history_.lastTick())
        chooseTick(tick);
    const int row = rowAtY(event->position().toPoint().y());
    if (row >= 0)
        emit rowClicked(row);
}

void TimelineWidget::keyPressEvent(QKeyEvent* event) {
    updateScrollBars();
    if (event->matches(QKeySequence::ZoomIn) ||
        (event->key() == Qt::Key_Equal && event->modifiers() == Qt::ControlModifier)) {
        zoomIn();
        return;
    }
    if (event->matches(QKeySequence::ZoomOut)) {
        zoomOut();
        return;
    }
    const std::uint64_t first = history_.droppedBefore();
    const std::uint64_t last = history_.lastTick();
    // Without any kept tick there is no column to move to, and clamp below needs first <= last.
    if (last < first) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // With nothing selected the keys start from the newest tick, so Left goes to the one before
    // it. A selection that has left the history counts as the nearest kept tick.
    const std::uint64_t current =
        std::clamp(selectedTick_ == 0 ? last : selectedTick_, first, last);
    switch (event->key()) {
    case Qt::Key_Left:
        chooseTick(current > first ? current - 1 : first);
        return;
    case Qt::Key_Right:
        chooseTick(std::min(current + 1, last));
        return;
    case Qt::Key_Home:
        chooseTick(first);
        return;
    case Qt::Key_End:
        chooseTick(last);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TimelineWidget::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // All measured widths belong to the old font. Clearing the row count makes sync measure
        // every name again, after updateLayout has set the new row height.
        widestName_ = 0;
        knownRows_ = 0;
        updateLayout();
        sync();
    }
}

void TimelineWidget::updateLayout() {
    const QFontMetrics metrics(font());
    const int rowHeight = metrics.height() + 6;
    if (rowHeight != layout_.rowHeight)
        updateGeometry();
    layout_.rowHeight = rowHeight;
    // The band for verdicts is part of the ruler's height, so the layout must be redone when it
    // appears or goes.
    layout_.rulerHeight = metrics.height() + 10 + verdictBand();
    layout_.namesWidth = namesWidthFor(widestName_);
    // The margins make room at the left and top for the names and the ruler. They come before the
    // geometry is read, since they move and resize the viewport, and the largest offset depends on
    // its size.
    setViewportMargins(layout_.namesWidth, layout_.rulerHeight, 0, 0);
    const QRect view = viewport()->geometry();
    ruler_->setGeometry(view.left(), view.top() - layout_.rulerHeight, view.width(),
                        layout_.rulerHeight);
    names_->setGeometry(view.left() - layout_.namesWidth, view.top(), layout_.namesWidth,
                        view.height());
    const QPoint limit = maxOffset();
    // A view that follows the run stays at its right end; another keeps its place unless the
    // canvas has become too short for it.
    offset_ = {std::min(following_ ? limit.x() : offset_.x(), limit.x()),
               std::min(offset_.y(), limit.y())};
    updateScrollBars();
    viewport()->update();
    ruler_->update();
    names_->update();
}

void TimelineWidget::scrollTo(QPoint offset) {
    const QPoint limit = maxOffset();
    offset = {std::clamp(offset.x(), 0, limit.x()), std::clamp(offset.y(), 0, limit.y())};
    // Old minus new, because the drawing moves against the offset: going 16 further right shifts
    // the pixels by -16. Qt then repaints just the uncovered strip. The scroll bars are not
    // changed here, so callers that do not start from them must update them.
    const QPoint delta = offset_ - offset;
    if (delta.isNull())
        return;
    offset_ = offset;
    viewport()->scroll(delta.x(), delta.y());
    if (delta.x() != 0)
        ruler_->scroll(delta.x(), 0);
    if (delta.y() != 0)
        names_->scroll(0, delta.y());
}

QPoint TimelineWidget::maxOffset() const {
    // Multiplied as long long, since a long run times its cell width could pass the range of int.
    // When everything fits, the result is 0.
    const long long width = static_cast<long long>(history_.keptTicks()) * layout_.cellWidth;
    const long long height = static_cast<long long>(history_.rowCount()) * layout_.rowHeight;
    return {static_cast<int>(std::max<long long>(0, width - viewport()->width())),
            static_cast<int>(std::max<long long>(0, height - viewport()->height()))};
}

void TimelineWidget::followNewest() {
    scrollTo({maxOffset().x(), offset_.y()});
}

void TimelineWidget::updateScrollBars() {
    // A waiting update is no longer needed.
    scrollBarsTimer_.stop();
    const QPoint limit = maxOffset();
    const QSize view = viewport()->size();
    // Setting a range or value makes the bars call scrollContentsBy. The flag keeps that from
    // writing a half-updated position back to the offset.
    settingScrollBars_ = true;
    QScrollBar* horizontal = horizontalScrollBar();
    // The range comes before the value, as a bar cuts its value to the range it has.
    horizontal->setRange(0, limit.x());
    horizontal->setPageStep(view.width());
    horizontal->setSingleStep(layout_.cellWidth);
    horizontal->setValue(offset_.x());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, limit.y());
    vertical->setPageStep(view.height());
    vertical->setSingleStep(layout_.rowHeight);
    vertical->setValue(offset_.y());
    settingScrollBars_ = false;
}

void TimelineWidget::updateScrollBarsSoon() {
    // A running timer is not started again, so a steady flow of ticks cannot put the update off
    // for good.
    if (!scrollBarsTimer_.isActive())
        scrollBarsTimer_.start();
}

void TimelineWidget::chooseTick(std::uint64_t tick) {
    if (tick < history_.droppedBefore() || tick > history_.lastTick())
        return;
    // For choices made by mouse or key: the selection changes and the signal tells others. Calling
    // selectTick directly sends no tickChosen, so outside code can set the column without an echo.
    selectTick(tick);
    emit tickChosen(tick);
}

void TimelineWidget::updateColumn(std::uint64_t tick) {
    if (tick != 0)
        updateColumns(tick, tick);
}

void TimelineWidget::updateColumns(std::uint64_t first, std::uint64_t last) {
    if (first < history_.droppedBefore())
        first = history_.droppedBefore();
    if (first > last)
        return;
    const QRect left = cellRect(0, first);
    const QRect right = cellRect(0, last);
    const QRect columns(left.left(), 0, right.right() - left.left() + 1, viewport()->height());
    // Columns out of view need no repaint; they are drawn when a scroll uncovers them.
    const QRect visible = columns.intersected(viewport()->rect());
    if (visible.isEmpty())
        return;
    viewport()->update(visible);
    // Labels reach over the columns to their right.
    ruler_->update(QRect(visible.left() - 60, 0, visible.width() + 60, ruler_->height()));
}

QPoint TimelineWidget::scrollOffset() const {
    return offset_;
}

std::uint64_t TimelineWidget::tickAtX(int viewportX) const {
    const int x = viewportX + scrollOffset().x();
    if (x < 0)
        return 0;
    // May lie past the newest tick when the point is right of the last column, so callers check
    // the range. A point left of the canvas gives 0.
    return history_.droppedBefore() + static_cast<std::uint64_t>(x / layout_.cellWidth);
}

int TimelineWidget::rowAtY(int viewportY) const {
    const int y = viewportY + scrollOffset().y();
    // Tested before dividing, as -5 / 20 would round to row 0.
    if (y < 0)
        return -1;
    const int row = y / layout_.rowHeight;
    return row < history_.rowCount() ? row : -1;
}

int TimelineWidget::verdictBand() const {
    // Two thirds of the text height and at least 8: a height of 18 gives 12. Without verdicts the
    // ruler has no band.
    return verdicts_.empty() ? 0 : std::max(8, QFontMetrics(font()).height() * 2 / 3);
}

void TimelineWidget::setTickVerdict(std::uint64_t tick, bool right) {
    const bool first = verdicts_.empty();
    // Stored before updateLayout, which asks verdictBand for the height. Just the first verdict
    // changes the layout; later ones repaint their column.
    verdicts_[tick] = right;
    if (first) {
        updateLayout();
        updateGeometry();
    }
    updateColumn(tick);
    if (tick == selectedTick_)
        describeSelectedTick();
}

void TimelineWidget::setTickVerdicts(TickVerdicts verdicts) {
    const bool banded = !verdicts_.empty();
    verdicts_ = std::move(verdicts);
    // The layout changes only when the band appears or goes, not when one set of verdicts replaces
    // another.
    if (banded != !verdicts_.empty()) {
        updateLayout();
        updateGeometry();
    }
    ruler_->update();
    describeSelectedTick();
}

void TimelineWidget::setGuessedRow(int row) {
    if (row == guessedRow_)
        return;
    guessedRow_ = row;
    names_->update();
}

void TimelineWidget::announce(const QString& text) {
    // Takes the place of the selected tick's description until describeSelectedTick next sets it.
    setAccessibleDescription(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

int TimelineWidget::namesWidthFor(int widest) const {
    // Names take what they need, up to a third of the width, and are elided beyond it.
    const int limit = std::max(120, width() / 3);
    // In a widget 900 wide the limit is 300, so a need of 350 gives 300 and one of 30 gives 60.
    // The limit is at least 120, which keeps it above the lower bound as clamp requires.
    return std::clamp(widest, 60, limit);
}
