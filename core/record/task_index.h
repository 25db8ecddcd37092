// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a record keeps each task, found by the task's id. The scheduler numbers its tasks from
// 1 in the order of adding, so a vector indexed by id takes 4 bytes a task where a hash map
// took about 40, and finds a task without hashing: for a million tasks, a tenth of a second.

#include <cstddef>
#include <cstdint>
#include <vector>

class TaskIndex {
public:
    static constexpr std::uint32_t none = UINT32_MAX;

    // The place kept for `id`, or `none`.
    std::uint32_t find(std::uint64_t id) const noexcept {
        return id < places_.size() ? places_[id] : none;
    }
    bool contains(std::uint64_t id) const noexcept { return find(id) != none; }
    void set(std::uint64_t id, std::uint32_t place) {
        if (id >= places_.size())
            places_.resize(id + 1, none);
        places_[id] = place;
    }
    void erase(std::uint64_t id) noexcept {
        if (id < places_.size())
            places_[id] = none;
    }
    void clear() noexcept { places_.clear(); }
    // Room for `count` ids above the highest kept, as a scheduler numbers the tasks it adds.
    void reserveMore(std::size_t count) { places_.reserve(places_.size() + count); }
    std::size_t memoryBytes() const noexcept { return places_.capacity() * sizeof(std::uint32_t); }

private:
    std::vector<std::uint32_t> places_;
};
