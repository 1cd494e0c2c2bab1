#pragma once
// A handle fitted to a wall that works its mechanism in stages: fitted, a first turn opens the
// stage it gates, and once that stage is solved a second turn runs what follows. While the gated
// stage is unsolved the handle is locked; after the second turn it does nothing more.
//
// Members: scenes.trail_7_wall_puzzle.
#include <functional>
#include <memory>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// The handle's rules apart from its pictures: what a tap does, first row that applies.
struct Handle {
    struct State {
        bool placed = false, turned = false, stageSolved = false, ran = false;
    };
    enum class Tap { Nothing, Locked, Run, Turn, Fit, WrongItem, Hint };
    static Tap tap(const State& s, const std::string& selected, const std::string& item);
};

struct ValveHandleSpec {
    std::string item;                          // the handle in the satchel
    std::string handle, shadow;                // their pictures, shown once fitted
    engine::Point handleAt, shadowAt;
    double spotX = 0, spotY = 0, spotSize = 0;  // the square hotspot
    Flag placedFlag, turnedFlag, stageSolvedFlag, ranFlag;
    std::string lockedText, hintText;
    double turnMs = 2300, runMs = 2400;        // one turn anticlockwise
    std::function<void()> onTurn, onRun;       // the member's own lines after each turn is saved
};

class ValveHandle {
public:
    ValveHandle(WorldScene& s, ValveHandleSpec spec);

private:
    void tap();
    void spin(double ms);
    WorldScene& s_;
    ValveHandleSpec spec_;
    std::shared_ptr<engine::Image> handle_, shadow_;
};

}  // namespace game::kit
