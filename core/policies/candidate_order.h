// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listed tasks in a policy's order of preference, the ready ones apart from the blocked
// ones, kept up to date task by task so that a choice costs O(log n) instead of a pass over
// the list. The best task is the first ready one, or when none is ready the first blocked
// one (the fall-back). Tasks compare by (key, id): ids grow down the list, so a tie goes to
// the task nearer the top.

#include <cstdint>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

template <class Key> class CandidateOrder {
public:
    using Item = std::pair<Key, std::uint64_t>;

    // Adds a task, or moves one already kept.
    void set(std::uint64_t id, Key key, bool blocked) {
        if (id >= entries_.size())
            entries_.resize(id + 1);
        Entry& entry = entries_[id];
        if (entry.kept) {
            if (entry.key == key && entry.blocked == blocked)
                return;
            side(entry.blocked).erase({entry.key, id});
        }
        entry = {key, blocked, true};
        side(blocked).insert({key, id});
    }

    void erase(std::uint64_t id) {
        if (!contains(id))
            return;
        Entry& entry = entries_[id];
        side(entry.blocked).erase({entry.key, id});
        entry.kept = false;
    }

    void clear() {
        entries_.clear();
        ready_.clear();
        blocked_.clear();
    }

    bool contains(std::uint64_t id) const noexcept {
        return id < entries_.size() && entries_[id].kept;
    }
    // Only for a task kept.
    const Key& keyOf(std::uint64_t id) const { return entries_[id].key; }
    bool blockedAsKept(std::uint64_t id) const { return entries_[id].blocked; }

    // The best ready task, else the best blocked one; 0 for none.
    std::uint64_t best() const noexcept {
        if (!ready_.empty())
            return ready_.begin()->second;
        return blocked_.empty() ? 0 : blocked_.begin()->second;
    }
    // The best ready task but `id`; null for none.
    const Item* bestReadyBut(std::uint64_t id) const noexcept {
        auto first = ready_.begin();
        if (first != ready_.end() && first->second == id)
            ++first;
        return first == ready_.end() ? nullptr : &*first;
    }
    const std::set<Item>& ready() const noexcept { return ready_; }
    const std::set<Item>& blocked() const noexcept { return blocked_; }

private:
    struct Entry {
        Key key{};
        bool blocked = false;
        bool kept = false;
    };

    std::set<Item>& side(bool blocked) noexcept { return blocked ? blocked_ : ready_; }

    // By task id: the scheduler numbers its tasks from 1.
    std::vector<Entry> entries_;
    std::set<Item> ready_;
    std::set<Item> blocked_;
};
