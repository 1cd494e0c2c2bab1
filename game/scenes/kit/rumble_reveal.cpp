/*
 * Plays a rumble with its sounds, shakes the view and moves objects, at most once per RumbleReveal
 * and not at all when the given flag is already set.
 */
#include "game/scenes/kit/rumble_reveal.hpp"

namespace game::kit {

bool RumbleReveal::start(RumbleSpec spec) {
    if (started_ || (!spec.flag.empty() && s_.step(spec.flag))) return false;
    started_ = true;
    if (!spec.flag.empty()) s_.setStep(spec.flag);
    WorldScene& s = s_;
    if (spec.delay <= 0) {
        heard(s, spec);
        shaken(spec);
    } else {
        // The first callback holds the scene and a copy of the spec, not this, because it also
        // runs after the visit has ended.
        s_.later(spec.delay, {.tables = [&s, spec] { heard(s, spec); }, .view = [this, spec] { shaken(spec); }});
    }
    return true;
}

void RumbleReveal::heard(WorldScene& s, const RumbleSpec& spec) {
    s.play("rumble2", 2);
    for (const auto& sound : spec.sounds) {
        if (sound.at <= 0) s.play(sound.key, sound.factor);
        else s.later(sound.at, {.tables = [&s, sound] { s.play(sound.key, sound.factor); }});
    }
}

void RumbleReveal::shaken(const RumbleSpec& spec) {
    s_.shake(120, 1);
    for (const auto& move : spec.moves)
        if (move.object) s_.tween(move.object, move.tween);
}

}  // namespace game::kit
