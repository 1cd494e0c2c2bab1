// The arrow dial under the court's floor: a start/stop motor turns one arrow at a time, 45
// degrees a step, and the arrows must be stopped at their marks.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/drag_snap.hpp"
#include "game/scenes/kit/floor_motor.hpp"

namespace game {
namespace {

// Lays the staff and the way to the clue beneath a movable board, runs a motor with three arrows
// on that board, and slides the board off once the arrows stand at their marks. The motor reports
// success in two parts: onSolved records the result, and onSolvedView starts the change of picture
// in showSolved. When the puzzle was solved earlier, the bound function hides the board directly
// and no slide is played.
class TempleCourtFloorPuzzle : public kit::WorldScene {
public:
    explicit TempleCourtFloorPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "temple_court_floor_puzzle", .parent = "scenes.temple_court"}) {}

private:
    void build() override {
        background();
        // Made before the board, so the staff and the clue spot lie under it and come into view
        // when it moves.
        staff_ = pickup({.item = "staff", .picture = "images/items/item_staff.jpg", .x = 671, .y = 429, .takeText = "takeStaff",
                         .takenFlag = flag::itemStaffTaken, .appearsWhen = flag::templeCourtPuzzle2Solved});
        clueSpot_ = exit({.x = 375, .y = 506, .w = 230, .h = 150, .move = kit::Move::Zoom, .target = "scenes.temple_court_floor_clue",
                          .zoomX = 378, .zoomY = 521, .name = "floorClue", .onlyWhen = flag::templeCourtPuzzle2Solved,
                          .first = [this] { switchMusicBack(); }});

        board_ = group();
        board_->name = "board";
        picture("images/puzzles/temple_court_floor/bg.png", screen().centerX, screen().centerY, board_.get());
        const std::string dir = "images/puzzles/temple_court_floor/";
        // Each mark is a whole number of 45-degree steps: 225 is five, 90 is two and 315 is seven.
        // A mark between two steps could not be met by an arrow that starts on a step.
        motor_ = std::make_unique<kit::FloorMotorView>(
            *this,
            kit::FloorMotorSpec{.pivot = {511, 392},
                                .button = dir + "button.jpg",
                                .arrows = {dir + "arrow_1.png", dir + "arrow_2.png", dir + "arrow_3.png"},
                                .stateKey = "puzzleTempleCourtFloor",
                                .lastKey = "puzzleTempleCourtFloorLastArrowMoving",
                                .marks = {225, 90, 315},
                                .solvedFlag = flag::templeCourtPuzzle2Solved,
                                .onSolved =
                                    [this] {
                                        removePhoto("village_dial");
                                        setStep(flag::templeCourtPuzzle2Solved);
                                    },
                                .onSolvedView = [this] { showSolved(); }},
            board_.get());
        // Parented to the scene and not to board_, so the frame stays still while the board
        // slides.
        picture("images/puzzles/temple_court_floor/mask.png", screen().centerX, screen().centerY)->name = "frame";
        // The flag is tested at the touch, because this handler stays attached after the solution
        // and a reset would then disturb a finished puzzle.
        reset_ = kit::resetButton(*this, [this] {
            if (!step(flag::templeCourtPuzzle2Solved)) motor_->reset();
        });

        bind([this] {
            if (!step(flag::templeCourtPuzzle2Solved)) return;
            board_->isVisible = false;
            motor_->setEnabled(false);
            reset_->alpha = 0;
        });
    }

    // The puzzle stays on screen: the board slides away and uncovers the staff and the clue.
    void showSolved() {
        reset_->alpha = 0;
        clueSpot_->isHitTestable = true;
        // A staff that has already been taken must not show again.
        if (!step(flag::itemStaffTaken)) staff_->alpha = 1;
        // The slide starts after 300 ms and takes 4000 ms, so the board reaches y 768 about 4300
        // ms after the solution is shown.
        duringVisit(300, [this] {
            sfx("stonesSliding", 2);
            tween(board_, {.time = 4000, .y = 768});
        });
    }

    std::shared_ptr<engine::Rect> clueSpot_;
    engine::GroupRef board_;
    std::shared_ptr<engine::Image> staff_, reset_;
    std::unique_ptr<kit::FloorMotorView> motor_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_court_floor_puzzle", TempleCourtFloorPuzzle);

}  // namespace game
