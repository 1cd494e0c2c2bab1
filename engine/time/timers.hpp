#pragma once
#include <cstdint>
#include <functional>

#include "engine/time/clock.hpp"
#include "engine/time/owner.hpp"
#include "engine/time/start_order.hpp"

namespace engine {

using TimerId = std::uint64_t;  // 0 = none

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    // Runs `fn` after `delayMs`, `iterations` times (0 or -1: for ever). A timer fires at most
    // once per frame; its next due time keeps the original rhythm.
    // With an owner, the timer ends silently once its owner has ended (a closed scope, an object
    // that has left the stage): it never fires after that.
    TimerId performWithDelay(double delayMs, std::function<void()> fn, int iterations = 1, Owner owner = {});
    TimerId performWithDelay(double delayMs, std::function<void()> fn, Owner owner) {
        return performWithDelay(delayMs, std::move(fn), 1, std::move(owner));
    }
    void cancel(TimerId id);
    void pause(TimerId id);
    void resume(TimerId id);
    bool isActive(TimerId id) const;  // scheduled or paused, and its owner alive
    void cancelAll();
    size_t count() const;  // live timers

    // Fires what is due, earliest first. Callbacks may add and cancel timers.
    void update();

    // Where a callback runs; the engine installs a guard that turns exceptions into
    // unhandled-error events.
    std::function<void(const std::function<void()>&)> invoke = [](const std::function<void()>& f) { f(); };

private:
    struct Timer {
        double delay = 0;
        double due = 0;
        int remaining = 1;  // -1: for ever
        bool paused = false;
        double pausedLeft = 0;
        std::function<void()> fn;
        Owner owner;
    };
    const Clock& clock_;
    StartOrder<Timer> timers_;
    bool firing_ = false;  // update() is walking the due timers by their places
};

}  // namespace engine
