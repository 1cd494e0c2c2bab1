// The shoes of the third shanty's front room, with the flint hidden in them.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Shanty3Inside1Shoes : public kit::WorldScene {
public:
    explicit Shanty3Inside1Shoes(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "shanty_3_inside_1_shoes", .parent = "scenes.shanty_3_inside_1"}) {}

private:
    void build() override {
        background();
        pickup({.item = "flint", .x = 348, .y = 266, .takeText = "takeFlint",
                .takenFlag = flag::itemFlintTaken});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_3_inside_1_shoes", Shanty3Inside1Shoes);

}  // namespace game
