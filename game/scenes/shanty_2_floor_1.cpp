// The ground floor of the second shanty: the piano, the cabinet and the front door.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/door.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Draws the room from the flags of its two puzzles and leads to them, upstairs and outside. Once
// the piano puzzle is solved, reveal() plays the opening of the piano here; on later visits the
// flags alone draw it open. The carving, the piano's door and the mask lie over each other in the
// order they are made, and the animation relies on that order.
class Shanty2Floor1 : public kit::WorldScene {
public:
    explicit Shanty2Floor1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_2_floor_1"}) {}

private:
    void build() override {
        background();
        auto door = overlay(objectPath("door_open"), 945, 324, flag::shanty2DoorOpen);
        carving_ = pickup({.item = "stone_carving_3", .x = 147, .y = 250,
                           .takeText = "takeStoneCarving", .takenFlag = flag::itemStoneCarving3Taken,
                           .appearsWhen = flag::shanty2Floor1PianoOpen});
        pianoDoor_ = shownUntil(objectPath("piano_door", ".png"), 147, 246, flag::shanty2Floor1PianoOpen);
        pianoDoor_->name = "pianoDoor";
        // The front of the piano: the door slides down behind it.
        picture(objectPath("piano_mask", ".png"), 160, 440);
        // The three cabinet pictures share one centre, so a later one covers an earlier one: the
        // open cabinet, the completed second puzzle, then the tile until it is taken.
        overlay(objectPath("cabinet_open"), 679, 315, flag::shanty2Floor1CabinetPuzzle1Solved);
        overlay(objectPath("cabinet_puzzle_2_completed"), 679, 315,
                flag::shanty2Floor1CabinetPuzzle2Solved);
        overlayUntil(objectPath("cabinet_tile"), 679, 315, flag::shanty2Floor1CabinetPuzzle2Solved, flag::itemSmallCarvedTileTaken);

        pianoSpot_ = exit({.x = 190, .y = 330, .w = 300, .h = 280, .move = kit::Move::IntoPuzzle,
                           .target = "scenes.shanty_2_floor_1_piano_puzzle", .zoomX = 218, .zoomY = 320,
                           .offWhen = flag::shanty2Floor1PianoOpen});
        pianoSpot_->name = "piano";
        kit::openThenEnterDoor(*this, {.flag = flag::shanty2DoorOpen, .open = door, .x = 945, .y = 324, .w = 150, .h = 330,
                                       .through = {.target = "scenes.shanty_2_outside"}});
        // Also once both stages are done: the cabinet can always be looked into again.
        exit({.x = 679, .y = 315, .w = 200, .h = 260, .move = kit::Move::IntoPuzzle,
              .target = "scenes.shanty_2_floor_1_cabinet", .name = "cabinet"});
        // Three boxes follow the slope of the stairs: their heights, 170 to 270, 270 to 370 and
        // 370 to 470, join without a gap, and each lies 45 further right.
        for (auto [x, y] : {std::pair{420.0, 220.0}, {465.0, 320.0}, {510.0, 420.0}})
            exit({.x = x, .y = y, .w = 130, .h = 100, .move = kit::Move::SlideDown, .target = "scenes.shanty_2_floor_2",
                  .sound = "stepsFootsteps", .soundFactor = 0.3, .soundFirst = true, .name = "stairs"});

        reveal({.flagA = flag::shanty2Floor1PianoPuzzleSolved,
                .flagB = flag::shanty2Floor1PianoOpen,
                .start =
                    [this] {
                        // Turned off by hand for the running visit, so that a tap cannot enter the
                        // solved puzzle while the door is moving.
                        pianoSpot_->isHitTestable = false;
                        carving_->alpha = 1;  // still behind the piano's door
                    },
                .play =
                    [this] {
                        sfx("slideWoodDoors", 0.5);
                        tween(pianoDoor_, {.time = 400, .x = 137});
                        // Waits out the 400 ms nudge from x 147 to 137, then drops the door from y
                        // 246 to 420, ending 2000 ms after the start.
                        tween(pianoDoor_, {.time = 1600, .delay = 400, .y = 420, .rotation = -10});
                    }});
    }

    std::shared_ptr<engine::Image> carving_, pianoDoor_;
    std::shared_ptr<engine::Rect> pianoSpot_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_2_floor_1", Shanty2Floor1);

}  // namespace game
