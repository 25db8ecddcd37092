// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printed reports share: columns of UTF-8 text lined up by characters, and CSV
// fields and rows by RFC 4180, so that every report reads and quotes alike.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view csvLineEnd = "\r\n";

// Characters, not bytes, of UTF-8 text.
std::size_t characterCount(std::string_view text);
// One line of text: a line break or another control character shows as a space.
std::string oneLine(std::string_view text);
// The same, in place, for the text from `start` on.
void makeOneLine(std::string& text, std::size_t start = 0);
// At most `characters` characters, with "…" when cut.
std::string cut(std::string_view text, std::size_t characters);
// Appends the text padded with spaces to `width` characters, to the right or the left.
void pad(std::string& out, std::string_view text, std::size_t width, bool right);

// A field by RFC 4180, made safe for a spreadsheet: one that starts with a character a
// spreadsheet takes for the start of a formula (or with the apostrophe that marks it) gets a
// leading apostrophe, and control characters but the line break show as a space, as in the
// text output.
inline constexpr std::string_view csvFormulaStarts = "=+-@\t\r'";
std::string csvField(std::string_view text);
// A field's text as it was before csvField(), once its quotes are gone: the apostrophe put
// before it comes off.
std::string csvText(std::string_view field);
void appendCsvRow(std::string& out, std::initializer_list<std::string_view> fields);
void appendCsvRow(std::string& out, const std::vector<std::string>& fields);

// Empty for none.
std::string number(std::optional<std::uint64_t> value);

// Lines up a table: the first column to the left, the others to the right, two spaces
// between columns.
std::string alignedTable(const std::vector<std::vector<std::string>>& rows);
