/*
 * Keeps one list of listeners in the order they were added and offers an event to those of its
 * name until one returns true. Entries whose owner has ended are erased at the next dispatch;
 * until then the counts pass over them.
 */
#include "engine/input/events.hpp"

#include <algorithm>

namespace engine {

ListenerId Events::on(const std::string& name, RuntimeListener fn, Owner owner) {
    // Ids start at 1, so 0 tells the caller that nothing was added.
    if (!owner.alive()) return 0;
    listeners_.push_back({next_, name, std::move(fn), std::move(owner)});
    return next_++;
}

void Events::off(ListenerId id) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.id == id; });
}

bool Events::dispatch(const RuntimeEvent& e) {
    std::erase_if(listeners_, [](const Entry& l) { return !l.owner.alive(); });
    // Runs from copies, since a listener may call on or off and so move the entries of listeners_.
    // One added meanwhile first hears the next event.
    std::vector<Entry> now;
    for (auto& l : listeners_)
        if (l.name == e.name) now.push_back(l);
    for (auto& l : now) {
        // A listener removed by an earlier one in this dispatch does not run.
        if (std::none_of(listeners_.begin(), listeners_.end(), [&](const Entry& x) { return x.id == l.id; })) continue;
        if (!l.owner.alive()) continue;
        bool handled = false;
        invoke([&] { handled = l.fn(e); });
        if (handled) return true;
    }
    return false;
}

size_t Events::count(const std::string& name) const {
    return std::count_if(listeners_.begin(), listeners_.end(),
                         [&](const Entry& e) { return e.name == name && e.owner.alive(); });
}

size_t Events::count() const {
    return std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return e.owner.alive(); });
}

}  // namespace engine
