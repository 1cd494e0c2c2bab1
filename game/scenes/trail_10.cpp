// The junction of the tenth trail: back, on to the crossroads, aside to the village, and the
// vines over the mouth of a cave, cut with the hatchet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

class Trail10 : public kit::WorldScene {
public:
    explicit Trail10(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_10"}) {}

private:
    void build() override {
        background();
        auto vines = picture("images/objects/obj_trail_10_vines.jpg", 176, 421);
        bind([this, vines] {
            if (step("trail10VinesCut")) vines->alpha = 0;
        });
        g.core.showFallingLeaves(view());
        hotspot(522, 200, 250, 300, [this] {
            zoomTo("scenes.trail_9", 510, 160);
            footsteps();
        })->name = "pathBack";
        hotspot(870, 300, 300, 400, [this] { slideLeft("scenes.village_trail"); })->name = "villagePath";
        auto cut = itemSpot(170, 390, 240, 430,
                 kit::toolUse(*this, "hatchet", "trail10VinesCut",
                              {.whenDone = [this] { slideRight("scenes.trail_10_cave"); },
                               .use = [this, vines] {
                                   sfx("woodChop", 1);
                                   g.engine.tweens.to(vines, {.time = 500, .alpha = 0});
                               },
                               .describe = "trail10Vines",
                               .lockedSound = "cutBush",
                               .lockedFactor = 0.5}));
        cut->name = "vines";
        cut->rotation = 20;
        hotspot(530, 640, 550, 250, [this] {
            fadeTo("scenes.trail_11");
            footsteps();
        })->name = "pathOn";
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_10", Trail10);

}  // namespace game
