#pragma once
// A lock close-up that takes one key from the satchel: the key shows in the hole, turns, and the
// game goes back to the parent, whose two-flag reveal opens what the lock held shut.
//
// Members: scenes.hut_inside_1_hatch, scenes.pond_2_cave_trunk_lock.
#include <memory>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct KeyLockSpec {
    std::string key;                   // the item that turns in the lock
    Flag flag;                         // set when it turns (flag A of the parent's reveal)
    std::string keyPicture, turnedPicture;  // the key in the lock, then turned, at one place
    double keyX = 0, keyY = 0;
    double holeX = 0, holeY = 0, holeW = 150, holeH = 150;  // the keyhole hotspot
    std::string lockedText;            // the keyhole with nothing selected
    std::string sound = "turnCrankHandle";
    double soundFactor = 0.5;
    std::string lockedSound = "chestLocked";
    double lockedFactor = 0.5;
    double turnAfter = 500, turnMs = 500;  // the turned key fades in
    double leaveAfter = 1200, fadeMs = 650;
};

class KeyLock {
public:
    // Makes the two key pictures (hidden); the keyhole comes with keyhole(), on top of the rest.
    KeyLock(WorldScene& s, KeyLockSpec spec);
    // The keyhole hotspot; call it last in build().
    std::shared_ptr<engine::Rect> keyhole();

private:
    void turn();
    WorldScene& s_;
    KeyLockSpec spec_;
    std::shared_ptr<engine::Image> key_, turned_;
    bool turnedOnce_ = false;
};

}  // namespace game::kit
