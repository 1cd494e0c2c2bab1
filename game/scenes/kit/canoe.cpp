/*
 * Moves the canoe between its rest place and a point on the water, with the rocking laid over the
 * travel as separate rotation tweens. cross() sets the moving flag and later fades to the other
 * shore; arrive() clears the arriving flag and plays the way in.
 */
#include "game/scenes/kit/canoe.hpp"

#include "game/scenes/kit/reach.hpp"

namespace game::kit {

Canoe::Canoe(WorldScene& s, ShoreSpec spec) : s_(s), spec_(std::move(spec)) {
    group_ = s.group();
    group_->name = "canoe";
    group_->x = spec_.restX;
    group_->y = spec_.restY;
    s.picture("images/objects/obj_lagoon_1_canoe.png", 0, 0, group_.get());
    paddle_ = s.picture("images/objects/obj_lagoon_1_paddle.png", 102, -62, group_.get());
}

// crossing_ is never reset, so one object crosses once; during an arrival the position differs
// from rest, which also turns cross() away.
bool Canoe::resting() const { return !crossing_ && group_->x == spec_.restX && group_->y == spec_.restY; }

// With a delay of 500 it tilts from 500 to 1500 ms and is level again at 2500 ms.
void Canoe::rock(double tilt, double delay) {
    s_.tween(group_, {.time = 1000, .delay = delay, .rotation = tilt});
    s_.tween(group_, {.time = 1000, .delay = delay + 1000, .rotation = 0});
}

void Canoe::cross(double x, double y, double scale, double ms) {
    if (!resting()) return;
    crossing_ = true;
    reach(s_).hud.hide();
    s_.setStep(spec_.movingFlag);
    s_.sfx("boatEnterWater", 0.5);
    rock(3, 0);
    s_.tween(group_, {.time = ms, .x = x, .y = y, .xScale = scale, .yScale = scale});
    // The crossing carries the player over even when he has tapped another way out meanwhile:
    // the curtains decide between the two fades.
    WorldScene& s = s_;
    s_.later(kFadeAfterMs, {.tables = [&s, target = spec_.otherShore] { s.fadeTo(target); }});
}

void Canoe::arrive(double x, double y, double scale, double ms, double tilt, double rockDelay) {
    s_.setStep(spec_.arrivingFlag, false);
    group_->x = x;
    group_->y = y;
    group_->setScale(scale);
    rock(tilt, rockDelay);
    s_.tween(group_, {.time = ms, .x = spec_.restX, .y = spec_.restY, .xScale = 1, .yScale = 1});
}

}  // namespace game::kit
