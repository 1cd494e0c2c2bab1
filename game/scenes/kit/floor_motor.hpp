#pragma once
// Arrows on one dial turned by a start/stop motor, one arrow at a time, a notch a step: a start
// moves the arrow after the one that moved last, a stop lets the step under way reach its notch,
// and the dial is tested a while after each stop. The saved state is each arrow's angle and the
// arrow that moved last; whether the motor runs lives only in the visit.
//
// Members: scenes.temple_court_floor_puzzle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// The motor's rules apart from its pictures.
class FloorMotor {
public:
    static constexpr int kNotch = 45;
    enum class Press { Start, Stop, None };

    explicit FloorMotor(int arrows) : arrows_(arrows) {}

    // A touch on the button: unlit it starts the motor, lit it stops it, fading it does nothing.
    // A start moves the arrow after `last` (1-based, wrapping) and begins a new run.
    Press press(int last);
    // The button's fade has ended.
    void settled() { fading_ = false; }
    // Everything stops at once: motor off, button unlit, the run's next steps called off.
    void stop();
    bool on() const { return on_; }
    int turning() const { return turning_; }  // 1-based arrow in turn, 0 before the first start
    int run() const { return run_; }
    // A step of `arrow` asked for in `run` goes ahead only while that run of the motor lasts.
    bool due(int arrow, int run) const { return on_ && run == run_ && arrow == turning_; }

    static int notchAfter(int angle) { return (angle + kNotch) % 360; }
    // The saved angles, each a whole notch below a turn; anything else reads as 0.
    static Slot<std::vector<int>> angles(const std::string& key, int arrows);
    // The arrow that moved last, 1..arrows; anything else reads as the last arrow.
    static Slot<int> last(const std::string& key, int arrows);
    static bool atMarks(const std::vector<int>& angles, const std::vector<int>& marks) { return angles == marks; }

private:
    int arrows_;
    bool on_ = false, fading_ = false;
    int turning_ = 0, run_ = 0;
};

struct FloorMotorSpec {
    engine::Point pivot;
    std::string button;               // the motor button's lit look; it takes touches also unlit
    std::vector<std::string> arrows;  // one picture per arrow, turning about the pivot
    std::string stateKey;             // settings list of the arrows' angles
    std::string lastKey;              // settings number: the arrow that moved last
    std::vector<int> marks;           // the solution
    Flag solvedFlag;                  // once set, the motor no longer starts or stops
    double turnMs = 300, waitMs = 300, testMs = 600;
    // The solve's table changes (they land also after the player has left), then what it shows.
    std::function<void()> onSolved, onSolvedView;
};

class FloorMotorView {
public:
    // Makes the button and the arrows, at their saved angles, in `parent`; the motor is off.
    FloorMotorView(WorldScene& s, FloorMotorSpec spec, engine::Group* parent);

    // All arrows to 0, saved; the motor stops at once.
    void reset();
    void setEnabled(bool on) { button_->isHitTestable = on; }

private:
    void press();
    void turn(int arrow, int run);
    WorldScene& s_;
    std::shared_ptr<const FloorMotorSpec> spec_;
    std::shared_ptr<FloorMotor> motor_;
    std::shared_ptr<engine::Image> button_;
    std::vector<std::shared_ptr<engine::Image>> arrows_;
    std::shared_ptr<engine::TimerId> storeTimer_ = std::make_shared<engine::TimerId>(0);
};

}  // namespace game::kit
