// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/homework/answer_sheet.h"

#include "core/homework/homework_words.h"
#include "core/report/report_text.h"
#include "core/text/words.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_set>

namespace hw = homework_words;

namespace {

constexpr std::string_view spaces = " \t\r\v\f";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

bool startsWithDigit(std::string_view text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// The leading number, and the text after it.
std::optional<std::pair<std::uint64_t, std::string_view>> leadingNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return std::pair{value, text.substr(static_cast<std::size_t>(end - text.data()))};
}

// Fields of a CSV line, by RFC 4180; a quoted field keeps its commas and doubled quotes.
std::vector<std::string> csvFields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back().push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back().push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.back() = csvText(fields.back());
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    fields.back() = csvText(fields.back());
    return fields;
}

// «—», "-", "–" or nothing: no task.
bool meansNone(std::string_view name) {
    return name.empty() || name == "—" || name == "-" || name == "–";
}

// A name as written, without the quotes around it.
std::string unquoted(std::string_view name) {
    name = trimmed(name);
    for (const auto& [open, close] :
         {std::pair<std::string_view, std::string_view>{"«", "»"}, {"\"", "\""}, {"'", "'"}}) {
        if (name.size() >= open.size() + close.size() && name.starts_with(open) &&
            name.ends_with(close)) {
            name = name.substr(open.size(), name.size() - open.size() - close.size());
            break;
        }
    }
    return meansNone(name) ? std::string() : std::string(name);
}

// The name in «» that starts at `from`, up to the first » that ends the name: one followed by
// the end, a space or a comma.
std::string quotedNameAt(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while ((end = text.find("»", end)) != std::string_view::npos) {
        const std::size_t after = end + std::string_view("»").size();
        if (after == text.size() || text[after] == ' ' || text[after] == ',')
            return std::string(text.substr(from, end - from));
        end = after;
    }
    return std::string(text.substr(from));
}

// What a journal line after «Такт N: » says acted: the task it runs, the one the fall-back
// unblocked and ran, a plain name as a student writes it, or none.
std::string actorOfReason(std::string_view reason) {
    reason = trimmed(reason);
    if (reason.starts_with(hw::runsPrefix))
        return quotedNameAt(reason, hw::runsPrefix.size());
    if (const std::size_t unblocked = reason.find(hw::unblockedPrefix);
        unblocked != std::string_view::npos)
        return quotedNameAt(reason, unblocked + hw::unblockedPrefix.size());
    // Any other line of the journal names a task in «» or gives the reason after a dash: the
    // tick did no action.
    if (reason.find("«") != std::string_view::npos || reason.find(" — ") != std::string_view::npos)
        return {};
    return unquoted(reason);
}

// "Такт N: …" at the start of the text, after an optional time of day.
std::optional<AnsweredTick> journalTick(std::string_view line) {
    if (line.size() > 8 && line[2] == ':' && line[5] == ':' && startsWithDigit(line))
        line = trimmed(line.substr(8));
    if (!line.starts_with(hw::tickWord))
        return std::nullopt;
    const auto number = leadingNumber(trimmed(line.substr(hw::tickWord.size())));
    if (!number || number->first == 0)
        return std::nullopt;
    std::string_view rest = trimmed(number->second);
    if (rest.starts_with(':'))
        rest.remove_prefix(1);
    return AnsweredTick{number->first, actorOfReason(rest), 0};
}

// "3 A", "3: A", "3,A", "3;A", "3=A", "3 → A", "3 -> A".
std::optional<AnsweredTick> plainTick(std::string_view line) {
    if (!startsWithDigit(line))
        return std::nullopt;
    const auto number = leadingNumber(line);
    if (!number || number->first == 0)
        return std::nullopt;
    std::string_view rest = number->second;
    if (!rest.empty() && rest.find_first_of(spaces) != 0 &&
        std::string_view(":,;=").find(rest.front()) == std::string_view::npos &&
        !rest.starts_with("→") && !rest.starts_with("->"))
        return std::nullopt;
    rest = trimmed(rest);
    for (const std::string_view separator : {":", ",", ";", "=", "→", "->"}) {
        if (rest.starts_with(separator)) {
            rest = trimmed(rest.substr(separator.size()));
            break;
        }
    }
    return AnsweredTick{number->first, unquoted(rest), 0};
}

std::optional<AnsweredFigure> figureLine(std::string_view line,
                                         const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!line.starts_with(name))
            continue;
        std::string_view rest = line.substr(name.size());
        if (!rest.empty() &&
            std::string_view(" \t:=,").find(rest.front()) == std::string_view::npos)
            continue;
        rest = trimmed(rest);
        if (!rest.empty() && std::string_view(":=,").find(rest.front()) != std::string_view::npos)
            rest = trimmed(rest.substr(1));
        std::string value(rest);
        // A decimal comma, as a spreadsheet in Russian writes it.
        std::replace(value.begin(), value.end(), ',', '.');
        return AnsweredFigure{name, value, 0};
    }
    return std::nullopt;
}

} // namespace

std::string describe(const AnswerFault& fault) {
    if (fault.line == 0)
        return fault.message;
    return std::string(hw::lineWord()) + std::to_string(fault.line) + ": " + fault.message;
}

// The lines of the text, trimmed.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(trimmed(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The program's own printed run, whose headings and table of tasks are passed over: it has
// journal lines, as text or as CSV.
bool isOwnOutput(const std::vector<std::string_view>& lines, const std::string& journalLead) {
    return std::any_of(lines.begin(), lines.end(), [&](std::string_view line) {
        return line.starts_with(journalLead) ||
               line.find(hw::beforeTickWord) != std::string_view::npos ||
               (startsWithDigit(line) && line.size() > 8 && line[2] == ':' && journalTick(line));
    });
}

std::variant<AnswerSheet, AnswerFault>
readAnswerSheet(std::string_view text, const std::vector<std::string>& figureNames) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::vector<std::string_view> lines = linesOf(text);
    // The sections of the program's CSV that hold its journal and its figures.
    const std::string journalSection = words::csvJournalSection();
    const std::string journalLead = journalSection + ",";
    const std::string runLead = words::csvRunSection() + ",";
    const bool ownOutput = isOwnOutput(lines, journalLead);
    // The longest name first: «Тактов с действием» is no «Тактов» with a value of words.
    std::vector<std::string> names = figureNames;
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    AnswerSheet sheet;
    std::unordered_set<std::uint64_t> seen;
    int number = 0;
    for (const std::string_view line : lines) {
        ++number;
        if (line.empty() || line.starts_with('#'))
            continue;
        std::optional<AnsweredTick> tick;
        std::optional<AnsweredFigure> figure;
        if (line.starts_with(journalLead) || line.starts_with(runLead)) {
            // The program's CSV: journal lines hold the entry in their sixth field, the
            // summary's lines their figure in the fifth and sixth.
            const std::vector<std::string> fields = csvFields(line);
            if (fields.size() == 6 && fields[0] == journalSection)
                tick = journalTick(trimmed(fields[5]));
            else if (fields.size() == 6)
                figure = figureLine(fields[4] + " " + fields[5], names);
        } else {
            tick = journalTick(line);
            if (!tick)
                tick = plainTick(line);
            if (!tick)
                figure = figureLine(line, names);
        }
        if (tick) {
            if (!seen.insert(tick->tick).second)
                return AnswerFault{number,
                                   std::string(hw::tickTwice()) + std::to_string(tick->tick)};
            tick->line = number;
            sheet.ticks.push_back(std::move(*tick));
        } else if (figure) {
            figure->line = number;
            sheet.figures.push_back(std::move(*figure));
        } else if (!ownOutput && !sheet.ticks.empty()) {
            // Before the first tick a line may be a heading; after it, a line that says
            // nothing readable is a slip the student should hear of.
            return AnswerFault{number, std::string(hw::unreadableLine())};
        }
    }
    if (sheet.ticks.empty())
        return AnswerFault{0, std::string(hw::noTicks())};
    return sheet;
}
