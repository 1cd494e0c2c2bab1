#pragma once
// What a frame walks in the order it was started (timers, tweens), each under an id that only
// grows. Kept in an array rather than a tree: a frame walks along memory and looks nothing up
// again per item, and one found by its id is a binary search away. Removing one leaves a hole,
// so the places a walk has taken stay good while callbacks add and remove; sweep() closes the
// holes, and so does tidy() once they outnumber the live items.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

template <class T>
class StartOrder {
public:
    using Id = std::uint64_t;
    struct Entry {
        Id id = 0;
        bool live = false;
        T item;
    };

    Id add(T item) {
        entries_.push_back({next_, true, std::move(item)});
        ++live_;
        return next_++;
    }

    T* find(Id id) {
        const size_t i = indexOf(id);
        return i < entries_.size() ? &entries_[i].item : nullptr;
    }
    const T* find(Id id) const {
        const size_t i = indexOf(id);
        return i < entries_.size() ? &entries_[i].item : nullptr;
    }

    // Takes an item out, leaving a hole; nothing when there is none of that id.
    std::optional<T> take(Id id) {
        const size_t i = indexOf(id);
        if (i >= entries_.size()) return std::nullopt;
        return takeAt(i);
    }
    T takeAt(size_t i) {
        Entry& e = entries_[i];
        T out = std::move(e.item);
        e.item = T{};  // nothing it held lives on in the hole
        e.live = false;
        --live_;
        return out;
    }

    // Live items.
    size_t size() const { return live_; }
    // Places, holes included: a walk by place stays good while items are added.
    size_t places() const { return entries_.size(); }
    Entry& at(size_t i) { return entries_[i]; }
    const Entry& at(size_t i) const { return entries_[i]; }

    // Visits the live items in start order, keeping those for which `keep(id, item)` is true,
    // and closes every hole. `keep` must not add or remove; what a dropped item held is let go
    // only once the walk is over, so that letting it go may.
    template <class Keep>
    void sweep(Keep keep) {
        std::vector<T> dropped;
        size_t to = 0;
        for (size_t from = 0; from < entries_.size(); ++from) {
            Entry& e = entries_[from];
            if (!e.live) continue;
            if (!keep(e.id, e.item)) {
                dropped.push_back(std::move(e.item));
                --live_;
                continue;
            }
            if (to != from) entries_[to] = std::move(e);
            ++to;
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(to), entries_.end());
    }

    // Closes the holes once they outnumber the live items, so that items started and removed
    // between walks cost no more than the live ones. Not during a walk by place.
    void tidy() {
        if (entries_.size() - live_ > std::max<size_t>(live_, 16)) sweep([](Id, const T&) { return true; });
    }

    // Empties it; what the items held is let go once they are all out, as in sweep().
    void clear() {
        std::vector<Entry> gone = std::move(entries_);
        entries_.clear();
        live_ = 0;
    }

private:
    // The place of a live item, or places() when there is none.
    size_t indexOf(Id id) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, Id v) { return e.id < v; });
        return it != entries_.end() && it->id == id && it->live ? static_cast<size_t>(it - entries_.begin())
                                                                 : entries_.size();
    }

    std::vector<Entry> entries_;
    size_t live_ = 0;
    Id next_ = 1;
};

}  // namespace engine
