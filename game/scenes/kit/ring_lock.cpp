#include "game/scenes/kit/ring_lock.hpp"

namespace game::kit {

RingLock::RingLock(WorldScene& s, RingLockSpec spec, bool& window)
    : s_(s), spec_(std::move(spec)), window_(window), channel_(s.takeChannel(spec_.channelFrom)) {
    auto& d = s.display();
    const size_t n = spec_.stones.size();
    for (size_t i = 0; i < n; ++i) {
        auto light = s.picture(spec_.dir + "glow_" + std::to_string(i + 1) + ".jpg", spec_.stones[i].light.x, spec_.stones[i].light.y);
        light->name = "light" + std::to_string(i + 1);
        light->alpha = 0;
        lights_.push_back(light);
    }
    for (size_t i = 0; i < n; ++i) {
        auto stone = s.picture(spec_.dir + "tile_" + std::to_string(i + 1) + ".png", spec_.stones[i].home.x, spec_.stones[i].home.y);
        stone->name = "stone" + std::to_string(i + 1);
        stones_.push_back(stone);
    }
    for (size_t i = 0; i < n; ++i) {
        auto hit = d.newCircle(&s.content(), spec_.stones[i].hit.x, spec_.stones[i].hit.y, spec_.hitRadius);
        hit->name = "stoneHit" + std::to_string(i + 1);
        hit->alpha = 0;
        hit->isHitTestable = true;
        const int index = static_cast<int>(i + 1);
        s.onTouch(hit, [this, index](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) tap(index);
            return true;
        });
    }
    // The stones stand at home on every entry, whatever the window says.
    s.bind([this] {
        const auto pressed = stones(), lit = lights();
        for (size_t i = 0; i < stones_.size(); ++i) {
            stones_[i]->setScale(pressed[i] ? spec_.pressedScale : 1);
            lights_[i]->alpha = lit[i];
        }
    });
}

std::vector<int> RingLock::read(const std::string& key) const {
    const size_t n = spec_.stones.size();
    std::vector<int> out;
    // Anything but a stored 1 reads as out or dark.
    for (double v : numbers(s_.g.settings, key, std::vector<double>(n, 0), n)) out.push_back(v == 1 ? 1 : 0);
    out.resize(n, 0);
    return out;
}

void RingLock::write(const std::string& key, const std::vector<int>& values) {
    s_.g.settings[key] = values;
    s_.g.core.saveSettings();
}

std::vector<int> RingLock::stones() const { return read(spec_.stonesKey); }
std::vector<int> RingLock::lights() const { return read(spec_.lightsKey); }

void RingLock::tap(int i) {
    const size_t k = static_cast<size_t>(i - 1);
    auto& tw = s_.g.engine.tweens;
    if (window_) {
        auto lit = lights();
        const bool on = lit[k] == 0;
        s_.sfx(on ? spec_.lightOnSound : spec_.lightOffSound);
        tw.cancel(lights_[k]);
        tw.to(lights_[k], {.time = spec_.lightMs, .alpha = on ? 1.0 : 0.0});
        lit[k] = on ? 1 : 0;
        write(spec_.lightsKey, lit);
        // A tap after the solve still switches and saves its light, but solves nothing again.
        if (lit == spec_.secondCode && !(spec_.solvedFlag.size() && s_.step(spec_.solvedFlag)) && spec_.onSolved) spec_.onSolved();
        return;
    }
    auto pressed = stones();
    const bool in = pressed[k] == 0;
    s_.sfx(in ? spec_.pressSound : spec_.releaseSound);
    // Only the scale: a stone still drifting home keeps drifting.
    tw.to(stones_[k], {.time = spec_.pressMs, .xScale = in ? spec_.pressedScale : 1, .yScale = in ? spec_.pressedScale : 1});
    pressed[k] = in ? 1 : 0;
    write(spec_.stonesKey, pressed);
    if (pressed == spec_.firstCode) openWindow();
}

void RingLock::openWindow() {
    window_ = true;
    // Leaving does not close the window early: only its own time, or a restart of the app.
    bool& window = window_;
    s_.later(spec_.windowMs, {.tables = [&window] { window = false; }});
    s_.after(spec_.slideDelayMs, [this] { slideOut(); });
}

void RingLock::slideOut() {
    s_.sfx(spec_.slideSound, spec_.slideFactor);
    auto& tw = s_.g.engine.tweens;
    const auto pressed = stones();
    for (size_t i = 0; i < stones_.size(); ++i) {
        auto& stone = stones_[i];
        // Stones still drifting home from an earlier window slide out from where they are.
        tw.cancel(stone);
        stone->setScale(pressed[i] ? spec_.pressedScale : 1);
        engine::TweenSpec move{.time = spec_.slideMs, .x = stone->x + spec_.stones[i].slide.x, .y = stone->y + spec_.stones[i].slide.y};
        // The first stone's arrival lets the stones out and starts them home.
        if (i == 0) move.onComplete = [this] { driftHome(); };
        tw.to(stone, move);
    }
}

void RingLock::driftHome() {
    write(spec_.stonesKey, std::vector<int>(spec_.stones.size(), 0));
    auto& tw = s_.g.engine.tweens;
    for (size_t i = 0; i < stones_.size(); ++i) {
        auto& stone = stones_[i];
        tw.cancel(stone);
        stone->setScale(1);
        tw.to(stone, {.time = spec_.driftMs, .x = spec_.stones[i].home.x, .y = spec_.stones[i].home.y});
    }
    if (!channel_) return;
    auto& g = s_.g;
    g.engine.audio->setVolume(channel_, number(g.settings, "soundVolume", 0.75) * spec_.driftFactor);
    g.engine.audio->play(g.core.soundFX(spec_.driftSound), {.channel = channel_, .loops = spec_.driftRepeats});
}

void RingLock::stop() {
    for (auto& stone : stones_) s_.g.engine.tweens.cancel(stone);
    if (channel_) s_.g.core.fadeOutAudioChannel(channel_, 400);
}

}  // namespace game::kit
