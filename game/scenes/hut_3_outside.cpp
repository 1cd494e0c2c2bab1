// The platform of the third tree hut: the door, the way to the fourth hut and the bridge back.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut3Outside : public kit::WorldScene {
public:
    explicit Hut3Outside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_3_outside", .fastTravelFlag = flag::hut3OutsideFastTravelClosed}) {}

private:
    void build() override {
        background();
        fallingLeaves();
        exit({.x = 900, .y = 300, .w = 240, .h = 520, .move = kit::Move::Zoom, .target = "scenes.hut_4_outside", .zoomX = 890,
              .zoomY = 187, .sound = "stepsFootsteps", .soundFactor = 0.3, .soundFirst = true});
        exit({.x = 130, .y = 350, .w = 260, .h = 430, .move = kit::Move::SlideRight, .target = "scenes.hut_2_outside",
              .sound = "ladderFootsteps", .soundFactor = 0.5});
        exit({.x = 520, .y = 360, .w = 170, .h = 260, .move = kit::Move::Zoom, .target = "scenes.hut_3_inside_1", .zoomX = 522,
              .zoomY = 319, .name = "door"});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_3_outside", Hut3Outside);

}  // namespace game
