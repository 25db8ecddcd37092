// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's words of a refused exercise file: each fault the reader finds, as a whole
// phrase with its arguments (keys as the file spells them, values, the lists of keys allowed),
// and the place it is said at.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace words::exercise {

// The kinds of value a file may hold where another was expected.
enum class ValueKind : std::uint8_t { Table, Array, String, Integer, Float, Boolean, Time, None };

std::string valueKind(ValueKind kind);
// A name or a value as a message quotes it; the caller keeps it short and on one line.
std::string quoted(std::string_view text);

std::string wrongType(std::string_view key, ValueKind expected, ValueKind found);
std::string notTables(std::string_view key, ValueKind found);
std::string outOfRange(std::string_view key, std::int64_t value, std::int64_t low,
                       std::int64_t high);
std::string emptyTaskName(std::string_view key);
std::string negativeArrival(std::string_view key, std::int64_t value);
std::string negativeTick(std::string_view key, std::int64_t value);
std::string arrivalTooLate(std::uint64_t arrival, std::uint64_t last);
std::string tickTooFar(std::uint64_t tick, std::uint64_t last);
// `table` is "task" or "event"; empty for the top of the file.
std::string unknownKey(std::string_view key, std::string_view table, std::string_view allowed);
std::string missingKey(std::string_view table, std::string_view key);
std::string eventWithoutName(std::string_view action);
std::string unknownAction(std::string_view quotedAction, std::string_view allowed);
std::string unknownPrediction(std::string_view quotedValue, std::string_view allowed);
std::string keyNotForAction(std::string_view key, std::string_view action,
                            std::string_view allowed);
std::string noSuchTask(std::string_view quotedName);
// I/O bursts: one of their two keys without the other; where a saved run left a task's I/O
// given for a task that does none, or past what its keys allow.
std::string ioKeyAlone(std::string_view given, std::string_view missing);
std::string ioProgressWithoutIo(std::string_view key);
std::string ioProgressTooFar(std::string_view key, std::int64_t value, std::string_view limitKey,
                             std::int64_t limit);
std::string nameTwice(std::string_view quotedName, int firstLine, int eventLine);

std::string fileTooLarge();
// An exercise that would be saved as a file too large to open again.
std::string savedTooLarge(std::uint64_t bytes);
std::string notUtf8();

// A fault in the TOML itself: where the parser was, in the parser's own English words
// ("key-value pair"), and what it found there ("expected '=', saw 'x'"), each said in the
// program's language; wordings it does not know keep the parser's.
std::string syntaxFault(std::string_view parserDescription);

// "строка 3, столбец 12: " and the message.
std::string placed(int line, int column, std::string_view message);
// After the faults told, how many more there are.
std::string untold(std::size_t count);

// Why a file gave no exercise before its text was read.
std::string folder();
std::string notAFile();

} // namespace words::exercise
