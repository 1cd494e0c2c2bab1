#pragma once
// A cabin that the player rides between the top scene and the bottom scene of a lift. The two
// ends never call each other: they meet only through the lift's four flags (the basket up, down,
// moving up, moving down) and the scene change at the end of a ride.
//
// Members (one row each):
//   waterfallBasketLift(): scenes.waterfall_cave_1 (top) and scenes.waterfall_cave_2 (bottom)
//   villageBasketLift():   scenes.hut_1_outside (top) and scenes.village_trail (bottom)
//   platformLift():        scenes.hut_3_top (top) and scenes.hut_3_inside_2 (bottom)
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

enum class LiftEnd { Top, Bottom };

struct LiftPicture {
    std::string path;
    double x = 0, y = 0;
};

// One picture of the cabin at one end; every picture of a cabin moves together.
struct CabinPicture {
    std::string path;
    double x = 0;
    double createdY = 0;  // out of the picture, where an arrival starts
    double restY = 0;     // at this end
    double awayY = 0;     // where a ride from this end takes it
};

// How an entry other than an arrival treats this end's resting flag.
enum class Settle {
    Never,        // the cabin shows here only when it rests here
    WhenStarted,  // once the lift is started, the cabin waits here and the flag is set
    Always,
};

struct LiftEndSpec {
    std::string scene;
    std::vector<CabinPicture> cabin;      // drawn in order; the last one decides the ride test
    double spotX = 0, spotY = 0, spotW = 0, spotH = 0;  // the cabin hotspot
    std::vector<LiftPicture> over;        // drawn over the cabin (shaft shadows, masks)
    std::string shadow;                   // a floor shadow under the cabin ("" : none), at shadowAt
    LiftPicture shadowAt;
    std::string notReadyText;             // a tap on the cabin that cannot ride ("" : nothing)
    bool rideNeedsStart = false;          // the ride also wants the start flag (the village crank)
    Settle settle = Settle::Never;
    bool firstStart = false;              // this end plays the lift's first start
};

struct LiftSound {
    std::string key;  // "" : none
    int loops = 0;
    double factor = 1;
};

// The four flags the two ends meet through.
struct BasketFlags {
    Flag up, down, movingUp, movingDown;
};

struct LiftMember {
    BasketFlags basket;
    Flag startFlag;          // the lift works once this is set ("" : none)
    Flag shownFlag;          // the first start has played ("" : the lift has none)
    double rideMs = 2000;    // every move of the cabin
    LiftSound rideSound;     // at a ride's start
    LiftSound arrivalSound;  // at every arrival
    LiftSound callSound;     // before the arrival of a lift call and of the first start
    LiftEndSpec top, bottom;

    Flag up() const { return basket.up; }
    Flag down() const { return basket.down; }
    Flag movingUp() const { return basket.movingUp; }
    Flag movingDown() const { return basket.movingDown; }
};

const LiftMember& waterfallBasketLift();
const LiftMember& villageBasketLift();
const LiftMember& platformLift();

class Lift {
public:
    // One end of a lift in its scene: the floor shadow, the cabin, the pictures over it and the
    // cabin hotspot, in that order. Show "will" (in the scene's bind order) runs the end's entry
    // steps: the first start, the cabin at rest, then an arrival or the settling of the flag.
    Lift(WorldScene& s, const LiftMember& m, LiftEnd end);

    // Hotspots of the scene that stop taking touches when a ride starts here.
    void offDuringRide(std::vector<engine::ObjRef> spots) { offDuringRide_ = std::move(spots); }

    bool atRest() const;     // the cabin's last picture is exactly at this end's rest
    bool canCall() const;    // started, and the cabin rests at the other end
    void call();             // the call sound, then the arrival here
    void arrive();           // the arrival here: flags, sound, the cabin comes to rest
    void ride();             // the ride test; a ride from here when it passes
    bool riding() const { return riding_; }
    const std::vector<engine::ObjRef>& cabin() const { return cabin_; }
    const std::shared_ptr<engine::Rect>& hotspot() const { return spot_; }

private:
    const LiftEndSpec& here() const { return end_ == LiftEnd::Top ? m_.top : m_.bottom; }
    bool started() const { return m_.startFlag.empty() || s_.step(m_.startFlag); }
    void enter();
    void placeAtRest();
    void play(const LiftSound& sound);
    void setFlags(bool up, bool down, bool movingUp, bool movingDown);

    WorldScene& s_;
    const LiftMember& m_;
    LiftEnd end_;
    std::vector<engine::ObjRef> cabin_;
    engine::ObjRef shadow_;
    std::shared_ptr<engine::Rect> spot_;
    std::vector<engine::ObjRef> offDuringRide_;
    bool riding_ = false;
};

}  // namespace game::kit
