// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_writer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

// A TOML basic string: every character as it is, but for the quote, the backslash and the
// control characters other than the tab, which TOML does not allow unescaped.
void appendString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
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
        case '\t':
            // TOML takes a tab as it is; written as an escape, a name of tabs would double.
            out.push_back(c);
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out.push_back(c);
            }
        }
    }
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

    for (const ExerciseTask& task : exercise.tasks) {
        out += "\n[[task]]\n";
        appendTaskValues(out, task);
        if (task.arrival > 0)
            appendNumber(out, "arrival", static_cast<long long>(task.arrival));
        appendIoProgress(out, task);
    }
    for (const ExerciseEvent& event : exercise.events) {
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
    return out;
}
