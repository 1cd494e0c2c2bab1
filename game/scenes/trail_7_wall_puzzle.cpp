// The mechanism in the wall of the seventh trail, worked in order inside one close-up: the valve
// handle fitted and turned drops the cover; the pipes turned until they join; a second turn runs
// the water and drops the pipe board; the stones pushed to the parchment's code drop the stone
// board and uncover the brass cube. Neither stage ends the close-up.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/board_drop.hpp"
#include "game/scenes/kit/grid_cells.hpp"
#include "game/scenes/kit/tap_to_turn.hpp"
#include "game/scenes/kit/toggle_grid.hpp"
#include "game/scenes/kit/valve_handle.hpp"
#include "game/scenes/kit/water_run.hpp"

namespace game {
namespace {

// Runs two puzzles stacked on one wall and moves on by flags, without leaving the scene. build()
// lays the layers from the back: cube, stone board, pipe board, cover, frame and handle. The
// handle's first turn drops the cover and lets the pipes turn; stage1Solved() records the joined
// pipes; the second turn calls runWater(), and the pipe board's drop opens the stones;
// stage2Solved() drops the last board. The flags are read again on a later visit, which picks up
// at the stage reached.
class Trail7WallPuzzle : public kit::WorldScene {
public:
    explicit Trail7WallPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "trail_7_wall_puzzle", .parent = "scenes.trail_7"}) {}

    // Both pipes() and runWater() read this one board, so the tile pictures and the water's path
    // come from the same types. Entries go six to a row: index 5, the start, ends the first row
    // and index 6, an elbow, begins the second.
    static const kit::PipeBoard& board() {
        static const kit::PipeBoard b{.columns = 6,
                                      .types = {"end", "elbow", "end", "3way", "straight", "start",  //
                                                "elbow", "3way", "end", "3way", "end", "end",         //
                                                "end", "3way", "3way", "3way", "3way", "elbow",       //
                                                "end", "3way", "straight", "end", "elbow", "end"},
                                      .inlet = 6};
        return b;
    }

    static kit::TapToTurnSpec pipes() {
        const std::string dir = "images/puzzles/trail_7_wall_1/tile_";
        // One list of accepted angles per tile, under the same index as types and defaults. The
        // straight pieces at 4 and 20 accept both 0 and 180, since half a turn leaves them joining
        // the same sides; the start at 5 has none, as it cannot be tapped.
        const std::vector<std::vector<int>> solved = {{0},   {180}, {0},  {0},   {0, 180}, {},    {90},  {90},
                                                      {90},  {270}, {180}, {90},  {270},    {270}, {180}, {180},
                                                      {0},   {270}, {0},   {180}, {0, 180}, {180}, {0},   {180}};
        const auto at = kit::gridCells({231, 341, 451, 561, 671, 781}, {222, 332, 442, 552});
        kit::TapToTurnSpec spec{.tileName = "pipe",
                                .stateKey = "puzzleTrail7Wall1",
                                .defaults = {90, 270, 180, 90, 90, 0, 270, 180, 180, 180, 270, 180, 0, 270, 180, 0, 270, 0, 90, 0, 90, 0, 90, 0},
                                .solvedFlag = flag::trail7WallPuzzle1Solved};
        for (size_t i = 0; i < at.size(); ++i) {
            const std::string& type = board().types[i];
            spec.tiles.push_back({.picture = dir + type + ".jpg", .x = at[i].x, .y = at[i].y, .accepted = solved[i],
                                  .second = dir + type + "_water.jpg", .tappable = type != "start"});
        }
        return spec;
    }

    static kit::ToggleGridSpec stones() {
        // Rows of five, four and five give 14 cells, the middle row set in by 55, half the 110
        // between stones. The pattern counts in this order: its ones at 0, 4, 7, 8 and 11 are both
        // ends of the first row, the last two of the middle row and the centre of the last.
        // Reordering the points changes the code.
        std::vector<engine::Point> at;
        for (double x : {286, 396, 506, 616, 726}) at.push_back({x, 277});
        for (double x : {341, 451, 561, 671}) at.push_back({x, 387});
        for (double x : {286, 396, 506, 616, 726}) at.push_back({x, 497});
        return {.cellPicture = "images/puzzles/trail_7_wall_2/tile_shadow.png",
                .cells = at,
                .cellName = "stone",
                .stateKey = "puzzleTrail7Wall2",
                .pattern = {1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0},
                .onSound = "stoneGrindIn",
                .offSound = "stoneGrindOut",
                .onFactor = 0.45,
                .offFactor = 0.45,
                .solvedFlag = flag::trail7WallPuzzle2Solved};
    }

private:
    void build() override {
        background();
        cube_ = pickup({.item = "brass_cube", .x = 513, .y = 476, .takeText = "takeBrassCube", .takenFlag = flag::itemBrassCubeTaken,
                        .appearsWhen = flag::trail7WallPuzzle2Solved});

        stoneBoard_ = group("stoneBoard");
        picture("images/puzzles/trail_7_wall_2/bg.jpg", 506, 387, stoneBoard_.get());
        // The static specs know no scene, so the callbacks that need this object are added before
        // the kit part is made.
        auto stoneSpec = stones();
        stoneSpec.onSolved = [this] { stage2Solved(); };
        stones_ = std::make_unique<kit::ToggleGrid>(*this, stoneSpec, stoneBoard_.get());
        // Shut and invisible while the pipe board hangs in front. In play runWater() shows the
        // board and pipeDrop_'s followUp opens the stones; the binding below does both for a later
        // visit.
        stones_->setOpen(false);
        stoneBoard_->alpha = 0;
        bind([this] {
            if (!step(flag::trail7WallPuzzle1Hidden)) return;
            stoneBoard_->alpha = 1;
            stones_->setOpen(!step(flag::trail7WallPuzzle2Solved));
        });
        stoneDrop_ = std::make_unique<kit::BoardDrop>(*this, stoneBoard_,
                                                      kit::BoardDropSpec{.goneWhen = flag::trail7WallPuzzle2Solved, .delay = 400,
                                                                         .sound = "stoneSlidesDown", .giveX = 10, .giveY = 10,
                                                                         .endY = 827, .slideMs = 3000});

        pipeBoard_ = group("pipeBoard");
        auto pipeSpec = pipes();
        // The pipes turn only between the handle's first turn and the solve. After that tapping no
        // longer changes the angles, so runWater() reads the joined ones however late the second
        // turn comes.
        pipeSpec.live = [this] { return step(flag::trail7HandleTurned) && !step(flag::trail7WallPuzzle1Solved); };
        pipeSpec.onSolved = [this] { stage1Solved(); };
        pipes_ = std::make_unique<kit::TapToTurn>(*this, pipeSpec, pipeBoard_.get());
        pipeDrop_ = std::make_unique<kit::BoardDrop>(
            *this, pipeBoard_,
            kit::BoardDropSpec{.goneWhen = flag::trail7WallPuzzle1Hidden, .delay = 2200, .sound = "stoneSlidesDown", .giveX = 10,
                               .giveY = 10, .endY = 450, .followUp = [this] { stones_->setOpen(true); }});

        picture("images/puzzles/trail_7_wall_1/hole_shadow.png", 506, 387);
        auto cover = picture("images/puzzles/trail_7_wall_1/door.jpg", 506, 387);
        cover->name = "cover";
        coverDrop_ = std::make_unique<kit::BoardDrop>(
            *this, cover, kit::BoardDropSpec{.goneWhen = flag::trail7HandleTurned, .sound = "stoneSlidesDown", .giveY = 390, .endY = 827});
        picture("images/puzzles/trail_7_wall_1/mask.png", screen().centerX, screen().centerY)->name = "frame";
        // The handle's flags are shared with the layers: the turned flag also frees the pipes and
        // marks the cover gone, and the ran flag also marks the pipe board gone and the stone
        // board shown.
        handle_ = std::make_unique<kit::ValveHandle>(
            *this, kit::ValveHandleSpec{.item = "valve_handle",
                                        .handle = "images/objects/obj_trail_7_handle.png",
                                        .shadow = "images/objects/obj_trail_7_handle_shadow.jpg",
                                        .handleAt = {921, 216},
                                        .shadowAt = {930, 243},
                                        .spotX = 930,
                                        .spotY = 220,
                                        .spotSize = 170,
                                        .placedFlag = flag::trail7HandlePlaced,
                                        .turnedFlag = flag::trail7HandleTurned,
                                        .stageSolvedFlag = flag::trail7WallPuzzle1Solved,
                                        .ranFlag = flag::trail7WallPuzzle1Hidden,
                                        .lockedText = "trail7HandleLocked",
                                        .hintText = "trail7Handle",
                                        .onTurn = [this] { coverDrop_->start(); },
                                        .onRun = [this] { runWater(); }});
    }

    engine::GroupRef group(const std::string& name) {
        auto grp = WorldScene::group();
        grp->name = name;
        return grp;
    }

    // Gives only a jolt and the flag. The pipe board stays up, because its fall belongs to the
    // handle's second turn.
    void stage1Solved() {
        sfx("tilesLock", 0.5);
        kit::BoardDrop::jolt(*this, pipeBoard_, 10, 10);
        setStep(flag::trail7WallPuzzle1Solved);
    }

    // The second turn: the water runs through the joined pipes, then the pipe board drops.
    void runWater() {
        // Invisible since build(), the stone board must show before the pipe board slides away, or
        // the drop would uncover bare wall.
        stoneBoard_->alpha = 1;
        sfx("puzzleWater", 1);
        kit::runWater(*this, board(), pipes_->angles(), pipes_->seconds());
        pipeDrop_->start();
    }

    void stage2Solved() {
        // Without the parchment in the satchel the reward is the same.
        latchSolve({.solvedFlag = flag::trail7WallPuzzle2Solved, .removeItems = {"clue_temple_top_altar_parchment"}});
        // The cube is shown while the stone board still covers it, so the drop is what uncovers
        // it.
        cube_->alpha = 1;
        stoneDrop_->start();
    }

    std::shared_ptr<engine::Image> cube_;
    std::unique_ptr<kit::ValveHandle> handle_;
    engine::GroupRef stoneBoard_, pipeBoard_;
    std::unique_ptr<kit::ToggleGrid> stones_;
    std::unique_ptr<kit::TapToTurn> pipes_;
    std::unique_ptr<kit::BoardDrop> coverDrop_, pipeDrop_, stoneDrop_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_7_wall_puzzle", Trail7WallPuzzle);

}  // namespace game
