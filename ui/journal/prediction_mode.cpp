// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/journal/prediction_mode.h"

#include "core/record/run_record.h"
#include "core/text/guess_words.h"
#include "core/text/journal_words.h"
#include "ui/common/display_text.h"
#include "ui/journal/timeline_widget.h"
#include "ui/simulation/simulation.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Lets the user guess the next tick's task and shows whether the guess was right. A clicked row,
// the arrow keys, typed letters and the button all lead to choose(), which gives the guess to
// judge_ and marks the row. While the mode is on, judge_ observes the scheduler; after a tick,
// ticked() takes its verdict, drops the used choice and updates status, timeline and score. The
// tick guard asks the same judge_ whether a guess is pending. setOn() is where judge_ joins and
// leaves the observers, so on_ also tells whether it is registered.
QString fromCore(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

PredictionMode::PredictionMode(Simulation& simulation, TimelineWidget& timeline, QAction& step,
                               QWidget& window)
    : QObject(&window), simulation_(simulation), timeline_(timeline), step_(step), window_(window),
      // The window schedules by the program's own rule.
      judge_(simulation.scheduler(), turnRuleOf("priority")) {
    setObjectName(QStringLiteral("predictionMode"));
    toggle_ = new QAction(tr("Предсказание"), &window);
    toggle_->setObjectName(QStringLiteral("actionPredict"));
    toggle_->setCheckable(true);
    toggle_->setToolTip(tr("Перед каждым шагом предсказать, какая задача выполнит действие на "
                           "следующем такте, и узнать, верно ли и почему"));
    connect(toggle_, &QAction::toggled, this, &PredictionMode::setOn);
    require_ = new QAction(tr("Требовать предсказание"), &window);
    require_->setObjectName(QStringLiteral("actionRequirePrediction"));
    require_->setCheckable(true);
    require_->setToolTip(tr("Шаг и запуск ждут предсказания следующего такта"));
    // Requiring a guess turns the mode on as well, and setOn(false) unchecks this action, so a
    // requirement does not outlast the mode. The status is rewritten to replace a refusal that may
    // still be showing.
    connect(require_, &QAction::toggled, this, [this](bool required) {
        if (required)
            toggle_->setChecked(true);
        showStatus(false);
    });

    panel_ = new QWidget;
    panel_->setObjectName(QStringLiteral("predictionPanel"));
    auto* layout = new QHBoxLayout(panel_);
    layout->setContentsMargins(0, 0, 0, 0);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("predictionStatus"));
    status_->setAccessibleName(tr("Предсказание"));
    // Names are shown as typed, never as markup.
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_, 1);
    nobody_ = new QPushButton(tr("Никто"));
    nobody_->setObjectName(QStringLiteral("predictNobody"));
    nobody_->setToolTip(tr("Предсказать такт без действия: ни одна задача не выполнит его"));
    // The empty choice keeps row -1 and no task name. The click may have taken the focus, so it
    // goes back to the timeline, where the event filter listens for keys.
    connect(nobody_, &QPushButton::clicked, this, [this] {
        Choice none;
        none.name = fromCore(words::guess::nobody());
        choose(none);
        timeline_.setFocus(Qt::OtherFocusReason);
    });
    layout->addWidget(nobody_, 0, Qt::AlignTop);
    panel_->hide();

    score_ = new QLabel;
    score_->setObjectName(QStringLiteral("predictionScore"));
    score_->setTextFormat(Qt::PlainText);
    score_->hide();

    // The filter sees the timeline's key presses before the timeline does, and passes them through
    // while the mode is off.
    timeline_.installEventFilter(this);
    connect(&timeline_, &TimelineWidget::rowClicked, this, [this](int row) {
        if (on_)
            choose(rowChoice(row));
    });
    connect(&simulation_, &Simulation::ticked, this, &PredictionMode::ticked);
    // The guard captures this, so the destructor has to replace it.
    simulation_.setTickGuard([this] { return tickMayRun(); });
    // What the exercise asks for, as the journal opens on its run.
    switch (simulation_.runner().loaded().prediction) {
    case Prediction::Required:
        // Checking this also switches the mode on through the handler above. The connections and
        // the panel must therefore exist before this switch runs.
        require_->setChecked(true);
        break;
    case Prediction::On:
        toggle_->setChecked(true);
        break;
    case Prediction::Off:
        break;
    }
}

// The simulation must not call a guard, nor the scheduler an observer, that is gone. judge_ is
// registered only while the mode is on, hence the condition.
PredictionMode::~PredictionMode() {
    simulation_.setTickGuard({});
    if (on_)
        simulation_.scheduler().removeObserver(judge_);
}

void PredictionMode::setOn(bool on) {
    if (on == on_)
        return;
    // Set before anything else, because showStatus() does nothing while the mode is off: turning
    // on needs its prompt, and unchecking the requirement below must not write one.
    on_ = on;
    if (on) {
        simulation_.scheduler().addObserver(judge_);
        panel_->show();
        showStatus(true);
        timeline_.setFocus(Qt::OtherFocusReason);
    } else {
        simulation_.scheduler().removeObserver(judge_);
        // An unused guess is dropped here, so it cannot be judged when the mode comes back.
        // record_ stays, and the score continues from where it was.
        judge_.withdraw();
        chosen_.reset();
        timeline_.setGuessedRow(-1);
        require_->setChecked(false);
        panel_->hide();
    }
}

// The tick being guessed has not run yet: after 11 ticks this gives 12.
std::uint64_t PredictionMode::nextTick() const {
    return simulation_.scheduler().tickCount() + 1;
}

PredictionMode::Choice PredictionMode::rowChoice(int row) const {
    const RunHistory& history = simulation_.record().history();
    Choice choice;
    choice.row = row;
    // The guess keeps the id and the name as recorded; choice.name is the display form, which
    // typeAhead() matches.
    choice.guess.taskId = history.taskId(row);
    choice.guess.name = history.name(row);
    choice.name = textFromCore(choice.guess.name);
    return choice;
}

// The order here is the order Up and Down follow: unfinished rows, then tasks still to arrive,
// then nobody. With three rows, the second one ended, and one arrival, the list is row 0, row 2,
// the arrival, nobody. It is never empty, which moveChoice() relies on.
std::vector<PredictionMode::Choice> PredictionMode::choices() const {
    std::vector<Choice> all;
    const RunHistory& history = simulation_.record().history();
    for (int row = 0; row < history.rowCount(); ++row) {
        if (history.endTick(row) == 0)
            all.push_back(rowChoice(row));
    }
    for (const Arrival& arrival : arrivalsFrom(simulation_.runner().loaded(), nextTick())) {
        Choice choice;
        choice.guess.name = arrival.name;
        choice.guess.arrivesAt = arrival.tick;
        choice.name = textFromCore(arrival.name);
        all.push_back(std::move(choice));
    }
    Choice none;
    none.name = fromCore(words::guess::nobody());
    all.push_back(std::move(none));
    return all;
}

// A later choice replaces an earlier one until the tick runs. For nobody or a task still to arrive
// the row is -1, which leaves no row marked.
void PredictionMode::choose(const Choice& choice) {
    chosen_ = choice;
    judge_.guess(choice.guess);
    timeline_.setGuessedRow(choice.row);
    showStatus(true);
}

void PredictionMode::moveChoice(int by) {
    const std::vector<Choice> all = choices();
    // Reads chosen_ without a check, so it may be called only when a choice exists.
    const auto same = [this](const Choice& choice) {
        return choice.row == chosen_->row && choice.guess.taskId == chosen_->guess.taskId &&
               choice.guess.name == chosen_->guess.name;
    };
    int index = -1;
    if (chosen_) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (same(all[i]))
                index = static_cast<int>(i);
        }
    }
    const int count = static_cast<int>(all.size());
    // With no choice found in the list, Down starts at the first entry and Up at the last, nobody.
    // Otherwise the index wraps: with 4 entries, Up from 0 gives (0 - 1 + 4) % 4 = 3. Adding count
    // keeps the remainder from going negative.
    if (index < 0)
        index = by > 0 ? 0 : count - 1;
    else
        index = (index + by + count) % count;
    choose(all[static_cast<std::size_t>(index)]);
}

void PredictionMode::typeAhead(const QString& text) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Keys that follow each other within the system's typing interval build up one prefix; a
    // longer pause starts afresh.
    typed_ = now - typedAt_ <= QApplication::keyboardInputInterval() ? typed_ + text : text;
    typedAt_ = now;
    const std::vector<Choice> all = choices();
    // The whole prefix is tried first, then the last key alone: after "a", a quick "b" looks for
    // "ab" and, failing that, for "b". The braces hold copies, so assigning typed_ inside the loop
    // is harmless. If neither matches, the choice stays as it was.
    for (const QString& start : {typed_, text}) {
        for (const Choice& choice : all) {
            if (choice.name.startsWith(start, Qt::CaseInsensitive)) {
                typed_ = start;
                choose(choice);
                return;
            }
        }
    }
}

// Goes through the shared action, so Enter does what the step command does, and nothing while that
// action is disabled.
void PredictionMode::stepByEnter() {
    step_.trigger();
}

// Refuses only when the mode is on, a guess is required and none is pending.
bool PredictionMode::tickMayRun() {
    if (!on_ || !require_->isChecked() || judge_.pending())
        return true;
    // The journal asks, so it comes back if it was closed.
    if (!window_.isVisible())
        window_.show();
    const QString refusal = fromCore(words::guess::guessRequired(nextTick()));
    status_->setText(lastVerdict_.isEmpty() ? refusal : lastVerdict_ + QLatin1Char('\n') + refusal);
    timeline_.announce(refusal);
    return false;
}

void PredictionMode::ticked() {
    if (!on_)
        return;
    // Empty when no guess was judged, so the steps below tell apart a judged tick, an unguessed
    // tick and a guess still waiting.
    const std::optional<GuessVerdict> verdict = judge_.takeVerdict();
    // A step that a stop event ended before its tick keeps the guess for the next one.
    if (!judge_.pending()) {
        chosen_.reset();
        timeline_.setGuessedRow(-1);
    }
    if (verdict) {
        const RunJournal& journal = simulation_.record().journal();
        const std::size_t line = journal.indexOfTick(verdict->tick);
        // A tick without a journal line gives an empty reason.
        const std::string reason = line < journal.size() ? journal.lineText(line) : std::string();
        lastVerdict_ = textFromCore(words::guess::verdictText(*verdict, reason));
        timeline_.setTickVerdict(verdict->tick, verdict->right);
        // Added before the score is worded, so that the score counts this tick.
        record_.add(*verdict);
        score_->setText(fromCore(words::guess::score(
            record_.rightCount(), record_.verdicts().size(), record_.firstWrongTick())));
        score_->show();
    } else if (!judge_.pending()) {
        // A tick passed without a guess, so the older verdict no longer speaks of the latest tick.
        lastVerdict_.clear();
    }
    showStatus(true);
}

void PredictionMode::showStatus(bool announce) {
    if (!on_)
        return;
    const QString asked =
        chosen_ ? fromCore(words::guess::chosen(nextTick(),
                                                words::guess::taskOrNobody(chosen_->guess.name)))
                : fromCore(words::guess::prompt(nextTick()));
    status_->setText(lastVerdict_.isEmpty() ? asked : lastVerdict_ + QLatin1Char('\n') + asked);
    if (announce)
        timeline_.announce(status_->text());
}

bool PredictionMode::eventFilter(QObject* watched, QEvent* event) {
    if (!on_ || watched != &timeline_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is ignored so that the keypad's Enter and arrows work too. Shift is let
    // through for capital letters; combinations with Ctrl or Alt go on to the timeline.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
        moveChoice(-1);
        return true;
    case Qt::Key_Down:
        moveChoice(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        stepByEnter();
        return true;
    case Qt::Key_Escape:
        // With nothing to take back, Escape is left to the timeline.
        if (!chosen_)
            return false;
        chosen_.reset();
        judge_.withdraw();
        timeline_.setGuessedRow(-1);
        showStatus(true);
        return true;
    default:
        break;
    }
    const QString text = key->text();
    // Only printable text starts a search; a space and control characters stay with the timeline.
    if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
        typeAhead(text);
        return true;
    }
    return false;
}
