// The first totem's face: behind its amulet door, sixteen face-down cells hold eight pairs.
#include <algorithm>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/amulet_door.hpp"
#include "game/scenes/kit/pairs.hpp"

namespace game {
namespace {

class Trail1Totem1Puzzle : public kit::WorldScene {
public:
    explicit Trail1Totem1Puzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "trail_1_totem_1_puzzle", .parent = "scenes.trail_1"}) {}

private:
    void build() override {
        background();
        pairs_ = std::make_unique<kit::Pairs>(
            *this, kit::PairsSpec{.cells = kit::gridCells({361, 461, 561, 661}, {238, 338, 438, 538}),
                                  .symbols = {1, 2, 4, 3, 4, 5, 6, 7, 7, 2, 8, 5, 8, 1, 6, 3},
                                  .facePrefix = "images/puzzles/trail_1_totem_1/tile_",
                                  .stateKey = "puzzleTrail1Totem1",
                                  .exit = solveExit()});
        door_ = std::make_unique<kit::AmuletDoor>(
            *this, kit::AmuletDoorSpec{.dir = "images/puzzles/trail_1_totem_1/", .amulet = "totem_1_amulet", .flag = flag::trail1Totem1AmuletPlaced});
        pairs_->useBlocker(door_->blocker());
    }

    static kit::SolveExit solveExit() {
        return {.solvedFlag = flag::trail1Totem1PuzzleSolved, .sound = "turnCrankHandle", .soundFactor = 0.5};
    }

    // Every pair found but the puzzle not solved (the app closed within the last pair's wait):
    // nothing is left to tap, so the puzzle ends on arrival.
    void onDidShow() override {
        const auto marks = pairs_->marks();
        if (!step(flag::trail1Totem1PuzzleSolved) && std::count(marks.begin(), marks.end(), 1) == static_cast<long>(marks.size()))
            solve(solveExit());
    }

    std::unique_ptr<kit::Pairs> pairs_;
    std::unique_ptr<kit::AmuletDoor> door_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_1_totem_1_puzzle", Trail1Totem1Puzzle);

}  // namespace game
