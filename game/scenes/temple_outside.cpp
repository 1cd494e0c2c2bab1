// Before the temple: the door that the shafts open, the ladder up to the roof and the trails.
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Shows the temple front and sends the player on to the roof, the trails, the door puzzle or the
// door itself. Solving the door puzzle sets the flag that the reveal waits for; the reveal then
// slides the door aside with a flash and is given a second flag for the open door. That second
// flag decides whether the doorway leads inside or to the close-up of the shut door.
class TempleOutside : public kit::WorldScene {
public:
    explicit TempleOutside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_outside", .fastTravelFlag = flag::templeOutsideFastTravelClosed}) {}

private:
    void build() override {
        background();
        auto door = picture("images/objects/obj_temple_outside_door.jpg", 731, 338);
        // Drawn after the door, so the door slides behind it.
        picture("images/objects/obj_temple_outside_door_mask.png", 701, 339);
        auto flash = picture("images/objects/obj_temple_outside_door_flash.png", 786, 380);
        // The flash starts unseen at half width, ready for the reveal to widen it.
        flash->xScale = 0.5;
        flash->alpha = 0;
        overlay("images/objects/obj_temple_outside_puzzle_completed.jpg", 177, 322, flag::templeOutsideDoorPuzzleSolved);
        reveal({.flagA = flag::templeOutsideDoorPuzzleSolved,
                .flagB = flag::templeOutsideDoorOpen,
                .sounds = {{"slideWoodDoors", 0.2}, {"flashSound1", 1}},
                .play = [this, door, flash] {
                    // The door moves 40 pixels to the left, from x 731 to 691, in two seconds.
                    tween(door, {.time = 2000, .x = 691});
                    tween(flash, {.time = 500, .alpha = 1});
                    // Runs beside the fade-in above: the flash is fully visible after 500 ms, goes
                    // on widening until 2000 ms and is gone at 2500 ms.
                    tweenSteps(flash, {{.time = 2000, .xScale = 1}, {.time = 500, .alpha = 0}});
                },
                .endState = [door] { door->alpha = 0; }});

        exit({.x = 180, .y = 340, .w = 140, .h = 260, .move = kit::Move::IntoPuzzle, .target = "scenes.temple_outside_door_puzzle",
              .zoomX = 182, .zoomY = 320, .name = "doorPuzzle", .closedWhen = {flag::templeOutsideDoorPuzzleSolved}});
        // Two rectangles follow the ladder's outline. They meet at x 625, since 460 + 165 and 700
        // - 75 give the same edge, so no gap is left between them.
        for (auto [x, y, w, h] : {std::array{460.0, 230.0, 330.0, 450.0}, std::array{700.0, 110.0, 150.0, 200.0}})
            exit({.x = x, .y = y, .w = w, .h = h, .move = kit::Move::SlideDown, .target = "scenes.temple_top", .sound = "ladderFootsteps",
                  .soundFactor = 0.5, .soundFirst = true, .name = "ladder"});
        // The two ways test the same flag in opposite senses, so exactly one is open at a time and
        // no answer for a shut doorway is needed.
        doorway({.x = 730, .y = 330, .w = 140, .h = 170, .name = "doorway",
                 .ways = {{.move = kit::Move::Zoom, .target = "scenes.temple_inside_1", .zoomX = 732, .zoomY = 329,
                           .openWhen = {flag::templeOutsideDoorOpen}},
                          {.move = kit::Move::Zoom, .target = "scenes.temple_outside_door", .zoomX = 732, .zoomY = 329, .footsteps = true,
                           .closedWhen = {flag::templeOutsideDoorOpen}}}});
        exit({.x = 480, .y = 675, .w = 600, .h = 180, .target = "scenes.temple_trail_1", .footsteps = true});
        // The trail also has two areas, which meet at x 840; both zoom to the same point, so it
        // makes no difference which is touched.
        for (auto [x, y, w, h] : {std::array{930.0, 400.0, 180.0, 440.0}, std::array{750.0, 510.0, 180.0, 120.0}})
            exit({.x = x, .y = y, .w = w, .h = h, .move = kit::Move::Zoom, .target = "scenes.temple_trail_2", .zoomX = 890, .zoomY = 367,
                  .footsteps = true});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_outside", TempleOutside);

}  // namespace game
