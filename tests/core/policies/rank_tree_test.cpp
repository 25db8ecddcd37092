// SPDX-License-Identifier: GPL-3.0-or-later
// The rank tree against a plain map of its tasks, over long random runs of adds, changes and
// removals: enough removals that the tree drops its empty slots many times, and enough adds
// that it grows; after every step the highest rank and the first task holding it must be
// what a pass over the map finds.

#include "core/policies/rank_tree.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <random>
#include <string>

namespace {

struct Plain {
    std::int32_t highest = RankTree::noRank;
    std::uint64_t first = 0;
};

Plain scan(const std::map<std::uint64_t, std::int32_t>& ranks) {
    Plain best;
    for (const auto& [id, rank] : ranks) {
        if (rank > best.highest)
            best = {rank, id};
    }
    return best;
}

struct Mix {
    const char* name;
    // Out of 100 steps: adds, then changes; the rest remove.
    int adds;
    int changes;
    // Ranks drawn from 0 to this, so that ties are common or rare.
    std::int32_t ranks;
};

void PrintTo(const Mix& mix, std::ostream* out) {
    *out << mix.name;
}

class RankTreeRuns : public testing::TestWithParam<Mix> {};

TEST_P(RankTreeRuns, FindTheFirstOfTheHighestRank) {
    const Mix mix = GetParam();
    std::mt19937 random(20251226);
    RankTree tree;
    std::map<std::uint64_t, std::int32_t> kept;
    std::uint64_t nextId = 1;
    const auto anyKept = [&] {
        auto at = kept.begin();
        std::advance(at, static_cast<long>(random() % kept.size()));
        return at->first;
    };
    for (int step = 0; step < 20000; ++step) {
        const int roll = static_cast<int>(random() % 100);
        const std::int32_t rank = static_cast<std::int32_t>(random() % (mix.ranks + 1)) - 1;
        std::string what;
        if (roll < mix.adds || kept.empty()) {
            // Ids leave gaps, as those of tasks that were added and removed elsewhere do.
            nextId += 1 + random() % 3;
            tree.reserveOneMore();
            tree.add(nextId, rank);
            kept[nextId] = rank;
            what = "add " + std::to_string(nextId);
        } else if (roll < mix.adds + mix.changes) {
            const std::uint64_t id = anyKept();
            tree.set(id, rank);
            kept[id] = rank;
            what = "set " + std::to_string(id);
        } else {
            const std::uint64_t id = anyKept();
            tree.remove(id);
            kept.erase(id);
            what = "remove " + std::to_string(id);
        }
        // Changing or removing a task that is not kept changes nothing.
        tree.set(nextId + 1, 1000);
        tree.remove(nextId + 1);

        const Plain expected = scan(kept);
        ASSERT_EQ(tree.highest(), expected.highest) << "step " << step << ": " << what;
        ASSERT_EQ(tree.firstOfHighest(), expected.first) << "step " << step << ": " << what;
        if (step == 10000) {
            tree.clear();
            kept.clear();
            ASSERT_EQ(tree.firstOfHighest(), 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, RankTreeRuns,
    testing::Values(Mix{"MostlyAdds", 50, 20, 1000}, Mix{"AsManyRemovals", 40, 20, 3},
                    Mix{"MostlyChangesWithTies", 10, 80, 2}, Mix{"ShrinkingToNothing", 30, 20, 5}),
    [](const testing::TestParamInfo<Mix>& info) { return std::string(info.param.name); });

} // namespace
