// The hut's upper room: the hatch down, the crate with its tile lock, the barrel's clue and the pewter key.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class HutInside2 : public kit::WorldScene {
public:
    explicit HutInside2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_inside_2"}) {}

private:
    void build() override {
        background();
        auto crate = overlay("images/objects/obj_hut_inside_2_crate_open.jpg", 920, 313, "hutInside2CrateOpen");
        pickup({.item = "pewter_key", .picture = "images/items/item_pewter_key.jpg", .x = 78, .y = 400,
                .takeText = "takePewterKey", .takenFlag = "itemPewterKeyTaken"});
        hotspot(670, 240, 190, 450, [this] {
            sfx("ladderFootsteps", 0.2);
            slideDown("scenes.hut_inside_1");
        })->name = "hatch";
        hotspot(915, 370, 200, 130, [this] {
            if (step("hutInside2CrateOpen")) zoomTo("scenes.hut_inside_2_crate", 890, 374, 4);
            else enterPuzzle("scenes.hut_inside_2_crate_puzzle", 890, 354);
        })->name = "crate";
        hotspot(270, 387, 100, 70, [this] { zoomTo("scenes.hut_inside_2_clue", 281, 394, 4); })->name = "barrel";
        reveal({.flagA = "hutInside2CratePuzzleSolved", .flagB = "hutInside2CrateOpen",
                .play = [this, crate] {
                    sfx("openHatch", 0.2);
                    g.engine.tweens.to(crate, {.time = 400, .alpha = 1});
                }});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_inside_2", HutInside2);

}  // namespace game
