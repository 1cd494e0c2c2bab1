// The table upstairs, with the carved wood disc lying on it.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Shanty2Floor2Table : public kit::WorldScene {
public:
    explicit Shanty2Floor2Table(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "shanty_2_floor_2_table", .parent = "scenes.shanty_2_floor_2"}) {}

private:
    void build() override {
        background();
        pickup({.item = "clue_wood_disc", .picture = "images/items/item_hut_inside_1_wood_disc.jpg", .x = 512, .y = 400,
                .takeText = "takeWoodDisc", .takenFlag = flag::itemWoodDiscTaken});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_2_floor_2_table", Shanty2Floor2Table);

}  // namespace game
