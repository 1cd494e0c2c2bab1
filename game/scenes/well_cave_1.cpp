// The first cave beneath the well, where the large pry bar lies.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class WellCave1 : public kit::WorldScene {
public:
    explicit WellCave1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "well_cave_1"}) {}

private:
    void build() override {
        background();
        pickup({.item = "large_pry_bar", .x = 480, .y = 580,
                .takeText = "takeLargePryBar", .takenFlag = flag::itemLargePryBarTaken});
        exit({.x = 964, .y = 400, .w = 120, .h = 500, .move = kit::Move::SlideLeft, .target = "scenes.well_tunnel_2",
              .name = "rightEdge"});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.well_cave_1", WellCave1);

}  // namespace game
