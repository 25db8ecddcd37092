// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison's timelines: one strip per policy, one column per tick, each cell in the
// colour of the task that did the tick's action (the same colour in every strip) and grey
// for a tick without one, with a band across the middle in the journal timeline's colour
// of I/O or of an interrupt when that was why; a legend of the colours underneath. Every strip has
// the same scale, so that a column is the same tick all the way down. Ctrl+wheel and Ctrl+plus /
// Ctrl+minus zoom; a tooltip names the tick, the policy and the task. A click or the arrow keys
// choose a tick, which a screen reader is told under every policy.

#include "core/comparison/policy_comparison.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

// The colour of the task added `index`-th (from 0): the Okabe–Ito colours, told apart also
// by colour-blind students, then the same again darker and lighter.
QColor taskColour(std::size_t index);
// A tick without an action, between the palette's base and its text: as quiet as the base
// in a light palette and in a dark one alike.
QColor idleColour(const QPalette& palette);
// The band across an idle cell that tells why it idled; none (invalid) for plain idling.
QColor idleBandColour(IdleCause cause);
// The level of a queue, from 1 at the top: dark at the top, lighter down the levels.
QColor levelColour(std::uint32_t level);

class QIODevice;

class ComparisonStrips : public QWidget {
    Q_OBJECT

public:
    static constexpr int minTickWidth = 1;
    static constexpr int maxTickWidth = 40;
    // The widest picture saved, in pixels: the ticks past it are left out, so that a run of
    // millions of ticks makes a file a viewer can open.
    static constexpr int maxPictureWidth = 16384;

    explicit ComparisonStrips(QWidget* parent = nullptr);

    void setComparison(const Comparison& comparison);
    int stripCount() const noexcept { return static_cast<int>(strips_.size()); }
    const QString& policyOf(int strip) const { return strips_.at(std::size_t(strip)).policy; }
    // What the cell shows: 1 + the index of the task that ran at the tick (from 1), 0 for a
    // tick without an action or after the strip's run ended.
    std::uint32_t ranAt(int strip, std::uint64_t tick) const;
    // The level of the queue the cell's task ran on under a policy of levels, from 1; 0
    // otherwise.
    std::uint32_t levelAt(int strip, std::uint64_t tick) const;
    // Why the cell's tick had no action, where it was I/O or an interrupt.
    IdleCause idleAt(int strip, std::uint64_t tick) const;
    // The cells of a policy of levels in the colours of the levels, in place of the tasks'.
    bool colourByLevel() const noexcept { return colourByLevel_; }
    void setColourByLevel(bool byLevel);
    // The cell's fill; an idle cell with a cause has its band over it (idleBandColour).
    QColor cellColour(int strip, std::uint64_t tick) const;
    // The legend's entries after the tasks, as it reads them: the kinds of idle tick the
    // strips show and, while the cells wear the levels' colours, the levels shown.
    QStringList legendKeys() const;
    // The longest run, in ticks.
    std::uint64_t tickCount() const noexcept { return ticks_; }
    // What a cell wide enough shows of the task that ran in it.
    const QString& taskLabel(std::size_t task) const { return taskLabels_.at(task); }

    // The chosen tick, from 1; 0 when none is.
    std::uint64_t selectedTick() const noexcept { return selectedTick_; }
    void selectTick(std::uint64_t tick);

    int tickWidth() const noexcept { return tickWidth_; }
    void setTickWidth(int pixels);
    // Where a cell is drawn, for a pointer to find it.
    QRect cellRect(int strip, std::uint64_t tick) const;
    // The widest tick that lets the longest run fit `width` pixels, labels included.
    int tickWidthToFit(int width) const;

    // The strips as they are drawn, with their ruler and legend, as a picture of `ratio`
    // pixels to a pixel or as SVG (false if the device could not be written).
    QSize pictureSize() const;
    QImage picture(qreal ratio);
    bool writeSvg(QIODevice& device);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The chosen tick changed; `area` is what to scroll into view for it.
    void tickSelected(std::uint64_t tick, const QRect& area);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Strip {
        QString policy;
        std::vector<std::uint32_t> ranByTick;
        std::vector<std::uint8_t> levelByTick;
        std::vector<IdleCause> idleByTick;
    };

    // What a legend swatch stands for besides a task.
    struct LegendKey {
        QColor fill;
        // Invalid for none.
        QColor band;
        // Drawn on the swatch.
        QString label;
        QString text;
    };
    // An idle tick as the legend and the selected tick's description name it.
    static QString idleWord(IdleCause cause);
    std::vector<LegendKey> legendKeyList() const;

    int labelWidth() const;
    int headerHeight() const;
    int stripHeight() const;
    // Under the strips: a swatch with the label and the name of each task, then the keys, in
    // lines.
    struct LegendLayout {
        std::vector<QRect> swatches;
        QPoint more;
        // After the tasks' swatches, one per key.
        std::vector<QRect> keySwatches;
        std::vector<LegendKey> keys;
        int height = 0;
    };
    LegendLayout layOutLegend() const;
    int legendHeight() const;
    int stripsWidth() const;
    void paintLegend(QPainter& painter, int top);
    // The strip and tick under a point; false outside the cells.
    bool cellAt(const QPoint& point, int& strip, std::uint64_t& tick) const;
    void updateSize();
    // The whole comparison, or the chosen tick under each policy.
    void describe();
    // The kinds of idle cell in the kept ticks of any strip, and the deepest level run on.
    void noteWhatIsShown();

    std::vector<Strip> strips_;
    std::vector<QString> taskNames_;
    std::vector<QString> taskLabels_;
    std::uint64_t ticks_ = 0;
    int tickWidth_ = 8;
    std::uint64_t selectedTick_ = 0;
    bool colourByLevel_ = false;
    bool showsIdle_ = false;
    bool showsIo_ = false;
    bool showsInterrupt_ = false;
    std::uint32_t deepestLevel_ = 0;
};
