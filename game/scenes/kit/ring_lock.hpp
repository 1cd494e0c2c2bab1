#pragma once
// A ring of stone buttons that takes two codes. The stones are pressed in and let out until
// exactly the first code is in; then they slide off the ring and, for a timed window, a tap
// switches the light beneath a stone instead while the stones drift home. The lock is solved
// when exactly the second code is lit. Lights are never cleared, so the second code can be
// built up over several windows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/toggle_grid.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct RingStone {
    engine::Point home;   // the stone's picture at rest
    engine::Point light;  // the light beneath it
    engine::Point hit;    // the centre of its hit circle, which never moves
    engine::Point slide;  // how far it slides out when the first code is in
};

struct RingLockSpec {
    std::string dir;                 // stones dir + "tile_N.png", lights dir + "glow_N.jpg"
    std::vector<RingStone> stones;   // clockwise from the top
    std::string stonesKey;           // settings: one 0/1 per stone, 1 = pressed in
    std::string lightsKey;           // settings: one 0/1 per light, 1 = lit
    std::vector<int> firstCode, secondCode;
    Flag solvedFlag;                 // once set, the second code is not tested again
    double hitRadius = 60;
    double pressedScale = 0.9;
    double pressMs = 200, lightMs = 200;
    double windowMs = 8000;          // from the tap that completes the first code
    double slideDelayMs = 400, slideMs = 500, driftMs = 8000;
    std::string pressSound = "placeBall", releaseSound = "puzzleButton";
    std::string lightOnSound = "tileGlowOn", lightOffSound = "tileGlowOff";
    std::string slideSound = "tileChange";
    double slideFactor = 0.5;
    std::string driftSound = "wheelDialTurn";  // on the lock's own channel while the stones drift
    double driftFactor = 0.3;
    int driftRepeats = 73;
    int channelFrom = 9;
    std::function<void()> onSolved;  // the member's solve exit
};

class RingLock {
public:
    // Builds, in drawing order, the lights, the stones and the hit circles into the scene's
    // content, each set a toggle grid: the stones pressed by scale, the lights lit by opacity.
    // `window` is the scene module's mark: it outlives the view and is never saved.
    RingLock(WorldScene& s, RingLockSpec spec, bool& window);

    // Hide "will": the stones stop where they are and the drift sound fades out.
    void stop();

    const std::vector<int>& stones() const { return stones_->values(); }
    const std::vector<int>& lights() const { return lights_->values(); }
    bool windowOpen() const { return window_; }
    int channel() const { return channel_; }

private:
    bool tap(int i);
    void openWindow();
    void slideOut();
    void driftHome();
    void drift(int i, double ms);

    WorldScene& s_;
    RingLockSpec spec_;
    bool& window_;
    int channel_ = 0;
    std::unique_ptr<ToggleGrid> lights_, stones_;
    double driftStart_ = -1;  // when the stones set off home, -1 while they stand at home
};

}  // namespace game::kit
