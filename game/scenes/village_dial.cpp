// The village across the stream: the great stone dial and the mirror.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class VillageDial : public kit::WorldScene {
public:
    explicit VillageDial(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "village_dial"}) {}

private:
    void build() override {
        background();
        auto board = overlay("images/objects/obj_village_dial_puzzle_2.jpg", 517, 305, "villageDialPuzzle1Solved");
        overlay("images/objects/obj_village_dial_puzzle_2_completed.jpg", 517, 305, "villageDialPuzzle2Solved");
        bind([this, board] {
            if (step("villageDialPuzzle2Solved")) board->alpha = 0;
        });
        pickup({.item = "mirror_4", .picture = "images/items/item_mirror_4.jpg", .x = 749, .y = 387,
                .takeText = "takeMirror", .takenFlag = "itemMirror4Taken"});
        g.core.showFallingLeaves(content());
        hotspot(512, 670, 660, 270, [this] {
            fadeTo("scenes.village_stream");
            footsteps();
        });
        hotspot(517, 302, 250, 250, [this] { enterPuzzle("scenes.village_dial_puzzle", 519, 302); })->name = "dial";
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.village_dial", VillageDial);

}  // namespace game
