// The crossroads at the far end of the trail: the first beach, the first pond, and the vines
// towards the shanty beach, which can be cut from either side.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

class Trail11 : public kit::WorldScene {
public:
    explicit Trail11(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_11", .fastTravelFlag = "trail11FastTravelClosed"}) {}

private:
    void build() override {
        background();
        auto vines = picture("images/objects/obj_trail_11_vines.jpg", 109, 211);
        bind([this, vines] {
            if (step("shantyBeachVinesCut")) vines->alpha = 0;
        });
        g.core.showFallingLeaves(view());
        hotspot(500, 220, 280, 300, [this] {
            zoomTo("scenes.trail_10", 455, 152);
            footsteps();
        })->name = "pathBack";
        hotspot(900, 350, 240, 520, [this] { slideLeft("scenes.pond_1"); })->name = "pondPath";
        itemSpot(130, 350, 260, 430,
                 kit::toolUse(*this, "hatchet", "shantyBeachVinesCut",
                              {.whenDone = [this] {
                                   slideRight("scenes.shanty_beach");
                                   footsteps();
                               },
                               .use = [this, vines] {
                                   sfx("woodChop", 1);
                                   g.engine.tweens.to(vines, {.time = 500, .alpha = 0});
                               },
                               .describe = "shantyBeachVines",
                               .lockedSound = "cutBush",
                               .lockedFactor = 0.5}))
            ->name = "vines";
        hotspot(520, 640, 500, 250, [this] {
            fadeTo("scenes.beach_1");
            footsteps();
        })->name = "beachPath";
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_11", Trail11);

}  // namespace game
