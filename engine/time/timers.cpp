#include "engine/time/timers.hpp"

#include <algorithm>
#include <vector>

namespace engine {

TimerId Timers::performWithDelay(double delayMs, std::function<void()> fn, int iterations) {
    Timer t;
    t.delay = std::max(0.0, delayMs);
    t.due = clock_.now() + t.delay;
    t.remaining = iterations <= 0 ? -1 : iterations;
    t.fn = std::move(fn);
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

bool Timers::isActive(TimerId id) const { return timers_.count(id) > 0; }

void Timers::cancelAll() { timers_.clear(); }

void Timers::update() {
    const double now = clock_.now();
    std::vector<std::pair<double, TimerId>> due;
    for (auto& [id, t] : timers_)
        if (!t.paused && t.due <= now + kTimeEpsilon) due.emplace_back(t.due, id);
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end() || it->second.paused || it->second.due != when) continue;
        Timer& t = it->second;
        std::function<void()> fn = t.fn;  // the callback may cancel its own timer
        if (t.remaining > 0 && --t.remaining == 0)
            timers_.erase(it);
        else
            t.due += std::max(t.delay, kTimeEpsilon * 10);
        invoke(fn);
    }
}

}  // namespace engine
