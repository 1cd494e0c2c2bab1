// The crossroads at the far end of the trail: the first beach, the first pond, and the vines
// towards the shanty beach, which can be cut from either side.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

// Sets out two open exits and a third way behind vines, and hands the base a fast-travel flag as
// well. The cut is stored under shantyBeachVinesCut, not under a flag of this scene's own, so the
// picture, the hatchet spot and the far side can share one state.
class Trail11 : public kit::WorldScene {
public:
    explicit Trail11(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_11", .fastTravelFlag = flag::trail11FastTravelClosed}) {}

private:
    void build() override {
        background();
        // Must name the same flag as the spot below; with two different flags the vines could
        // still be drawn over an open way, or be gone from a shut one.
        auto vines = shownUntil(objectPath("vines"), 109, 211, flag::shantyBeachVinesCut);
        fallingLeaves(&view());
        exit({.x = 500, .y = 220, .w = 280, .h = 300, .move = kit::Move::Zoom, .target = "scenes.trail_10", .zoomX = 455,
              .zoomY = 152, .footsteps = true, .name = "pathBack"});
        exit({.x = 900, .y = 350, .w = 240, .h = 520, .move = kit::Move::SlideLeft, .target = "scenes.pond_1", .name = "pondPath"});
        itemSpot(130, 350, 260, 430,
                 kit::toolUse(*this, "hatchet", flag::shantyBeachVinesCut,
                              {.use = [this, vines] {
                                   // Sound and fade start together, and the fade takes half a
                                   // second. It only covers the cut made in this visit; on a later
                                   // one the flag decides whether the vines show.
                                   sfx("woodChop", 1);
                                   tween(vines, {.time = 500, .alpha = 0});
                               },
                               .describe = "shantyBeachVines",
                               .lockedSound = "cutBush",
                               .lockedFactor = 0.5,
                               .through = {.move = kit::Move::SlideRight, .target = "scenes.shanty_beach", .footsteps = true}}))
            ->name = "vines";
        exit({.x = 520, .y = 640, .w = 500, .h = 250, .target = "scenes.beach_1", .footsteps = true, .name = "beachPath"});
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_11", Trail11);

}  // namespace game
