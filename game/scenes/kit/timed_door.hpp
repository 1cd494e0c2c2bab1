#pragma once
// A stone disc with dials around a slot for a key piece. Once the piece is laid, pressing it
// spins the disc up; the disc then steps slowly back, and only while it turns can the dials be
// turned, a quarter turn per tap. When the disc is back at its start every dial snaps back to 0.
// The dials' angles live only in the view: nothing of them is saved.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct TimedDoorSpec {
    std::string folder;          // puzzle_bg.png, medallion.png, dial_1.png .. dial_N.png
    double x = 0, y = 0;         // the disc's centre
    std::vector<engine::Point> dials;  // each dial's place in the disc
    std::vector<int> code;       // the dials' solving angles, in dial order
    std::string key;             // the item laid in the slot
    Flag placedFlag;             // set when it is laid
    std::string slotText;        // the empty slot's text, whatever is selected
    double spinTo = 350, spinMs = 1500;
    double stepDegrees = 5, stepMs = 400;
    double dialStep = 90, dialMs = 500, snapMs = 100;
    std::function<void()> onSolved;  // once, at the end of the turn that sets the code
};

class TimedDoor {
public:
    // The disc group and its parts are made in the scene's content, above what is there.
    TimedDoor(WorldScene& s, TimedDoorSpec spec);

    void pressSlot();        // a tap on the slot
    void turnDial(int i);    // a tap on dial i (1-based)
    bool running() const { return running_; }  // from the press until the disc is back at 0
    int counter() const { return counter_; }
    double discAngle() const { return disc_->rotation; }
    double dialAngle(int i) const { return dials_.at(static_cast<size_t>(i - 1))->rotation; }

private:
    void runDown();
    void snapBack();
    void test();
    WorldScene& s_;
    TimedDoorSpec spec_;
    engine::GroupRef disc_;
    std::shared_ptr<engine::Image> medallion_;
    std::vector<std::shared_ptr<engine::Image>> dials_;
    std::vector<bool> turning_;
    engine::TimerId step_ = 0;
    int counter_ = 0;
    bool running_ = false;
    bool solved_ = false;
};

}  // namespace game::kit
