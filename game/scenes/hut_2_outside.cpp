// The platform of the second tree hut: the door, the ways to the altar hut and the first hut,
// and the bridge to the third hut, raised until the mechanism inside is turned.
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut2Outside : public kit::WorldScene {
public:
    explicit Hut2Outside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_2_outside"}) {}

private:
    void build() override {
        background();
        overlay(objectPath("bridge"), 872, 385, flag::hut2OutsideBridgeDown);
        overlay(objectPath("gear"), 490, 483, flag::hut2InsideGearPlaced);
        fallingLeaves();
        exit({.x = 500, .y = 470, .w = 130, .h = 200, .move = kit::Move::Zoom, .target = "scenes.hut_2_inside", .zoomX = 504,
              .zoomY = 434, .name = "door"});
        for (auto [x, y, w, h] : {std::array<double, 4>{240, 405, 200, 350}, std::array<double, 4>{210, 115, 420, 230}})
            exit({.x = x, .y = y, .w = w, .h = h, .move = kit::Move::SlideDown, .target = "scenes.hut_altar",
                  .sound = "stepsFootsteps", .soundFactor = 0.5, .soundFirst = true});
        doorway({.x = 830, .y = 390, .w = 390, .h = 350, .name = "bridge",
                 .ways = {{.move = kit::Move::SlideLeft, .target = "scenes.hut_3_outside", .sound = "ladderFootsteps", .soundFactor = 0.5,
                           .openWhen = {flag::hut2OutsideBridgeDown}}},
                 .whenShut = [this] { say("hut2OutsideBridgeUp"); }});
        exit({.x = 660, .y = 680, .w = 460, .h = 180, .target = "scenes.hut_1_outside", .sound = "ladderFootsteps",
              .soundFactor = 0.5});
        wide(-30);
    }

    // No leaf shows while the scene comes in.
    void onWillShow() override { setFallingLeavesAlpha(0); }
    void onFirstDid() override { setFallingLeavesAlpha(1); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_2_outside", Hut2Outside);

}  // namespace game
