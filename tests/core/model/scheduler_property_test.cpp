// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of what the user can do between ticks, and ticks, with tasks that do I/O
// and tasks that do none. The scheduler must produce exactly what the reference model of the
// rules produces: the list, the tasks, the shown values, the table and the events, with a
// view that follows only the observers' calls up to date after every step.

#include "checked_run.h"
#include "core/model/task_scheduler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <rapidcheck.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Action { Add, Remove, Block, Edit, Tick, Start, Unblock };

struct Step {
    Action action = Action::Tick;
    int name = 0;     // index into the name pool
    int form = 0;     // which letter-case form of that name
    int position = 0; // taken modulo the list's count
    std::int32_t opCount = 0;
    std::int64_t priority = 0;
    bool blocked = false;
    bool rename = false;
    // Add: I/O after every `ioEvery` actions, none for 0.
    std::int32_t ioEvery = 0;
    std::int32_t ioTicks = 0;
};

void showValue(const Step& step, std::ostream& out) {
    static const char* const names[] = {"Add",  "Remove", "Block",  "Edit",
                                        "Tick", "Start",  "Unblock"};
    out << names[static_cast<int>(step.action)];
    switch (step.action) {
    case Action::Add:
        out << "(name " << step.name << "/" << step.form << ", ops " << step.opCount << ", prio "
            << step.priority << ", I/O " << step.ioTicks << " every " << step.ioEvery << ")";
        break;
    case Action::Remove:
    case Action::Unblock:
        out << "(" << step.position << ")";
        break;
    case Action::Edit:
        out << "(" << step.position << ", rename " << step.rename << " " << step.name << "/"
            << step.form << ", ops " << step.opCount << ", prio " << step.priority << ", blocked "
            << step.blocked << ")";
        break;
    default:
        break;
    }
}

rc::Gen<Step> steps(int namePoolSize) {
    using rc::gen::set;
    return rc::gen::build<Step>(
        set(&Step::action, rc::gen::weightedElement<Action>({{3, Action::Add},
                                                             {1, Action::Remove},
                                                             {1, Action::Block},
                                                             {2, Action::Edit},
                                                             {7, Action::Tick},
                                                             {1, Action::Start},
                                                             {1, Action::Unblock}})),
        set(&Step::name, rc::gen::inRange(0, namePoolSize)),
        set(&Step::form, rc::gen::inRange(0, 3)), set(&Step::position, rc::gen::inRange(0, 16)),
        set(&Step::opCount, rc::gen::weightedElement<std::int32_t>(
                                {{2, 0}, {4, 1}, {4, 2}, {3, 3}, {2, 6}, {1, -1}, {1, 2000000}})),
        set(&Step::priority,
            rc::gen::weightedElement<std::int64_t>(
                {{2, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 7}, {1, 1000}, {1, -1}, {1, 40000}})),
        set(&Step::blocked, rc::gen::weightedElement<bool>({{3, false}, {1, true}})),
        set(&Step::rename, rc::gen::arbitrary<bool>()),
        set(&Step::ioEvery, rc::gen::weightedElement<std::int32_t>({{3, 0}, {2, 1}, {1, 2}})),
        set(&Step::ioTicks, rc::gen::weightedElement<std::int32_t>({{3, 1}, {2, 2}, {1, 5}})));
}

// Up to 60 steps; a failing sequence shrinks to fewer.
rc::Gen<std::vector<Step>> sequences(int namePoolSize) {
    return rc::gen::resize(60, rc::gen::container<std::vector<Step>>(steps(namePoolSize)));
}

// Names in three letter-case forms each; forms of one name are equal ignoring case, forms of
// different names are not (е and ё, a name and its prefix, Latin and Cyrillic look-alikes).
const std::vector<std::array<std::string, 3>> caseForms = {
    {"alpha", "Alpha", "ALPHA"},    {"alp", "Alp", "ALP"},
    {"задача", "Задача", "ЗАДАЧА"}, {"ёжик", "Ёжик", "ЁЖИК"},
    {"ежик", "Ежик", "ЕЖИК"},       {"λόγος", "Λόγος", "ΛΌΓΟΣ"},
    {"ærø", "Ærø", "ÆRØ"},          {"cat", "Cat", "CAT"},
    {"сат", "Сат", "САТ"},          {"отчёт 2", "Отчёт 2", "ОТЧЁТ 2"},
};

// Which name of caseForms a text is a form of.
int nameOf(const std::string& text) {
    for (std::size_t i = 0; i < caseForms.size(); ++i) {
        if (std::find(caseForms[i].begin(), caseForms[i].end(), text) != caseForms[i].end())
            return static_cast<int>(i);
    }
    return -1;
}

// Names for the run with duplicates and free renames.
const std::vector<std::string> loosePool = {"a", "A", "b", "задача", "ЗАДАЧА", "ёж", "Ёж", "ЕЖ"};

// The step as a user action; `name` is the name it adds or renames to.
UserAction actionOf(const Step& step, int count, const std::string& name) {
    UserAction action;
    action.position = count > 0 ? step.position % count : 0;
    action.opCount = step.opCount;
    action.priority = step.priority;
    action.blocked = step.blocked;
    action.name = name;
    action.ioEvery = step.ioEvery;
    action.ioTicks = step.ioTicks;
    switch (step.action) {
    case Action::Add:
        action.kind = UserAction::Kind::Add;
        break;
    case Action::Remove:
        action.kind = UserAction::Kind::Remove;
        break;
    case Action::Block:
        action.kind = UserAction::Kind::Block;
        break;
    case Action::Edit:
        action.kind = UserAction::Kind::Edit;
        if (!step.rename)
            action.name.clear();
        break;
    case Action::Tick:
        action.kind = UserAction::Kind::Tick;
        break;
    case Action::Start:
        action.kind = UserAction::Kind::Start;
        break;
    case Action::Unblock:
        action.kind = UserAction::Kind::Unblock;
        break;
    }
    return action;
}

// Removing, editing or unblocking needs an entry.
bool applies(const UserAction& action, int count) {
    return count > 0 ||
           (action.kind != UserAction::Kind::Remove && action.kind != UserAction::Kind::Edit &&
            action.kind != UserAction::Kind::Unblock);
}

// What holds after every step whatever the names.
void checkPlaceholder(const TaskScheduler& scheduler) {
    const TTask& placeholder = scheduler.placeholder();
    RC_ASSERT(scheduler.taskList().positionOfTask(&placeholder) == -1);
    RC_ASSERT((*placeholder.name).empty());
    RC_ASSERT(placeholder.priority == -1);
    RC_ASSERT(placeholder.opCount == 0);
    RC_ASSERT(!placeholder.blocked);
}

void checkStep(CheckedRun& run, const UserAction& action) {
    const std::string differences = run.differences();
    if (!differences.empty())
        RC_FAIL("after " + describe(action) + ": " + differences);
    checkPlaceholder(run.scheduler());
}

// Runs a property for a few hundred sequences, with a fixed seed unless RC_PARAMS asks for
// other settings.
template <typename Property> void checkSequences(Property property) {
    rc::detail::TestParams params;
    if (std::getenv("RC_PARAMS") != nullptr) {
        params = rc::detail::configuration().testParams;
    } else {
        params.seed = 20240611;
        params.maxSuccess = 400;
    }
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    rc::detail::TestMetadata metadata;
    metadata.id = std::string(info->test_suite_name()) + "/" + info->name();
    metadata.description = info->name();
    const rc::detail::TestResult result = rc::detail::checkTestable(property, metadata, params);
    if (!result.is<rc::detail::SuccessResult>()) {
        std::ostringstream message;
        rc::detail::printResultMessage(result, message);
        ADD_FAILURE() << message.str();
    }
}

} // namespace

TEST(SchedulerProperty, UniqueNamesFollowTheRulesAsWritten) {
    checkSequences([] {
        const std::vector<Step> sequence = *sequences(static_cast<int>(caseForms.size()));
        CheckedRun run;
        for (const Step& step : sequence) {
            const ReferenceModel& model = run.model();
            const int count = model.count();
            std::string name;
            if (step.action == Action::Add) {
                // The first name from the chosen one on that no entry has.
                for (std::size_t k = 0; k < caseForms.size() && name.empty(); ++k) {
                    const std::string& candidate =
                        caseForms[(static_cast<std::size_t>(step.name) + k) % caseForms.size()]
                                 [static_cast<std::size_t>(step.form)];
                    const bool taken =
                        std::any_of(model.list.begin(), model.list.end(), [&](const auto& entry) {
                            return nameOf(entry.text) == nameOf(candidate);
                        });
                    if (!taken)
                        name = candidate;
                }
                if (name.empty())
                    continue;
            } else if (step.action == Action::Edit && count > 0) {
                // A new name may differ from the entry's in letter case only.
                const std::string& text =
                    model.list[static_cast<std::size_t>(step.position % count)].text;
                name = caseForms[static_cast<std::size_t>(nameOf(text))]
                                [static_cast<std::size_t>(step.form)];
            }
            const UserAction action = actionOf(step, count, name);
            if (!applies(action, count))
                continue;
            run.apply(action);
            checkStep(run, action);

            // Every name singles out its own entry, so the row that the rules find by name
            // is the task's own, which the model writes.
            const TaskList& list = run.scheduler().taskList();
            for (int i = 0; i < list.count(); ++i)
                RC_ASSERT(list.positionOfText(*list.taskAt(i).name) == i);
        }
    });
}

TEST(SchedulerProperty, EqualNamesAndRenamesWriteEachTasksOwnRow) {
    checkSequences([] {
        const std::vector<Step> sequence = *sequences(static_cast<int>(loosePool.size()));
        CheckedRun run;
        for (const Step& step : sequence) {
            const int count = run.model().count();
            const UserAction action =
                actionOf(step, count, loosePool[static_cast<std::size_t>(step.name)]);
            if (!applies(action, count))
                continue;
            run.apply(action);
            checkStep(run, action);
        }
    });
}
