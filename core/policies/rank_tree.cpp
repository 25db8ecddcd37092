// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/rank_tree.h"

#include <algorithm>
#include <utility>

// Keeps the ranks in the leaves of a binary tree laid out in an array, with the ids in a parallel
// ascending vector. An id is found by binary search, its rank is written to the leaf of the same
// slot, and the maxima above are renewed. Removal only empties a leaf; making room later packs the
// kept tasks together or doubles the slots.
void RankTree::reserveOneMore() {
    if (ids_.size() < capacity_) {
        // A new tree has one slot but no storage for its id yet; after a rebuild the storage is
        // already there.
        ids_.reserve(capacity_);
        return;
    }
    // Half the slots empty: dropping them makes the room. Otherwise twice the room, so that
    // a rebuild comes once for every so many adds or removals.
    rebuild(emptySlots_ * 2 >= ids_.size() ? capacity_ : capacity_ * 2);
}

void RankTree::add(std::uint64_t id, std::int32_t rank) {
    reserveOneMore();
    ids_.push_back(id);
    assign(ids_.size() - 1, rank);
}

void RankTree::set(std::uint64_t id, std::int32_t rank) noexcept {
    const std::size_t slot = slotOf(id);
    if (slot != npos && nodes_[capacity_ + slot] != rank)
        assign(slot, rank);
}

void RankTree::remove(std::uint64_t id) noexcept {
    const std::size_t slot = slotOf(id);
    if (slot == npos)
        return;
    // The id itself stays in place, so the slots after it do not shift and the search still sees
    // ascending ids.
    assign(slot, noRank);
    ++emptySlots_;
}

void RankTree::clear() noexcept {
    ids_.clear();
    std::fill(nodes_.begin(), nodes_.end(), noRank);
    emptySlots_ = 0;
}

std::uint64_t RankTree::firstOfHighest() const noexcept {
    const std::int32_t highest = nodes_[1];
    if (highest == noRank)
        return 0;
    std::size_t node = 1;
    // A tie goes left, to the lower id: over leaves 3, 7, 7, 1 the walk visits nodes 1, 2 and 5,
    // which is slot 1.
    while (node < capacity_)
        node = nodes_[2 * node] == highest ? 2 * node : 2 * node + 1;
    return ids_[node - capacity_];
}

std::size_t RankTree::slotOf(std::uint64_t id) const noexcept {
    const auto found = std::lower_bound(ids_.begin(), ids_.end(), id);
    // A removed id can still be found here, so its empty leaf is what tells it from a kept one.
    if (found == ids_.end() || *found != id || nodes_[capacity_ + (found - ids_.begin())] == noRank)
        return npos;
    return static_cast<std::size_t>(found - ids_.begin());
}

void RankTree::assign(std::size_t slot, std::int32_t rank) noexcept {
    std::size_t node = capacity_ + slot;
    nodes_[node] = rank;
    // Up to the first node whose maximum stays what it was: those above it stay too.
    for (node /= 2; node >= 1; node /= 2) {
        const std::int32_t highest = std::max(nodes_[2 * node], nodes_[2 * node + 1]);
        if (nodes_[node] == highest)
            break;
        nodes_[node] = highest;
    }
}

void RankTree::rebuild(std::size_t capacity) {
    // Everything that can fail comes first.
    std::vector<std::int32_t> nodes(2 * capacity, noRank);
    std::vector<std::uint64_t> ids;
    ids.reserve(capacity);
    for (std::size_t slot = 0; slot < ids_.size(); ++slot) {
        const std::int32_t rank = nodes_[capacity_ + slot];
        if (rank == noRank)
            continue;
        nodes[capacity + ids.size()] = rank;
        ids.push_back(ids_[slot]);
    }
    // Runs downwards so that both children are final before their parent. With one slot the root
    // is itself the leaf and nothing is left to do.
    for (std::size_t node = capacity - 1; node >= 1; --node)
        nodes[node] = std::max(nodes[2 * node], nodes[2 * node + 1]);
    ids_ = std::move(ids);
    nodes_ = std::move(nodes);
    capacity_ = capacity;
    emptySlots_ = 0;
}
