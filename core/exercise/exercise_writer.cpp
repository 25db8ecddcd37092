// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_writer.h"

#include "core/exercise/exercise_reader.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

// A TOML basic string: every character as it is, but for the quote, the backslash and the
// control characters other than the tab, which TOML does not allow unescaped. Runs of plain
// characters go in whole: a name may be megabytes long.
void appendString(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        // TOML takes a tab as it is; written as an escape, a name of tabs would double.
        if (c != '"' && c != '\\' && (byte >= 0x20 || c == '\t') && c != 0x7F)
            continue;
        out.append(text.substr(plainFrom, at - plainFrom));
        plainFrom = at + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
            out += escaped;
        }
        }
    }
    out.append(text.substr(plainFrom));
    out.push_back('"');
}

void appendText(std::string& out, std::string_view key, std::string_view text) {
    out.append(key).append(" = ");
    appendString(out, text);
    out.push_back('\n');
}

void appendNumber(std::string& out, std::string_view key, long long value) {
    out.append(key).append(" = ").append(std::to_string(value)).push_back('\n');
}

void appendFlag(std::string& out, std::string_view key, bool value) {
    out.append(key).append(value ? " = true\n" : " = false\n");
}

void appendTaskValues(std::string& out, const ExerciseTask& task) {
    appendText(out, "name", task.name);
    appendNumber(out, "actions", task.actions);
    appendNumber(out, "priority", task.priority);
    appendFlag(out, "blocked", task.blocked);
    if (task.io.every > 0) {
        appendNumber(out, "io_every", task.io.every);
        appendNumber(out, "io_ticks", task.io.ticks);
    }
}

// Where a saved run left a task's I/O.
void appendIoProgress(std::string& out, const ExerciseTask& task) {
    if (task.actionsSinceIo > 0)
        appendNumber(out, "actions_since_io", task.actionsSinceIo);
    if (task.ioLeft > 0)
        appendNumber(out, "io_left", task.ioLeft);
}

// A task as an inline table, its keys of default value left out.
void appendInlineTask(std::string& out, const ExerciseTask& task) {
    out += "{name = ";
    appendString(out, task.name);
    const auto number = [&out](std::string_view key, long long value) {
        out.append(", ").append(key).append(" = ").append(std::to_string(value));
    };
    if (task.actions != defaultActions)
        number("actions", task.actions);
    if (task.priority != defaultPriority)
        number("priority", task.priority);
    if (task.blocked)
        out += ", blocked = true";
    if (task.io.every > 0) {
        number("io_every", task.io.every);
        number("io_ticks", task.io.ticks);
    }
    if (task.arrival > 0)
        number("arrival", static_cast<long long>(task.arrival));
    if (task.actionsSinceIo > 0)
        number("actions_since_io", task.actionsSinceIo);
    if (task.ioLeft > 0)
        number("io_left", task.ioLeft);
    out += "},\n";
}

void appendTaskTables(std::string& out, const std::vector<ExerciseTask>& tasks) {
    for (const ExerciseTask& task : tasks) {
        out += "\n[[task]]\n";
        appendTaskValues(out, task);
        if (task.arrival > 0)
            appendNumber(out, "arrival", static_cast<long long>(task.arrival));
        appendIoProgress(out, task);
    }
}

// The tasks as one list of inline tables, a line each: a large exercise takes a fraction of
// the room that tables of their own take.
void appendTaskList(std::string& out, const std::vector<ExerciseTask>& tasks) {
    if (tasks.empty())
        return;
    out += "\ntask = [\n";
    for (const ExerciseTask& task : tasks)
        appendInlineTask(out, task);
    out += "]\n";
}

void appendEvents(std::string& out, const std::vector<ExerciseEvent>& events) {
    for (const ExerciseEvent& event : events) {
        out += "\n[[event]]\n";
        appendNumber(out, "tick", static_cast<long long>(event.tick));
        appendText(out, "action", actionKey(event.action));
        switch (event.action) {
        case EventAction::Add:
            appendTaskValues(out, event.task);
            break;
        case EventAction::Remove:
        case EventAction::Unblock:
            appendText(out, "name", event.task.name);
            break;
        case EventAction::Edit: {
            appendText(out, "name", event.task.name);
            const TaskChange& change = event.change;
            if (change.name)
                appendText(out, "new_name", *change.name);
            if (change.actions)
                appendNumber(out, "actions", *change.actions);
            if (change.priority)
                appendNumber(out, "priority", *change.priority);
            if (change.blocked)
                appendFlag(out, "blocked", *change.blocked);
            break;
        }
        case EventAction::Interrupt:
        case EventAction::Stop:
            break;
        }
    }
}

} // namespace

std::string writeExercise(const Exercise& exercise, std::string_view comment,
                          std::string_view heading) {
    std::string out;
    // Names are most of a large file; a task's keys add about 60 bytes.
    out.reserve(256 + exercise.tasks.size() * 72);
    out.append("# ").append(heading).push_back('\n');
    if (!comment.empty()) {
        out += "#\n";
        while (!comment.empty()) {
            const std::size_t end = std::min(comment.find('\n'), comment.size());
            out.append("# ").append(comment.substr(0, end)).push_back('\n');
            comment.remove_prefix(std::min(end + 1, comment.size()));
        }
        out += "\n";
    }
    if (!exercise.title.empty())
        appendText(out, "title", exercise.title);
    if (!exercise.description.empty())
        appendText(out, "description", exercise.description);
    appendNumber(out, "duration_ms", exercise.durationMs);
    if (exercise.prediction != Prediction::Off)
        appendText(out, "predict", predictionKey(exercise.prediction));

    const std::size_t head = out.size();
    appendTaskTables(out, exercise.tasks);
    appendEvents(out, exercise.events);
    // What the program saves, it opens again: when tables of their own would take the file
    // past what the reader takes, the tasks are written as a list if that is shorter, as it
    // is for all but a few tasks.
    if (out.size() > maxExerciseBytes) {
        std::string listed = out.substr(0, head);
        appendTaskList(listed, exercise.tasks);
        appendEvents(listed, exercise.events);
        if (listed.size() < out.size())
            out = std::move(listed);
    }
    return out;
}
