// The scheduling core driven by a stream of user actions and ticks decoded from the input:
// appends, removals, interrupts, starts, edits of every field with any value its type holds,
// lookups and ticks. After every step the core is held against its invariants and against a
// plain model of the scheduling rules, which keeps its own tasks, list, table and progress.

#include "case_fold.h"
#include "local_clock.h"
#include "task_scheduler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>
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

// The rules written out plainly, on their own tasks.
struct ModelTask {
    std::string name;
    std::int32_t opCount = 0;
    std::int16_t priority = 0;
    bool blocked = false;
};

using Row = std::array<std::string, StatusTable::columnCount>;

class Model {
public:
    static constexpr int placeholderId = 0;

    Model() : tasks_{ModelTask{{}, 0, -1, false}} {
        table.push_back({"Имя", "Приоритет", "Статус", "Время"});
    }

    int add(const std::string& name, std::int32_t opCount, std::int64_t priority) {
        tasks_.push_back({name, opCount, clampPriority(priority), false});
        const int id = static_cast<int>(tasks_.size()) - 1;
        list.push_back({name, id});
        table.push_back({name, std::to_string(task(id).priority), status(id), ""});
        return id;
    }
    void remove(int position) {
        list.erase(list.begin() + position);
        table.resize(list.size() + 1);
    }
    void edit(int position, const TaskEdit& edit) {
        ModelTask& target = task(list[static_cast<std::size_t>(position)].id);
        if (!edit.name.empty())
            target.name = edit.name;
        target.priority = clampPriority(edit.priority);
        target.opCount = edit.opCount;
        target.blocked = edit.blocked;
    }
    void block() {
        if (active && current >= 0)
            task(current).blocked = true;
    }

    void tick(const std::string& time) {
        if (!active || greaterListed()) {
            current = select();
            active = true;
            shownName = task(current).name;
            shownRemaining = std::clamp<std::int64_t>(task(current).opCount, 0, 1000000);
            shownPriority = std::clamp<std::int64_t>(task(current).priority, 0, 1000);
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ModelTask& t = task(list[i].id);
            table[i + 1] = {t.name, std::to_string(t.priority), status(list[i].id), time};
        }
        ModelTask& running = task(current);
        const int position = positionOf(current);
        if (position < 0 || running.priority < 1 || running.opCount < 1 || running.blocked) {
            if (position >= 0 && !running.blocked)
                remove(position);
            active = false;
            return;
        }
        shownRemaining = std::clamp<std::int64_t>(shownRemaining - 1, 0, 1000000);
        running.opCount = static_cast<std::int32_t>(shownRemaining);
    }

    ModelTask& task(int id) { return tasks_[static_cast<std::size_t>(id)]; }

    struct Entry {
        std::string text;
        int id;
    };
    std::vector<Entry> list;
    std::vector<Row> table;
    int current = -1; // no task yet
    bool active = false;
    std::string shownName;
    std::int64_t shownPriority = 0;
    std::int64_t shownRemaining = 0;

private:
    std::string status(int id) const {
        if (id == current)
            return "Выполняется";
        return tasks_[static_cast<std::size_t>(id)].blocked ? "Ожидает" : "Готов";
    }
    int positionOf(int id) const {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].id == id)
                return static_cast<int>(i);
        }
        return -1;
    }
    bool greaterListed() {
        return std::any_of(list.begin(), list.end(), [&](const Entry& entry) {
            return task(entry.id).priority > task(current).priority;
        });
    }
    int select() {
        int best = placeholderId;
        for (const Entry& entry : list) {
            if (task(entry.id).priority > task(best).priority && !task(entry.id).blocked)
                best = entry.id;
        }
        if (task(best).priority == -1) {
            for (const Entry& entry : list) {
                if (task(entry.id).priority > task(best).priority)
                    best = entry.id;
            }
        }
        task(best).blocked = false;
        return best;
    }

    std::vector<ModelTask> tasks_;
};

class Harness {
public:
    Harness() : scheduler_([this] { return now_; }, ":") {
        scheduler_.writeHeader();
        ids_[&scheduler_.placeholder()] = Model::placeholderId;
    }

    void run(Input& input) {
        while (!input.done()) {
            step(input);
            checkInvariants();
            checkAgainstModel();
        }
    }

private:
    void step(Input& input) {
        const int count = scheduler_.taskList().count();
        switch (input.byte() % 9) {
        case 0:
        case 1: {
            const std::string name = input.text();
            const auto opCount = input.number<std::int32_t>(countEdges);
            const auto priority = input.number<std::int64_t>(priorityEdges);
            const TTask* task = scheduler_.addTask(name, opCount, priority);
            check((task == nullptr) == name.empty(), "a task is added for every non-empty name");
            if (task) {
                keep_.push_back(scheduler_.taskList().sharedTaskAt(count));
                ids_[task] = model_.add(name, opCount, priority);
            }
            break;
        }
        case 2: {
            const int position = input.position(count);
            if (position < 0 || position >= count) {
                expectRefused([&] { scheduler_.removeTask(position); });
            } else {
                scheduler_.removeTask(position);
                model_.remove(position);
            }
            break;
        }
        case 3:
            scheduler_.blockCurrent();
            model_.block();
            break;
        case 4: {
            const int position = input.position(count);
            TaskEdit edit;
            if (input.byte() % 4 != 0)
                edit.name = input.text();
            edit.priority = input.number<std::int64_t>(priorityEdges);
            edit.opCount = input.number<std::int32_t>(countEdges);
            edit.blocked = input.byte() % 2 != 0;
            if (position < 0 || position >= count) {
                expectRefused([&] { scheduler_.editTask(position, edit); });
            } else {
                scheduler_.editTask(position, edit);
                model_.edit(position, edit);
            }
            break;
        }
        case 5:
            scheduler_.requestSelection();
            model_.active = false;
            break;
        case 6:
            lookUp(input.text());
            break;
        default: {
            const int ticks = 1 + input.byte() % 8;
            for (int i = 0; i < ticks; ++i) {
                tick();
                if (i + 1 < ticks) {
                    checkInvariants();
                    checkAgainstModel();
                }
            }
            break;
        }
        }
    }

    template <typename Action> void expectRefused(Action action) {
        const std::vector<Row> before = tableCells();
        try {
            action();
        } catch (const std::out_of_range&) {
            check(tableCells() == before, "a refused action leaves the table as it was");
            return;
        }
        fail("an action on a position outside the list is refused");
    }

    void tick() {
        ++tickNumber_;
        now_ = {tickNumber_ / 3600 % 24, tickNumber_ / 60 % 60, tickNumber_ % 60};
        const std::string time = formatTime(now_, ":");
        // The tasks as listed when the tick writes the rows.
        std::vector<TaskRef> listed;
        for (int i = 0; i < scheduler_.taskList().count(); ++i)
            listed.push_back(scheduler_.taskList().sharedTaskAt(i));

        scheduler_.tick();
        model_.tick(time);

        // Every row the tick left shows the task written into it, by the status rule.
        const StatusTable& table = scheduler_.table();
        for (int row = 1; row < table.rowCount(); ++row) {
            const TTask& task = *listed.at(static_cast<std::size_t>(row - 1));
            check(table.cell(StatusTable::NameColumn, row) == *task.name, "row shows the name",
                  row);
            check(table.cell(StatusTable::PriorityColumn, row) == std::to_string(task.priority),
                  "row shows the priority", row);
            const std::string_view expected = &task == scheduler_.currentTask() ? "Выполняется"
                                              : task.blocked                    ? "Ожидает"
                                                                                : "Готов";
            check(table.cell(StatusTable::StatusColumn, row) == expected,
                  "row status follows the rule", row);
            check(table.cell(StatusTable::TimeColumn, row) == time, "row shows the tick's time",
                  row);
        }
    }

    void lookUp(const std::string& text) {
        const TaskList& list = scheduler_.taskList();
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

    std::vector<Row> tableCells() const {
        const StatusTable& table = scheduler_.table();
        std::vector<Row> rows(static_cast<std::size_t>(table.rowCount()));
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < StatusTable::columnCount; ++column)
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    table.cell(column, row);
        }
        return rows;
    }

    void checkInvariants() const {
        const TaskList& list = scheduler_.taskList();
        const StatusTable& table = scheduler_.table();
        check(table.rowCount() == list.count() + 1, "one row per entry and the header row",
              table.rowCount());
        static constexpr std::string_view headers[] = {"Имя", "Приоритет", "Статус", "Время"};
        for (int column = 0; column < StatusTable::columnCount; ++column)
            check(table.cell(column, 0) == headers[column], "row 0 holds the headers", column);

        const TTask& placeholder = scheduler_.placeholder();
        check(list.positionOfTask(&placeholder) == -1, "the placeholder is not listed");
        check(placeholder.name->empty() && placeholder.opCount == 0 && placeholder.priority == -1 &&
                  !placeholder.blocked,
              "the placeholder keeps its values");

        check(scheduler_.shownPriority() >= 0 &&
                  scheduler_.shownPriority() <= TaskScheduler::maxShownPriority,
              "shown priority in range", scheduler_.shownPriority());
        check(scheduler_.shownRemaining() >= 0 &&
                  scheduler_.shownRemaining() <= TaskScheduler::maxShownRemaining,
              "shown remaining count in range", scheduler_.shownRemaining());
    }

    void checkAgainstModel() {
        const TaskList& list = scheduler_.taskList();
        check(list.count() == static_cast<int>(model_.list.size()), "list count", list.count());
        for (int i = 0; i < list.count(); ++i) {
            const Model::Entry& expected = model_.list[static_cast<std::size_t>(i)];
            check(list.textAt(i) == expected.text, "entry text", i);
            check(ids_.at(&list.taskAt(i)) == expected.id, "entry task", i);
            const TTask& task = list.taskAt(i);
            const ModelTask& same = model_.task(expected.id);
            check(*task.name == same.name, "task name", i);
            check(task.opCount == same.opCount, "task action count", i);
            check(task.priority == same.priority, "task priority", i);
            check(task.blocked == same.blocked, "task blocked flag", i);
        }
        const TTask* current = scheduler_.currentTask();
        check((current ? ids_.at(current) : -1) == model_.current, "current task");
        check(scheduler_.taskActive() == model_.active, "task active");
        check(scheduler_.shownName() == model_.shownName, "shown name");
        check(scheduler_.shownPriority() == model_.shownPriority, "shown priority");
        check(scheduler_.shownRemaining() == model_.shownRemaining, "shown remaining count");
        check(tableCells() == model_.table, "table cells");
    }

    TaskScheduler scheduler_;
    Model model_;
    LocalTime now_;
    int tickNumber_ = 0;
    // Every task ever added stays alive here, so that no address is reused for another.
    std::vector<TaskRef> keep_;
    std::map<const TTask*, int> ids_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    Harness harness;
    harness.run(input);
    return 0;
}
