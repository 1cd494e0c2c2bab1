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
    const TimerId id = next_++;
    timers_.emplace(id, std::move(t));
    return id;
}

void Timers::cancel(TimerId id) { timers_.erase(id); }

void Timers::pause(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.paused) return;
    it->second.paused = true;
    it->second.pausedLeft = std::max(0.0, it->second.due - clock_.now());
}

void Timers::resume(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || !it->second.paused) return;
    it->second.paused = false;
    it->second.due = clock_.now() + it->second.pausedLeft;
}

bool Timers::isActive(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.owner.alive();
}

size_t Timers::count() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t.second.owner.alive(); }));
}

void Timers::cancelAll() { timers_.clear(); }

void Timers::update() {
    const double now = clock_.now();
    std::vector<std::pair<double, TimerId>> due;
    // Timers whose owner has ended go here, silently, and hold nothing of it any longer.
    std::erase_if(timers_, [](const auto& t) { return !t.second.owner.alive(); });
    for (auto& [id, t] : timers_)
        if (!t.paused && t.due <= now + kTimeEpsilon) due.emplace_back(t.due, id);
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end() || it->second.paused || it->second.due != when) continue;
        Timer& t = it->second;
        // An earlier callback of this frame may have ended the owner.
        if (!t.owner.alive()) {
            timers_.erase(it);
            continue;
        }
        std::function<void()> fn = t.fn;  // the callback may cancel its own timer
        if (t.remaining > 0 && --t.remaining == 0)
            timers_.erase(it);
        else
            t.due += std::max(t.delay, kTimeEpsilon * 10);
        invoke(fn);
    }
}

}  // namespace engine
