// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observers of one source, told in the order they were added. An observer removed while
// the others are being told is not told again; one added meanwhile hears the next change.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class Observer> class ObserverList {
public:
    void add(Observer& observer) { observers_.push_back(&observer); }

    void remove(Observer& observer) noexcept {
        const auto found = std::find(observers_.begin(), observers_.end(), &observer);
        if (found == observers_.end())
            return;
        if (notifying_ > 0)
            *found = nullptr; // the loop in notify() is still walking the list
        else
            observers_.erase(found);
    }

    template <class Call> void notify(Call&& call) {
        ++notifying_;
        const std::size_t count = observers_.size();
        try {
            for (std::size_t i = 0; i < count; ++i) {
                if (Observer* observer = observers_[i])
                    call(*observer);
            }
        } catch (...) {
            finishNotifying();
            throw;
        }
        finishNotifying();
    }

private:
    void finishNotifying() noexcept {
        if (--notifying_ == 0)
            std::erase(observers_, nullptr);
    }

    std::vector<Observer*> observers_;
    int notifying_ = 0;
};
