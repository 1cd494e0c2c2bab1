// The first beach: the tunnel door in the cliff with its reel lock, the way on to the second
// beach and back up to the trail, the sea and three birds.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/bird_flock.hpp"
#include "game/scenes/kit/water_side.hpp"

namespace game {
namespace {

class Beach1 : public kit::WorldScene {
public:
    explicit Beach1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "beach_1"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterSide>(*this, "beach_1");
        auto door = overlay("images/objects/obj_beach_1_door.jpg", 709, 321, "beach1DoorOpen");
        reveal({.flagA = "beach1DoorPuzzleSolved", .flagB = "beach1DoorOpen", .play = [this, door] {
                    sfx("openHatch", 0.15);
                    g.engine.tweens.to(door, {.time = 400, .alpha = 1});
                }});
        flock_ = std::make_unique<kit::BirdFlock>(
            *this, kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_right.png",
                                      .birds = {{{694, 772, 141, 168, 0.4, 860},
                                                 {828, 906, 194, 222, 0.4, 910},
                                                 {957, 1005, 162, 195, 0.4, 980}}}},
            birdsFlown_);

        hotspot(100, 350, 200, 400, [this] { say("beach1Rocks"); })->name = "rocks";
        hotspot(706, 350, 170, 110, [this] {
            if (step("beach1DoorOpen")) {
                sfx("stepsFootsteps", 0.3);
                slideUp("scenes.beach_1_tunnel_1");
            } else {
                enterPuzzle("scenes.beach_1_tunnel_entrance_puzzle", 702, 338);
            }
        })->name = "tunnelDoor";
        hotspot(924, 350, 200, 400, [this] { slideLeft("scenes.beach_2"); })->name = "toBeach2";
        hotspot(480, 300, 210, 300, [this] {
            zoomTo("scenes.trail_11", 479, 316);
            footsteps();
        })->name = "toTrail";
    }

    void onWillShow() override {
        flock_->start();
        water_->willShow();
    }

    void onWillHide() override {
        flock_->stop();
        water_->willHide();
    }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    std::unique_ptr<kit::WaterSide> water_;
    std::unique_ptr<kit::BirdFlock> flock_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_1", Beach1);

}  // namespace game
