// The first beach: the tunnel door in the cliff with its reel lock, the way on to the second
// beach and back up to the trail, the sea and three birds.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/water_side.hpp"

namespace game {
namespace {

// The door has two states, split by beach1DoorOpen: while it is unset the doorway leads into the
// reel puzzle, and once it is set, into the tunnel. The two ways exclude each other, so a tap has
// one meaning at a time.
class Beach1 : public kit::WorldScene {
public:
    explicit Beach1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "beach_1"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterSide>(*this, "beach_1");
        auto door = overlay(objectPath("door"), 709, 321, flag::beach1DoorOpen);
        // The entrance puzzle passes beach1DoorPuzzleSolved to its solve(), and this scene picks
        // the flag up here. The callback holds the door picture by value, because its tween runs
        // outside the scope of the local variable.
        reveal({.flagA = flag::beach1DoorPuzzleSolved, .flagB = flag::beach1DoorOpen, .sounds = {{"openHatch", 0.15}}, .play = [this, door] {
                    tween(door, {.time = 400, .alpha = 1});
                }});
        water_->birds(kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_right.png",
                                         .birds = {{{694, 772, 141, 168, 0.4, 860},
                                                    {828, 906, 194, 222, 0.4, 910},
                                                    {957, 1005, 162, 195, 0.4, 980}}}},
                      birdsFlown_);

        hotspot(100, 350, 200, 400, [this] { say("beach1Rocks"); })->name = "rocks";
        doorway({.x = 706, .y = 350, .w = 170, .h = 110, .name = "tunnelDoor",
                 .ways = {{.move = kit::Move::SlideUp, .target = "scenes.beach_1_tunnel_1", .sound = "stepsFootsteps", .soundFactor = 0.3,
                           .soundFirst = true, .openWhen = {flag::beach1DoorOpen}},
                          {.move = kit::Move::IntoPuzzle, .target = "scenes.beach_1_tunnel_entrance_puzzle", .zoomX = 702, .zoomY = 338,
                           .closedWhen = {flag::beach1DoorOpen}}}});
        exit({.x = 924, .y = 350, .w = 200, .h = 400, .move = kit::Move::SlideLeft, .target = "scenes.beach_2", .name = "toBeach2"});
        exit({.x = 480, .y = 300, .w = 210, .h = 300, .move = kit::Move::Zoom, .target = "scenes.trail_11", .zoomX = 479,
              .zoomY = 316, .footsteps = true, .name = "toTrail"});
    }

    // Neither hook checks water_ for null, so build() must have run before the scene shows or
    // hides.
    void onWillShow() override { water_->willShow(); }
    void onWillHide() override { water_->willHide(); }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    std::unique_ptr<kit::WaterSide> water_;
};

}  // namespace

// The first tunnel and the second beach name this id as a target and the entrance puzzle names it
// as its parent, so a change here must be made there too.
EMBERWAKE_SCENE("scenes.beach_1", Beach1);

}  // namespace game
