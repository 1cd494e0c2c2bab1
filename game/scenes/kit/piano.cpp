/*
 * Plays a piano whose lit key pictures are hidden until pressed. Each press sounds the note,
 * restarts that key's flash and feeds the key number to the sequence lock, which reports when the
 * tune is complete.
 */
#include "game/scenes/kit/piano.hpp"

#include "game/scenes/kit/reach.hpp"

namespace game::kit {

Piano::Piano(WorldScene& s, PianoSpec spec, engine::Group* parent)
    : s_(s), spec_(std::move(spec)), lock_(reach(s), spec_.lock) {
    for (int n : spec_.order) {
        auto k = s_.picture(spec_.keysFolder + "/key_" + std::to_string(n) + ".png", spec_.keyX[static_cast<size_t>(n - 1)],
                            spec_.keyY, parent);
        k->name = "pianoKey" + std::to_string(n);
        k->alpha = 0;
        k->isHitTestable = true;
        // Stored by key number, not by creation order, so the order list must name each key from 1
        // to 8 once.
        keys_[static_cast<size_t>(n - 1)] = k;
        s_.onTouch(k, [this, n](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) press(n);
            return true;
        });
    }
}

void Piano::press(int n) {
    s_.sfx(spec_.soundPrefix + std::to_string(n), spec_.soundFactor);
    auto k = key(n);
    s_.stopTweens(k);
    const double ms = spec_.flashMs;
    // A weak pointer keeps the tween's callback from owning the key it belongs to.
    std::weak_ptr<engine::Image> weak = k;
    s_.tween(k, {.time = ms, .alpha = 1, .onComplete = [s = &s_, weak, ms] {
        if (auto key = weak.lock()) s->tween(key, {.time = ms, .alpha = 0});
    }});
    // Keys stay live during a solve's delay: a later press is still played and recorded.
    if (lock_.record(n) && spec_.onSolved) spec_.onSolved();
}

}  // namespace game::kit
