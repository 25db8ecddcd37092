// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/comparison_strips.h"

#include "ui/common/display_text.h"
#include "ui/comparison/task_labels.h"
#include "ui/journal/timeline_painter.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

namespace {

// Okabe and Ito's colours for colour-blind readers, without their black.
constexpr QRgb baseColours[] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442,
                                0x0072B2, 0xD55E00, 0xCC79A7};
constexpr std::size_t baseCount = std::size(baseColours);

constexpr int gap = 4;
// The legend names this many tasks at most; a comparison of more shows the rest in its table.
constexpr std::size_t legendTasks = 40;
// The legend wraps at the strips' width, but not narrower than this.
constexpr int minLegendWidth = 320;

// The middle half of a cell, where an idle cell shows why it idled.
QRect bandOf(const QRect& cell) {
    // Whole-number division: a cell 19 pixels high has a margin of 4 and a band of 11.
    const int margin = cell.height() / 4;
    return cell.adjusted(0, margin, 0, -margin);
}

} // namespace

// The seven base colours come first, then the same seven darker, then lighter, and then it all
// repeats. Index 8 is the second colour darkened (8 % 7 = 1, 8 / 7 = 1), and index 21 looks the
// same as index 0, so the labels are needed to tell many tasks apart.
QColor taskColour(std::size_t index) {
    const QColor colour(baseColours[index % baseCount]);
    switch (index / baseCount % 3) {
    case 1:
        return colour.darker(150);
    case 2:
        return colour.lighter(140);
    default:
        return colour;
    }
}

QColor idleColour(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // 16 % of the way from the base to the text.
    const auto mixed = [](int from, int to) {
        // Multiplied before it is divided, since 4 / 25 alone would be 0 in whole numbers. From
        // 255 to 0 this gives 255 - 40 = 215.
        return from + (to - from) * 4 / 25;
    };
    return QColor(mixed(base.red(), text.red()), mixed(base.green(), text.green()),
                  mixed(base.blue(), text.blue()));
}

// An invalid colour stands for "no band"; paintLegend() tests for it with isValid().
QColor idleBandColour(IdleCause cause) {
    switch (cause) {
    case IdleCause::None:
        break;
    case IdleCause::Io:
        return timeline::stateColour(TaskState::InIo);
    case IdleCause::Interrupt:
        return timeline::stateColour(TaskState::Blocked);
    }
    return {};
}

QColor levelColour(std::uint32_t level) {
    // A sequential scale that stays ordered for colour-blind readers and in grey.
    constexpr QRgb levels[] = {0x08306B, 0x2171B5, 0x6BAED6, 0xBDD7E7, 0xEFF3FF};
    // Level 0 is taken as 1, so that the subtraction cannot wrap round. Past the fifth level the
    // scale starts again: level 6 has the colour of level 1.
    return QColor(levels[(std::max<std::uint32_t>(level, 1) - 1) % std::size(levels)]);
}

ComparisonStrips::ComparisonStrips(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ComparisonStrips"));
    // The strips take the focus by Tab and by a click, which the arrow keys in keyPressEvent()
    // depend on.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Полосы выполнения по политикам"));
    updateSize();
}

// Replaces all that is shown. The strips, names and labels are filled first, then
// noteWhatIsShown() derives the legend's flags from them, and only then do describe() and
// updateSize() run, since both read those flags.
void ComparisonStrips::setComparison(const Comparison& comparison) {
    strips_.clear();
    ticks_ = 0;
    for (const PolicyOutcome& outcome : comparison.outcomes) {
        strips_.push_back({QString::fromStdString(outcome.policy), outcome.ranByTick,
                           outcome.levelByTick, outcome.idleByTick});
        // The longest run sets the number of ticks for all strips; ranAt() reads a shorter one as
        // idle past its end.
        ticks_ = std::max<std::uint64_t>(ticks_, outcome.ranByTick.size());
    }
    taskNames_.clear();
    for (const std::string& name : comparison.taskNames)
        taskNames_.push_back(textFromCore(name));
    taskLabels_ = shortTaskLabels(taskNames_);
    noteWhatIsShown();
    // Set directly and not through selectTick(), so a new comparison does not emit tickSelected().
    selectedTick_ = 0;
    describe();
    updateSize();
    update();
}

// The one way a tick is chosen by mouse or keyboard. Tick 0 means that none is chosen: it changes
// the description and the picture but emits no signal.
void ComparisonStrips::selectTick(std::uint64_t tick) {
    // A request past the end becomes the last tick. When that one is chosen already, the test
    // below ends the call, so the Right key at the end does nothing.
    tick = std::min(tick, ticks_);
    if (tick == selectedTick_)
        return;
    selectedTick_ = tick;
    describe();
    update();
    if (tick == 0)
        return;
    // With as much room before it as the policies' names take, so that the first tick
    // brings them back into view.
    const QRect column = cellRect(0, tick).united(cellRect(stripCount() - 1, tick));
    emit tickSelected(tick, column.adjusted(-labelWidth(), 0, 0, 0));
}

void ComparisonStrips::noteWhatIsShown() {
    showsIdle_ = showsIo_ = showsInterrupt_ = false;
    deepestLevel_ = 0;
    for (const Strip& strip : strips_) {
        for (std::size_t tick = 0; tick < strip.ranByTick.size(); ++tick) {
            // 0 stands for an idle tick; any other value is the task's index in taskNames_ plus
            // one.
            if (strip.ranByTick[tick] != 0)
                continue;
            // An idle tick with no recorded cause counts as plain idleness.
            const IdleCause cause =
                tick < strip.idleByTick.size() ? strip.idleByTick[tick] : IdleCause::None;
            showsIdle_ |= cause == IdleCause::None;
            showsIo_ |= cause == IdleCause::Io;
            showsInterrupt_ |= cause == IdleCause::Interrupt;
        }
        for (const std::uint8_t level : strip.levelByTick)
            deepestLevel_ = std::max<std::uint32_t>(deepestLevel_, level);
    }
}

// Keeps the accessible description in step with the selection: with no tick chosen it explains how
// to read the strips, otherwise it says what each policy did in that tick. Without it a screen
// reader would have only a picture.
void ComparisonStrips::describe() {
    if (selectedTick_ == 0) {
        QStringList policies;
        for (const Strip& strip : strips_)
            policies << strip.policy;
        setAccessibleDescription(
            tr("По полосе на политику (%1), по клетке на такт: в клетке — метка задачи, которая "
               "выполнялась в этом такте, серая клетка — простой. Тактов: %2. Стрелки и щелчок "
               "выбирают такт; подсказка над клеткой называет задачу; Ctrl+плюс и Ctrl+минус "
               "меняют масштаб.")
                .arg(policies.join(QStringLiteral(", ")))
                .arg(ticks_) +
            (showsIo_ ? tr(" Клетка с лиловой полосой — простой, пока задачи на вводе-выводе.")
                      : QString()) +
            (showsInterrupt_ ? tr(" Клетка с оранжевой полосой — простой после прерывания.")
                             : QString()));
    } else {
        QStringList parts;
        for (int strip = 0; strip < stripCount(); ++strip) {
            const std::uint32_t ran = ranAt(strip, selectedTick_);
            if (ran != 0)
                parts << tr("%1 — «%2»").arg(policyOf(strip), taskNames_.at(ran - 1));
            else
                parts << tr("%1 — %2").arg(policyOf(strip), idleWord(idleAt(strip, selectedTick_)));
        }
        setAccessibleDescription(
            tr("Такт %1: %2").arg(selectedTick_).arg(parts.join(QStringLiteral("; "))));
    }
    // Sent after the text is set, so that a reader which asks for the description on this event
    // gets the new one.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// Ticks count from 1 and the vector from 0, so tick 1 is ran[0]. Tick 0 and ticks past the end
// give 0, the same as idle, so callers need no bounds check for the tick; the strip must exist, or
// at() throws.
std::uint32_t ComparisonStrips::ranAt(int strip, std::uint64_t tick) const {
    const std::vector<std::uint32_t>& ran = strips_.at(std::size_t(strip)).ranByTick;
    return tick >= 1 && tick <= ran.size() ? ran[tick - 1] : 0;
}

// 0 means that no level is recorded for the tick; cellColour() then falls back to the task's
// colour.
std::uint32_t ComparisonStrips::levelAt(int strip, std::uint64_t tick) const {
    const std::vector<std::uint8_t>& levels = strips_.at(std::size_t(strip)).levelByTick;
    return tick >= 1 && tick <= levels.size() ? levels[tick - 1] : 0;
}

// None comes back both when a task ran and when the idleness has no special cause. Only ranAt()
// tells the two apart.
IdleCause ComparisonStrips::idleAt(int strip, std::uint64_t tick) const {
    const std::vector<IdleCause>& causes = strips_.at(std::size_t(strip)).idleByTick;
    return ranAt(strip, tick) == 0 && tick >= 1 && tick <= causes.size() ? causes[tick - 1]
                                                                         : IdleCause::None;
}

void ComparisonStrips::setColourByLevel(bool byLevel) {
    if (byLevel == colourByLevel_)
        return;
    colourByLevel_ = byLevel;
    // The legend gains or loses the levels.
    updateSize();
    update();
}

QColor ComparisonStrips::cellColour(int strip, std::uint64_t tick) const {
    const std::uint32_t ran = ranAt(strip, tick);
    if (ran == 0)
        return idleColour(palette());
    // With colouring by level off, the level is taken as 0, which leads to the task's colour below
    // just as a missing level does.
    const std::uint32_t level = colourByLevel_ ? levelAt(strip, tick) : 0;
    return level != 0 ? levelColour(level) : taskColour(ran - 1);
}

void ComparisonStrips::setTickWidth(int pixels) {
    // Clamped before the comparison, so zooming further at either limit costs no new layout or
    // repaint.
    pixels = std::clamp(pixels, minTickWidth, maxTickWidth);
    if (pixels == tickWidth_)
        return;
    tickWidth_ = pixels;
    updateSize();
    update();
}

// The width of the policies' column, and so the x where tick 1 starts. cellRect(), cellAt() and
// paintEvent() all count from it. The sample text is a lower bound, which keeps the column from
// getting too narrow when the names are short.
int ComparisonStrips::labelWidth() const {
    int width = fontMetrics().horizontalAdvance(QStringLiteral("aging:5"));
    for (const Strip& strip : strips_)
        width = std::max(width, fontMetrics().horizontalAdvance(strip.policy));
    return width + 2 * gap;
}

int ComparisonStrips::headerHeight() const {
    return fontMetrics().height() + gap;
}

int ComparisonStrips::stripHeight() const {
    return fontMetrics().height() + gap;
}

QString ComparisonStrips::idleWord(IdleCause cause) {
    switch (cause) {
    case IdleCause::None:
        break;
    case IdleCause::Io:
        return tr("простой: ввод-вывод");
    case IdleCause::Interrupt:
        return tr("простой: прерывание");
    }
    // Reached for IdleCause::None, which leaves the switch by its break.
    return tr("простой");
}

// Builds the legend's entries other than the tasks, in the order they are drawn: the kinds of
// idleness, then the levels. The flags come from noteWhatIsShown(), so they must be up to date
// before this is called.
std::vector<ComparisonStrips::LegendKey> ComparisonStrips::legendKeyList() const {
    // Only what the strips show: a key to a colour nowhere drawn would send a student
    // looking for it.
    std::vector<LegendKey> keys;
    const QColor idle = idleColour(palette());
    const auto idleKey = [&idle](IdleCause cause) {
        return LegendKey{idle, idleBandColour(cause), {}, idleWord(cause)};
    };
    if (showsIdle_)
        keys.push_back(idleKey(IdleCause::None));
    if (showsIo_)
        keys.push_back(idleKey(IdleCause::Io));
    if (showsInterrupt_)
        keys.push_back(idleKey(IdleCause::Interrupt));
    if (colourByLevel_) {
        // Each level down to the deepest one gets a key, also one that no task ran at. With no
        // levels recorded deepestLevel_ is 0 and the loop adds nothing.
        for (std::uint32_t level = 1; level <= deepestLevel_; ++level)
            keys.push_back(
                {levelColour(level), {}, QString::number(level), tr("уровень %1").arg(level)});
    }
    return keys;
}

QStringList ComparisonStrips::legendKeys() const {
    QStringList texts;
    for (const LegendKey& key : legendKeyList())
        texts << key.text;
    return texts;
}

int ComparisonStrips::legendHeight() const {
    // With neither tasks nor keys the legend takes no height, not even its gap.
    return taskNames_.empty() && legendKeyList().empty() ? 0 : layOutLegend().height + gap;
}

int ComparisonStrips::stripsWidth() const {
    // The product is formed in 64 bits and capped before it becomes an int, since a long run at a
    // large tick width could exceed both an int and the size Qt allows a widget. The cap of half
    // that size leaves room for the names.
    return labelWidth() +
           static_cast<int>(
               std::min<std::uint64_t>(ticks_ * std::uint64_t(tickWidth_), QWIDGETSIZE_MAX / 2)) +
           gap;
}

// Computes places without painting. legendHeight() uses it to reserve the space and paintLegend()
// to fill it, so the two agree on where lines wrap. The rectangles count from the legend's own
// top, and paintLegend() moves them down.
ComparisonStrips::LegendLayout ComparisonStrips::layOutLegend() const {
    // Lines as wide as the strips, or as a narrow window, whichever is wider.
    const int width = std::max(stripsWidth(), minLegendWidth);
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.height() + gap;
    LegendLayout layout;
    int x = gap;
    int y = gap;
    // Each call moves x and y on for the next entry, so the order of the calls is the order in the
    // legend.
    const auto place = [&](const QString& label, const QString& text) {
        // An entry without a label still gets a visible swatch: 0 + 2 * 4 = 8 is raised to 3 * 4 =
        // 12 pixels.
        const int swatch = std::max(metrics.horizontalAdvance(label) + 2 * gap, 3 * gap);
        const int entry = swatch + gap + metrics.horizontalAdvance(text);
        // The first entry of a line stays there even when it is wider than the line; wrapping it
        // would only leave an empty line above.
        if (x > gap && x + entry > width) {
            x = gap;
            y += lineHeight;
        }
        const QRect rect(x, y, swatch, metrics.height());
        x += entry + 3 * gap;
        return rect;
    };
    const std::size_t shown = std::min(taskNames_.size(), legendTasks);
    for (std::size_t task = 0; task < shown; ++task)
        layout.swatches.push_back(place(taskLabels_[task], taskNames_[task]));
    if (shown < taskNames_.size()) {
        // A point on the text's baseline, hence the ascent: drawText() with a point takes it so,
        // unlike the swatches' rectangles.
        layout.more = QPoint(x, y + metrics.ascent());
        x += metrics.horizontalAdvance(QStringLiteral("…")) + 3 * gap;
    }
    layout.keys = legendKeyList();
    for (const LegendKey& key : layout.keys)
        layout.keySwatches.push_back(place(key.label, key.text));
    // y is the top of the last line, whose own height is still to be added.
    layout.height = y + lineHeight;
    return layout;
}

// Only computes a width; the caller passes it to setTickWidth(). With 700 pixels, a label column
// of 60 and 100 ticks, the room is 700 - 60 - 4 = 636 and the result 6, if minTickWidth allows it.
// The upper limit of 24 keeps a short run from being stretched across the whole window.
int ComparisonStrips::tickWidthToFit(int width) const {
    if (ticks_ == 0)
        return tickWidth_;
    // Kept at 1 or more, so a window narrower than the names still gives a valid width.
    const auto room = std::max<std::int64_t>(1, width - labelWidth() - gap);
    return std::clamp<int>(static_cast<int>(room / static_cast<std::int64_t>(ticks_)), minTickWidth,
                           24);
}

// Needs a tick of at least 1: the subtraction is unsigned and would wrap round for 0. With a label
// column of 60 and ticks 8 wide, tick 3 starts at 60 + 2 * 8 = 76. The height is one pixel less
// than the strip's, which leaves a line between strips.
QRect ComparisonStrips::cellRect(int strip, std::uint64_t tick) const {
    const int x = labelWidth() + static_cast<int>((tick - 1) * std::uint64_t(tickWidth_));
    return {x, headerHeight() + strip * stripHeight(), tickWidth_, stripHeight() - 1};
}

// The reverse of cellRect(). The outputs may be written even when the answer is false, so they
// count only when it is true.
bool ComparisonStrips::cellAt(const QPoint& point, int& strip, std::uint64_t& tick) const {
    const int x = point.x() - labelWidth();
    const int y = point.y() - headerHeight();
    // Tested before the divisions, which round towards zero: a point 3 pixels left of the cells
    // would give -3 / 8 = 0 and pass for tick 1.
    if (x < 0 || y < 0)
        return false;
    strip = y / stripHeight();
    tick = std::uint64_t(x / tickWidth_) + 1;
    return strip < stripCount() && tick <= ticks_;
}

// The widget sets its own size from its contents, so this must follow each change of the strips,
// the tick width or the legend. Without a comparison it still leaves room for one strip.
void ComparisonStrips::updateSize() {
    resize(std::max(stripsWidth(), minLegendWidth),
           headerHeight() + std::max(1, stripCount()) * stripHeight() + gap + legendHeight());
    updateGeometry();
}

// Strips wider than maxPictureWidth are cut off at the right, not scaled down.
QSize ComparisonStrips::pictureSize() const {
    return {std::min(width(), maxPictureWidth), height()};
}

QImage ComparisonStrips::picture(qreal ratio) {
    const QSize size = pictureSize();
    // At ratio 2 a picture of 800 by 200 gets 1600 by 400 pixels. The ratio is then set on the
    // image, so the painter goes on in the widget's own units and the text comes out sharper, not
    // smaller.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    // Drawn by the same paintEvent() as on the screen, so the picture also shows the chosen tick
    // and the legend.
    render(&painter, {}, QRect(QPoint(0, 0), size));
    return image;
}

bool ComparisonStrips::writeSvg(QIODevice& device) {
    const QSize size = pictureSize();
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    // The view box equals the size, so one unit of the drawing is one of the widget's pixels.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(accessibleName());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    render(&painter, {}, QRect(QPoint(0, 0), size));
    // The drawing is complete only once the painter has ended, so its result is the answer.
    return painter.end();
}

QSize ComparisonStrips::sizeHint() const {
    return size();
}

QSize ComparisonStrips::minimumSizeHint() const {
    return {labelWidth() + 10 * tickWidth_, headerHeight() + stripHeight()};
}

// Draws only the ticks within the exposed part, so a long run costs no more than what is seen of
// it. The order matters: numbers, cells, then the chosen column's frame over the cells, and the
// legend below.
void ComparisonStrips::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, palette().base());
    const int left = labelWidth();
    // With the exposed part starting at 300, names 60 wide and ticks of 8, this is 240 / 8 = 30,
    // so tick 31 is the first one drawn.
    const int first = std::max(0, (exposed.left() - left) / tickWidth_);
    const std::uint64_t firstTick = std::uint64_t(first) + 1;
    const std::uint64_t lastTick = std::min<std::uint64_t>(
        ticks_, std::uint64_t(std::max(0, (exposed.right() - left) / tickWidth_)) + 1);

    // Tick numbers, spaced so that they never run into each other.
    const int labelSpace = fontMetrics().horizontalAdvance(QString::number(ticks_)) + 2 * gap;
    std::uint64_t step = 1;
    // The step grows 1, 5, 10, 50, 100 and so on: 1 and 10 leave 1 when divided by 3 and are
    // multiplied by 5, while 5 and 50 leave 2 and are doubled. With ticks 8 wide and 30 pixels for
    // a number, 1 * 8 is too little and 5 * 8 is enough.
    while (step * std::uint64_t(tickWidth_) < std::uint64_t(labelSpace))
        step *= step % 3 == 1 ? 5 : 2;
    painter.setPen(palette().color(QPalette::Text));
    // Starts at the first multiple of the step in view: from tick 31 with a step of 5 it is 35.
    // The numbers thus stay on the same ticks while the strips scroll.
    for (std::uint64_t tick = (firstTick + step - 1) / step * step; tick <= lastTick;
         tick += step) {
        // The chosen tick's number takes the place of its neighbours'.
        if (selectedTick_ != 0 && tick + step > selectedTick_ && tick < selectedTick_ + step)
            continue;
        const QRect cell = cellRect(0, tick);
        painter.drawText(QRect(cell.left(), 0, labelSpace, headerHeight()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(tick));
    }
    if (selectedTick_ >= firstTick && selectedTick_ <= lastTick) {
        const QString number = QString::number(selectedTick_);
        const QRect cell = cellRect(0, selectedTick_);
        // The number may be wider than its cell, so the highlighted box grows to the right to hold
        // it.
        const int width = std::max(cell.width(), fontMetrics().horizontalAdvance(number) + gap);
        const QRect label(cell.left(), 0, width, headerHeight() - 1);
        painter.fillRect(label, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(label, Qt::AlignCenter, number);
    }

    for (int strip = 0; strip < stripCount(); ++strip) {
        const QRect label(0, headerHeight() + strip * stripHeight(), left - gap, stripHeight());
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(label.adjusted(gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         strips_[std::size_t(strip)].policy);
        // Runs of equal cells as one rectangle each.
        std::uint64_t tick = firstTick;
        while (tick <= lastTick) {
            const std::uint32_t ran = ranAt(strip, tick);
            const QColor colour = cellColour(strip, tick);
            const IdleCause cause = idleAt(strip, tick);
            std::uint64_t end = tick;
            // The colour is compared as well as the task, because the same task may change its
            // level within a run. The cause keeps apart idle cells that share a fill but differ in
            // their band.
            while (end + 1 <= lastTick && ranAt(strip, end + 1) == ran &&
                   cellColour(strip, end + 1) == colour && idleAt(strip, end + 1) == cause)
                ++end;
            const QRect from = cellRect(strip, tick);
            const QRect to = cellRect(strip, end);
            const QRect run(from.topLeft(), to.bottomRight());
            painter.fillRect(run, colour);
            if (cause != IdleCause::None)
                painter.fillRect(bandOf(run), idleBandColour(cause));
            // The task's label on cells wide enough for it, for those who tell colours apart
            // badly.
            const QString label = ran != 0 ? taskLabels_.at(ran - 1) : QString();
            if (ran != 0 && tickWidth_ >= fontMetrics().horizontalAdvance(label) + 2) {
                painter.setPen(readableTextColour(colour));
                // The run is filled as one, but each of its cells has its own label.
                for (std::uint64_t t = tick; t <= end; ++t)
                    painter.drawText(cellRect(strip, t), Qt::AlignCenter, label);
            }
            tick = end + 1;
        }
    }
    if (selectedTick_ >= firstTick && selectedTick_ <= lastTick && stripCount() > 0) {
        // A frame round the chosen column, in the focus's colour while the strips have it.
        const QRect column =
            cellRect(0, selectedTick_).united(cellRect(stripCount() - 1, selectedTick_));
        painter.save();
        painter.setPen(QPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Text), 2));
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and reaches 1 pixel to either side of its line; moved in by 1, the
        // frame stays within the column.
        painter.drawRect(QRectF(column).adjusted(1, 1, -1, -1));
        painter.restore();
    }
    paintLegend(painter, headerHeight() + stripCount() * stripHeight() + gap);
}

// Draws what layOutLegend() placed, moved down by `top`. Swatches and their texts share indices: a
// task's swatch with taskNames_ and taskLabels_, a key's swatch with its key.
void ComparisonStrips::paintLegend(QPainter& painter, int top) {
    const LegendLayout layout = layOutLegend();
    for (std::size_t task = 0; task < layout.swatches.size(); ++task) {
        const QRect swatch = layout.swatches[task].translated(0, top);
        painter.fillRect(swatch, taskColour(task));
        painter.setPen(readableTextColour(taskColour(task)));
        painter.drawText(swatch, Qt::AlignCenter, taskLabels_[task]);
        painter.setPen(palette().color(QPalette::Text));
        const QString& name = taskNames_[task];
        painter.drawText(QRect(swatch.right() + 1 + gap, swatch.top(),
                               fontMetrics().horizontalAdvance(name) + 1, swatch.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    // The pen is still the text colour, left by the last task drawn.
    if (layout.swatches.size() < taskNames_.size())
        painter.drawText(layout.more + QPoint(0, top), QStringLiteral("…"));
    for (std::size_t key = 0; key < layout.keys.size(); ++key) {
        const LegendKey& entry = layout.keys[key];
        const QRect swatch = layout.keySwatches[key].translated(0, top);
        painter.fillRect(swatch, entry.fill);
        // Plain idleness and the levels have no band.
        if (entry.band.isValid())
            painter.fillRect(bandOf(swatch), entry.band);
        if (!entry.label.isEmpty()) {
            painter.setPen(readableTextColour(entry.fill));
            painter.drawText(swatch, Qt::AlignCenter, entry.label);
        }
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(swatch.right() + 1 + gap, swatch.top(),
                               fontMetrics().horizontalAdvance(entry.text) + 1, swatch.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
}

bool ComparisonStrips::event(QEvent* event) {
    // The chosen column's frame shows whether the strips have the keyboard.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        int strip = 0;
        std::uint64_t tick = 0;
        if (!cellAt(help->pos(), strip, tick)) {
            // Hides the tip of the cell the pointer came from. The event counts as handled
            // although it is ignored, so the base class does not go on to show a tip of its own.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const std::uint32_t ran = ranAt(strip, tick);
        const IdleCause cause = idleAt(strip, tick);
        const QString what = ran != 0 ? tr("выполняется «%1»").arg(taskNames_.at(ran - 1))
                             : cause == IdleCause::Io ? tr("без действия: задачи на вводе-выводе")
                             : cause == IdleCause::Interrupt ? tr("без действия: задача прервана")
                                                             : tr("без действия");
        // The cell's rectangle makes the tip go away once the pointer leaves that cell.
        QToolTip::showText(help->globalPos(),
                           plainToolTip(tr("Такт %1, %2: %3").arg(tick).arg(policyOf(strip), what)),
                           this, cellRect(strip, tick));
        return true;
    }
    return QWidget::event(event);
}

void ComparisonStrips::wheelEvent(QWheelEvent* event) {
    // Without Ctrl the wheel is left to the parent, which can scroll with it.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // Only the sign is used: one event doubles or halves the width, however far the wheel turned.
    // Turns of less than 120 give 0 and change nothing, but are still accepted.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        setTickWidth(steps > 0 ? tickWidth_ * 2 : tickWidth_ / 2);
    event->accept();
}

void ComparisonStrips::mousePressEvent(QMouseEvent* event) {
    int strip = 0;
    std::uint64_t tick = 0;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), strip, tick))
        selectTick(tick);
    QWidget::mousePressEvent(event);
}

void ComparisonStrips::keyPressEvent(QKeyEvent* event) {
    // With nothing to choose from, the arrows go on to the base class.
    if (ticks_ > 0 && !(event->modifiers() & Qt::ControlModifier)) {
        switch (event->key()) {
        case Qt::Key_Left:
            // With no tick chosen yet, Left picks the first one, and so does Right, as 0 + 1. At
            // tick 1 Left stays there and never reaches 0, which would clear the choice.
            selectTick(selectedTick_ > 1 ? selectedTick_ - 1 : 1);
            return;
        case Qt::Key_Right:
            selectTick(selectedTick_ + 1);
            return;
        case Qt::Key_Home:
            selectTick(1);
            return;
        case Qt::Key_End:
            selectTick(ticks_);
            return;
        default:
            break;
        }
    }
    if (event->modifiers() & Qt::ControlModifier) {
        // The equals sign counts as plus, since on many keyboards plus is that key with Shift.
        if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
            setTickWidth(tickWidth_ * 2);
            return;
        }
        if (event->key() == Qt::Key_Minus) {
            setTickWidth(tickWidth_ / 2);
            return;
        }
    }
    // Keys not used here, Ctrl with an arrow among them, go on to the base class, which leaves
    // them to the parent.
    QWidget::keyPressEvent(event);
}
