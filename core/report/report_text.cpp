// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/report_text.h"

#include <algorithm>

// Measures, cuts, pads and quotes text for the reports. Widths count UTF-8 characters by skipping
// bytes of the form 10xxxxxx, which only continue a character, so "é" with its two bytes counts as
// 1. pad() and alignedTable() build columns on that count, while both appendCsvRow() overloads
// send their fields through csvField(). The functions keep no state between calls and write only
// to the string they are given or return.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string oneLine(std::string_view text) {
    std::string line(text);
    makeOneLine(line);
    return line;
}

void makeOneLine(std::string& text, std::size_t start) {
    // Through a pointer of its own and without a branch, so that the compiler may take many
    // bytes at a time.
    char* const end = text.data() + text.size();
    // Each byte is replaced by one byte, so sizes and offsets stay as they were. Bytes from 0x80
    // up belong to UTF-8 characters and pass unchanged. `start` must not lie beyond the text's
    // size.
    for (char* c = text.data() + start; c < end; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        *c = byte < 0x20 || byte == 0x7F ? ' ' : *c;
    }
}

std::string cut(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The count moves only at the first byte of a character, so a character is never split.
        // With a limit of 2, "abc" stops at "c" and gives "ab…", one character more than the
        // limit.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters)
            return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

void pad(std::string& out, std::string_view text, std::size_t width, bool right) {
    const std::size_t length = characterCount(text);
    // The comparison keeps the unsigned subtraction from wrapping when the text is wider than the
    // column; such text goes out whole.
    const std::size_t spaces = width > length ? width - length : 0;
    if (right)
        out.append(spaces, ' ');
    out += text;
    if (!right)
        out.append(spaces, ' ');
}

std::string csvField(std::string_view text) {
    std::string field;
    field.reserve(text.size() + 3);
    // Looks at the text before control characters are replaced, so a leading tab still gets its
    // apostrophe: a tab and "x" become "' x".
    if (!text.empty() && csvFormulaStarts.find(text.front()) != std::string_view::npos)
        field += '\'';
    for (const char c : text) {
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        field += control && c != '\n' ? ' ' : c;
    }
    // A carriage return is already a space here, so these three are what calls for quotes. An
    // inner quote is doubled: a"b becomes "a""b".
    if (field.find_first_of(",\"\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string csvText(std::string_view field) {
    // The apostrophe comes off only before a formula character: "'=1" gives "=1", while "'abc"
    // stays whole.
    if (field.size() >= 2 && field.front() == '\'' &&
        csvFormulaStarts.find(field[1]) != std::string_view::npos)
        field.remove_prefix(1);
    return std::string(field);
}

namespace {

template <class Fields> void appendFields(std::string& out, const Fields& fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first)
            out += ',';
        first = false;
        out += csvField(field);
    }
    out += csvLineEnd;
}

} // namespace

void appendCsvRow(std::string& out, std::initializer_list<std::string_view> fields) {
    appendFields(out, fields);
}

void appendCsvRow(std::string& out, const std::vector<std::string>& fields) {
    appendFields(out, fields);
}

std::string number(std::optional<std::uint64_t> value) {
    // Zero prints as "0", so it stays distinct from no value.
    return value ? std::to_string(*value) : std::string();
}

std::string alignedTable(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Rows may differ in length; the widths grow to the longest row and never shrink.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], characterCount(row[column]));
    }
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                out += "  ";
            pad(out, row[column], widths[column], column > 0);
        }
        out += '\n';
    }
    return out;
}
