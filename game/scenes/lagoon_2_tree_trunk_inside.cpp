// Inside the trunk's cabinet: a totem amulet and the large mirror.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Draws the close-up's background and lays two pickups on it, each tied to a taken flag of its
// own, so neither depends on the other and they may be taken in either order. The class keeps no
// fields: what is left to take is read from the flags.
class Lagoon2TreeTrunkInside : public kit::WorldScene {
public:
    explicit Lagoon2TreeTrunkInside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "lagoon_2_tree_trunk_inside", .parent = "scenes.lagoon_2_tree"}) {}

private:
    void build() override {
        background();
        pickup({.item = "totem_1_amulet", .picture = "images/items/item_totem_1_amulet.jpg", .x = 227, .y = 481,
                .takeText = "takeTotemAmulet", .takenFlag = flag::itemTotem1AmuletTaken});
        pickup({.item = "mirror_3", .picture = "images/items/item_mirror_3.jpg", .x = 610, .y = 503,
                .takeText = "takeMirror", .takenFlag = flag::itemMirror3Taken});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.lagoon_2_tree_trunk_inside", Lagoon2TreeTrunkInside);

}  // namespace game
