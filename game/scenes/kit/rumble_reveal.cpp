#include "game/scenes/kit/rumble_reveal.hpp"

namespace game::kit {

bool RumbleReveal::start(RumbleSpec spec) {
    if (started_ || (!spec.flag.empty() && s_.step(spec.flag))) return false;
    started_ = true;
    if (!spec.flag.empty()) s_.setStep(spec.flag);
    if (spec.delay <= 0) rumble(spec);
    else s_.after(spec.delay, [this, spec] { rumble(spec); });
    return true;
}

void RumbleReveal::rumble(const RumbleSpec& spec) {
    s_.g.core.shakeScreen(s_.viewRef(), 120, 1);
    s_.play("rumble2", 2);
    for (const auto& sound : spec.sounds) {
        if (sound.at <= 0) s_.play(sound.key, sound.factor);
        else s_.after(sound.at, [this, sound] { s_.play(sound.key, sound.factor); });
    }
    for (const auto& move : spec.moves)
        if (move.object) s_.tween(move.object, move.tween);
}

}  // namespace game::kit
