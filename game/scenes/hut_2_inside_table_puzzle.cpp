// The tangram on the table of the second tree hut: seven pieces dragged into one square.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/drag_snap.hpp"

namespace game {
namespace {

using engine::Point;

// Describes the seven pieces to the drag-and-snap helper, which reports back through solved() once
// they fit. The reset button puts the pieces back until then. The solved flag set here makes the
// hut scene open its drawer.
class Hut2InsideTablePuzzle : public kit::WorldScene {
public:
    explicit Hut2InsideTablePuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "hut_2_inside_table_puzzle", .parent = "scenes.hut_2_inside"}) {}

private:
    void build() override {
        background();
        // The homes, solution and touchShapes lists run in the same piece order, so an entry moved
        // in one has to move in all.
        kit::DragSnapSpec spec{
            .homes = {{177, 186}, {788, 450}, {915, 380}, {186, 325}, {787, 258}, {181, 420}, {263, 488}},
            .solution = {{512, 455}, {433, 376}, {593, 295}, {473, 256}, {590, 375}, {511, 334}, {629, 453}},
            .snapHalf = 15,
            .liftScale = 1,
            .stateKey = "puzzleHut2InsideTable",
            .solvedFlag = flag::hut2InsidePuzzleSolved,
            .onSolved = [this] { solved(); },
            .touchShapes = {{{0, -75}, {150, 75}, {-150, 75}},
                            {{75, 0}, {-75, 150}, {-75, -150}},
                            {{-75, -75}, {75, -75}, {75, 75}},
                            {{-115, -38}, {45, -38}, {115, 38}, {-39, 38}},
                            {{-80, 0}, {0, -80}, {80, 0}, {0, 80}},
                            {{-75, -38}, {75, -38}, {1, 38}},
                            {{-38, 0}, {38, -76}, {38, 76}}},
            .ownPointOnly = true,
            .staysWhereDropped = true,
            .restacks = true,
            .liveAfterSolve = true,
        };
        // File names count from 1 and the lists from 0: tile_1.png starts at 177, 186 and belongs
        // at 512, 455.
        for (int i = 1; i <= 7; ++i) spec.pictures.push_back("images/puzzles/hut_2_inside_table/tile_" + std::to_string(i) + ".png");
        // The spec is moved from here, so it must be complete before this line and not read after
        // it.
        tangram_ = std::make_unique<kit::DragSnap>(*this, std::move(spec));
        reset_ = kit::resetButton(*this, [this] {
            // The button is hidden after the solve only through its alpha, so the flag check is
            // what keeps a late press from scattering the finished square.
            if (!step(flag::hut2InsidePuzzleSolved)) tangram_->reset();
        });
    }

    // Uses reset_, which build() creates after the tangram, so this may only run once build() is
    // through.
    void solved() {
        solve({.solvedFlag = flag::hut2InsidePuzzleSolved, .delay = 500, .sound = "amuletLock", .fadeMs = 400,
               .atOnce = [this] { reset_->alpha = 0; }});
    }

    std::unique_ptr<kit::DragSnap> tangram_;
    std::shared_ptr<engine::Image> reset_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_2_inside_table_puzzle", Hut2InsideTablePuzzle);

}  // namespace game
