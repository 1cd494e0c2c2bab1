#pragma once
// Number wheels seen through windows in a lock front: each reel shows one digit, and the lock
// opens when the reels show a code. The digits are a settings list, one per reel.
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
    std::string stateKey;
    double pitch = 86;
    double moveMs = 300;
    // Buttons that advance a reel (advanceButton): their sound and the code they test.
    std::string pressSound;
    double pressFactor = 1;
    std::vector<int> code;
    std::function<void()> onSolved;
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

private:
    void press(int reel, const std::shared_ptr<engine::Image>& button);
    void store();
    WorldScene& s_;
    DigitReelsSpec spec_;
    std::vector<int> digits_;
    std::vector<std::shared_ptr<engine::Image>> strips_, buttons_;
    engine::Group* parent_;
};

}  // namespace game::kit
