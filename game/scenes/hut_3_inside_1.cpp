// The first room of the third tree hut: the table with its puzzle, lifted once it is solved.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut3Inside1 : public kit::WorldScene {
public:
    explicit Hut3Inside1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_3_inside_1"}) {}

private:
    void build() override {
        background();
        overlay("images/objects/obj_hut_3_inside_1_flag.jpg", 577, 209, "hut3Inside1FlagPlaced");
        auto table = overlay("images/objects/obj_hut_3_inside_1_table.jpg", 627, 206, "hut3Inside1TableLifted");
        hotspot(920, 350, 190, 520, [this] { slideLeft("scenes.hut_3_inside_2"); });
        hotspot(110, 350, 220, 520, [this] { fadeTo("scenes.hut_3_outside"); });
        hotspot(620, 200, 360, 260, [this] {
            if (step("hut3Inside1TableLifted")) zoomTo("scenes.hut_3_inside_1_table_clue", 636, 191);
            else enterPuzzle("scenes.hut_3_inside_1_table_puzzle", 567, 185);
        })->name = "table";
        pickup({.item = "mirror_2", .picture = "images/items/item_mirror_2.jpg", .x = 418, .y = 372,
                .takeText = "takeMirror", .takenFlag = "itemMirror2Taken"});
        reveal({.flagA = "hut3Inside1PuzzleSolved", .flagB = "hut3Inside1TableLifted", .play = [this, table] {
            sfx("metalHandleUp", 0.5);
            g.engine.tweens.to(table, {.time = 400, .alpha = 1});
        }});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_3_inside_1", Hut3Inside1);

}  // namespace game
