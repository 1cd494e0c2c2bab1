#pragma once
// Number wheels seen through windows in a lock front: each reel shows one digit, and the lock
// opens when the reels show a code. The digits are a settings list, one per reel. A lock either
// advances its reels by buttons (9 wraps to 0) and tests each press, or steps them up and down
// by arrows (no wrap) and tests them only when its lever is pulled.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct Reel {
    double x = 0;       // the strip's x
    double baseY = 0;   // the strip's y when it shows 0
    double windowX = 0, windowY = 0;  // where its shadow lies over the window
};

struct DigitReelsSpec {
    std::string strip;             // the digits 0 to 9 from top to bottom, one every `pitch`
    std::string shadow;            // laid over each window ("" : none)
    std::vector<Reel> reels;
    struct Layer {
        std::string picture;
        double x = 0, y = 0;
    };
    std::vector<Layer> frame;      // the window frame, between the strips and the shadows
    std::string stateKey;
    double pitch = 86;
    double moveMs = 300;
    // Buttons that advance a reel (advanceButton): their sound and the code they test.
    std::string pressSound;
    double pressFactor = 1;
    std::vector<int> code;
    std::function<void()> onSolved;
};

struct ArrowPair {
    std::string up, down;   // the pictures
    double x = 0;
    double upY = 0, downY = 0;
    double spot = 60;       // the square hotspot over each arrow
};

// The next digit up: 9 wraps to 0.
int nextDigit(int d);

class DigitReels {
public:
    // Makes the strips, then the shadows (the scene lays its lock front over them).
    DigitReels(WorldScene& s, DigitReelsSpec spec, engine::Group* parent = nullptr);

    int digit(int reel) const { return digits_.at(static_cast<size_t>(reel - 1)); }
    const std::vector<int>& digits() const { return digits_; }
    bool showsCode() const { return digits_ == spec_.code; }
    // The strip's y that puts digit d in its window.
    double stripY(int reel, int d) const;
    // Every strip at its stored digit at once (show "will").
    void place();
    // Moves reel n to digit d (over moveMs, or at once), stores and saves.
    void set(int reel, int d, bool animate = true);

    // A button that advances its reel by one per press: the strip moves (a wrap runs back past
    // every digit), the press sound, a blink, the digit saved, then the code tested.
    // `enabled` decides whether a press counts (the touch is consumed either way).
    std::shared_ptr<engine::Image> advanceButton(int reel, const std::string& picture, double x, double y,
                                                 std::function<bool()> enabled = nullptr);
    const std::shared_ptr<engine::Image>& strip(int reel) const { return strips_.at(static_cast<size_t>(reel - 1)); }
    const std::vector<std::shared_ptr<engine::Image>>& buttons() const { return buttons_; }

    // Arrows that step their reel up or down by one without wrapping: the up arrow shows while
    // the digit is below 9, the down arrow while it is above 0; their hotspots take taps either
    // way, and a step at the end of the reel does nothing, silently. A step never tests the code.
    void arrows(int reel, const ArrowPair& a);
    // Every reel back to 0, sliding, saved at once (a wrong pull).
    void zero();
    // The arrows stop taking touches (a solved lock).
    void freeze();

private:
    void press(int reel, const std::shared_ptr<engine::Image>& button);
    void stepBy(int reel, int delta);
    void showArrows();
    void store();
    WorldScene& s_;
    DigitReelsSpec spec_;
    const Slot<std::vector<int>> state_;  // one digit per reel
    std::vector<int> digits_;
    std::vector<std::shared_ptr<engine::Image>> strips_, buttons_;
    struct Arrows {
        int reel;
        std::shared_ptr<engine::Image> up, down;
        std::shared_ptr<engine::Rect> upSpot, downSpot;
    };
    std::vector<Arrows> arrows_;
    engine::Group* parent_;
};

// A lever that is pulled by a tap: it turns from its rest angle to its pulled angle, and takes
// a pull only while it rests exactly at its rest angle. `onPull` tests the lock at the moment of
// the pull; when it answers false the lever comes back up after a pause, the return taking over
// from the downward turn. The picture turns about the middle of its left edge.
struct LeverSpec {
    std::string picture;
    double x = 0, y = 0;         // the middle of its left edge
    double restAngle = -30, pulledAngle = 30;
    double turnMs = 1000;
    double returnDelay = 500;
    std::string downSound = "metalHandleDown", upSound = "metalHandleUp";
    double soundFactor = 0.5;
    std::function<bool()> onPull;  // true: the lock opened and the lever stays down
};

class Lever {
public:
    Lever(WorldScene& s, LeverSpec spec, engine::Group* parent = nullptr);
    bool atRest() const;
    void freeze();   // takes no more pulls
    void stop();     // hide "will": the turn ends where it is
    const std::shared_ptr<engine::Image>& picture() const { return lever_; }

private:
    void pull();
    WorldScene& s_;
    LeverSpec spec_;
    std::shared_ptr<engine::Image> lever_;
    bool frozen_ = false;
};

}  // namespace game::kit
