// The fork above the trail foot: on up the trail, back down, or aside to the trail hut.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/shifted_content.hpp"

namespace game {
namespace {

class Trail2 : public kit::WorldScene {
public:
    explicit Trail2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_2"}) {}

private:
    void build() override {
        // Everything moves down together on a wide screen.
        auto* c = kit::shiftedContent(*this, 50);
        picture(scenePath(), screen().centerX, screen().centerY, c)->name = "background";
        fallingLeaves(c);
        exit({.x = 550, .y = 280, .w = 250, .h = 300, .move = kit::Move::Zoom, .target = "scenes.trail_3", .zoomX = 501,
              .zoomY = 164, .footsteps = true, .name = "pathOn"}, c);
        exit({.x = 510, .y = 610, .w = 650, .h = 300, .target = "scenes.trail_1", .footsteps = true, .name = "wayBack"}, c);
        exit({.x = 210, .y = 280, .w = 380, .h = 320, .move = kit::Move::Zoom, .target = "scenes.hut_outside", .zoomX = 130,
              .zoomY = 180, .sound = "ladderFootsteps", .soundFactor = 0.5, .name = "hut"}, c);
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_2", Trail2);

}  // namespace game
