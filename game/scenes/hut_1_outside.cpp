// The platform outside the first tree hut: the top of the basket lift, the hut's door and the
// path to the second hut.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/lift.hpp"

namespace game {
namespace {

class Hut1Outside : public kit::WorldScene {
public:
    explicit Hut1Outside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_1_outside", .fastTravelFlag = flag::hut1OutsideFastTravelClosed}) {}

private:
    void build() override {
        background();
        lift_ = std::make_unique<kit::Lift>(*this, kit::villageBasketLift(), kit::LiftEnd::Top);
        fallingLeaves();
        auto door = exit({.x = 540, .y = 460, .w = 130, .h = 200, .move = kit::Move::Zoom, .target = "scenes.hut_1_inside",
                          .zoomX = 540, .zoomY = 442, .name = "door"});
        auto path = exit({.x = 240, .y = 320, .w = 300, .h = 500, .move = kit::Move::Zoom, .target = "scenes.hut_2_outside",
                          .zoomX = 276, .zoomY = 205, .factor = 3, .sound = "ladderFootsteps", .soundFactor = 0.5});
        lift_->offDuringRide({door, path});
        lift_->hotspot()->toFront();
    }

    std::unique_ptr<kit::Lift> lift_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_1_outside", Hut1Outside);

}  // namespace game
