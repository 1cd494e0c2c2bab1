#pragma once
// The canoe that carries the player across the lagoon.
#include <memory>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// One shore's canoe: the hull with the paddle in it, resting at its shore on every entry. The
// two moving flags tell the other shore to play the arrival.
struct ShoreSpec {
    double restX = 0, restY = 0;   // where it rests at this shore
    Flag movingFlag;               // set by a crossing from here
    Flag arrivingFlag;             // a crossing toward here is under way
    std::string otherShore;        // the scene it crosses to
};

class Canoe {
public:
    Canoe(WorldScene& s, ShoreSpec spec);
    // The crossing, once, while the canoe rests: out across the water to (x, y) at the scale
    // over `ms`, and the fade to the other shore after 2000 ms, also once the player has left.
    void cross(double x, double y, double scale, double ms);
    // The arrival (show "will" with the arriving flag set): from (x, y) at the scale back to
    // rest over `ms`, rocking by `tilt` degrees after `rockDelay` ms.
    void arrive(double x, double y, double scale, double ms, double tilt, double rockDelay);
    bool resting() const;

    const engine::GroupRef& group() const { return group_; }
    const std::shared_ptr<engine::Image>& paddle() const { return paddle_; }

    static constexpr double kFadeAfterMs = 2000;

private:
    void rock(double tilt, double delay);
    WorldScene& s_;
    ShoreSpec spec_;
    engine::GroupRef group_;
    std::shared_ptr<engine::Image> paddle_;
    bool crossing_ = false;
};

}  // namespace game::kit
