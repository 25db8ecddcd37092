// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/homework/answer_key.h"

#include "core/exercise/exercise_runner.h"
#include "core/figures/figure_engines.h"
#include "core/model/task_scheduler.h"
#include "core/policies/policy_names.h"
#include "core/text/words.h"

#include <type_traits>
#include <variant>

namespace {

// Which task did the action of each tick, and the names of the tasks added.
class ActionFollower final : public SchedulerObserver {
public:
    // Keeps references, so both vectors must outlive the follower; AnswerKey passes its own
    // members.
    ActionFollower(std::vector<std::string>& acted, std::vector<std::string>& names)
        : acted_(acted), names_(names) {}

    void schedulerEvent(const SchedulerEvent& event) override {
        std::visit(
            [&](const auto& detail) {
                using Detail = std::decay_t<decltype(detail)>;
                if constexpr (std::is_same_v<Detail, event::ActionDone>) {
                    // Ticks count from 1: tick 3 makes the size 3 and fills index 2. Ticks passed
                    // without an event handled here get empty names, which mean no action.
                    acted_.resize(event.tick);
                    acted_[event.tick - 1] = *detail.task->name;
                } else if constexpr (std::is_same_v<Detail, event::IdleTick>) {
                    acted_.resize(event.tick);
                } else if constexpr (std::is_same_v<Detail, event::TaskAdded>) {
                    names_.emplace_back(*detail.task->name);
                }
            },
            event.detail);
    }

private:
    std::vector<std::string>& acted_;
    std::vector<std::string>& names_;
};

} // namespace

AnswerKey::AnswerKey(const Exercise& exercise, std::string_view policy, TickModel model,
                     std::optional<std::uint64_t> tickLimit) {
    // Time is counted by ticks, as in the printed run, so the reasons read the same.
    const JournalClock clock = countedClock(static_cast<std::uint32_t>(exercise.durationMs));
    // The time asked for is that of the tick about to run, hence the + 1.
    TaskScheduler scheduler([&scheduler, &clock] { return clock(scheduler.tickCount() + 1); });
    scheduler.setPolicy(makePolicy(policy));
    scheduler.setTickModel(model);
    // Kept as a member because reasonAt() reads its journal after this scheduler is gone.
    record_ = std::make_unique<RunRecord>(clock);
    ActionFollower follower(acted_, taskNames_);
    TextbookFigures textbook;
    scheduler.addObserver(*record_);
    scheduler.addObserver(follower);
    if (model == TickModel::Textbook)
        scheduler.addObserver(textbook);
    ExerciseRunner runner(scheduler);
    runner.setRecord(record_.get());
    runner.load(exercise);
    RunEnd end = RunEnd::Done;
    while (!runner.finished()) {
        // Tested before each step, so a limit of 5 ends with 5 ticks run and a limit of 0 runs
        // none. A run that finishes exactly at the limit leaves by the loop's condition and stays
        // Done.
        if (tickLimit && scheduler.tickCount() >= *tickLimit) {
            end = RunEnd::TickLimit;
            break;
        }
        if (runner.step() == ExerciseRunner::Step::Stopped) {
            end = RunEnd::Stopped;
            break;
        }
    }
    // The follower sizes the list only on actions and idle ticks, so a run ending in another kind
    // of tick would leave it short. The padding makes ticks() the run's length.
    acted_.resize(scheduler.tickCount());
    const RunEnding ending{end, scheduler.tickCount()};
    const FigureTable table = model == TickModel::Textbook
                                  ? textbookFigureTable(textbook, ending)
                                  : programFigureTable(record_->statistics(), ending);
    // Names and values are put into the report's text here, so sameFigure() compares an answer
    // with the printed form, such as 4.13. How the run ended is not asked of the student.
    for (const Figure& figure : table.run) {
        if (figure.id != FigureId::RunEnd)
            figures_.push_back({words::figure(figure.id), figureText(figure.value)});
    }
    // The follower and the textbook figures are destroyed before the scheduler, so they are
    // detached first.
    if (model == TickModel::Textbook)
        scheduler.removeObserver(textbook);
    scheduler.removeObserver(follower);
    scheduler.removeObserver(*record_);
}

std::string AnswerKey::reasonAt(std::uint64_t tick) const {
    const RunJournal& journal = record_->journal();
    // An index at or past the size means the journal has no line for the tick; the empty text
    // makes explainWrongTicks() pass over it.
    const std::size_t index = journal.indexOfTick(tick);
    return index < journal.size() ? journal.lineText(index) : std::string();
}
