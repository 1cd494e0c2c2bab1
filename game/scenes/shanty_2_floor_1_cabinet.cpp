// The cabinet of the second shanty: four digit reels open its outer door, behind which a
// 5 x 5 toggle grid opens the inner doors over the small carved tile.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/digit_reels.hpp"
#include "game/scenes/kit/toggle_grid.hpp"

namespace game {
namespace {

// Plays a two-stage lock in one scene. The right code on the digit reels calls solveStage1(),
// which fades in a layer with the toggle grid; the right pattern there calls solveStage2(), which
// slides two doors off the tile. Two solved flags carry the progress: the solve methods animate
// each change, and onWillShow() sets the same end states at once for a player who comes back, so a
// change to one side needs the same change in the other.
const std::string kFolder1 = "images/puzzles/shanty_2_floor_1_cabinet_1/";
const std::string kFolder2 = "images/puzzles/shanty_2_floor_1_cabinet_2/";
// Each door travels 180 units outwards: the left from 391 to 211, the right from 631 to 811.
constexpr double kLeftDoorX = 391, kRightDoorX = 631, kLeftDoorOpenX = 211, kRightDoorOpenX = 811;

class Shanty2Floor1Cabinet : public kit::WorldScene {
public:
    explicit Shanty2Floor1Cabinet(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "shanty_2_floor_1_cabinet", .parent = "scenes.shanty_2_floor_1"}) {}

private:
    void build() override {
        wide(30);
        reels_ = std::make_unique<kit::DigitReels>(*this, kit::DigitReelsSpec{
            .strip = kFolder1 + "numbers.jpg",
            .shadow = kFolder1 + "number_shadow.png",
            .reels = {{433, 639, 433, 252}, {586, 639, 586, 252}, {361, 795, 361, 408}, {658, 795, 657, 408}},
            .stateKey = "puzzleShanty2Floor1Cabinet1",
            .pressSound = "puzzleButton",
            .pressFactor = 0.5,
            .code = {4, 9, 7, 3},
            .onSolved = [this] { solveStage1(); }});
        picture(scenePath("_locked", ".png"), screen().centerX, screen().centerY)->name = "lockFront";
        // Passed to the buttons as their condition, so they stop working with the first solve
        // although they stay visible for another half second.
        auto unsolved = [this] { return !step(flag::shanty2Floor1CabinetPuzzle1Solved); };
        reels_->advanceButton(1, kFolder1 + "btn_1.jpg", 355, 252, unsolved);
        reels_->advanceButton(2, kFolder1 + "btn_2.jpg", 665, 252, unsolved);
        reels_->advanceButton(3, kFolder1 + "btn_3.jpg", 439, 408, unsolved);
        reels_->advanceButton(4, kFolder1 + "btn_4.jpg", 580, 408, unsolved);

        // The grid, the doors and the tile all go into this group, so its one alpha hides or shows
        // the whole second stage.
        layer_ = group();
        layer_->name = "stage2";
        layer_->alpha = 0;
        picture(kFolder2 + "cabinet_open.jpg", screen().centerX, screen().centerY, layer_.get());
        // Made before the doors, so that they cover it until they slide apart.
        tile_ = pickup({.item = "small_carved_tile", .x = 538, .y = 418,
                        .takeText = "takeSmallCarvedTile", .takenFlag = flag::itemSmallCarvedTileTaken,
                        .appearsWhen = flag::shanty2Floor1CabinetPuzzle2Solved, .parent = layer_.get()});
        leftDoor_ = picture(kFolder2 + "door_left.png", kLeftDoorX, 340, layer_.get());
        rightDoor_ = picture(kFolder2 + "door_right.png", kRightDoorX, 340, layer_.get());
        // Five columns and five rows, 80 units apart, give 25 cells, one for each number of the
        // pattern, which reads the same by rows as by columns.
        grid_ = std::make_unique<kit::ToggleGrid>(*this, kit::ToggleGridSpec{
            .cellPicture = kFolder2 + "tile.png",
            .cells = kit::gridCells({352, 432, 512, 592, 672}, {180, 260, 340, 420, 500}),
            .stateKey = "puzzleShanty2Floor1Cabinet2",
            .pattern = {1, 0, 1, 0, 1,
                        0, 1, 1, 1, 0,
                        1, 1, 0, 1, 1,
                        0, 1, 1, 1, 0,
                        1, 0, 1, 0, 1},
            .onSound = "tileGlowOn",
            .offSound = "tileGlowOff",
            .onFactor = 0.8,
            .offFactor = 0.8,
            .fadeMs = 200,
            .onSolved = [this] { solveStage2(); }},
            layer_.get());
        // The cells must not react while the reels are still unsolved and the layer is unseen.
        grid_->setOpen(false);
    }

    void onWillShow() override {
        if (step(flag::shanty2Floor1CabinetPuzzle1Solved)) {
            for (auto& b : reels_->buttons()) b->alpha = 0;
            layer_->alpha = 1;
            grid_->setOpen(true);
        }
        // Has to follow the block above: with both flags set, that one opens the grid and this one
        // closes it again.
        if (step(flag::shanty2Floor1CabinetPuzzle2Solved)) {
            leftDoor_->x = kLeftDoorOpenX;
            rightDoor_->x = kRightDoorOpenX;
            grid_->hideCells();
            grid_->setOpen(false);
        }
        reels_->place();
    }

    void solveStage1() {
        // The cabinet stays on screen after each of its two solves.
        latchSolve({.solvedFlag = flag::shanty2Floor1CabinetPuzzle1Solved, .removePhotos = {"trail_6"}});
        sfx("keyInSlot", 2);
        // The cells react from this moment, while the layer is still coming in.
        layer_->isHitTestable = true;
        grid_->setOpen(true);
        duringVisit(500, [this] {
            for (auto& b : reels_->buttons()) b->alpha = 0;
        });
        // Starts 100 ms after the buttons vanish; the layer is fully visible 1600 ms after the
        // solve.
        later(600, {.tables = [this] { sfx("doorOpen", 0.3); },
                    .view = [this] { tween(layer_, {.time = 1000, .alpha = 1}); }});
    }

    void solveStage2() {
        latchSolve({.solvedFlag = flag::shanty2Floor1CabinetPuzzle2Solved, .removePhotos = {"trail_10_cave"}});
        grid_->setOpen(false);
        later(500, {.tables = [this] { sfx("slideWoodDoors", 0.8); },
                    .view = [this] {
                        // Shown while the doors are still closed over it, and left out if it has
                        // already been taken.
                        if (!step(flag::itemSmallCarvedTileTaken)) tile_->alpha = 1;
                        grid_->hideCells();
                        tween(leftDoor_, {.time = 2000, .x = kLeftDoorOpenX});
                        tween(rightDoor_, {.time = 2000, .x = kRightDoorOpenX});
                    }});
    }

    std::unique_ptr<kit::DigitReels> reels_;
    std::unique_ptr<kit::ToggleGrid> grid_;
    engine::GroupRef layer_;
    std::shared_ptr<engine::Image> tile_, leftDoor_, rightDoor_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_2_floor_1_cabinet", Shanty2Floor1Cabinet);

}  // namespace game
