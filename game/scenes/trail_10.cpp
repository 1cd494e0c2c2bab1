// The junction of the tenth trail: back, on to the crossroads, aside to the village, and the
// vines over the mouth of a cave, cut with the hatchet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

// Lays out a location with three plain exits and one spot that is first an obstacle and then a
// passage. The flag trail10VinesCut joins the two halves: the vines picture shows until it is set,
// and the hatchet spot takes the same flag, so picture and way through agree.
class Trail10 : public kit::WorldScene {
public:
    explicit Trail10(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_10"}) {}

private:
    void build() override {
        background();
        // The handle is kept for the spot below, which fades this very picture when the vines are
        // cut during the visit.
        auto vines = shownUntil(objectPath("vines"), 176, 421, flag::trail10VinesCut);
        fallingLeaves(&view());
        exit({.x = 522, .y = 200, .w = 250, .h = 300, .move = kit::Move::Zoom, .target = "scenes.trail_9", .zoomX = 510,
              .zoomY = 160, .footsteps = true, .name = "pathBack"});
        exit({.x = 870, .y = 300, .w = 300, .h = 400, .move = kit::Move::SlideLeft, .target = "scenes.village_trail", .name = "villagePath"});
        auto cut = itemSpot(170, 390, 240, 430,
                 kit::toolUse(*this, "hatchet", flag::trail10VinesCut,
                              {.use = [this, vines] {
                                   // The lambda holds its own copy of the vines handle, because
                                   // build() has long returned when the hatchet is used; a
                                   // reference to the local would dangle.
                                   sfx("woodChop", 1);
                                   tween(vines, {.time = 500, .alpha = 0});
                               },
                               .describe = "trail10Vines",
                               .lockedSound = "cutBush",
                               .lockedFactor = 0.5,
                               .through = {.move = kit::Move::SlideRight, .target = "scenes.trail_10_cave"}}));
        cut->name = "vines";
        cut->rotation = 20;
        exit({.x = 530, .y = 640, .w = 550, .h = 250, .target = "scenes.trail_11", .footsteps = true, .name = "pathOn"});
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_10", Trail10);

}  // namespace game
