// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/run_states.h"

#include <type_traits>

// Turns the stream of scheduler events into calls on a sink: from which tick a task is in which
// state, and which marks it gets. The follower holds only the current task's id and two flags, so
// events must come in the order they happened. Several events of one tick may set a task's state
// more than once, and the rules rely on the sink letting the later call win. The predicate at the
// top picks out the marks that stem from user actions.
bool isUserActionMark(TaskMarkKind kind) noexcept {
    return kind == TaskMarkKind::Interrupted || kind == TaskMarkKind::Edited ||
           kind == TaskMarkKind::RemovedByUser || kind == TaskMarkKind::Released;
}

// Id 0 stands for no current task, as ids count from 1. States already told to a sink are not
// taken back.
void RunStateFollower::clear() noexcept {
    currentId_ = 0;
    currentRunning_ = false;
    currentListed_ = false;
}

void RunStateFollower::follow(const SchedulerEvent& event, RunStateSink& sink) {
    const std::uint64_t tick = event.tick;
    std::visit(
        [&](const auto& detail) {
            using Detail = std::decay_t<decltype(detail)>;
            if constexpr (std::is_same_v<Detail, event::TaskAdded>) {
                const TTask& task = *detail.task;
                // I/O is asked about first because a task away on I/O can have its blocked flag
                // set as well, and would otherwise start as Blocked.
                sink.stateFrom(task.id, tick,
                               task.inIo()    ? TaskState::InIo
                               : task.blocked ? TaskState::Blocked
                                              : TaskState::Ready);
            } else if constexpr (std::is_same_v<Detail, event::TaskSelected>) {
                const std::uint64_t id = detail.task->id;
                // A task that ran and is not chosen again waits from now on, whether it was
                // preempted, its quantum ran out or a start of the timer asked for a fresh
                // choice; only a preemption marks it.
                if (currentRunning_ && currentId_ != id) {
                    // With task 1 running and task 2 chosen at tick 5, task 1 is Ready from 5 and
                    // task 2 Running from 5. A current task that has stopped is skipped, since
                    // Ready would overwrite its Blocked or InIo.
                    sink.stateFrom(currentId_, tick, TaskState::Ready);
                    if (detail.kind == SelectionKind::Preemption)
                        sink.marked(currentId_, tick, TaskMarkKind::Preempted);
                }
                if (detail.kind == SelectionKind::Fallback)
                    sink.marked(id, tick, TaskMarkKind::Unblocked);
                // Stated before an action is done. If this tick removes the task instead, the
                // removal's Ending starts at the same tick and replaces Running.
                sink.stateFrom(id, tick, TaskState::Running);
                currentId_ = id;
                currentRunning_ = true;
                currentListed_ = true;
            } else if constexpr (std::is_same_v<Detail, event::ActionDone>) {
                // A task already running needs no new state. This catches one that goes on without
                // a fresh selection, such as an interrupted task unblocked before its turn ended:
                // its Ready at this tick is replaced by Running.
                if (!currentRunning_ || currentId_ != detail.task->id)
                    sink.stateFrom(detail.task->id, tick, TaskState::Running);
                currentId_ = detail.task->id;
                currentRunning_ = true;
                if (detail.startedIo) {
                    sink.marked(detail.task->id, tick, TaskMarkKind::IoStarted);
                    // The action still fills this tick: an I/O started at tick 7 leaves the task
                    // Running at 7 and InIo from 8. Clearing the running flag keeps a selection at
                    // 8 from turning that InIo into Ready.
                    sink.stateFrom(detail.task->id, tick + 1, TaskState::InIo);
                    currentRunning_ = false;
                }
            } else if constexpr (std::is_same_v<Detail, event::TaskUnblocked>) {
                const std::uint64_t id = detail.task->id;
                if (detail.early)
                    sink.marked(id, tick, TaskMarkKind::Released);
                // An interrupted task whose turn has not ended yet goes on at this tick.
                sink.stateFrom(id, tick, TaskState::Ready);
            } else if constexpr (std::is_same_v<Detail, event::TaskBlocked>) {
                // A task removed while current is blocked too, but it is gone.
                if (detail.task->id == currentId_ && !currentListed_)
                    return;
                sink.marked(detail.task->id, tick, TaskMarkKind::Interrupted);
                // The running flag is dropped along with this for the current task, or the next
                // choice of another task would put it back to Ready.
                sink.stateFrom(detail.task->id, tick, TaskState::Blocked);
                if (detail.task->id == currentId_)
                    currentRunning_ = false;
            } else if constexpr (std::is_same_v<Detail, event::TaskEdited>) {
                const std::uint64_t id = detail.task->id;
                sink.marked(id, tick, TaskMarkKind::Edited);
                // Read before the branches, since blocking the task clears the flag it is taken
                // from.
                const bool running = currentRunning_ && id == currentId_;
                if (detail.after.blocked) {
                    // Whether it is I/O is read from the task itself, the blocked flag from the
                    // edited values.
                    sink.stateFrom(id, tick,
                                   detail.task->inIo() ? TaskState::InIo : TaskState::Blocked);
                    if (running)
                        currentRunning_ = false;
                } else if (!running) {
                    // A running task left unblocked gets no state here, so its Running stretch
                    // goes on unbroken.
                    sink.stateFrom(id, tick, TaskState::Ready);
                }
            } else if constexpr (std::is_same_v<Detail, event::TaskRemoved>) {
                const std::uint64_t id = detail.task->id;
                TaskMarkKind kind = TaskMarkKind::RemovedByUser;
                switch (detail.reason) {
                case RemovalReason::Finished:
                    kind = TaskMarkKind::Finished;
                    break;
                case RemovalReason::NoActions:
                    kind = TaskMarkKind::NoActions;
                    break;
                case RemovalReason::ZeroPriority:
                    kind = TaskMarkKind::ZeroPriority;
                    break;
                case RemovalReason::ByUser:
                    break;
                }
                sink.marked(id, tick, kind);
                if (detail.reason == RemovalReason::ByUser) {
                    // Removed by the user at tick 9, a task is Gone from 9. For the other reasons
                    // it is Ending at 9 and Gone from 10.
                    sink.stateFrom(id, tick, TaskState::Gone);
                } else {
                    sink.stateFrom(id, tick, TaskState::Ending);
                    sink.stateFrom(id, tick + 1, TaskState::Gone);
                }
                // The id stays while both flags fall, which is how a later TaskBlocked for this
                // task is recognised and ignored.
                if (id == currentId_)
                    currentRunning_ = currentListed_ = false;
            } else if constexpr (std::is_same_v<Detail, event::IdleTick>) {
                // An interrupted task is Blocked already; nothing else changes state here.
            }
        },
        event.detail);
}
