// Before the temple: the door that the shafts open, the ladder up to the roof and the trails.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class TempleOutside : public kit::WorldScene {
public:
    explicit TempleOutside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_outside", .fastTravelFlag = "templeOutsideFastTravelClosed"}) {}

private:
    void build() override {
        background();
        auto door = picture("images/objects/obj_temple_outside_door.jpg", 731, 338);
        picture("images/objects/obj_temple_outside_door_mask.png", 701, 339);
        auto flash = picture("images/objects/obj_temple_outside_door_flash.png", 786, 380);
        flash->xScale = 0.5;
        flash->alpha = 0;
        overlay("images/objects/obj_temple_outside_puzzle_completed.jpg", 177, 322, "templeOutsideDoorPuzzleSolved");
        reveal({.flagA = "templeOutsideDoorPuzzleSolved",
                .flagB = "templeOutsideDoorOpen",
                .play = [this, door, flash] {
                    sfx("slideWoodDoors", 0.2);
                    sfx("flashSound1", 1);
                    auto& tw = g.engine.tweens;
                    tw.to(door, {.time = 2000, .x = 691});
                    tw.to(flash, {.time = 500, .alpha = 1});
                    tw.to(flash, {.time = 2000, .xScale = 1, .onComplete = [this, flash] { g.engine.tweens.to(flash, {.time = 500, .alpha = 0}); }});
                },
                .endState = [door] { door->alpha = 0; }});

        hotspot(180, 340, 140, 260, [this] {
            if (!step("templeOutsideDoorPuzzleSolved")) enterPuzzle("scenes.temple_outside_door_puzzle", 182, 320);
        })->name = "doorPuzzle";
        auto ladder = [this] {
            sfx("ladderFootsteps", 0.5);
            slideDown("scenes.temple_top");
        };
        hotspot(460, 230, 330, 450, ladder)->name = "ladder";
        hotspot(700, 110, 150, 200, ladder);
        hotspot(730, 330, 140, 170, [this] {
            if (step("templeOutsideDoorOpen")) return zoomTo("scenes.temple_inside_1", 732, 329);
            zoomTo("scenes.temple_outside_door", 732, 329);
            footsteps();
        })->name = "doorway";
        hotspot(480, 675, 600, 180, [this] {
            fadeTo("scenes.temple_trail_1");
            footsteps();
        });
        auto right = [this] {
            zoomTo("scenes.temple_trail_2", 890, 367);
            footsteps();
        };
        hotspot(930, 400, 180, 440, right);
        hotspot(750, 510, 180, 120, right);
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_outside", TempleOutside);

}  // namespace game
