#pragma once
// The push-to-finish button: a solved puzzle close-up shows a button instead of leaving, and only
// its push ends the puzzle and sets the second flag that the location acts on.
//
// Members: scenes.waterfall_cave_1_wall_puzzle, scenes.temple_pool_room_1_puzzle.
#include <functional>
#include <memory>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct PushButtonSpec {
    std::string picture;
    double x = 0, y = 0;
    Flag solvedFlag;               // the button shows, at once, on every entry once this is set
    Flag pushedFlag;               // set by the push
    double showDelay = 0, showMs = 300;  // how the solve brings it in
    std::string sound = "keyInSlot";
    double soundFactor = 1;
    double hideMs = 0;             // > 0: the pushed button fades out over this
    std::function<void()> onPush;  // the member's own lines at the push
    double leaveAfter = 500;
    std::string target;            // default: the parent
    double fadeMs = 400;
};

class PushButton {
public:
    // Makes the button, hidden (and so taking no taps) until the puzzle is solved.
    PushButton(WorldScene& s, PushButtonSpec spec, engine::Group* parent = nullptr);

    // At the solve: the button comes in and takes taps once it shows.
    void bringIn();
    const std::shared_ptr<engine::Image>& button() const { return button_; }

private:
    void push();
    WorldScene& s_;
    PushButtonSpec spec_;
    std::shared_ptr<engine::Image> button_;
    bool pushed_ = false;
};

}  // namespace game::kit
