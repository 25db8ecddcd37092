// A long run of the scheduling core under random use: a million ticks with the user adding,
// removing, interrupting, restarting and editing tasks every few ticks, up to ten thousand
// tasks alive at once. Reports the resident memory after the first tenth of the ticks and
// at the end, and fails when the end is more than 10 % above it, which a leak or a table that
// keeps what it no longer shows would cause.
//
//   core_soak [ticks [most tasks alive [seed]]]
//
// Built with AddressSanitizer it judges no memory figure, since freed blocks wait in the
// sanitizer's quarantine; LeakSanitizer then reports at exit whatever was not freed.

#include "random_use.h"
#include "task_scheduler.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <unistd.h>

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
        const std::string& name = *list.taskAt(i).name;
        bytes += name.size() + 2 * list.textAt(i).size();
        if (i + 1 < scheduler.table().rowCount() &&
            scheduler.table().cell(StatusTable::NameColumn, i + 1) != list.textAt(i))
            bytes += name.size();
    }
    return static_cast<long>(bytes / 1024);
}

} // namespace

int main(int argc, char* argv[]) {
    const long ticks = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int mostAlive = argc > 2 ? std::atoi(argv[2]) : 10000;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    const long checkpoint = std::max(1L, ticks / 10);

    // A new second at every tick, so the time texts never repeat for long.
    long tickNumber = 0;
    TaskScheduler scheduler(
        [&tickNumber] {
            return LocalTime{static_cast<int>(tickNumber / 3600 % 24),
                             static_cast<int>(tickNumber / 60 % 60),
                             static_cast<int>(tickNumber % 60)};
        },
        ":");
    scheduler.writeHeader();
    RandomUser user(seed);
    Counts counts;

    long atCheckpoint = 0;
    int mostSeen = 0;
    const auto start = std::chrono::steady_clock::now();
    int untilAction = 1;
    for (tickNumber = 1; tickNumber <= ticks; ++tickNumber) {
        if (--untilAction == 0) {
            act(scheduler, user, mostAlive, counts);
            untilAction = 1 + user.below(5);
        }
        scheduler.tick();
        mostSeen = std::max(mostSeen, scheduler.taskList().count());
        if (tickNumber % checkpoint == 0 || tickNumber == ticks) {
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
