// The cave behind the tenth trail's vines: the magnet, and a mark on the wall.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Trail10Cave : public kit::WorldScene {
public:
    explicit Trail10Cave(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_10_cave"}) {}

private:
    void build() override {
        background();
        pickup({.item = "magnet", .x = 307, .y = 379, .takeText = "takeMagnet",
                .takenFlag = flag::itemMagnetTaken});
        exit({.x = 800, .y = 340, .w = 250, .h = 450, .move = kit::Move::SlideLeft, .target = "scenes.trail_10", .name = "wayOut"});
        exit({.x = 470, .y = 240, .w = 120, .h = 100, .move = kit::Move::Zoom, .target = "scenes.trail_10_cave_clue", .zoomX = 473,
              .zoomY = 247, .name = "clueSpot"});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_10_cave", Trail10Cave);

}  // namespace game
