// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorded_event.h"

#include <sstream>

namespace {

// Turns scheduler events into plain values, and those values into text. recordEvent visits the
// event with Record, which puts ids in place of task pointers (0 for null), so the result does not
// depend on the tasks staying alive. describe visits the recorded form with Describe, which writes
// one phrase for the alternative held, using the nameOf words. std::visit needs a matching
// overload for every alternative, so a kind added to a variant also needs one in its visitor.
std::uint64_t idOf(const TTask* task) {
    return task ? task->id : 0;
}

// The switch has no default, so a compiler that checks enum switches can report an enumerator left
// out. The final return covers values outside the enumerators.
const char* nameOf(SelectionKind kind) {
    switch (kind) {
    case SelectionKind::Chosen:
        return "choice";
    case SelectionKind::Preemption:
        return "preemption";
    case SelectionKind::TurnOver:
        return "turn over";
    case SelectionKind::Fallback:
        return "fallback";
    }
    return "?";
}

const char* nameOf(RemovalReason reason) {
    switch (reason) {
    case RemovalReason::Finished:
        return "finished";
    case RemovalReason::NoActions:
        return "no actions";
    case RemovalReason::ZeroPriority:
        return "zero priority";
    case RemovalReason::ByUser:
        return "by the user";
    }
    return "?";
}

const char* nameOf(IdleReason reason) {
    switch (reason) {
    case IdleReason::EmptyList:
        return "empty list";
    case IdleReason::NegativePriorities:
        return "negative priorities";
    case IdleReason::RemovalTick:
        return "removal tick";
    case IdleReason::CurrentRemoved:
        return "current removed";
    case IdleReason::CurrentBlocked:
        return "current blocked";
    case IdleReason::CurrentInIo:
        return "current went to I/O";
    case IdleReason::AwaitingIo:
        return "awaiting I/O";
    }
    return "?";
}

// Argument-dependent lookup would search namespace recorded, not this one, so the operator has to
// be declared before Describe uses it. A blocked task A prints as {"A", 3 actions, priority 5,
// blocked}.
std::ostream& operator<<(std::ostream& out, const recorded::Values& values) {
    return out << "{\"" << values.name << "\", " << values.opCount << " actions, priority "
               << values.priority << (values.blocked ? ", blocked}" : "}");
}

// Holding the stream by reference lets the const call operators write to it. The stream must
// outlive the visitor.
struct Describe {
    std::ostream& out;

    void operator()(const recorded::TaskAdded& e) const {
        out << "task " << e.task << " added at " << e.position;
    }
    void operator()(const recorded::TaskSelected& e) const {
        out << "task " << e.task << " selected at " << e.position << " by " << nameOf(e.kind);
        // Ids start at 1, so 0 means that no task was displaced and the phrase ends after the
        // kind.
        if (e.preempted != 0)
            out << " of task " << e.preempted;
    }
    void operator()(const recorded::ActionDone& e) const {
        // Gives, for instance, "task 1 did an action, 2 left, starting an I/O".
        out << "task " << e.task << " did an action, " << e.remaining << " left"
            << (e.startedIo ? ", starting an I/O" : "");
    }
    void operator()(const recorded::TaskUnblocked& e) const {
        out << "task " << e.task << " at " << e.position << " unblocked"
            << (e.wasIo ? " from I/O" : " from an interrupt") << (e.early ? ", early" : "");
    }
    void operator()(const recorded::TaskBlocked& e) const {
        out << "task " << e.task << " blocked";
    }
    void operator()(const recorded::TaskEdited& e) const {
        out << "task " << e.task << " at " << e.position << " edited from " << e.before << " to "
            << e.after;
    }
    void operator()(const recorded::TaskRemoved& e) const {
        // A task found without actions when selected reads "task 3 removed from 1, no actions, at
        // selection".
        out << "task " << e.task << " removed from " << e.position << ", " << nameOf(e.reason)
            << (e.atSelection ? ", at selection" : "");
    }
    void operator()(const recorded::IdleTick& e) const {
        out << "idle: " << nameOf(e.reason);
        if (e.task != 0)
            out << ", task " << e.task;
    }
};

// Every overload returns the variant rather than its own struct, because std::visit requires one
// common return type.
struct Record {
    RecordedEvent::Detail operator()(const event::TaskAdded& e) const {
        return recorded::TaskAdded{idOf(e.task), e.position};
    }
    RecordedEvent::Detail operator()(const event::TaskSelected& e) const {
        return recorded::TaskSelected{idOf(e.task), e.position, e.kind, idOf(e.tookOverFrom)};
    }
    RecordedEvent::Detail operator()(const event::ActionDone& e) const {
        return recorded::ActionDone{idOf(e.task), e.remaining, e.startedIo};
    }
    RecordedEvent::Detail operator()(const event::TaskUnblocked& e) const {
        // The values are matched to the fields by order alone. Swapping the two flags would still
        // compile and give wrong records.
        return recorded::TaskUnblocked{idOf(e.task), e.position, e.wasIo, e.early};
    }
    RecordedEvent::Detail operator()(const event::TaskBlocked& e) const {
        return recorded::TaskBlocked{idOf(e.task)};
    }
    RecordedEvent::Detail operator()(const event::TaskEdited& e) const {
        return recorded::TaskEdited{idOf(e.task), e.position, recordValues(e.before),
                                    recordValues(e.after)};
    }
    RecordedEvent::Detail operator()(const event::TaskRemoved& e) const {
        return recorded::TaskRemoved{idOf(e.task), e.position, e.reason, e.atSelection};
    }
    RecordedEvent::Detail operator()(const event::IdleTick& e) const {
        return recorded::IdleTick{e.reason, idOf(e.task)};
    }
};

} // namespace

// The name is reached through a dereference, so it must be set; its characters are copied into a
// string of the record's own.
recorded::Values recordValues(const TaskValues& values) {
    return {std::string(*values.name), values.opCount, values.priority, values.blocked};
}

RecordedEvent recordEvent(const SchedulerEvent& event) {
    return {event.tick, std::visit(Record{}, event.detail)};
}

// A TaskBlocked for task 2 in tick 5 becomes "tick 5: task 2 blocked".
std::string describe(const RecordedEvent& event) {
    std::ostringstream out;
    out << "tick " << event.tick << ": ";
    std::visit(Describe{out}, event.detail);
    return out.str();
}

std::string describe(const std::vector<RecordedEvent>& events) {
    std::string text;
    for (const RecordedEvent& event : events)
        text += describe(event) + "\n";
    // An empty list gets a visible word, so that a failure message does not just show a blank.
    return text.empty() ? "(none)\n" : text;
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of RecordedEvent.
void PrintTo(const RecordedEvent& event, std::ostream* out) {
    *out << describe(event);
}

// Only the alternative held matters, not its values. A TaskRemoved does not count: in the
// reference model's tick an IdleTick follows it.
bool endsTick(const RecordedEvent& event) {
    return std::holds_alternative<recorded::ActionDone>(event.detail) ||
           std::holds_alternative<recorded::IdleTick>(event.detail);
}
