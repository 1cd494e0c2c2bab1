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
        pickup({.item = "magnet", .picture = "images/items/item_magnet.jpg", .x = 307, .y = 379, .takeText = "takeMagnet",
                .takenFlag = "itemMagnetTaken"});
        hotspot(800, 340, 250, 450, [this] { slideLeft("scenes.trail_10"); })->name = "wayOut";
        hotspot(470, 240, 120, 100, [this] { zoomTo("scenes.trail_10_cave_clue", 473, 247); })->name = "clueSpot";
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_10_cave", Trail10Cave);

}  // namespace game
