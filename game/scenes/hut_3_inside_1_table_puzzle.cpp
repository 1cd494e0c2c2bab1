// The table of the third tree hut: twelve cells, locked until the flag with holes lies on them;
// then the four holes must all show.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/toggle_grid.hpp"

namespace game {
namespace {

// Sets up a grid of twelve cells behind a gate: until the flag item has been placed, touches on
// the table go to the gate. Once the pattern matches, the solved flag is set for the room outside,
// which lifts the table.
class Hut3Inside1TablePuzzle : public kit::WorldScene {
public:
    explicit Hut3Inside1TablePuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "hut_3_inside_1_table_puzzle", .parent = "scenes.hut_3_inside_1"}) {}

private:
    void build() override {
        background();
        // The callback reads grid_ when tapped, not now, so the hotspot can be made before the
        // grid exists.
        auto table = hotspot(screen().centerX, screen().centerY, 1024, 650, [this] { grid_->gateTap(false); },
                             flag::hut3Inside1FlagPlaced);
        table->name = "table";
        // Starts invisible and is handed to the gate as its cover. The name does not hide the flag
        // namespace, because C++ looks only for namespaces and types before a double colon.
        auto flag = picture("images/puzzles/hut_3_inside_1_table/flag.jpg", screen().centerX, screen().centerY);
        flag->alpha = 0;
        // Four columns by three rows give the twelve cells. The ones in pattern stand at places 1,
        // 3, 8 and 11, counted from 1, the same as the gate's holes; change both together.
        grid_ = std::make_unique<kit::ToggleGrid>(*this, kit::ToggleGridSpec{
            .cellPicture = "images/puzzles/hut_3_inside_1_table/shadow.png",
            .cells = kit::gridCells({193, 403, 613, 823}, {212, 395, 574}),
            .stateKey = "puzzleHut3Inside1Table",
            .pattern = {1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0},
            .onSound = "puzzlePieceSwap",
            .offSound = "puzzlePieceSwap",
            .onFactor = 0.5,
            .offFactor = 0.5,
            .fadeMs = 300,
            .testWhenFadeEnds = true,
            .solvedFlag = flag::hut3Inside1PuzzleSolved,
            .onSolved = [this] {
                solve({.solvedFlag = flag::hut3Inside1PuzzleSolved, .delay = 800, .atOnce = [this] { play("tilesLock", 0.5); }});
            },
            .gate = kit::ToggleGate{.item = "flag", .flag = flag::hut3Inside1FlagPlaced, .holes = {1, 3, 8, 11},
                                    .lockedText = "tilesAreLocked", .cover = flag}});
        wide(-8);
    }

    std::unique_ptr<kit::ToggleGrid> grid_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_3_inside_1_table_puzzle", Hut3Inside1TablePuzzle);

}  // namespace game
