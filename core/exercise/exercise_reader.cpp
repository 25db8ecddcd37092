// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise/exercise_reader.h"

#include "core/exercise/plain_exercise_reader.h"
#include "core/text/exercise_words.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <toml++/toml.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Turns the text of an exercise file into an Exercise, or into an ExerciseError that tells where
// the file is wrong. readText() checks size and UTF-8, tries the plain reader if asked to, and
// otherwise hands the text to the TOML parser and the parsed table to Reader. Faults travel as
// exceptions: fail() throws one, Reader::attempt() notes it and lets the reading go on, and
// Reader::read() throws the gathered ones as a single Fault, which readText() turns into its
// result. Names are collected on the way and checked once the whole table has been read.
struct Place {
    int line = 0;
    int column = 0;
};

Place placeOf(const toml::source_region& region) {
    return {static_cast<int>(region.begin.line), static_cast<int>(region.begin.column)};
}

// Thrown inside the reader only: readExercise() gives it back as its result.
struct Fault {
    ExerciseError error;
};

// Being [[noreturn]], it lets predictionOf() and actionOf() end on a call to it without a return,
// and lets checks go on below it as if the bad case were gone.
[[noreturn]] void fail(Place place, std::string key, std::string message) {
    throw Fault{{place.line, place.column, std::move(key), std::move(message)}};
}

// Lines end at '\n'; a column counts the characters before it, as the TOML parser does,
// which also steps over a byte order mark.
Place placeOfByte(std::string_view text, std::size_t offset) {
    Place place{1, 1};
    // The three bytes of the mark are stepped over uncounted, so the first character after it is
    // at column 1.
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++place.line;
            // Set after the line's end is passed, so an offset just behind a '\n' is column 1 of
            // the next line.
            place.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            // Only a byte that begins a character counts; those of the form 10xxxxxx continue one.
            // In "é=" the offset of '=' is 2, but its column is 2 as well, not 3.
            ++place.column;
        }
    }
    return place;
}

// The offset of the first byte that does not begin a well-formed UTF-8 character (no
// overlong forms, no surrogates, nothing above U+10FFFF); npos when there is none.
std::size_t firstInvalidUtf8(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Plain ASCII, most of a file, eight bytes at a time.
        std::uint64_t eight = 0;
        if (size - i >= sizeof eight) {
            // Copied rather than read through a cast pointer, since the text need not be aligned
            // for a 64-bit read. The byte order does not matter: the mask tests the top bit of
            // each byte alike.
            std::memcpy(&eight, text.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080u) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        // Reached when fewer than eight bytes are left or one of the eight is not ASCII. One
        // character is then taken on its own, and the loop tries eight bytes again.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        // The ranges leave out bytes that cannot lead: 80 to BF only continue a character, C0 and
        // C1 could begin only overlong forms, and F5 and up would pass U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return i;
        }
        // A character cut off by the end of the text is reported at its first byte, and the loop
        // below does not read past the end.
        if (size - i < length)
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 makes
            // 0xE9, which is é.
            code = (code << 6) | (next & 0x3Fu);
        }
        // Two-byte forms need no test, as a lead of C2 already gives 0x80 or more. E0 80 80 comes
        // to 0 and is overlong; F4 90 80 80 comes to 0x110000 and is too high.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return i;
        i += length;
    }
    return std::string_view::npos;
}

using words::exercise::ValueKind;

// The date and time types share one kind, so a message does not tell them apart.
ValueKind kindOf(toml::node_type type) {
    switch (type) {
    case toml::node_type::table:
        return ValueKind::Table;
    case toml::node_type::array:
        return ValueKind::Array;
    case toml::node_type::string:
        return ValueKind::String;
    case toml::node_type::integer:
        return ValueKind::Integer;
    case toml::node_type::floating_point:
        return ValueKind::Float;
    case toml::node_type::boolean:
        return ValueKind::Boolean;
    case toml::node_type::date:
    case toml::node_type::time:
    case toml::node_type::date_time:
        return ValueKind::Time;
    case toml::node_type::none:
        break;
    }
    return ValueKind::None;
}

// A name as a message quotes it: on one line, and cut when it is long.
std::string quoted(std::string_view name) {
    constexpr int maxCharacters = 40;
    std::string text;
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // Counted at the byte that begins a character, so the cut falls between characters and not
        // inside one. A name of exactly 40 stays whole; the 41st character brings the ellipsis.
        if ((byte & 0xC0) != 0x80 && ++characters > maxCharacters) {
            text += "…";
            break;
        }
        // A line break or another control character becomes a space, which is what holds the
        // message to one line.
        text.push_back(byte < 0x20 || byte == 0x7F ? ' ' : name[i]);
    }
    // The qualified name calls the function from the words; a bare one would call this function
    // again.
    return words::exercise::quoted(text);
}

// Borrows from the parsed table: name and value are good only while that table lives and is not
// changed.
struct Key {
    std::string_view name;
    const toml::node* value;
    Place place;
};

// A table's keys in the order the file gives them; the table itself keeps them sorted.
std::vector<Key> keysInFileOrder(const toml::table& table) {
    std::vector<Key> keys;
    keys.reserve(table.size());
    for (auto&& [key, node] : table)
        keys.push_back({key.str(), &node, placeOf(key.source())});
    // Ordered by line first and column second, so keys written on one line inside an inline table
    // keep their order too.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::pair(a.place.line, a.place.column) < std::pair(b.place.line, b.place.column);
    });
    return keys;
}

// Comes before each as_integer(), as_string() or as_boolean() below, which give a null pointer for
// a node of another type. Nothing is converted: 5.0 is no integer here.
void expectType(const toml::node& node, std::string_view key, toml::node_type type) {
    if (node.type() != type)
        fail(placeOf(node.source()), std::string(key),
             words::exercise::wrongType(key, kindOf(type), kindOf(node.type())));
}

std::int64_t integerIn(const toml::node& node, std::string_view key, std::int64_t low,
                       std::int64_t high) {
    expectType(node, key, toml::node_type::integer);
    const std::int64_t value = node.as_integer()->get();
    // Both bounds are allowed values. The check is made on the full 64 bits, before a caller casts
    // the result to a narrower type, where a large number would otherwise turn into another one.
    if (value < low || value > high)
        fail(placeOf(node.source()), std::string(key),
             words::exercise::outOfRange(key, value, low, high));
    return value;
}

std::string stringOf(const toml::node& node, std::string_view key) {
    expectType(node, key, toml::node_type::string);
    return node.as_string()->get();
}

bool booleanOf(const toml::node& node, std::string_view key) {
    expectType(node, key, toml::node_type::boolean);
    return node.as_boolean()->get();
}

// Used for a task's name, an event's name and new_name alike, so an empty name is refused in each
// of them.
std::string taskName(const toml::node& node, std::string_view key) {
    std::string name = stringOf(node, key);
    if (name.empty())
        fail(placeOf(node.source()), std::string(key), words::exercise::emptyTaskName(key));
    return name;
}

// Arrays of tables, [[task]] and [[event]]: their tables in file order.
std::vector<const toml::table*> tablesOf(const toml::node& node, std::string_view key) {
    // Null unless the node is an array, so a single [task] table is refused here. An empty array
    // passes and gives no tables.
    const toml::array* array = node.as_array();
    if (!array)
        fail(placeOf(node.source()), std::string(key),
             words::exercise::notTables(key, kindOf(node.type())));
    std::vector<const toml::table*> tables;
    tables.reserve(array->size());
    for (const toml::node& element : *array) {
        // The first element that is not a table ends the reading of the whole array, because no
        // attempt() stands around a single element here.
        expectType(element, key, toml::node_type::table);
        tables.push_back(element.as_table());
    }
    return tables;
}

// `table` is "task" or "event", or empty for the top of the file.
[[noreturn]] void failUnknownKey(Place place, std::string_view key, std::string_view allowed,
                                 std::string_view table) {
    fail(place, std::string(key), words::exercise::unknownKey(key, table, allowed));
}

// A name where a task gets it, or where an event refers to one.
struct NameUse {
    std::string name;
    Place place;
};

// Good for one read(): the exercise and the errors are moved out at its end, and the name lists
// are not cleared.
class Reader {
public:
    Exercise read(const toml::table& root) {
        for (const auto& [key, node, place] : keysInFileOrder(root)) {
            // One attempt() for each top key, so a bad title does not keep the tasks from being
            // read. The captures with initializers give the lambda plain references in place of
            // structured bindings, which some compilers do not let it capture.
            attempt([&, &key = key, &node = node, &place = place] { readTop(key, *node, place); });
        }
        // Only after the keys are read, since an event may come before the task it names in the
        // file.
        attempt([this] { checkReferences(); });
        // After any fault the half-filled exercise is dropped. That is why the steps above may go
        // on with a task or an event whose bad values were not stored.
        if (!errors_.empty())
            throw Fault{gathered()};
        // Tick 0 is the moment of tick 1: their events go together, in file order.
        std::stable_sort(exercise_.events.begin(), exercise_.events.end(),
                         [](const ExerciseEvent& a, const ExerciseEvent& b) {
                             // Ticks 3, 1, 0 become 1, 0, 3: 1 and 0 compare equal and the stable
                             // sort leaves them as written. The ticks themselves are not changed.
                             return std::max<std::uint64_t>(a.tick, 1) <
                                    std::max<std::uint64_t>(b.tick, 1);
                         });
        // The move is spelled out because a member, unlike a local variable, would be copied on
        // return.
        return std::move(exercise_);
    }

private:
    // Runs one step of reading; its fault is noted and the reading goes on, so that a file's
    // faults are told all at once.
    template <class Step> void attempt(Step&& step) {
        // Calls may be nested: a fault noted by an inner attempt() does not reach the outer one,
        // so the step around it carries on. Exceptions other than Fault pass through.
        try {
            step();
        } catch (Fault& fault) {
            // A huge file of faults keeps only enough of them to find its first ones.
            if (errors_.size() < keptErrors)
                errors_.push_back(std::move(fault.error));
            else
                ++unkept_;
        }
    }

    // The first fault in file order, carrying the others.
    ExerciseError gathered() {
        // There must be at least one error, which read() has checked. Sorting is needed because
        // faults are not found in file order: references are checked last, and a missing key is
        // noted after the keys that are there.
        std::stable_sort(errors_.begin(), errors_.end(),
                         [](const ExerciseError& a, const ExerciseError& b) {
                             return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                         });
        ExerciseError first = std::move(errors_.front());
        // Counts the first fault too, so `others` gets one fewer than this.
        const std::size_t shown = std::min(errors_.size(), maxExerciseErrors);
        first.others.assign(
            std::make_move_iterator(errors_.begin() + 1),
            std::make_move_iterator(errors_.begin() + static_cast<std::ptrdiff_t>(shown)));
        // Those kept but not shown, and those not kept at all. Were maxExerciseErrors 10, then 600
        // faults would keep 500 and show 10, leaving 490 + 100 = 590 untold.
        first.untold = errors_.size() - shown + unkept_;
        return first;
    }

    void readTop(std::string_view key, const toml::node& node, Place place) {
        {
            // A bad value is reported at the value, an unknown key at the key itself. The list of
            // allowed keys in the message is plain text and has to follow this chain by hand.
            if (key == "title")
                exercise_.title = stringOf(node, key);
            else if (key == "description")
                exercise_.description = stringOf(node, key);
            else if (key == "duration_ms")
                exercise_.durationMs =
                    static_cast<std::int32_t>(integerIn(node, key, 0, maxDurationMs));
            else if (key == "predict")
                exercise_.prediction = predictionOf(node, key);
            else if (key == "task")
                readTasks(node);
            else if (key == "event")
                readEvents(node);
            else
                failUnknownKey(place, key, "title, description, duration_ms, predict, task, event",
                               {});
        }
    }

    static Prediction predictionOf(const toml::node& node, std::string_view key) {
        const std::string text = stringOf(node, key);
        // Matched as a whole and by case against predictionKey(). A new Prediction has to be added
        // both to this list and to the words in the message.
        for (const Prediction prediction :
             {Prediction::Off, Prediction::On, Prediction::Required}) {
            if (text == predictionKey(prediction))
                return prediction;
        }
        fail(placeOf(node.source()), std::string(key),
             words::exercise::unknownPrediction(quoted(text), "off, on, required"));
    }

    void readTasks(const toml::node& node) {
        for (const toml::table* table : tablesOf(node, "task")) {
            ExerciseTask task;
            bool named = false;
            // Each key is tried on its own, so several bad values in one task are told together.
            for (const auto& [key, value, place] : keysInFileOrder(*table)) {
                attempt([&, &key = key, &value = value, &place = place] {
                    if (key == "name") {
                        // Given, if wrongly: the fault is the value's, not a missing key.
                        named = true;
                        task.name = taskName(*value, key);
                        // Only a name that passed its check is noted, so an empty one does not
                        // take part in the search for references.
                        definitions_.push_back({task.name, placeOf(value->source())});
                    } else if (key == "arrival") {
                        task.arrival = nonNegative(*value, key, words::exercise::negativeArrival);
                        // Arriving at t is being added before tick t + 1.
                        if (task.arrival >= maxEventTick)
                            fail(placeOf(value->source()), std::string(key),
                                 words::exercise::arrivalTooLate(task.arrival, maxEventTick - 1));
                    } else if (key == "actions_since_io") {
                        // One below the highest io_every, because checkIo() wants the count to
                        // stay under io_every; io_left may equal io_ticks and so has the full
                        // range.
                        task.actionsSinceIo =
                            static_cast<std::int32_t>(integerIn(*value, key, 0, maxIoValue - 1));
                    } else if (key == "io_left") {
                        task.ioLeft =
                            static_cast<std::int32_t>(integerIn(*value, key, 0, maxIoValue));
                    } else if (!readTaskValue(task, key, *value)) {
                        failUnknownKey(place, key,
                                       "name, actions, priority, blocked, arrival, io_every, "
                                       "io_ticks, actions_since_io, io_left",
                                       "task");
                    }
                });
            }
            if (!named)
                attempt([&] {
                    fail(placeOf(table->source()), "name",
                         words::exercise::missingKey("task", "name"));
                });
            // Needs the loop to be over: it compares values of different keys, which may come in
            // any order.
            attempt([&] { checkIo(task, *table); });
            exercise_.tasks.push_back(std::move(task));
        }
    }

    // Shared by [[task]] tables and add events. False means the key is not one of these and is
    // left to the caller to report; a known key with a bad value throws instead. Keys that belong
    // to [[task]] alone, such as arrival and io_left, are handled in readTasks(), so an add event
    // does not accept them.
    static bool readTaskValue(ExerciseTask& task, std::string_view key, const toml::node& value) {
        if (key == "actions")
            task.actions = static_cast<std::int32_t>(integerIn(value, key, 0, maxActions));
        else if (key == "priority")
            task.priority = static_cast<std::int16_t>(integerIn(value, key, 0, maxPriority));
        else if (key == "blocked")
            task.blocked = booleanOf(value, key);
        else if (key == "io_every")
            task.io.every = static_cast<std::int32_t>(integerIn(value, key, 1, maxIoValue));
        else if (key == "io_ticks")
            task.io.ticks = static_cast<std::int32_t>(integerIn(value, key, 1, maxIoValue));
        else
            return false;
        return true;
    }

    // I/O takes both of its keys, and where a saved run left it must fit them.
    static void checkIo(const ExerciseTask& task, const toml::table& table) {
        // Falls back to the table's own place when the key is not there to point at.
        const auto at = [&](std::string_view key) {
            const toml::node* node = table.get(key);
            return node ? placeOf(node->source()) : placeOf(table.source());
        };
        // By the keys given, so that a value refused already is not refused twice.
        const bool every = table.get("io_every") != nullptr;
        // One key without the other is a fault. It carries the name of the missing key but points
        // at the one given, as the missing one has no place.
        if (every != (table.get("io_ticks") != nullptr)) {
            const std::string_view missing = every ? "io_ticks" : "io_every";
            const std::string_view given = every ? "io_every" : "io_ticks";
            fail(at(given), std::string(missing), words::exercise::ioKeyAlone(given, missing));
        }
        // With neither key given there is no I/O to be in the middle of. When both progress values
        // are above 0, io_left is the one reported, since a fault ends the check.
        if (!every && (task.actionsSinceIo > 0 || task.ioLeft > 0)) {
            const std::string_view key = task.ioLeft > 0 ? "io_left" : "actions_since_io";
            fail(at(key), std::string(key), words::exercise::ioProgressWithoutIo(key));
        }
        // Must stay below io_every: with io_every = 3 the counts 0 to 2 are taken and 3 is
        // refused.
        if (task.io.every > 0 && task.actionsSinceIo >= task.io.every)
            fail(at("actions_since_io"), "actions_since_io",
                 words::exercise::ioProgressTooFar("actions_since_io", task.actionsSinceIo,
                                                   "io_every", task.io.every));
        // May reach io_ticks but not pass it: with io_ticks = 2 a value of 2 is taken and 3 is
        // refused.
        if (task.io.ticks > 0 && task.ioLeft > task.io.ticks)
            fail(at("io_left"), "io_left",
                 words::exercise::ioProgressTooFar("io_left", task.ioLeft, "io_ticks",
                                                   task.io.ticks));
    }

    void readEvents(const toml::node& node) {
        // An event whose action is missing or wrong is left out, and the reading goes on with the
        // next one.
        for (const toml::table* table : tablesOf(node, "event"))
            attempt([&] { exercise_.events.push_back(readEvent(*table)); });
    }

    ExerciseEvent readEvent(const toml::table& table) {
        ExerciseEvent event;
        // Looked up ahead of the loop, wherever it stands in the table, because the action decides
        // which other keys are allowed. Without a valid one the rest of the event is not checked.
        const toml::node* action = table.get("action");
        if (!action)
            fail(placeOf(table.source()), "action", words::exercise::missingKey("event", "action"));
        event.action = actionOf(*action);
        // Noted inside an attempt(), unlike a missing action, so the event's other keys are still
        // looked at.
        if (!table.get("tick"))
            attempt([&] {
                fail(placeOf(table.source()), "tick", words::exercise::missingKey("event", "tick"));
            });

        // The actions that are about one task. Interrupt and stop are not, so a `name` given to
        // them falls through to failForAction().
        const bool named =
            event.action == EventAction::Add || event.action == EventAction::Remove ||
            event.action == EventAction::Edit || event.action == EventAction::Unblock;
        if (named && !table.get("name"))
            attempt([&] {
                fail(placeOf(table.source()), "name",
                     words::exercise::eventWithoutName(actionKey(event.action)));
            });

        Place renamedAt;
        for (const auto& [key, value, place] : keysInFileOrder(table)) {
            if (key == "action")
                continue;
            attempt([&, &key = key, &value = value, &place = place] {
                if (key == "tick") {
                    event.tick = tickOf(*value);
                } else if (key == "name" && named) {
                    // An add brings a new name into the file, while remove, edit and unblock speak
                    // of a task that must be given somewhere.
                    event.task.name = taskName(*value, key);
                    const NameUse use{event.task.name, placeOf(value->source())};
                    if (event.action == EventAction::Add)
                        definitions_.push_back(use);
                    else
                        references_.push_back(use);
                } else if (!readActionValue(event, key, *value)) {
                    // By the time this branch is passed over, readActionValue() has stored the
                    // value, so the one below it only has to remember where new_name stood.
                    failForAction(place, key, event.action);
                } else if (key == "new_name") {
                    renamedAt = placeOf(value->source());
                }
            });
        }
        // Waits for the end of the loop, as new_name may be written before name. An edit that
        // renames a task to the name it has gives no second use of that name, which would
        // otherwise count as a duplicate.
        if (event.change.name && *event.change.name != event.task.name)
            renames_.push_back({*event.change.name, renamedAt});
        // Only an add can have the I/O keys; for the other actions they were refused in the loop.
        if (event.action == EventAction::Add)
            attempt([&] { checkIo(event.task, table); });
        return event;
    }

    // The values only some actions take: the new task's of an add, the changes of an edit.
    static bool readActionValue(ExerciseEvent& event, std::string_view key,
                                const toml::node& value) {
        // False for an action that takes no such values, and for a key the action does not know;
        // readEvent() reports both through failForAction().
        if (event.action == EventAction::Add)
            return readTaskValue(event.task, key, value);
        if (event.action == EventAction::Edit)
            return readChange(event.change, key, value);
        return false;
    }

    static bool readChange(TaskChange& change, std::string_view key, const toml::node& value) {
        if (key == "new_name") {
            change.name = taskName(value, key);
            return true;
        }
        // Keeps io_every and io_ticks out of an edit, though readTaskValue() below would accept
        // them.
        if (key != "actions" && key != "priority" && key != "blocked")
            return false;
        // A scratch task, so that an edit has the same types and limits as a new task. Only the
        // field of the given key is copied out, since the others hold nothing from the file.
        ExerciseTask values;
        readTaskValue(values, key, value);
        if (key == "actions")
            change.actions = values.actions;
        else if (key == "priority")
            change.priority = values.priority;
        else
            change.blocked = values.blocked;
        return true;
    }

    static EventAction actionOf(const toml::node& node) {
        const std::string text = stringOf(node, "action");
        // A new action has to be added here and in the message's list, and also to the switch in
        // failForAction() for its allowed keys.
        for (EventAction action : {EventAction::Add, EventAction::Interrupt, EventAction::Remove,
                                   EventAction::Edit, EventAction::Stop, EventAction::Unblock}) {
            if (text == actionKey(action))
                return action;
        }
        fail(placeOf(node.source()), "action",
             words::exercise::unknownAction(quoted(text),
                                            "add, interrupt, remove, edit, stop, unblock"));
    }

    static std::uint64_t tickOf(const toml::node& node) {
        const std::uint64_t tick = nonNegative(node, "tick", words::exercise::negativeTick);
        // maxEventTick itself is still allowed, and so is 0, which read() sorts together with tick
        // 1.
        if (tick > maxEventTick)
            fail(placeOf(node.source()), "tick", words::exercise::tickTooFar(tick, maxEventTick));
        return tick;
    }

    // `fault` builds the message, which lets arrival and tick share the check and still word it
    // differently.
    static std::uint64_t nonNegative(const toml::node& node, std::string_view key,
                                     std::string (*fault)(std::string_view, std::int64_t)) {
        expectType(node, key, toml::node_type::integer);
        const std::int64_t value = node.as_integer()->get();
        // Tested before the cast: -1 as an unsigned 64-bit number would be 18446744073709551615.
        if (value < 0)
            fail(placeOf(node.source()), std::string(key), fault(key, value));
        return static_cast<std::uint64_t>(value);
    }

    [[noreturn]] static void failForAction(Place place, std::string_view key, EventAction action) {
        // This is the list for interrupt and stop, which take nothing more; the other actions
        // replace it.
        const char* allowed = "tick, action";
        switch (action) {
        case EventAction::Add:
            allowed = "tick, action, name, actions, priority, blocked, io_every, io_ticks";
            break;
        case EventAction::Remove:
        case EventAction::Unblock:
            allowed = "tick, action, name";
            break;
        case EventAction::Edit:
            allowed = "tick, action, name, new_name, actions, priority, blocked";
            break;
        case EventAction::Interrupt:
        case EventAction::Stop:
            break;
        }
        // Keys that at least one action takes. `tick` and `action` are not here because
        // readEvent() deals with them before it comes to this function.
        static constexpr std::string_view known[] = {"name",     "actions",  "priority", "blocked",
                                                     "new_name", "io_every", "io_ticks"};
        // Tells a misspelt key from a misplaced one: `prio` is unknown in an event, while
        // `priority` on a remove is a known key that does not go with that action.
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            failUnknownKey(place, key, allowed, "event");
        fail(place, std::string(key),
             words::exercise::keyNotForAction(key, actionKey(action), allowed));
    }

    // An event finds its task by name, so the name must stand for one task of the file.
    void checkReferences() {
        // Holds views and pointers into definitions_ and renames_, so neither may grow while the
        // map is in use. checkReference() adds nothing to them.
        std::unordered_map<std::string_view, std::vector<const NameUse*>> given;
        // A name given by an edit counts like a task's own, so later events may refer to it.
        for (const std::vector<NameUse>* uses : {&definitions_, &renames_}) {
            for (const NameUse& use : *uses)
                given[use.name].push_back(&use);
        }
        for (auto& [name, uses] : given) {
            // The two lists are filled apart from each other, and checkReference() takes the first
            // two uses for the first two in the file.
            std::sort(uses.begin(), uses.end(), [](const NameUse* a, const NameUse* b) {
                return std::pair(a->place.line, a->place.column) <
                       std::pair(b->place.line, b->place.column);
            });
        }
        // Goes through the references, not the names: two tasks may share a name as long as no
        // event refers to it.
        for (const NameUse& reference : references_)
            attempt([&] { checkReference(given, reference); });
    }

    static void
    checkReference(const std::unordered_map<std::string_view, std::vector<const NameUse*>>& given,
                   const NameUse& reference) {
        {
            const auto found = given.find(reference.name);
            if (found == given.end())
                fail(reference.place, "name", words::exercise::noSuchTask(quoted(reference.name)));
            const auto& uses = found->second;
            if (uses.size() > 1)
                fail(uses[1]->place, "name",
                     words::exercise::nameTwice(quoted(reference.name), uses[0]->place.line,
                                                reference.place.line));
        }
    }

    Exercise exercise_;
    // Bounds the memory that errors_ takes, however many faults a file has.
    static constexpr std::size_t keptErrors = 50 * maxExerciseErrors;
    std::vector<ExerciseError> errors_;
    std::size_t unkept_ = 0;
    // Names from [[task]] tables and from add events; together with renames_ they are what a
    // reference may mean.
    std::vector<NameUse> definitions_;
    std::vector<NameUse> renames_;
    std::vector<NameUse> references_;
};

// The parser quotes an integer too large for 64 bits without its minus sign: the message
// gives it back where the line at fault has it, so that it says what the file says.
std::string withSign(std::string_view text, std::size_t lineNumber, std::string_view message) {
    std::string said(message);
    // Only the first quoted part of the message is looked at. If it is unclosed, empty or has
    // anything but digits in it, the message goes back as it came.
    const std::size_t open = said.find('\'');
    const std::size_t close = open == std::string::npos ? open : said.find('\'', open + 1);
    if (close == std::string::npos || close == open + 1)
        return said;
    const std::string digits = said.substr(open + 1, close - open - 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return said;
    std::size_t start = 0;
    for (std::size_t line = 1; line < lineNumber && start != std::string_view::npos; ++line) {
        start = text.find('\n', start);
        if (start != std::string_view::npos)
            ++start;
    }
    if (start == std::string_view::npos)
        return said;
    // On a last line without '\n' the length comes out larger than what is left, and substr()
    // stops at the end of the text.
    const std::string_view line = text.substr(start, text.find('\n', start) - start);
    std::string negative = "-";
    negative += digits;
    // For a line `tick = -99999999999999999999` the message quotes the digits alone; finding them
    // with a minus in that line puts the '-' just inside the opening quote.
    if (line.find(negative) != std::string_view::npos)
        said.insert(said.begin() + static_cast<std::ptrdiff_t>(open) + 1, '-');
    return said;
}

} // namespace

std::string describe(const ExerciseError& error) {
    // Appended piece by piece: GCC 12 at -O3 takes `"literal" + std::string` for an
    // overlapping copy (GCC bug 105329).
    std::string text = words::exercise::placed(error.line, error.column, error.message);
    // One line for each fault, in the order gathered() left them, and no line break after the
    // last.
    for (const ExerciseError& other : error.others) {
        text += '\n';
        text.append(words::exercise::placed(other.line, other.column, other.message));
    }
    if (error.untold > 0) {
        text += '\n';
        text.append(words::exercise::untold(error.untold));
    }
    return text;
}

namespace {

ExerciseReading readText(std::string_view text, bool plainFirst) {
    try {
        // Measured before the text is scanned or parsed. A text of exactly maxExerciseBytes is
        // taken; a longer one is reported at the first byte beyond the limit.
        if (text.size() > maxExerciseBytes)
            fail(placeOfByte(text, maxExerciseBytes), "", words::exercise::fileTooLarge());
        if (const std::size_t bad = firstInvalidUtf8(text); bad != std::string_view::npos)
            fail(placeOfByte(text, bad), "", words::exercise::notUtf8());
        if (plainFirst) {
            // An empty result is not reported as a fault: the same text then goes to the TOML
            // parser, which has the last word on it.
            if (std::optional<Exercise> plain = readPlainExercise(text))
                return std::move(*plain);
        }
        // Declared outside the inner try because Reader works on pointers and views into it, so it
        // has to live until read() is done.
        toml::table root;
        try {
            root = toml::parse(text);
        } catch (const toml::parse_error& error) {
            // Thrown out of the inner handler and caught by the outer one, so a syntax fault comes
            // back in the same form as the others.
            fail(placeOf(error.source()), "",
                 words::exercise::syntaxFault(
                     withSign(text, error.source().begin.line, error.description())));
        }
        return Reader().read(root);
    } catch (Fault& fault) {
        return std::move(fault.error);
    }
}

} // namespace

ExerciseReading readExercise(std::string_view text) {
    return readText(text, true);
}

// Differs from readExercise() only in leaving out the plain reader, so even a simple text goes
// through the TOML parser and Reader.
ExerciseReading readExerciseByParser(std::string_view text) {
    return readText(text, false);
}
