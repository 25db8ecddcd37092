// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/exercise_words.h"

#include "core/text/catalogue.h"

#include <algorithm>
#include <utility>

// Marks a source text for lupdate; the text itself is what the core passes on.
#define QT_TRANSLATE_NOOP(context, source) source

namespace words::exercise {

namespace {

// Words the complaints about an exercise file, from single faults to the line that places them.
// The functions pass a Russian literal and its values through fault(), which fixes the
// "ExerciseErrors" context and lets text::say translate and fill in. Phrases nest: valueKind() and
// quoted() give pieces for other messages, syntaxFault() rebuilds a parser's English description
// from translated parts, and placed() puts the line and column before a finished message. The
// checks and limits themselves belong to the caller. No state is kept, and the returned strings
// own their text.
std::string fault(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    return text::say("ExerciseErrors", source, arguments);
}

// Returns a string by value, which callers place straight into the braces of fault(). Such a
// temporary lives until the whole call expression ends, so the view made of it stays valid while
// the message is built; keeping that view for longer would leave it dangling.
std::string number(std::int64_t value) {
    return std::to_string(value);
}

} // namespace

// The words are translated here and then put into other phrases as arguments, so they must read
// well after "ожидается" and after "а не" in wrongType().
std::string valueKind(ValueKind kind) {
    switch (kind) {
    case ValueKind::Table:
        return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "таблица"));
    case ValueKind::Array:
        return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "массив"));
    case ValueKind::String:
        return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "строка"));
    case ValueKind::Integer:
        return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "целое число"));
    case ValueKind::Float:
        return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "дробное число"));
    case ValueKind::Boolean:
        return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "логическое значение"));
    case ValueKind::Time:
        return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "дата или время"));
    // None shares the return after the switch with any value outside the enumerators, so the
    // function has a result in each case.
    case ValueKind::None:
        break;
    }
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "пустое значение"));
}

// The quotation marks are part of the translated phrase, so another language can use its own.
// Messages that take a result of this function must not add marks again.
std::string quoted(std::string_view text) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "«%1»"), {text});
}

// With "priority", Integer and String this reads "ключ «priority»: ожидается целое число, а не
// строка". The expected kind goes before the found one, and swapping them still compiles.
std::string wrongType(std::string_view key, ValueKind expected, ValueKind found) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1»: ожидается %2, а не %3"),
                 {key, valueKind(expected), valueKind(found)});
}

// %1 is used twice, as the key and inside [[…]], so the message shows the header the user should
// have written.
std::string notTables(std::string_view key, ValueKind found) {
    return fault(
        QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1»: ожидается список таблиц [[%1]], а не %2"),
        {key, valueKind(found)});
}

// Only words the fault and compares nothing. Value 12 with bounds 1 and 10 gives "значение 12 вне
// диапазона 1–10".
std::string outOfRange(std::string_view key, std::int64_t value, std::int64_t low,
                       std::int64_t high) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1»: значение %2 вне диапазона %3–%4"),
                 {key, number(value), number(low), number(high)});
}

std::string emptyTaskName(std::string_view key) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1»: пустое имя задачи"), {key});
}

std::string negativeArrival(std::string_view key, std::int64_t value) {
    return fault(
        QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1»: отрицательное время поступления %2"),
        {key, number(value)});
}

std::string negativeTick(std::string_view key, std::int64_t value) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1»: отрицательный номер такта %2"),
                 {key, number(value)});
}

// Uses std::to_string directly, as tickTooFar, savedTooLarge and untold do: number() takes a
// signed 64-bit value, and an unsigned one above its maximum would be shown as negative.
std::string arrivalTooLate(std::uint64_t arrival, std::uint64_t last) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors",
                                   "ключ «arrival»: время поступления %1 позже последнего, %2"),
                 {std::to_string(arrival), std::to_string(last)});
}

std::string tickTooFar(std::uint64_t tick, std::uint64_t last) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «tick»: такт %1 дальше последнего, %2"),
                 {std::to_string(tick), std::to_string(last)});
}

// Two phrases, because the top of the file has no [[table]] to name. The numbering differs between
// them: `allowed` is %2 in the first and %3 in the second, so the argument lists are not
// interchangeable.
std::string unknownKey(std::string_view key, std::string_view table, std::string_view allowed) {
    if (table.empty())
        return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "неизвестный ключ «%1»; допустимы: %2"),
                     {key, allowed});
    return fault(
        QT_TRANSLATE_NOOP("ExerciseErrors", "неизвестный ключ «%1» в [[%2]]; допустимы: %3"),
        {key, table, allowed});
}

// The table comes first here, while unknownKey() takes the key first. Both are string views, so a
// mix-up compiles and gives a misleading message.
std::string missingKey(std::string_view table, std::string_view key) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "в [[%1]] нет ключа «%2»"), {table, key});
}

std::string ioKeyAlone(std::string_view given, std::string_view missing) {
    return fault(
        QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1» без ключа «%2»: ввод-вывод задают оба"),
        {given, missing});
}

std::string ioProgressWithoutIo(std::string_view key) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1»: у задачи без ввода-вывода (нет "
                                                     "ключей io_every и io_ticks)"),
                 {key});
}

// `limitKey` names the key that sets the limit and `limit` is its value, so the user sees both
// where the bound comes from and how large it is.
std::string ioProgressTooFar(std::string_view key, std::int64_t value, std::string_view limitKey,
                             std::int64_t limit) {
    // The two phrases put the boundary in different places. For io_left the value is said to be
    // greater than the limit, so a value equal to it is no fault; for other keys it is "не
    // меньше", so equality already is one. The caller's checks must draw the line the same way.
    if (key == "io_left")
        return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1»: %2 больше %3, %4"),
                     {key, number(value), limitKey, number(limit)});
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1»: %2 не меньше %3, %4"),
                 {key, number(value), limitKey, number(limit)});
}

std::string eventWithoutName(std::string_view action) {
    return fault(
        QT_TRANSLATE_NOOP("ExerciseErrors", "в [[event]] с действием «%1» нет ключа «name»"),
        {action});
}

// Expects an action that already has its quotation marks, as from quoted(), and so has none around
// %1. eventWithoutName() and keyNotForAction() take the bare action and add the marks themselves.
std::string unknownAction(std::string_view quotedAction, std::string_view allowed) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors",
                                   "ключ «action»: неизвестное действие %1; допустимы: %2"),
                 {quotedAction, allowed});
}

std::string unknownPrediction(std::string_view quotedValue, std::string_view allowed) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors",
                                   "ключ «predict»: неизвестное значение %1; допустимы: %2"),
                 {quotedValue, allowed});
}

std::string keyNotForAction(std::string_view key, std::string_view action,
                            std::string_view allowed) {
    return fault(
        QT_TRANSLATE_NOOP("ExerciseErrors", "ключ «%1» не нужен действию «%2»; допустимы: %3"),
        {key, action, allowed});
}

std::string noSuchTask(std::string_view quotedName) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors",
                                   "ключ «name»: нет задачи %1 ни в [[task]], ни в событиях add "
                                   "и edit"),
                 {quotedName});
}

// `firstLine` is the line of the task that already has the name, `eventLine` that of the event
// which looks a task up by it. The event's line is what tells the user why the repeated name
// matters.
std::string nameTwice(std::string_view quotedName, int firstLine, int eventLine) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors",
                                   "ключ «name»: имя %1 уже есть у задачи в строке %2, а событие "
                                   "в строке %3 ищет задачу по этому имени"),
                 {quotedName, number(firstLine), number(eventLine)});
}

std::string fileTooLarge() {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "файл больше 16 МиБ"));
}

// The size is passed in, but the 16 MiB limit is written in the text, as in fileTooLarge(). A new
// limit means changing both phrases and their translations.
std::string savedTooLarge(std::uint64_t bytes) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors",
                                   "упражнение заняло бы %1 байт, а открыть можно файл не больше "
                                   "16 МиБ"),
                 {std::to_string(bytes)});
}

std::string notUtf8() {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "текст не в кодировке UTF-8"));
}

// Takes the description apart by its fixed English wording. "Error while parsing key-value pair:
// expected '=', saw 'x'" splits into the place "key-value pair" and the detail "expected '=', saw
// 'x'", and comes out as "ошибка в записи TOML: в паре «ключ = значение»: ожидается «=», а стоит
// 'x'". The matching depends on the parser's exact words, so a parser update that rewords them
// sends messages to the general phrase at the end.
std::string syntaxFault(std::string_view description) {
    // Places are compared whole, so "string" does not catch "literal string" and the order of
    // entries is free. Several English names share one Russian reading on purpose: the user need
    // not know which kind of string the parser was in.
    static constexpr std::pair<std::string_view, const char*> readings[] = {
        {"key-value pair", QT_TRANSLATE_NOOP("ExerciseErrors", "в паре «ключ = значение»")},
        {"array-of-tables header", QT_TRANSLATE_NOOP("ExerciseErrors", "в заголовке [[…]]")},
        {"table header", QT_TRANSLATE_NOOP("ExerciseErrors", "в заголовке таблицы")},
        {"inline table", QT_TRANSLATE_NOOP("ExerciseErrors", "во встроенной таблице")},
        {"root table", QT_TRANSLATE_NOOP("ExerciseErrors", "в файле")},
        {"array", QT_TRANSLATE_NOOP("ExerciseErrors", "в массиве")},
        {"multi-line literal string", QT_TRANSLATE_NOOP("ExerciseErrors", "в строке")},
        {"multi-line string", QT_TRANSLATE_NOOP("ExerciseErrors", "в строке")},
        {"literal string", QT_TRANSLATE_NOOP("ExerciseErrors", "в строке")},
        {"string", QT_TRANSLATE_NOOP("ExerciseErrors", "в строке")},
        {"bare key", QT_TRANSLATE_NOOP("ExerciseErrors", "в ключе")},
        {"key", QT_TRANSLATE_NOOP("ExerciseErrors", "в ключе")},
        {"decimal integer", QT_TRANSLATE_NOOP("ExerciseErrors", "в целом числе")},
        {"hexadecimal integer", QT_TRANSLATE_NOOP("ExerciseErrors", "в целом числе")},
        {"octal integer", QT_TRANSLATE_NOOP("ExerciseErrors", "в целом числе")},
        {"binary integer", QT_TRANSLATE_NOOP("ExerciseErrors", "в целом числе")},
        {"floating-point", QT_TRANSLATE_NOOP("ExerciseErrors", "в дробном числе")},
        {"boolean", QT_TRANSLATE_NOOP("ExerciseErrors", "в логическом значении")},
        {"date-time", QT_TRANSLATE_NOOP("ExerciseErrors", "в дате и времени")},
        {"date", QT_TRANSLATE_NOOP("ExerciseErrors", "в дате")},
        {"time", QT_TRANSLATE_NOOP("ExerciseErrors", "во времени")},
        {"value", QT_TRANSLATE_NOOP("ExerciseErrors", "в значении")},
    };
    // The names of things expected or found, spelled as in the parser's messages, with its quotes.
    // The last key is four characters, a backslash and an n between quotes, and not a real line
    // break.
    static constexpr std::pair<std::string_view, const char*> things[] = {
        {"keys, tables, whitespace or comments",
         QT_TRANSLATE_NOOP("ExerciseErrors", "ключ, таблица, пробел или комментарий")},
        {"a comment or whitespace", QT_TRANSLATE_NOOP("ExerciseErrors", "комментарий или пробел")},
        {"decimal digit or exponent",
         QT_TRANSLATE_NOOP("ExerciseErrors", "цифра или показатель степени")},
        {"decimal digit", QT_TRANSLATE_NOOP("ExerciseErrors", "цифра")},
        {"value", QT_TRANSLATE_NOOP("ExerciseErrors", "значение")},
        {"'='", QT_TRANSLATE_NOOP("ExerciseErrors", "«=»")},
        {"'\\n'", QT_TRANSLATE_NOOP("ExerciseErrors", "конец строки")},
    };
    const auto thing = [&](std::string_view text) {
        for (const auto& [english, phrase] : things) {
            if (text == english)
                return fault(phrase);
        }
        // An unlisted thing, such as the quoted character that was found, is passed on unchanged.
        // The copy gives both paths the same return type.
        return std::string(text);
    };
    constexpr std::string_view lead = "Error while parsing ";
    std::string where;
    std::string_view detail = description;
    if (description.starts_with(lead)) {
        // The search starts after the lead, so the colon found is the one that ends the place.
        // Without one, the rest of the text is taken as the place and `detail` keeps the whole
        // description, so no wording is lost.
        const std::size_t colon = description.find(": ", lead.size());
        const std::string_view what =
            description.substr(lead.size(), colon == std::string_view::npos ? std::string_view::npos
                                                                            : colon - lead.size());
        for (const auto& [english, phrase] : readings) {
            if (what == english) {
                where = fault(phrase);
                break;
            }
        }
        if (colon != std::string_view::npos)
            detail = description.substr(colon + 2);
    }
    std::string said;
    // The forms are tried in turn and the first match wins. `saw` is declared in this condition
    // and is used only in its first branch.
    if (const std::size_t saw = detail.find(", saw ");
        detail.starts_with("expected ") && saw != std::string_view::npos) {
        // 9 is the length of "expected " and 6 that of ", saw ". In "expected '=', saw 'x'" the
        // separator is at 12, so the pieces are the 3 characters from 9 and the rest from 18. The
        // separator cannot begin before 9, so the subtraction does not wrap.
        said = fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ожидается %1, а стоит %2"),
                     {thing(detail.substr(9, saw - 9)), thing(detail.substr(saw + 6))});
    } else if (detail == "encountered end-of-file") {
        said = fault(QT_TRANSLATE_NOOP("ExerciseErrors", "файл кончается раньше времени"));
    } else if (detail.starts_with("cannot redefine existing ")) {
        // Only the quoted key is kept, from the first quote to the end; the parser's word for the
        // kind of value before it is dropped. Without a quote the argument is empty, as substr
        // must not be given npos.
        const std::size_t quote = detail.find('\'');
        said = fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ключ %1 уже задан"),
                     {quote == std::string_view::npos ? std::string_view() : detail.substr(quote)});
    } else if (detail.ends_with(" is not representable in 64 bits")) {
        // 32 is the length of " is not representable in 64 bits", leaving what stands before it.
        // The number has to change with the text tested above.
        said = fault(QT_TRANSLATE_NOOP("ExerciseErrors", "число %1 не помещается в 64 бита"),
                     {detail.substr(0, detail.size() - 32)});
    } else if (detail.starts_with("unescaped control characters")) {
        said = fault(QT_TRANSLATE_NOOP(
            "ExerciseErrors",
            "управляющий символ без экранирования (возможно, строка не закрыта кавычкой)"));
    } else if (detail.starts_with("unknown escape sequence ")) {
        // 24 is the length of "unknown escape sequence ", so the sequence itself is what remains.
        said = fault(
            QT_TRANSLATE_NOOP("ExerciseErrors", "неизвестная экранирующая последовательность %1"),
            {detail.substr(24)});
    } else {
        // An unknown wording is kept in the parser's English, in parentheses, so the user still
        // sees the cause.
        said = fault(QT_TRANSLATE_NOOP("ExerciseErrors", "запись не по правилам (%1)"), {detail});
    }
    // A line break the parser quotes would break the message's line.
    std::replace(said.begin(), said.end(), '\n', ' ');
    // The place is added after the line breaks are replaced. It is empty when the description had
    // no known place, and the message then goes without the prefix and its colon.
    if (!where.empty())
        said = fault(QT_TRANSLATE_NOOP("ExerciseErrors", "%1: %2"), {where, said});
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "ошибка в записи TOML: %1"), {said});
}

// `message` is a finished phrase, such as a result of the functions above, so it is translated
// before it is put in here.
std::string placed(int line, int column, std::string_view message) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "строка %1, столбец %2: %3"),
                 {number(line), number(column), message});
}

std::string untold(std::size_t count) {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "и ещё ошибок: %1"), {std::to_string(count)});
}

std::string folder() {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "это папка, а не файл"));
}

std::string notAFile() {
    return fault(QT_TRANSLATE_NOOP("ExerciseErrors", "это не обычный файл (канал или устройство)"));
}

} // namespace words::exercise
