// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduling core driven by a stream of user actions and ticks decoded from the input:
// appends (of tasks that do I/O too), removals, interrupts, unblocks, starts, edits of every
// field with any value its type holds, lookups and ticks. After every step the core is held against
// the reference model of the scheduling rules: its list, tasks, progress, table and events, and a
// view that follows the observers' calls.

#include "checked_run.h"
#include "core/model/task_scheduler.h"
#include "core/text/case_fold.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, int detail = 0) {
    std::fprintf(stderr, "core check failed: %s (%d)\n", what, detail);
    std::abort();
}

void check(bool holds, const char* what, int detail = 0) {
    if (!holds)
        fail(what, detail);
}

// Reads the input front to back; past its end every read gives zeros.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool done() const noexcept { return at_ >= size_; }
    std::uint8_t byte() noexcept { return at_ < size_ ? data_[at_++] : 0; }

    template <typename T> T raw() noexcept {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= std::uint64_t{byte()} << (8 * i);
        T value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Mostly small or boundary values, where the rules change; otherwise any value of T.
    template <typename T> T number(std::initializer_list<std::int64_t> edges) noexcept {
        const std::uint8_t kind = byte();
        if (kind < 96)
            return static_cast<T>(static_cast<int>(byte() % 24) - 2);
        if (kind < 192) {
            const auto* edge = edges.begin() + byte() % edges.size();
            return static_cast<T>(*edge);
        }
        return raw<T>();
    }

    std::string text() {
        const std::size_t length = byte() % 12;
        std::string result;
        for (std::size_t i = 0; i < length; ++i) {
            // Letters from a small set, so that names repeat and differ in case; any byte
            // now and then, ill-formed UTF-8 included.
            static constexpr std::string_view pieces[] = {"a", "A", "b", "B", "Я",       "я",
                                                          "ё", "Ё", " ", "ß", "\xcc\x81"};
            const std::uint8_t choice = byte();
            if (choice < 224)
                result += pieces[choice % std::size(pieces)];
            else
                result += static_cast<char>(byte());
        }
        return result;
    }

    // A list position, now and then one just outside the list.
    int position(int count) noexcept { return static_cast<int>(byte() % (count + 2)) - 1; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr std::int64_t int16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t int16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

const std::initializer_list<std::int64_t> countEdges = {0,       1,       2,        999999,
                                                        1000000, 1000001, int32Max, int32Min};
const std::initializer_list<std::int64_t> priorityEdges = {
    -1, 0, 1, 999, 1000, 1001, int16Max, int16Max + 1, int16Min, int16Min - 1, int64Max, int64Min};

class Harness {
public:
    void run(Input& input) {
        while (!input.done()) {
            const UserAction action = step(input);
            const std::string differences = run_.differences();
            if (!differences.empty()) {
                std::fprintf(stderr, "after %s:\n%s\n", describe(action).c_str(),
                             differences.c_str());
                fail("the scheduler follows the reference model");
            }
        }
    }

private:
    // Applies one decoded action; a burst of ticks counts as its last tick.
    UserAction step(Input& input) {
        const int count = scheduler().taskList().count();
        UserAction action;
        switch (input.byte() % 11) {
        case 0:
        case 1:
        case 7:
            action.kind = UserAction::Kind::Add;
            action.name = input.text();
            action.opCount = input.number<std::int32_t>(countEdges);
            action.priority = input.number<std::int64_t>(priorityEdges);
            if (input.byte() % 2 != 0) {
                // As an exercise file may give them: at least one action and one tick.
                action.ioEvery = 1 + input.byte() % 4;
                action.ioTicks = 1 + input.byte() % 6;
            }
            break;
        case 8:
            action.kind = UserAction::Kind::Unblock;
            action.position = input.position(count);
            break;
        case 2:
            action.kind = UserAction::Kind::Remove;
            action.position = input.position(count);
            break;
        case 3:
            action.kind = UserAction::Kind::Block;
            break;
        case 4:
            action.kind = UserAction::Kind::Edit;
            action.position = input.position(count);
            if (input.byte() % 4 != 0)
                action.name = input.text();
            action.priority = input.number<std::int64_t>(priorityEdges);
            action.opCount = input.number<std::int32_t>(countEdges);
            action.blocked = input.byte() % 2 != 0;
            break;
        case 5:
            action.kind = UserAction::Kind::Start;
            break;
        case 6:
            lookUp(input.text());
            return action;
        default: {
            const int ticks = 1 + input.byte() % 8;
            for (int i = 1; i < ticks; ++i) {
                run_.apply(action);
                const std::string differences = run_.differences();
                if (!differences.empty()) {
                    std::fprintf(stderr, "after tick:\n%s\n", differences.c_str());
                    fail("the scheduler follows the reference model");
                }
            }
            break;
        }
        }
        run_.apply(action);
        return action;
    }

    void lookUp(const std::string& text) {
        const TaskList& list = scheduler().taskList();
        const std::string folded = foldCase(text);
        int byText = -1;
        int byPrefix = -1;
        for (int i = list.count() - 1; i >= 0; --i) {
            const std::string entry = foldCase(list.textAt(i));
            if (entry == folded)
                byText = i;
            if (entry.starts_with(folded))
                byPrefix = i;
        }
        check(list.positionOfText(text) == byText, "text lookup finds the first equal entry");
        check(list.positionOfPrefix(text) == byPrefix,
              "prefix lookup finds the first entry that begins with it");
    }

    const TaskScheduler& scheduler() const { return run_.scheduler(); }

    CheckedRun run_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    Harness harness;
    harness.run(input);
    return 0;
}
