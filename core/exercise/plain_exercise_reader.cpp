// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/plain_exercise_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The file is not plain, or holds a fault: the full reader takes over.
struct NotPlain {};

// Unwinds from any depth to readPlainExercise(), so no reading method has to return a failure. As
// it never returns, a function with a result may end in it, as actionOf() does.
[[noreturn]] void leave() {
    throw NotPlain{};
}

// Only the member that `kind` names has been read; the others keep their defaults. The helpers
// below check the kind before they touch the member.
struct Value {
    enum class Kind : std::uint8_t { String, Integer, Boolean };
    Kind kind = Kind::Integer;
    std::string text;
    std::int64_t number = 0;
    bool flag = false;
};

// Moves the text out, so it can be taken from a value only once.
std::string takeString(Value& value) {
    if (value.kind != Value::Kind::String)
        leave();
    return std::move(value.text);
}

// Both bounds are allowed values. The check is made on the full 64 bits, before callers cast the
// result to 16 or 32, so that a large number cannot wrap into the range.
std::int64_t integerIn(const Value& value, std::int64_t low, std::int64_t high) {
    if (value.kind != Value::Kind::Integer || value.number < low || value.number > high)
        leave();
    return value.number;
}

bool booleanOf(const Value& value) {
    if (value.kind != Value::Kind::Boolean)
        leave();
    return value.flag;
}

// A name must have at least one character. A title or description goes through takeString() alone
// and may be empty.
std::string taskName(Value& value) {
    std::string name = takeString(value);
    if (name.empty())
        leave();
    return name;
}

// The keys a table has given, so that none is given twice.
class GivenKeys {
public:
    // Takes one bit at a time. After Name (1) and Actions (2) the set is 3; a second Name finds
    // its bit there and leaves.
    void give(unsigned key) {
        if (given_ & key)
            leave();
        given_ |= key;
    }
    bool has(unsigned key) const { return given_ & key; }
    unsigned all() const { return given_; }

private:
    unsigned given_ = 0;
};

// A bit each, so that eventOf() can join the keys an action allows into one mask. Tasks and events
// share the bits, but each table has a GivenKeys of its own.
enum Key : unsigned {
    Name = 1U << 0,
    Actions = 1U << 1,
    Priority = 1U << 2,
    Blocked = 1U << 3,
    Arrival = 1U << 4,
    Tick = 1U << 5,
    Action = 1U << 6,
    NewName = 1U << 7,
    IoEvery = 1U << 8,
    IoTicks = 1U << 9,
    ActionsSinceIo = 1U << 10,
    IoLeft = 1U << 11,
};

// An event's values as given: which of them it may have depends on its action, which may
// come last.
struct PlainEvent {
    // Tells a value that was given from a default: an edit that gives the default priority still
    // changes the priority.
    GivenKeys keys;
    std::uint64_t tick = 0;
    std::string action;
    std::string name;
    std::string newName;
    // What an add gets for the keys it leaves out. An edit does not use them, since eventOf()
    // copies only the values given.
    std::int32_t actions = defaultActions;
    std::int16_t priority = defaultPriority;
    bool blocked = false;
    IoBursts io{};
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isBareKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// The tab is let through, as TOML allows it in strings and comments. Bytes from 0x80 up, which
// make up the characters beyond ASCII, pass too.
bool isControl(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// The -1 for any other character must be tested before the digit is shifted into a code.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Three bytes are enough, because the code comes from four hex digits and is at most 0xFFFF. For
// example 0x416 gives 0xC0 | 0x10 and 0x80 | 0x16, the bytes D0 96; 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Reads the text in one pass with at_ as its place, which only moves forward. Values are checked
// as they are read; what needs a whole table or the whole file, such as required keys and names
// that events refer to, waits for finish(). A reader serves for one text, as read() moves the
// exercise out.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : text_(text) {}

    // Each turn takes a header, a key with its value, or an empty or comment line, then endLine()
    // refuses anything left over. A list of inline tables may run over many lines within one turn.
    Exercise read() {
        while (at_ < text_.size()) {
            skipBlanks();
            if (peek() == '[')
                readHeader();
            else if (!atLineEnd())
                readKeyValue();
            endLine();
        }
        return finish();
    }

private:
    enum class Table : std::uint8_t { Root, Task, Event };

    // Gives NUL at the end of the text, but a NUL may also stand in the text itself, so where the
    // two must be told apart at_ is compared as well.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool startsWith(std::string_view word) const { return text_.substr(at_).starts_with(word); }

    void expect(char c) {
        if (peek() != c || at_ >= text_.size())
            leave();
        ++at_;
    }

    void skipBlanks() {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

    // A carriage return counts here by itself; endLine() then insists on the line feed after it.
    bool atLineEnd() const {
        const char c = peek();
        return at_ >= text_.size() || c == '\n' || c == '\r' || c == '#';
    }

    // Blanks, a comment, and the end of the line or of the file.
    void endLine() {
        skipBlanks();
        if (peek() == '#') {
            // The comment stops before the line break, which is handled below. A control character
            // in it other than a tab leaves the file to the parser.
            while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') {
                if (isControl(static_cast<unsigned char>(text_[at_])))
                    leave();
                ++at_;
            }
        }
        // The last line needs no line break.
        if (at_ >= text_.size())
            return;
        // CR and LF together end a line; a CR alone does not.
        if (text_[at_] == '\r') {
            ++at_;
            if (peek() != '\n')
                leave();
        }
        expect('\n');
    }

    // Inside an array: blanks, comments and line breaks, which it may have between values.
    void skipArraySpace() {
        // Every turn that does not return moves at_ on or leaves, since endLine() then stands at a
        // comment or a line break; so the loop ends.
        for (;;) {
            skipBlanks();
            if (at_ >= text_.size() || !atLineEnd())
                return;
            endLine();
        }
    }

    void readHeader() {
        // Only this exact spelling is taken: blanks inside the brackets, or any other table, go to
        // the parser.
        if (startsWith("[[task]]")) {
            // TOML does not let a list written as `task = [...]` be extended by headers, so the
            // two forms must not mix.
            if (tasksInline_)
                leave();
            // The length of "[[task]]"; the 9 below is that of "[[event]]".
            at_ += 8;
            newTask();
            // No header leads back to Root, so top-level keys are taken only before the first
            // table.
            table_ = Table::Task;
            tasksAsTables_ = true;
        } else if (startsWith("[[event]]")) {
            if (eventsInline_)
                leave();
            at_ += 9;
            events_.emplace_back();
            table_ = Table::Event;
            eventsAsTables_ = true;
        } else {
            leave();
        }
    }

    // A quoted key gives no characters and leaves here; a dotted one stops at the dot, where the
    // caller's expect('=') leaves. The result is a view into the text, not a copy.
    std::string_view bareKey() {
        const std::size_t start = at_;
        while (at_ < text_.size() && isBareKeyCharacter(text_[at_]))
            ++at_;
        if (at_ == start)
            leave();
        return text_.substr(start, at_ - start);
    }

    void readKeyValue() {
        const std::string_view key = bareKey();
        skipBlanks();
        expect('=');
        skipBlanks();
        switch (table_) {
        case Table::Root:
            readTopValue(key);
            break;
        case Table::Task:
            setTaskValue(key);
            break;
        case Table::Event:
            setEventValue(events_.back(), key);
            break;
        }
    }

    void readTopValue(std::string_view key) {
        // These bits belong to topKeys_ alone and have nothing to do with Key. The lists `task`
        // and `event` have flags of their own, because headers must see them too.
        const auto once = [this](unsigned bit) {
            if (topKeys_ & bit)
                leave();
            topKeys_ |= bit;
        };
        if (key == "title") {
            once(1U << 0);
            Value value = readValue();
            exercise_.title = takeString(value);
        } else if (key == "description") {
            once(1U << 1);
            Value value = readValue();
            exercise_.description = takeString(value);
        } else if (key == "duration_ms") {
            once(1U << 2);
            exercise_.durationMs =
                static_cast<std::int32_t>(integerIn(readValue(), 0, maxDurationMs));
        } else if (key == "predict") {
            once(1U << 3);
            Value value = readValue();
            const std::string text = takeString(value);
            // "Off" passes the chain without an assignment, so the exercise keeps the prediction
            // it was made with; any other text leaves.
            if (text == predictionKey(Prediction::On))
                exercise_.prediction = Prediction::On;
            else if (text == predictionKey(Prediction::Required))
                exercise_.prediction = Prediction::Required;
            else if (text != predictionKey(Prediction::Off))
                leave();
        } else if (key == "task") {
            if (tasksInline_ || tasksAsTables_)
                leave();
            tasksInline_ = true;
            // The outer function runs once for each opening brace and adds an empty task; the one
            // it returns runs for each key and sets a value of that newest task.
            readInlineTables([this] {
                newTask();
                return [this](std::string_view name) {
                    setTaskValue(name);
                };
            });
        } else if (key == "event") {
            if (eventsInline_ || eventsAsTables_)
                leave();
            eventsInline_ = true;
            readInlineTables([this] {
                events_.emplace_back();
                return [this](std::string_view name) {
                    setEventValue(events_.back(), name);
                };
            });
        } else {
            leave();
        }
    }

    // `[ {key = value, ...}, ... ]`; `begin` starts a table and gives what sets its values.
    template <class Begin> void readInlineTables(Begin begin) {
        expect('[');
        for (;;) {
            // This place is reached after the opening bracket and again after a comma, so an empty
            // list and a comma after the last table are both taken.
            skipArraySpace();
            if (peek() == ']')
                break;
            expect('{');
            // Must come before the first key is read: the setters work on the last entry of their
            // list.
            auto set = begin();
            skipBlanks();
            // An empty table is taken as written and refused later, by finish() or eventOf(), for
            // lack of its required keys.
            if (peek() == '}') {
                ++at_;
            } else {
                for (;;) {
                    const std::string_view key = bareKey();
                    skipBlanks();
                    expect('=');
                    skipBlanks();
                    set(key);
                    skipBlanks();
                    if (peek() == '}') {
                        ++at_;
                        break;
                    }
                    expect(',');
                    // A key must follow the comma: in `{name = "a",}` bareKey() meets the brace
                    // and leaves. Only blanks are skipped between the braces, so a line break
                    // there leaves too.
                    skipBlanks();
                }
            }
            skipArraySpace();
            if (peek() == ']')
                break;
            expect(',');
        }
        ++at_;
    }

    // The two lists grow only here and together, so one index finds a task and its keys.
    void newTask() {
        tasks_.emplace_back();
        taskKeys_.emplace_back();
    }

    // A value of the task read last.
    void setTaskValue(std::string_view key) {
        // Both references hold to the end of the call, since reading a value adds no task.
        ExerciseTask& task = tasks_.back();
        GivenKeys& keys = taskKeys_.back();
        if (key == "name") {
            keys.give(Name);
            Value value = readValue();
            task.name = taskName(value);
        } else if (key == "actions") {
            keys.give(Actions);
            task.actions = static_cast<std::int32_t>(integerIn(readValue(), 0, maxActions));
        } else if (key == "priority") {
            keys.give(Priority);
            task.priority = static_cast<std::int16_t>(integerIn(readValue(), 0, maxPriority));
        } else if (key == "blocked") {
            keys.give(Blocked);
            task.blocked = booleanOf(readValue());
        } else if (key == "arrival") {
            keys.give(Arrival);
            // Arriving at t is being added before tick t + 1, which must be a tick there is.
            task.arrival = static_cast<std::uint64_t>(
                integerIn(readValue(), 0, static_cast<std::int64_t>(maxEventTick) - 1));
        } else if (key == "actions_since_io") {
            keys.give(ActionsSinceIo);
            // One below the limit for io_every, as the count must stay under it. The exact
            // comparison is left to checkIo(), because io_every may come later in the table.
            task.actionsSinceIo =
                static_cast<std::int32_t>(integerIn(readValue(), 0, maxIoValue - 1));
        } else if (key == "io_left") {
            keys.give(IoLeft);
            task.ioLeft = static_cast<std::int32_t>(integerIn(readValue(), 0, maxIoValue));
        } else if (!readIoValue(keys, task.io, key)) {
            leave();
        }
    }

    // io_every and io_ticks, of a task and of an add alike.
    bool readIoValue(GivenKeys& keys, IoBursts& io, std::string_view key) {
        // For any other key, returns false with nothing read, and the caller then leaves for an
        // unknown key.
        if (key == "io_every") {
            keys.give(IoEvery);
            io.every = static_cast<std::int32_t>(integerIn(readValue(), 1, maxIoValue));
        } else if (key == "io_ticks") {
            keys.give(IoTicks);
            io.ticks = static_cast<std::int32_t>(integerIn(readValue(), 1, maxIoValue));
        } else {
            return false;
        }
        return true;
    }

    // I/O takes both of its keys, and where a saved run left it must fit them.
    static void checkIo(const GivenKeys& keys, const ExerciseTask& task) {
        // With io_every 3 and io_ticks 2, actions_since_io may be 0 to 2 and io_left 0 to 2.
        // Without I/O both must be 0.
        const bool every = keys.has(IoEvery);
        if (every != keys.has(IoTicks) ||
            (!every && (task.actionsSinceIo > 0 || task.ioLeft > 0)) ||
            (every && (task.actionsSinceIo >= task.io.every || task.ioLeft > task.io.ticks)))
            leave();
    }

    // Takes any key that some action allows; eventOf() judges whether it fits this one. The keys
    // for a task's arrival and I/O progress belong to no event, so they leave here.
    void setEventValue(PlainEvent& event, std::string_view key) {
        if (key == "tick") {
            event.keys.give(Tick);
            // Tick 0 is kept as written; finish() only sorts it as if it were 1.
            event.tick = static_cast<std::uint64_t>(
                integerIn(readValue(), 0, static_cast<std::int64_t>(maxEventTick)));
        } else if (key == "action") {
            event.keys.give(Action);
            Value value = readValue();
            event.action = takeString(value);
        } else if (key == "name") {
            event.keys.give(Name);
            Value value = readValue();
            event.name = taskName(value);
        } else if (key == "new_name") {
            event.keys.give(NewName);
            Value value = readValue();
            event.newName = taskName(value);
        } else if (key == "actions") {
            event.keys.give(Actions);
            event.actions = static_cast<std::int32_t>(integerIn(readValue(), 0, maxActions));
        } else if (key == "priority") {
            event.keys.give(Priority);
            event.priority = static_cast<std::int16_t>(integerIn(readValue(), 0, maxPriority));
        } else if (key == "blocked") {
            event.keys.give(Blocked);
            event.blocked = booleanOf(readValue());
        } else if (!readIoValue(event.keys, event.io, key)) {
            leave();
        }
    }

    Value readValue() {
        Value value;
        const char c = peek();
        if (c == '"') {
            value.kind = Value::Kind::String;
            // The opening quote is not yet passed: readString() steps over it itself.
            value.text = readString();
        } else if (startsWith("true")) {
            value.kind = Value::Kind::Boolean;
            value.flag = true;
            at_ += 4;
        } else if (startsWith("false")) {
            value.kind = Value::Kind::Boolean;
            at_ += 5;
        } else {
            // The kind is already Integer by default. Whatever starts no value known here, such as
            // a single-quoted string or an array, finds no digit in readInteger() and leaves.
            value.number = readInteger();
        }
        // What follows a value (a blank, a comma, the end of the line) is for the caller to
        // check: "1.5", "1_000", "0x1F" or a date stop there and leave the file to the parser.
        return value;
    }

    // A decimal integer of at most 18 digits, which always fits in 64 bits.
    std::int64_t readInteger() {
        bool negative = false;
        if (peek() == '+' || peek() == '-') {
            negative = peek() == '-';
            ++at_;
        }
        // Taken after the sign, so that the sign does not count as a digit.
        const std::size_t start = at_;
        std::int64_t number = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            // Leaves at the 19th digit, before it is added in, so the multiplication below cannot
            // overflow.
            if (at_ - start == 18)
                leave();
            number = number * 10 + (text_[at_] - '0');
            ++at_;
        }
        const std::size_t digits = at_ - start;
        // A sign alone leaves, and so does a leading zero, which TOML forbids: "0" and "-0" are
        // read, "007" is not.
        if (digits == 0 || (digits > 1 && text_[start] == '0'))
            leave();
        return negative ? -number : number;
    }

    // A basic string on one line, with the escapes the program writes.
    std::string readString() {
        ++at_;
        // Three quotes open a multi-line string, which is the parser's to read. Two quotes with no
        // third after them are an empty string, and the loop below ends at once.
        if (peek() == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"')
            leave();
        std::string text;
        for (;;) {
            const std::size_t start = at_;
            // Runs to the next character that needs a decision, so that a long name is appended in
            // large pieces rather than byte by byte.
            while (at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\\' &&
                   !isControl(static_cast<unsigned char>(text_[at_])))
                ++at_;
            text.append(text_.substr(start, at_ - start));
            if (at_ >= text_.size())
                leave();
            // Steps past the character that ended the run: a quote closes the string, a backslash
            // starts an escape, and a control character, a line break included, leaves.
            const char c = text_[at_++];
            if (c == '"')
                return text;
            if (c != '\\')
                leave();
            readEscape(text);
        }
    }

    void readEscape(std::string& text) {
        if (at_ >= text_.size())
            leave();
        switch (text_[at_++]) {
        case '"':
            text.push_back('"');
            return;
        case '\\':
            text.push_back('\\');
            return;
        case 'b':
            text.push_back('\b');
            return;
        case 't':
            text.push_back('\t');
            return;
        case 'n':
            text.push_back('\n');
            return;
        case 'f':
            text.push_back('\f');
            return;
        case 'r':
            text.push_back('\r');
            return;
        case 'u': {
            // The subtraction cannot wrap, as at_ is never past the end here. After this check the
            // loop may read four characters without testing for the end.
            if (text_.size() - at_ < 4)
                leave();
            std::uint32_t code = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexDigit(text_[at_++]);
                if (digit < 0)
                    leave();
                // Each digit moves the earlier ones up four bits: "0416" goes 0, 4, 0x41, 0x416.
                code = code << 4 | static_cast<std::uint32_t>(digit);
            }
            // No NUL, no surrogate: those the parser judges for itself.
            if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
                leave();
            appendUtf8(text, code);
            return;
        }
        // Any other escape leaves, the eight-digit \U among them.
        default:
            leave();
        }
    }

    static EventAction actionOf(std::string_view text) {
        // Compares with the same actionKey() spellings that the writer puts out, so the words are
        // not repeated here. The match is exact, case included.
        for (EventAction action : {EventAction::Add, EventAction::Interrupt, EventAction::Remove,
                                   EventAction::Edit, EventAction::Stop, EventAction::Unblock}) {
            if (text == actionKey(action))
                return action;
        }
        leave();
    }

    // The event as the full reader would make it, once every key is known.
    ExerciseEvent eventOf(PlainEvent& plain) {
        const GivenKeys& keys = plain.keys;
        // Every event needs both. Without the action there is no telling which other keys fit.
        if (!keys.has(Action) || !keys.has(Tick))
            leave();
        ExerciseEvent event;
        event.tick = plain.tick;
        event.action = actionOf(plain.action);
        // Starts from the keys every event has. An interrupt or a stop adds none, so even a name
        // given to one of them is refused below.
        unsigned allowed = Tick | Action;
        switch (event.action) {
        case EventAction::Add:
            allowed |= Name | Actions | Priority | Blocked | IoEvery | IoTicks;
            // The name may still be missing at this point and is then empty; the check at the end
            // of the function refuses the event before it is used.
            event.task = {std::move(plain.name), plain.actions, plain.priority, plain.blocked};
            event.task.io = plain.io;
            checkIo(keys, event.task);
            definitions_.push_back(event.task.name);
            break;
        case EventAction::Remove:
        case EventAction::Unblock:
            allowed |= Name;
            event.task.name = std::move(plain.name);
            references_.push_back(event.task.name);
            break;
        case EventAction::Edit:
            allowed |= Name | NewName | Actions | Priority | Blocked;
            event.task.name = std::move(plain.name);
            references_.push_back(event.task.name);
            if (keys.has(NewName)) {
                // A rename to the same name gives no new one. Counting it would bring a task's
                // name to 2 and make checkReferences() refuse the very event that uses it. The
                // comparison has to come before newName is moved away.
                if (plain.newName != event.task.name)
                    definitions_.push_back(plain.newName);
                event.change.name = std::move(plain.newName);
            }
            // Only what was given is set, so the runner can tell a value to change from one to
            // leave alone.
            if (keys.has(Actions))
                event.change.actions = plain.actions;
            if (keys.has(Priority))
                event.change.priority = plain.priority;
            if (keys.has(Blocked))
                event.change.blocked = plain.blocked;
            break;
        case EventAction::Interrupt:
        case EventAction::Stop:
            break;
        }
        const bool named =
            event.action == EventAction::Add || event.action == EventAction::Remove ||
            event.action == EventAction::Edit || event.action == EventAction::Unblock;
        // Any bit outside the mask is a key this action does not take: a remove that gives a
        // priority keeps the Priority bit and leaves.
        if ((keys.all() & ~allowed) != 0 || (named && !keys.has(Name)))
            leave();
        return event;
    }

    // The order matters: the tasks are moved into the exercise and every event is built before
    // checkReferences(), which counts names from both.
    Exercise finish() {
        for (std::size_t task = 0; task < tasks_.size(); ++task) {
            // Names are required here rather than when a table ends, because a table has no end
            // mark that every form shares.
            if (!taskKeys_[task].has(Name))
                leave();
            checkIo(taskKeys_[task], tasks_[task]);
        }
        exercise_.tasks = std::move(tasks_);
        exercise_.events.reserve(events_.size());
        for (PlainEvent& plain : events_)
            exercise_.events.push_back(eventOf(plain));
        // Waits for all events, as one may name a task that a later table of the file adds.
        checkReferences();
        std::stable_sort(exercise_.events.begin(), exercise_.events.end(),
                         [](const ExerciseEvent& a, const ExerciseEvent& b) {
                             // Ticks 0 and 1 compare as equal, since both fall before the first
                             // tick. With the stable sort, an event of tick 1 written before one
                             // of tick 0 stays before it.
                             return std::max<std::uint64_t>(a.tick, 1) <
                                    std::max<std::uint64_t>(b.tick, 1);
                         });
        // A member is not moved by a plain return, so without std::move the whole exercise would
        // be copied.
        return std::move(exercise_);
    }

    // An event finds its task by name: the name must be given to exactly one task, at the
    // start, by an add or by a rename.
    void checkReferences() {
        // With no event that looks for a name, tasks may share names freely, and no map is built.
        if (references_.empty())
            return;
        // The keys are views into the task names and definitions_, so neither may change while the
        // map is in use.
        std::unordered_map<std::string_view, int> given;
        given.reserve(exercise_.tasks.size() + definitions_.size());
        for (const ExerciseTask& task : exercise_.tasks)
            ++given[task.name];
        for (const std::string& name : definitions_)
            ++given[name];
        for (const std::string& name : references_) {
            const auto found = given.find(name);
            // Two starting tasks "A" make 2, and an event on "A" then leaves, as does an event on
            // a name nobody gives. Only the count matters here, not whether the name is given
            // before the event's tick.
            if (found == given.end() || found->second != 1)
                leave();
        }
    }

    // Only a view: the caller's text must outlive the reader.
    std::string_view text_;
    std::size_t at_ = 0;
    Table table_ = Table::Root;
    // Which of the single top-level keys have been read, as bits set in readTopValue().
    unsigned topKeys_ = 0;
    bool tasksInline_ = false;
    bool tasksAsTables_ = false;
    bool eventsInline_ = false;
    bool eventsAsTables_ = false;
    // The tasks as read, and the keys each was given: apart, so that the tasks become the
    // exercise's without a copy.
    std::vector<ExerciseTask> tasks_;
    std::vector<GivenKeys> taskKeys_;
    std::vector<PlainEvent> events_;
    Exercise exercise_;
    // Names given by adds and renames, and names that events look for.
    std::vector<std::string> definitions_;
    std::vector<std::string> references_;
};

} // namespace

// An empty result does not say whether the file was faulty or just not plain, so it must not be
// reported as an error. Only NotPlain is caught; other exceptions, such as running out of memory,
// reach the caller.
std::optional<Exercise> readPlainExercise(std::string_view text) {
    try {
        return PlainReader(text).read();
    } catch (const NotPlain&) {
        return std::nullopt;
    }
}
