#pragma once
// The movable grappling hook: one hook that hangs at one of two places, thrown there from the
// satchel and taken back at that place's post. Neither place reads the other's flag: the
// satchel alone decides where the hook can be thrown.
//
// Members: trail5Hook() in scenes.trail_5, lagoon2Hook() in scenes.lagoon_2.
#include <memory>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct HookPlace {
    Flag flag;                                         // the hook hangs here
    double targetX = 0, targetY = 0, targetW = 0, targetH = 0;
    double postX = 0, postY = 0, postW = 0, postH = 0;
    std::string rope;                                  // the hanging rope, hidden until placed
    double ropeX = 0, ropeY = 0;
    std::string takeBack = "images/objects/obj_trail_5_grappling.jpg";  // carries the item, never shown
    std::string climbSound;                            // the target once placed ("" : none)
    double climbFactor = 1;
    std::string leadsTo;
    double zoomX = 0, zoomY = 0, zoomFactor = 4;
    std::string targetText;                            // the target with nothing selected
    std::string postText = "trail5Post";
};

const HookPlace& trail5Hook();
const HookPlace& lagoon2Hook();

class GrapplingHook {
public:
    // The rope, the take-back image, the target and the post hotspots, in that order.
    GrapplingHook(WorldScene& s, const HookPlace& place);
    const std::shared_ptr<engine::Rect>& target() const { return target_; }
    const std::shared_ptr<engine::Rect>& post() const { return post_; }

private:
    void tap(bool atTarget);
    void hurl();
    WorldScene& s_;
    const HookPlace& p_;
    engine::ObjRef rope_, takeBack_;
    std::shared_ptr<engine::Rect> target_, post_;
    bool climbing_ = false;
};

}  // namespace game::kit
