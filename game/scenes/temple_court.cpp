// The temple court: two hoops that open the wall, the hole behind it, and the stone door in the
// floor over the arrow dial.
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/sequence_lock.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Feeds pulls on two hoops into a sequence lock and slides the wall door away when the sequence is
// right, which opens the way to the wall hole. The floor door is separate: a reveal moves it once
// the button flag is set, and the floor exit depends on the flag for the moved door. The bound
// function hides what earlier progress has already removed.
constexpr double kHoopRestY = 201, kHoopLowY = 255;

class TempleCourt : public kit::WorldScene {
public:
    // Left is input 1 and right is input 2, so the code reads right, right, left, right, right.
    explicit TempleCourt(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_court"}),
          lock_(g, {.stateKey = "puzzleTempleCourtPuzzle1", .code = {2, 2, 1, 2, 2}}) {}

private:
    void build() override {
        background();
        const std::string objects = "images/objects/obj_temple_court_";
        auto left = picture(objects + "hoop_left.png", 352, kHoopRestY);
        auto right = picture(objects + "hoop_right.png", 792, kHoopRestY);
        auto figure = picture(objects + "figure.jpg", 231, 343);
        auto wallDoor = picture(objects + "wall_door.png", 201, 331);
        // Drawn after the wall door, so it covers the door where the two meet; the floor mask
        // further down does the same for the floor door.
        picture(objects + "wall_door_mask.png", 200, 225);
        auto floorPuzzle = picture(objects + "floor_puzzle.png", 570, 512);
        auto floorDoor = picture(objects + "floor_door.png", 570, 512);
        picture(objects + "floor_door_mask.png", 693, 595);
        bind([this, figure, wallDoor, floorPuzzle] {
            if (step(flag::itemSilverFigureTaken)) figure->alpha = 0;
            if (step(flag::templeCourtPuzzle1Solved)) wallDoor->alpha = 0;
            if (step(flag::templeCourtPuzzle2Solved)) floorPuzzle->alpha = 0;
        });
        reveal({.flagA = flag::templeCourtWallHoleButtonPressed,
                .flagB = flag::templeCourtFloorDoorMoved,
                .sounds = {{"stonesSliding", 1}},
                .play = [this, floorDoor] {
                    tween(floorDoor, {.time = 4000, .x = 800});
                },
                .endState = [floorDoor] { floorDoor->alpha = 0; }});

        for (auto [hoop, input] : {std::pair{left, 1}, std::pair{right, 2}}) {
            // The handler holds its own hoop weakly, so it does not keep the picture alive, and
            // locks it on each touch.
            std::weak_ptr<engine::Image> weak = hoop;
            onTouch(hoop, [this, weak, input, wallDoor](engine::TouchEvent& e) {
                auto h = weak.lock();
                if (e.phase == engine::Phase::Began && h) pull(h, input, wallDoor);
                return true;
            });
        }

        for (auto [x, y, w, h] : {std::array{70.0, 365.0, 140.0, 460.0}, std::array{512.0, 670.0, 1024.0, 200.0}})
            exit({.x = x, .y = y, .w = w, .h = h, .move = kit::Move::SlideRight, .target = "scenes.temple_trail_2",
                  .sound = "footstepsStonePath", .soundFactor = 0.5});
        exit({.x = 570, .y = 508, .w = 230, .h = 100, .move = kit::Move::IntoPuzzle, .target = "scenes.temple_court_floor_puzzle",
              .zoomX = 572, .zoomY = 504, .name = "floor", .openWhen = {flag::templeCourtFloorDoorMoved}});
        exit({.x = 200, .y = 335, .w = 130, .h = 100, .move = kit::Move::Zoom, .target = "scenes.temple_court_wall_hole", .zoomX = 193,
              .zoomY = 333, .name = "wallHole", .openWhen = {flag::templeCourtPuzzle1Solved}});
    }

    // A pull only while the lock is shut and the hoop hangs at rest.
    void pull(const std::shared_ptr<engine::Image>& hoop, int input, const std::shared_ptr<engine::Image>& wallDoor) {
        // The exact comparison relies on the rest height being both the starting y and the target
        // of the return tween. A swing lasts 500 down and 500 up, and taps on that hoop meanwhile
        // are neither played nor recorded. The other hoop stays free.
        if (step(flag::templeCourtPuzzle1Solved) || hoop->y != kHoopRestY) return;
        sfx("moveHoop", 0.8);
        tween(hoop, {.time = 500, .y = kHoopLowY});
        tween(hoop, {.time = 500, .delay = 500, .y = kHoopRestY});
        // Checked after the swing has started, so a wrong pull moves the hoop just the same.
        if (!lock_.record(input)) return;
        removePhoto("pond_2");
        // Set before the door moves, so no further pull counts during the wait of 800.
        setStep(flag::templeCourtPuzzle1Solved);
        later(800, {.tables = [this] { sfx("slideStone", 0.8); },
                    .view = [this, wallDoor] {
                        // The door first shrinks to 0.9 in 200, then rises from y 331 to 227 in
                        // 2000, ending 3000 after the last pull.
                        tween(wallDoor, {.time = 200, .x = 198, .xScale = 0.9, .yScale = 0.9});
                        tween(wallDoor, {.time = 2000, .delay = 200, .y = 227});
                    }});
    }

    kit::SequenceLock lock_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_court", TempleCourt);

}  // namespace game
