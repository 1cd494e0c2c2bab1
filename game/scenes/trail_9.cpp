// The pit across the ninth trail, crossed once the ladder lies in it.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"

namespace game {
namespace {

class Trail9 : public kit::WorldScene {
public:
    explicit Trail9(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_9"}) {}

private:
    void build() override {
        // Everything moves up together on a wide screen.
        auto group = display().newGroup(&view());
        group->name = "content";
        if (g.device.isWide) group->y = -50;
        auto* c = group.get();
        picture("images/scenes/scene_trail_9.jpg", g.screen.centerX, g.screen.centerY, c)->name = "background";
        auto ladder = overlay("images/objects/obj_trail_9_ladder.jpg", 536, 540, "trail9LadderPlaced", c);
        g.core.showFallingLeaves(*c);
        itemSpot(520, 600, 650, 350,
                 {.wants = {"ladder"},
                  .doneFlag = "trail9LadderPlaced",
                  .whenDone = [this] {
                      fadeTo("scenes.trail_10");
                      footsteps();
                  },
                  .use = [this, ladder] {
                      sfx("placeWood", 1);
                      ladder->alpha = 1;
                  },
                  .describe = "trail9Pit"},
                 c)
            ->name = "pit";
        hotspot(522, 312, 250, 200, [this] {
            zoomTo("scenes.trail_8", 486, 304);
            footsteps();
        }, "", c)->name = "pathBack";
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_9", Trail9);

}  // namespace game
