// The stone buttons in the trunk of the third tree hut: the right five pressed in start the
// platform lift.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/toggle_grid.hpp"

namespace game {
namespace {

// Sets up eight stone buttons in two columns of four and passes the wanted pattern to the grid.
// When it matches, solved() sets the flag that makes the trunk in the room outside call the lift
// instead of opening this puzzle.
class Hut3Inside2TreePuzzle : public kit::WorldScene {
public:
    explicit Hut3Inside2TreePuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "hut_3_inside_2_tree_puzzle", .parent = "scenes.hut_3_inside_2"}) {}

private:
    void build() override {
        background();
        // The ones in pattern are buttons 1, 2, 4, 5 and 7, counted from 1.
        grid_ = std::make_unique<kit::ToggleGrid>(*this, kit::ToggleGridSpec{
            .cellPicture = "images/puzzles/hut_3_inside_2_tree/shadow.png",
            .cells = kit::gridCells({486, 586}, {231, 331, 431, 531}),
            .stateKey = "puzzleHut3Inside2Tree",
            .pattern = {1, 1, 0, 1, 1, 0, 1, 0},
            .onSound = "stoneGrindIn",
            .offSound = "stoneGrindOut",
            .onFactor = 0.45,
            .offFactor = 0.45,
            .fadeMs = 200,
            .solvedFlag = flag::hut3Inside2PuzzleSolved,
            .liveAfterSolve = true,
            .onSolved = [this] { solved(); }});
    }

    void solved() {
        solve({.solvedFlag = flag::hut3Inside2PuzzleSolved, .removeItems = {"clue_shanty_1_floor_1_cabinet_tablet"}, .delay = 600,
               .sound = "keyInSlot", .atOnce = [this] {
                   // Shows buttons 3, 6 and 8, the zeros of the pattern, as pressed too, so all
                   // eight end up in. The 400 ms wait plus the 200 ms fade fill the 600 ms delay
                   // given to solve(). A changed pattern needs a changed list here.
                   later(400, {.tables = [this] { play("stoneGrindIn", 0.45); },
                               .view = [this] { for (int i : {3, 6, 8}) tween(grid_->cell(i), {.time = 200, .alpha = 1}); }});
               }});
    }

    std::unique_ptr<kit::ToggleGrid> grid_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_3_inside_2_tree_puzzle", Hut3Inside2TreePuzzle);

}  // namespace game
