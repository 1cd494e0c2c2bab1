#include "game/scenes/kit/ring_lock.hpp"

#include "game/scenes/kit/reach.hpp"

namespace game::kit {

RingLock::RingLock(WorldScene& s, RingLockSpec spec, bool& window)
    : s_(s), spec_(std::move(spec)), window_(window), channel_(s.takeChannel(spec_.channelFrom)) {
    ToggleGridSpec lights{.cellName = "light",
                          .ownTouches = false,
                          .stateKey = spec_.lightsKey,
                          .pattern = spec_.secondCode,
                          .onSound = spec_.lightOnSound,
                          .offSound = spec_.lightOffSound,
                          .fadeMs = spec_.lightMs,
                          .solvedFlag = spec_.solvedFlag,
                          // A tap after the solve still switches and saves its light, but solves nothing again.
                          .liveAfterSolve = true,
                          .onSolved = spec_.onSolved};
    ToggleGridSpec stones{.cellName = "stone",
                          .look = CellLook::Scale,
                          .onScale = spec_.pressedScale,
                          .stateKey = spec_.stonesKey,
                          .pattern = spec_.firstCode,
                          .onSound = spec_.pressSound,
                          .offSound = spec_.releaseSound,
                          .fadeMs = spec_.pressMs,
                          .matchesEveryTime = true,
                          .takeTap = [this](int i) { return tap(i); },
                          .onSolved = [this] { openWindow(); }};
    for (size_t i = 0; i < spec_.stones.size(); ++i) {
        const RingStone& r = spec_.stones[i];
        const std::string n = std::to_string(i + 1);
        lights.cellPictures.push_back(spec_.dir + "glow_" + n + ".jpg");
        lights.cells.push_back(r.light);
        stones.cellPictures.push_back(spec_.dir + "tile_" + n + ".png");
        stones.cells.push_back(r.home);
        stones.circles.push_back({r.hit.x, r.hit.y, spec_.hitRadius});
    }
    lights_ = std::make_unique<ToggleGrid>(s, std::move(lights));
    stones_ = std::make_unique<ToggleGrid>(s, std::move(stones));
    driftStart_ = -1;
}

bool RingLock::tap(int i) {
    // The same circle serves the light beneath its stone while the window is open.
    if (window_) {
        lights_->toggle(i);
        return true;
    }
    stones_->toggle(i);
    // A stone pressed while drifting home keeps drifting: its press only scales it.
    const double elapsed = reach(s_).engine.clock.now() - driftStart_;
    if (driftStart_ >= 0 && elapsed < spec_.driftMs) drift(i - 1, spec_.driftMs - elapsed);
    return true;
}

void RingLock::openWindow() {
    window_ = true;
    // Leaving does not close the window early: only its own time, or a restart of the app.
    bool& window = window_;
    s_.later(spec_.windowMs, {.tables = [&window] { window = false; }});
    s_.duringVisit(spec_.slideDelayMs, [this] { slideOut(); });
}

void RingLock::slideOut() {
    s_.sfx(spec_.slideSound, spec_.slideFactor);
    driftStart_ = -1;
    for (size_t i = 0; i < spec_.stones.size(); ++i) {
        const auto& stone = stones_->cell(static_cast<int>(i + 1));
        // Stones still drifting home from an earlier window slide out from where they are.
        s_.stopTweens(stone);
        stone->setScale(stones_->values()[i] ? spec_.pressedScale : 1);
        engine::TweenSpec move{.time = spec_.slideMs, .x = stone->x + spec_.stones[i].slide.x, .y = stone->y + spec_.stones[i].slide.y};
        // The first stone's arrival lets the stones out and starts them home.
        if (i == 0) move.onComplete = [this] { driftHome(); };
        s_.tween(stone, move);
    }
}

void RingLock::driftHome() {
    stones_->setValues(std::vector<int>(spec_.stones.size(), 0));
    driftStart_ = reach(s_).engine.clock.now();
    for (size_t i = 0; i < spec_.stones.size(); ++i) drift(static_cast<int>(i), spec_.driftMs);
    if (!channel_) return;
    auto& g = reach(s_);
    g.engine.audio->setVolume(channel_, number(g.settings, "soundVolume", 0.75) * spec_.driftFactor);
    g.engine.audio->play(g.core.soundFX(spec_.driftSound), {.channel = channel_, .loops = spec_.driftRepeats});
}

void RingLock::drift(int i, double ms) {
    const auto& stone = stones_->cell(i + 1);
    const engine::Point home = spec_.stones[static_cast<size_t>(i)].home;
    s_.tween(stone, {.time = ms, .x = home.x, .y = home.y});
}

void RingLock::stop() {
    for (int i = 1; i <= static_cast<int>(spec_.stones.size()); ++i) s_.stopTweens(stones_->cell(i));
    driftStart_ = -1;
    if (channel_) reach(s_).core.fadeOutAudioChannel(channel_, 400);
}

}  // namespace game::kit
