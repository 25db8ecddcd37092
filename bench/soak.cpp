// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of the scheduling core under random use: a million ticks with the user adding,
// removing, interrupting, restarting and editing tasks every few ticks, up to ten thousand
// tasks alive at once, held against the reference model of the rules. Reports the resident
// memory after the first tenth of the ticks and at the end, and fails when the end is more
// than 10 % above it, which a leak or a table that keeps what it no longer shows would cause.
//
//   core_soak [ticks [most tasks alive [seed]]]
//
// Built with AddressSanitizer it judges no memory figure, since freed blocks wait in the
// sanitizer's quarantine; LeakSanitizer then reports at exit whatever was not freed.

#include "checked_run.h"
#include "core/model/task_scheduler.h"
#include "random_use.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

#ifdef SOAK_UNDER_ASAN
constexpr bool memoryFiguresCount = false;
#else
constexpr bool memoryFiguresCount = true;
#endif

// Resident memory in KiB, from the second field of /proc/self/statm.
long residentKiB() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Bytes the program holds on the heap: steady growth here, beyond that of the texts, would be
// a leak; growth of the resident memory alone is the allocator keeping freed pages.
long heapInUseKiB() {
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

// The characters the listed tasks hold: each task's name, its entry's text and fold, and the
// row's own copy of a name that no longer reads as the entry.
long textKiB(const TaskScheduler& scheduler) {
    const TaskList& list = scheduler.taskList();
    std::size_t bytes = 0;
    for (int i = 0; i < list.count(); ++i) {
        const std::string_view name = *list.taskAt(i).name;
        bytes += name.size() + 2 * list.textAt(i).size();
        if (i + 1 < scheduler.table().rowCount() &&
            scheduler.table().cell(StatusTable::NameColumn, i + 1) != list.textAt(i))
            bytes += name.size();
    }
    return static_cast<long>(bytes / 1024);
}

UserAction just(UserAction::Kind kind) {
    UserAction action;
    action.kind = kind;
    return action;
}

// What the user does next: a burst of additions, as a user filling the list would make, or
// one other action.
std::vector<UserAction> act(int alive, RandomUser& user, int mostAlive, Counts& counts) {
    const int choice = user.below(100);
    std::vector<UserAction> actions;
    if (choice < 55) {
        for (int i = user.below(4); i >= 0 && alive < mostAlive; --i, ++alive) {
            actions.push_back(
                {UserAction::Kind::Add, user.name(), user.actions(), user.priority(), 0, false});
            ++counts.added;
        }
    } else if (choice < 75) {
        if (alive > 0) {
            UserAction removal = just(UserAction::Kind::Remove);
            removal.position = user.below(alive);
            actions.push_back(removal);
            ++counts.removed;
        }
    } else if (choice < 90) {
        if (alive > 0) {
            UserAction edit = just(UserAction::Kind::Edit);
            if (user.chance(50))
                edit.name = user.name();
            edit.priority = user.priority();
            edit.opCount = user.actions();
            edit.blocked = user.chance(20);
            edit.position = user.below(alive);
            actions.push_back(edit);
            ++counts.edited;
        }
    } else if (choice < 97) {
        actions.push_back(just(UserAction::Kind::Block));
        ++counts.interrupted;
    } else {
        actions.push_back(just(UserAction::Kind::Start));
        ++counts.restarted;
    }
    return actions;
}

} // namespace

int main(int argc, char* argv[]) {
    const long ticks = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int mostAlive = argc > 2 ? std::atoi(argv[2]) : 10000;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    const long checkpoint = std::max(1L, ticks / 10);

    // Held against the reference model throughout: the events at every step, the list, the
    // tasks and the progress at every checkpoint. The table is left to the shorter runs of
    // the tests, which compare it after every step.
    CheckedRun run(CheckedRun::Depth::WithoutTable);
    const TaskScheduler& scheduler = run.scheduler();
    RandomUser user(seed);
    Counts counts;
    const auto holdsToModel = [&](const std::string& differences, long tickNumber) {
        if (differences.empty())
            return true;
        std::fprintf(stderr, "the scheduler left the reference model by tick %ld:\n%s\n",
                     tickNumber, differences.c_str());
        return false;
    };

    long atCheckpoint = 0;
    int mostSeen = 0;
    const auto start = std::chrono::steady_clock::now();
    int untilAction = 1;
    for (long tickNumber = 1; tickNumber <= ticks; ++tickNumber) {
        if (--untilAction == 0) {
            for (const UserAction& action :
                 act(scheduler.taskList().count(), user, mostAlive, counts))
                run.apply(action);
            untilAction = 1 + user.below(5);
        }
        run.apply(just(UserAction::Kind::Tick));
        if (!holdsToModel(run.eventDifferences(), tickNumber))
            return 3;
        mostSeen = std::max(mostSeen, scheduler.taskList().count());
        if (tickNumber % checkpoint == 0 || tickNumber == ticks) {
            if (!holdsToModel(run.differences(), tickNumber))
                return 3;
            const long resident = residentKiB();
            if (tickNumber == checkpoint)
                atCheckpoint = resident;
            std::printf("after %8ld ticks: %5d tasks alive, resident %6ld KiB, heap in use %6ld "
                        "KiB, of which texts %5ld KiB\n",
                        tickNumber, scheduler.taskList().count(), resident, heapInUseKiB(),
                        textKiB(scheduler));
            std::fflush(stdout);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long atEnd = residentKiB();

    std::printf("most tasks alive %d; added %ld, removed %ld, edited %ld, interrupted %ld, "
                "restarted %ld\n",
                mostSeen, counts.added, counts.removed, counts.edited, counts.interrupted,
                counts.restarted);
    const double growth = atCheckpoint > 0 ? 100.0 * (atEnd - atCheckpoint) / atCheckpoint : 0;
    std::printf("%.1f s, %.2f us a tick; resident memory %+.1f %% since the checkpoint\n", seconds,
                1e6 * seconds / static_cast<double>(ticks), growth);
    if (!memoryFiguresCount) {
        std::printf("instrumented build: memory figures are not judged\n");
        return 0;
    }
    if (atCheckpoint <= 0 || atEnd <= 0) {
        std::fprintf(stderr, "resident memory could not be read\n");
        return 2;
    }
    if (growth > 10.0) {
        std::fprintf(stderr, "resident memory grew by more than 10 %%\n");
        return 1;
    }
    return 0;
}
