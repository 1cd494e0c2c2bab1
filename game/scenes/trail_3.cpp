// The third trail: the tablet beside the path rises once its puzzle is solved and uncovers the
// slot for the wind stone; the path climbs on to the fourth trail.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/tablet.hpp"

namespace game {
namespace {

class Trail3 : public kit::WorldScene {
public:
    explicit Trail3(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_3"}) {}

private:
    void build() override {
        const auto& m = kit::tabletMember("trail_3");
        background();
        lift_ = std::make_unique<kit::TabletLift>(*this, m);
        fallingLeaves(&view());
        exit({.x = 668, .y = 278, .w = 330, .h = 500, .move = kit::Move::Zoom, .target = "scenes.trail_4", .zoomX = 649,
              .zoomY = 110, .sound = "ladderFootsteps", .soundFactor = 0.4, .soundFirst = true, .name = "pathOn"});
        exit({.x = 510, .y = 650, .w = 650, .h = 200, .target = "scenes.trail_2", .footsteps = true, .name = "wayBack"});
        // The tablet is entered also once it is solved; the slot at any time.
        exit({.x = 286, .y = 290, .w = 200, .h = 200, .move = kit::Move::IntoPuzzle, .target = m.puzzle(), .zoomX = 286,
              .zoomY = 314, .name = "tablet"});
        exit({.x = 284, .y = 460, .w = 150, .h = 100, .move = kit::Move::Zoom, .target = m.slot(), .zoomX = 284, .zoomY = 451,
              .name = "slot"});
    }

    void onWillShow() override { kit::startBirdsong(*this); }

    std::unique_ptr<kit::TabletLift> lift_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_3", Trail3);

}  // namespace game
