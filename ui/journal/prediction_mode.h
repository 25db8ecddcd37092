// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Предсказание» in the journal: before each step the student says which task will do the
// action of the next tick, or that none will, by clicking its row on the timeline, with Up
// and Down, or by typing the start of its name; the step (F10, or Enter on the timeline) then
// tells whether the guess was right, and if not, why the guessed task did not act, beside the
// tick's reason. The timeline marks every guessed tick, and the statistics show the score.
// When a guess is required, neither a step nor the timer ticks without one.

#include "core/run/tick_guess.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QWidget;
class Simulation;
class TimelineWidget;

class PredictionMode final : public QObject {
    Q_OBJECT

public:
    // `step` is the shared step command, which Enter on the timeline triggers.
    PredictionMode(Simulation& simulation, TimelineWidget& timeline, QAction& step,
                   QWidget& window);
    ~PredictionMode() override;

    // «Предсказание», checkable.
    QAction* toggle() const noexcept { return toggle_; }
    // «Требовать предсказание», checkable.
    QAction* requirement() const noexcept { return require_; }
    // The line above the timeline that asks and tells; shown while the mode is on.
    QWidget* panel() const noexcept { return panel_; }
    // The score, for the statistics.
    QLabel* score() const noexcept { return score_; }

    const GuessRecord& record() const noexcept { return record_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the student may guess: a listed task's row, a task of the exercise still to
    // arrive, or none.
    struct Choice {
        TickGuess guess;
        // Of a task already added, -1 otherwise.
        int row = -1;
        QString name;
    };

    void setOn(bool on);
    std::vector<Choice> choices() const;
    Choice rowChoice(int row) const;
    void choose(const Choice& choice);
    void moveChoice(int by);
    void typeAhead(const QString& text);
    void stepByEnter();
    bool tickMayRun();
    void ticked();
    // The verdict of the last tick, then what is asked of the next one.
    void showStatus(bool announce);
    std::uint64_t nextTick() const;

    Simulation& simulation_;
    TimelineWidget& timeline_;
    QAction& step_;
    QWidget& window_;
    GuessJudge judge_;
    GuessRecord record_;
    bool on_ = false;
    std::optional<Choice> chosen_;
    QString lastVerdict_;
    QString typed_;
    qint64 typedAt_ = 0;

    QAction* toggle_;
    QAction* require_;
    QWidget* panel_;
    QLabel* status_;
    QPushButton* nobody_;
    QLabel* score_;
};
