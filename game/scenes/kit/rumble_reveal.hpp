#pragma once
// The shaking of the whole view with a rumble while a heavy stone moves. The flag that records
// the event is saved at once, before the rumble, so the reveal plays once and later visits show
// the end state.
//
// Members: scenes.village_stream (the rocks rise in the stream cut scene; the stage saves the
// flags), scenes.pond_2 (the slab, inside a two-flag reveal), scenes.temple_inside_1 (the water
// drains at the fifth carving), scenes.temple_inside_2 (the platform lifts, 500 ms after its test).
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct RumbleMove {
    engine::ObjRef object;
    engine::TweenSpec tween;  // its delay counts from the rumble
};

struct RumbleSound {
    double at = 0;  // from the rumble
    std::string key;
    double factor = 1;
};

struct RumbleSpec {
    Flag flag;                        // saved at once; the reveal does not start once it is set
                                      // ("" : the caller has saved the event)
    double delay = 0;                 // from the start to the rumble
    std::vector<RumbleSound> sounds;  // besides the rumble itself
    std::vector<RumbleMove> moves;
};

class RumbleReveal {
public:
    explicit RumbleReveal(WorldScene& s) : s_(s) {}
    // Starts the reveal: the flag at once, then after the delay the shake (120 steps,
    // amplitude 1), "rumble2" at 2, the sounds and the moves. The sounds are heard also by a
    // player who has left meanwhile; the shake and the moves are the visit's.
    // At most once per view; false when it did not start.
    bool start(RumbleSpec spec);
    bool started() const { return started_; }

private:
    static void heard(WorldScene& s, const RumbleSpec& spec);
    void shaken(const RumbleSpec& spec);
    WorldScene& s_;
    bool started_ = false;
};

}  // namespace game::kit
