#include "engine/time/timers.hpp"

#include <algorithm>
#include <vector>

namespace engine {

TimerId Timers::performWithDelay(double delayMs, std::function<void()> fn, int iterations, Owner owner) {
    if (!owner.alive()) return 0;
    Timer t;
    t.delay = std::max(0.0, delayMs);
    t.due = clock_.now() + t.delay;
    t.remaining = iterations <= 0 ? -1 : iterations;
    t.fn = std::move(fn);
    t.owner = std::move(owner);
    if (!firing_) timers_.tidy();
    return timers_.add(std::move(t));
}

void Timers::cancel(TimerId id) { timers_.take(id); }

void Timers::pause(TimerId id) {
    Timer* t = timers_.find(id);
    if (!t || t->paused) return;
    t->paused = true;
    t->pausedLeft = std::max(0.0, t->due - clock_.now());
}

void Timers::resume(TimerId id) {
    Timer* t = timers_.find(id);
    if (!t || !t->paused) return;
    t->paused = false;
    t->due = clock_.now() + t->pausedLeft;
}

bool Timers::isActive(TimerId id) const {
    const Timer* t = timers_.find(id);
    return t && t->owner.alive();
}

size_t Timers::count() const {
    size_t n = 0;
    for (size_t i = 0; i < timers_.places(); ++i) n += timers_.at(i).live && timers_.at(i).item.owner.alive();
    return n;
}

void Timers::cancelAll() { timers_.clear(); }

void Timers::update() {
    const double now = clock_.now();
    if (!firing_) timers_.tidy();  // not in an update called from a callback: its walk holds places
    struct Due {
        double when;
        TimerId id;
        size_t place;
    };
    std::vector<Due> due;
    for (size_t i = 0; i < timers_.places(); ++i) {
        const auto& e = timers_.at(i);
        if (!e.live) continue;
        // Timers whose owner has ended go here, silently, and hold nothing of it any longer.
        if (!e.item.owner.alive()) timers_.takeAt(i);
        else if (!e.item.paused && e.item.due <= now + kTimeEpsilon) due.push_back({e.item.due, e.id, i});
    }
    // Earliest first; those due at the same moment in the order they were started.
    auto earlier = [](const Due& a, const Due& b) { return a.when < b.when; };
    if (!std::is_sorted(due.begin(), due.end(), earlier)) std::stable_sort(due.begin(), due.end(), earlier);
    // Callbacks may add timers (at places beyond these) and cancel them (leaving holes): the
    // places taken stay good until the walk ends. One that cancels every timer empties them.
    struct Firing {
        bool& flag;
        const bool before = flag;
        ~Firing() { flag = before; }
    } firing{firing_};
    firing_ = true;
    for (const Due& d : due) {
        if (d.place >= timers_.places()) continue;
        auto& e = timers_.at(d.place);
        if (!e.live || e.id != d.id || e.item.paused || e.item.due != d.when) continue;
        Timer& t = e.item;
        // An earlier callback of this frame may have ended the owner.
        if (!t.owner.alive()) {
            timers_.takeAt(d.place);
            continue;
        }
        std::function<void()> fn = t.fn;  // the callback may cancel its own timer
        if (t.remaining > 0 && --t.remaining == 0)
            timers_.takeAt(d.place);
        else
            t.due += std::max(t.delay, kTimeEpsilon * 10);
        invoke(fn);
    }
}

}  // namespace engine
