// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rank for each listed task, in the order of the tasks' ids, under a tree of maxima: the
// highest rank and the first task that holds it (the lowest id, so the one nearest the top of
// the list) are read in O(log n), and setting one task's rank costs O(log n) at most, so that
// a task leaving the ready ones or coming back is no pass over the list.
//
// The ids must grow in the order tasks are added, as the scheduler numbers them. A removed
// task leaves its slot empty until a later add needs the room.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

class RankTree {
public:
    // Below every rank a task can hold: what an empty slot, or an empty tree, holds.
    static constexpr std::int32_t noRank = std::numeric_limits<std::int32_t>::min();

    // Room for one more task, so that the next add allocates nothing and cannot fail.
    void reserveOneMore();
    // A task whose id is above every id added so far.
    void add(std::uint64_t id, std::int32_t rank);
    // Nothing for a task that is not kept.
    void set(std::uint64_t id, std::int32_t rank) noexcept;
    void remove(std::uint64_t id) noexcept;
    void clear() noexcept;

    // noRank when no task is kept.
    std::int32_t highest() const noexcept { return nodes_[1]; }
    // The lowest id of a task that holds the highest rank; 0 when no task is kept.
    std::uint64_t firstOfHighest() const noexcept;

private:
    // The slot of a kept task, or `npos`.
    std::size_t slotOf(std::uint64_t id) const noexcept;
    void assign(std::size_t slot, std::int32_t rank) noexcept;
    // Makes the tree hold `capacity` slots (a power of two, at least the slots in use),
    // dropping the empty ones.
    void rebuild(std::size_t capacity);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The task of each slot in use, ascending; a removed task's id stays until a rebuild.
    std::vector<std::uint64_t> ids_;
    // nodes_[1] is the root and node k's children are 2k and 2k + 1; the slots are the leaves
    // from nodes_[capacity_] on. Every node holds the highest rank beneath it.
    std::vector<std::int32_t> nodes_ = {noRank, noRank};
    std::size_t capacity_ = 1;
    std::size_t emptySlots_ = 0;
};
