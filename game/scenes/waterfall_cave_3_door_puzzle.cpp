// The final door's lock: the skull medallion spins the disc, and the four dials must be set
// while it runs back down.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/timed_door.hpp"

namespace game {
namespace {

// Wires a timed dial lock to the cave it guards. build() describes the lock to a TimedDoor, whose
// onSolved callback ends the puzzle through solve(), and the flag named there is the one the
// cave's reveal() waits for before it opens the door.
class WaterfallCave3DoorPuzzle : public kit::WorldScene {
public:
    explicit WaterfallCave3DoorPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "waterfall_cave_3_door_puzzle", .parent = "scenes.waterfall_cave_3"}) {}

private:
    void build() override {
        background();
        // The dials are offsets from the centre: with 512, 384 as centre, the first lies at 512,
        // 240. The code holds one angle per dial, so both lists must keep the same length.
        door_ = std::make_unique<kit::TimedDoor>(
            *this, kit::TimedDoorSpec{.folder = "images/puzzles/waterfall_cave_3_door/",
                                      .x = 512,
                                      .y = 384,
                                      .dials = {{0, -144}, {144, 0}, {0, 144}, {-144, 0}},
                                      .code = {90, 270, 180, 270},
                                      .key = "skull_medallion",
                                      .placedFlag = flag::waterfallCave3PuzzleMedallionPlaced,
                                      .slotText = "waterfallCave3DoorPuzzleMedallionSlot",
                                      .onSolved = [this] {
                                          solve({.solvedFlag = flag::waterfallCave3PuzzleSolved,
                                                 .removePhotos = {"temple_court_floor"},
                                                 .delay = 300,
                                                 .fadeMs = 400,
                                                 .atOnce = [this] { sfx("keyInSlot", 1); }});
                                      }});
    }

    // A member rather than a local, since the lock would otherwise be destroyed as soon as build()
    // returns.
    std::unique_ptr<kit::TimedDoor> door_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.waterfall_cave_3_door_puzzle", WaterfallCave3DoorPuzzle);

}  // namespace game
