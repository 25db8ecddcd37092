// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/homework/problem_text.h"

#include "core/homework/homework_words.h"
#include "core/policies/policy_names.h"
#include "core/report/report_text.h"
#include "core/text/journal_words.h"

#include <algorithm>
#include <vector>

namespace hw = homework_words;

namespace {

using Row = std::vector<std::string>;

// The width of a text as it shows: one column for each character, not each byte.
std::size_t shownWidth(const std::string& text) {
    // Counts the bytes not of the form 10xxxxxx, which in UTF-8 continue a character begun
    // earlier: «Имя» is 6 bytes but counts as 3.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A line break or tab in a name would break the table's lines.
std::string oneLine(std::string text) {
    // Swaps one byte for one byte in its own copy, so the length stays the same and "\r\n" becomes
    // two spaces.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return text;
}

// A cell wider than this does not widen its column: one long name would otherwise pad every
// line of the table to its width, and a file of many tasks would print gigabytes.
constexpr std::size_t widestAligned = 40;

// Goes over the rows twice, first for the column widths, then to write the cells: no line can be
// padded before the widest cell below it is known.
std::string textTable(const std::vector<Row>& rows) {
    std::vector<std::size_t> widths;
    for (const Row& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], std::min(shownWidth(row[i]), widestAligned));
    }
    std::string out;
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            const std::size_t shown = shownWidth(row[i]);
            // The last cell of a row gets no padding, so it adds no spaces at the line's end. The
            // others are filled up to the column plus a gap of two: 3 characters in a column of 8
            // are followed by 7 spaces. A cell of 50 in a column held at 40 gets just the gap;
            // without the comparison the unsigned difference would wrap to a huge count.
            if (i + 1 < row.size())
                line.append((widths[i] > shown ? widths[i] - shown : 0) + 2, ' ');
        }
        out += line + "\n";
    }
    return out;
}

std::string yesNo(bool value) {
    return std::string(value ? hw::yes() : hw::no());
}

// What an event does, in words; the task it names, if any.
std::string eventWords(const ExerciseEvent& event) {
    const std::string name = words::journal::quotedName(oneLine(event.task.name));
    switch (event.action) {
    case EventAction::Add:
        return std::string(hw::eventAdd()) + name + " (" + std::string(hw::actionsWord()) +
               std::to_string(event.task.actions) + ", " + std::string(hw::priorityWord()) +
               std::to_string(event.task.priority) +
               (event.task.blocked ? ", " + std::string(hw::blockedWord()) : std::string()) + ")";
    case EventAction::Interrupt:
        return std::string(hw::eventInterrupt());
    case EventAction::Remove:
        return std::string(hw::eventRemove()) + name;
    case EventAction::Unblock:
        return std::string(hw::eventUnblock()) + name;
    case EventAction::Edit: {
        // Only the values the edit sets are written. The tests ask whether a value is present, not
        // what it is, so an edit that sets blocked to false still shows, as a "no", and so does a
        // priority of 0.
        std::string text = std::string(hw::eventEdit()) + name + ":";
        const TaskChange& change = event.change;
        if (change.name)
            text.append(" ")
                .append(hw::nameWord())
                .append(words::journal::quotedName(oneLine(*change.name)));
        if (change.actions)
            text.append(" ").append(hw::actionsWord()).append(std::to_string(*change.actions));
        if (change.priority)
            text.append(" ").append(hw::priorityWord()).append(std::to_string(*change.priority));
        if (change.blocked)
            text.append(" ").append(hw::blockedWord()).append(": ").append(yesNo(*change.blocked));
        return text;
    }
    case EventAction::Stop:
        break;
    }
    return std::string(hw::eventStop());
}

} // namespace

// Both formats are written from the same two row lists, tasks and events, each with its headers in
// row 0. Names in them have already gone through oneLine, so they stay on one line in CSV as well.
std::string problemText(const Exercise& exercise, std::string_view policy, TickModel model,
                        ReportFormat format) {
    const std::string policyLine = std::string(policy) + " (" + policyTitle(policy) + ")";
    const std::string modelLine =
        std::string(tickModelName(model)) + " (" +
        std::string(model == TickModel::Program ? hw::programTicks() : hw::textbookTicks()) + ")";

    std::vector<Row> tasks{{std::string(hw::taskColumn()), std::string(hw::arrivalColumn()),
                            std::string(hw::actionsColumn()), std::string(hw::priorityColumn()),
                            std::string(hw::blockedColumn())}};
    for (const ExerciseTask& task : exercise.tasks)
        tasks.push_back({oneLine(task.name), std::to_string(task.arrival),
                         std::to_string(task.actions), std::to_string(task.priority),
                         yesNo(task.blocked)});
    std::vector<Row> events{{std::string(hw::tickColumn()), std::string(hw::eventColumn())}};
    for (const ExerciseEvent& event : exercise.events) {
        // A task added before tick t is there from time t − 1, as the textbook counts.
        const std::uint64_t tick = std::max<std::uint64_t>(event.tick, 1);
        // An added task is listed twice: among the tasks, after the exercise's own, and as an
        // event. The tick was raised to at least 1 just above, so the unsigned subtraction cannot
        // wrap: ticks 0 and 1 both give arrival 0, tick 5 gives 4.
        if (event.action == EventAction::Add)
            tasks.push_back({oneLine(event.task.name), std::to_string(tick - 1),
                             std::to_string(event.task.actions),
                             std::to_string(event.task.priority), yesNo(event.task.blocked)});
        events.push_back({std::to_string(tick), eventWords(event)});
    }

    if (format == ReportFormat::Csv) {
        std::string out = std::string(hw::csvProblemHeader()) + "\r\n";
        // A record is the section and five fields, five being the length of a task row. Shorter
        // rows are filled up with empty fields, so that every record written here has six columns;
        // cells past the fifth would be dropped.
        auto line = [&out](const std::string& section, const Row& row) {
            out += csvField(section);
            for (std::size_t i = 0; i < 5; ++i)
                out.append(",").append(csvField(i < row.size() ? row[i] : std::string()));
            out += "\r\n";
        };
        line(std::string(hw::csvExercise()), {exercise.title, exercise.description});
        line(std::string(hw::csvPolicy()), {std::string(policy), policyTitle(policy)});
        line(std::string(hw::csvTickModel()), {tickModelName(model)});
        // Starts at 1 to skip the header row, which only the text form prints.
        for (std::size_t i = 1; i < tasks.size(); ++i)
            line(std::string(hw::csvTask()), tasks[i]);
        for (std::size_t i = 1; i < events.size(); ++i)
            line(std::string(hw::csvEvent()), events[i]);
        line(std::string(hw::csvToFind()), {std::string(hw::toFind())});
        return out;
    }

    std::string out;
    if (!exercise.title.empty())
        out += std::string(hw::problemTitle()) + oneLine(exercise.title) + "\n";
    // Unlike the title, the description keeps its own line breaks: it stands outside the tables.
    if (!exercise.description.empty())
        out += exercise.description + "\n";
    out += std::string(hw::policyLine()) + policyLine + "\n";
    out += std::string(hw::tickModelLine()) + modelLine + "\n";
    out += std::string(hw::durationLine()) + std::to_string(exercise.durationMs) + "\n\n";
    out += std::string(hw::tasksHeading()) + "\n" + textTable(tasks);
    // Row 0 is the headers, so a size of 1 means no events, and the heading is left out along with
    // the table.
    if (events.size() > 1)
        out.append("\n").append(hw::eventsHeading()).append("\n").append(textTable(events));
    out.append("\n").append(hw::toFind()).append("\n").append(hw::answerForm()).append("\n");
    return out;
}
