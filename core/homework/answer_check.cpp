// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/homework/answer_check.h"

#include "core/exercise/exercise_runner.h"
#include "core/homework/homework_words.h"
#include "core/model/task_scheduler.h"
#include "core/policies/policy_names.h"
#include "core/run/tick_guess.h"
#include "core/text/guess_words.h"
#include "core/text/journal_words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace hw = homework_words;

namespace {

// The whole text must be a number: "4.13" gives a value, while "4.13 ms" or an empty text gives
// none, and sameFigure() then compares the texts as they are.
std::optional<double> numberOf(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Numbers are equal to the hundredth the report prints, whatever their spelling.
bool sameFigure(const std::string& answer, const std::string& right) {
    const std::optional<double> a = numberOf(answer);
    const std::optional<double> b = numberOf(right);
    // 4.1 equals 4.10, and 4.135 still passes for 4.13, as 1e-9 absorbs the binary error at the
    // edge of 0.005; 4.14 does not pass.
    if (a && b)
        return std::fabs(*a - *b) < 0.005 + 1e-9;
    return answer == right;
}

std::string named(const std::string& name) {
    return name.empty() ? std::string(hw::noTask) : words::journal::quotedName(name);
}

// The reason without its own «Такт N: », which the verdict's line starts with already.
std::string reasonAfterTick(const std::string& reason, std::uint64_t tick) {
    // The empty second argument leaves just the lead to look for and cut; a reason that does not
    // start with it is returned unchanged.
    const std::string lead = words::journal::tickLine(tick, {});
    return reason.starts_with(lead) ? reason.substr(lead.size()) : reason;
}

// The numbers of the tasks added so far by name, the latest of a name, for answers that name
// a task gone by then.
class AddedTasks final : public SchedulerObserver {
public:
    // The name is copied into the key, so a later lookup does not depend on the task still
    // existing.
    void schedulerEvent(const SchedulerEvent& event) override {
        if (const auto* added = std::get_if<event::TaskAdded>(&event.detail))
            ids_[std::string(*added->task->name)] = added->task->id;
    }
    // 0 stands for a name not added so far; explainWrongTicks() tests for it.
    std::uint64_t idOf(const std::string& name) const {
        const auto found = ids_.find(name);
        return found == ids_.end() ? 0 : found->second;
    }

private:
    std::unordered_map<std::string, std::uint64_t> ids_;
};

// The answer as a guess of the next tick: the listed task of that name, else one of the
// exercise still to arrive, else the last one of that name, gone by now.
TickGuess guessOf(const std::string& name, const TaskScheduler& scheduler, const AddedTasks& added,
                  const Exercise& exercise) {
    TickGuess guess;
    guess.name = name;
    if (name.empty())
        return guess;
    const TaskList& list = scheduler.taskList();
    // Listed tasks are tried first because a task already gone may have had the same name. Among
    // listed tasks of one name, the first position wins.
    for (int position = 0; position < list.count(); ++position) {
        if (*list.taskAt(position).name == name) {
            guess.taskId = list.taskAt(position).id;
            return guess;
        }
    }
    // Starts at the tick about to run, tickCount() + 1; what arrived earlier is covered by the
    // list and by AddedTasks.
    for (const Arrival& arrival : arrivalsFrom(exercise, scheduler.tickCount() + 1)) {
        if (arrival.name == name) {
            guess.arrivesAt = arrival.tick;
            return guess;
        }
    }
    guess.taskId = added.idOf(name);
    return guess;
}

} // namespace

// Fills in whyNot in a single forward pass, which works because gradeAnswer() leaves wrongTicks in
// tick order: a verdict for an earlier tick than the one reached would be judged at the wrong
// moment. The policy and model must be those of the answer key, or the replay would differ from
// the run that was graded.
void explainWrongTicks(const Exercise& exercise, std::string_view policy, TickModel model,
                       Grade& grade) {
    TaskScheduler scheduler;
    scheduler.setPolicy(makePolicy(policy));
    scheduler.setTickModel(model);
    scheduler.keepNoTable();
    AddedTasks added;
    GuessJudge judge(scheduler, turnRuleOf(policy));
    // Both observers are attached before the exercise is loaded, so that they miss no event from
    // load() onwards.
    scheduler.addObserver(added);
    scheduler.addObserver(judge);
    ExerciseRunner runner(scheduler);
    runner.load(exercise);
    for (TickVerdict& verdict : grade.wrongTicks) {
        // Passes over ticks left out, which have no answer to explain, and answers past the run's
        // end, whose reason gradeAnswer() leaves empty.
        if (!verdict.answered || verdict.reason.empty())
            continue;
        bool stopped = false;
        // Runs up to just before the wrong tick: for a verdict at tick 5 the loop ends with 4
        // ticks run, and the next step is the one to judge.
        while (!stopped && scheduler.tickCount() + 1 < verdict.tick)
            stopped = runner.step() == ExerciseRunner::Step::Stopped;
        // A stop ends the replay for good; the verdicts still to come keep an empty whyNot.
        if (stopped)
            break;
        const TickGuess guess = guessOf(verdict.answer, scheduler, added, exercise);
        // A name no task of the run has had: nothing to explain.
        if (!guess.nobody() && guess.taskId == 0 && guess.arrivesAt == 0)
            continue;
        // The guess has to be placed before the step that runs its tick, and its verdict taken
        // after that step.
        judge.guess(guess);
        if (runner.step() == ExerciseRunner::Step::Stopped)
            break;
        const std::optional<GuessVerdict> judged = judge.takeVerdict();
        if (judged && judged->why)
            verdict.whyNot =
                words::guess::whyNot(words::journal::quotedName(verdict.answer), *judged->why);
    }
    // The observers are declared after the scheduler and so destroyed before it; they are detached
    // while they still exist.
    scheduler.removeObserver(judge);
    scheduler.removeObserver(added);
}

Grade gradeAnswer(const AnswerKey& key, const AnswerSheet& sheet) {
    Grade grade;
    grade.ticks = key.ticks();
    // Tick N has slot N - 1, so the order of the sheet does not matter, and a slot left null is a
    // tick not answered. The pointers refer into sheet.ticks.
    std::vector<const AnsweredTick*> byTick(key.ticks(), nullptr);
    std::vector<TickVerdict> beyond;
    for (const AnsweredTick& answered : sheet.ticks) {
        // Relies on what readAnswerSheet() ensures: no tick is 0, which would wrap the index, and
        // none comes twice, which would overwrite a slot.
        if (answered.tick <= key.ticks()) {
            byTick[answered.tick - 1] = &answered;
        } else if (!answered.task.empty()) {
            // After the run's end no task acts; «—» there is no fault.
            beyond.push_back({answered.tick, answered.tick, true, answered.task, {}, {}, {}});
        }
    }
    for (std::uint64_t tick = 1; tick <= key.ticks(); ++tick) {
        const AnsweredTick* answered = byTick[tick - 1];
        const std::string& acted = key.actedAt(tick);
        if (!answered) {
            // Ticks 3, 4 and 5 left out become one verdict with tick 3 and last 5. The check on
            // last is needed because a right tick in between leaves no verdict. The stretch keeps
            // the task and reason of its first tick only, so gradeText() prints them just for a
            // single tick.
            if (!grade.wrongTicks.empty() && !grade.wrongTicks.back().answered &&
                grade.wrongTicks.back().last + 1 == tick)
                grade.wrongTicks.back().last = tick;
            else
                grade.wrongTicks.push_back({tick, tick, false, {}, acted, key.reasonAt(tick), {}});
        } else if (answered->task == acted) {
            ++grade.rightTicks;
        } else {
            grade.wrongTicks.push_back(
                {tick, tick, true, answered->task, acted, key.reasonAt(tick), {}});
        }
    }
    // The sheet may list its ticks in any order. Once sorted, these can simply be appended, since
    // they all lie after the run's last tick.
    std::sort(beyond.begin(), beyond.end(),
              [](const TickVerdict& a, const TickVerdict& b) { return a.tick < b.tick; });
    grade.wrongTicks.insert(grade.wrongTicks.end(), beyond.begin(), beyond.end());

    for (const AnsweredFigure& answered : sheet.figures) {
        const auto right =
            std::find_if(key.figures().begin(), key.figures().end(),
                         [&](const KeyFigure& f) { return f.name == answered.name; });
        if (right == key.figures().end())
            continue;
        // Counted after the lookup, so a figure the run does not have is left out of the total
        // too. A figure answered twice counts twice.
        ++grade.figuresAnswered;
        if (!sameFigure(answered.value, right->value))
            grade.wrongFigures.push_back({answered.name, answered.value, right->value});
    }
    return grade;
}

std::string gradeText(const Grade& grade, std::uint64_t lastTickOfRun) {
    std::string out;
    // A tick left out is tested first, then an answer past the end, which has no acting task or
    // reason to print and must not reach the last branch.
    for (const TickVerdict& verdict : grade.wrongTicks) {
        if (!verdict.answered) {
            out += verdict.last == verdict.tick ? hw::tick(verdict.tick)
                                                : hw::ticks(verdict.tick, verdict.last);
            out += ": " + std::string(hw::notAnswered());
            if (verdict.last == verdict.tick)
                out += ", " + std::string(hw::rightIs()) + named(verdict.acted) + ": " +
                       reasonAfterTick(verdict.reason, verdict.tick);
        } else if (verdict.tick > lastTickOfRun) {
            out += hw::tick(verdict.tick) + ": " + std::string(hw::answerIs()) +
                   named(verdict.answer) + ", " + std::string(hw::pastTheEnd()) +
                   std::to_string(lastTickOfRun);
        } else {
            out += hw::tick(verdict.tick) + ": " + std::string(hw::answerIs()) +
                   named(verdict.answer) + ", " + std::string(hw::rightIs()) +
                   named(verdict.acted) + ": " + reasonAfterTick(verdict.reason, verdict.tick);
        }
        out += '\n';
        if (!verdict.whyNot.empty()) {
            // Under the verdict, indented, so that it reads as its part.
            out += "    ";
            out += verdict.whyNot;
            out += '\n';
        }
    }
    for (const FigureVerdict& verdict : grade.wrongFigures)
        out += verdict.name + ": " + std::string(hw::answerIs()) + verdict.answer + ", " +
               std::string(hw::rightIs()) + verdict.right + "\n";
    // The total is the run's length, so ticks left out lower the score. Answers past the end do
    // not, but they still make allRight() false.
    out += std::string(hw::rightTicks()) + std::to_string(grade.rightTicks) +
           std::string(hw::outOf()) + std::to_string(grade.ticks) + "\n";
    // Each answered figure adds at most one entry to wrongFigures, so the subtraction cannot wrap:
    // 5 answered with 2 wrong gives 3.
    if (grade.figuresAnswered > 0)
        out += std::string(hw::rightFigures()) +
               std::to_string(grade.figuresAnswered - grade.wrongFigures.size()) +
               std::string(hw::outOf()) + std::to_string(grade.figuresAnswered) + "\n";
    out += std::string(grade.allRight() ? hw::allRight() : hw::someWrong()) + "\n";
    return out;
}
