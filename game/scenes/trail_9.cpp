// The pit across the ninth trail, crossed once the ladder lies in it.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/shifted_content.hpp"

namespace game {
namespace {

// Shows a pit that takes the ladder and then becomes the way to the tenth trail. The picture,
// ladder, leaves and both touch areas share one shifted parent, so what is tapped stays on what is
// drawn.
class Trail9 : public kit::WorldScene {
public:
    explicit Trail9(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_9"}) {}

private:
    void build() override {
        // Everything moves up together on a wide screen.
        auto* c = kit::shiftedContent(*this, -50);
        picture(scenePath(), screen().centerX, screen().centerY, c)->name = "background";
        auto ladder = overlay(objectPath("ladder"), 536, 540, flag::trail9LadderPlaced, c);
        fallingLeaves(c);
        itemSpot(520, 600, 650, 350,
                 {.wants = {"ladder"},
                  .doneFlag = flag::trail9LadderPlaced,
                  .use = [this, ladder] {
                      // The ladder's overlay already exists, invisible, so placing it only has to
                      // raise its alpha. On later visits the overlay's flag, the same one as
                      // doneFlag, shows it.
                      sfx("placeWood", 1);
                      ladder->alpha = 1;
                  },
                  .describe = "trail9Pit",
                  .through = {.target = "scenes.trail_10", .footsteps = true}},
                 c)
            ->name = "pit";
        exit({.x = 522, .y = 312, .w = 250, .h = 200, .move = kit::Move::Zoom, .target = "scenes.trail_8", .zoomX = 486,
              .zoomY = 304, .footsteps = true, .name = "pathBack"}, c);
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_9", Trail9);

}  // namespace game
