// Inside the fourth tree hut: the chair whose knobs hide the brass key, and a stone carving.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut4Inside : public kit::WorldScene {
public:
    explicit Hut4Inside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_4_inside"}) {}

private:
    void build() override {
        background();
        overlay("images/objects/obj_hut_4_inside_puzzle_completed.jpg", 574, 299, "hut4InsidePuzzleSolved");
        auto key = overlay("images/objects/obj_hut_4_inside_key.jpg", 574, 299, "hut4InsidePuzzleSolved");
        bind([this, key] {
            if (step("itemBrassKeyTaken")) key->alpha = 0;
        });
        hotspot(900, 530, 220, 260, [this] { say("shanty3Inside2Sacks"); })->name = "sacks";
        hotspot(110, 350, 220, 520, [this] { fadeTo("scenes.hut_4_outside"); });
        hotspot(576, 294, 150, 150, [this] { enterPuzzle("scenes.hut_4_inside_chair_puzzle", 577, 296); })->name = "chair";
        pickup({.item = "stone_carving_4", .picture = "images/items/item_stone_carving_4.jpg", .x = 913, .y = 176,
                .takeText = "takeStoneCarving", .takenFlag = "itemStoneCarving4Taken"});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_4_inside", Hut4Inside);

}  // namespace game
