// The cover of the roof altar: sixteen tiles in eight pairs.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/pairs.hpp"

namespace game {
namespace {

// Sixteen tiles on a four by four grid are handed to the kit's pairs game together with their
// symbols, the key for their state and the flag for the solved puzzle. The positions are listed
// row by row from the left, so index 4 is (362, 327), the start of the second row.
std::vector<engine::Point> cells() {
    std::vector<engine::Point> out;
    for (double y : {227, 327, 427, 527})
        for (double x : {362, 462, 562, 662}) out.push_back({x, y});
    return out;
}

class TempleTopAltarPuzzle : public kit::WorldScene {
public:
    explicit TempleTopAltarPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "temple_top_altar_puzzle", .parent = "scenes.temple_top_altar", .hidesMessage = false}) {}

private:
    void build() override {
        background();
        // Each symbol from 1 to 8 has to stand in the list exactly twice, or a tile would have no
        // partner; 1, for instance, is at indices 0 and 6. The list needs sixteen entries, as many
        // as cells() returns.
        pairs_ = std::make_unique<kit::Pairs>(*this, kit::PairsSpec{.cells = cells(),
                                                                    .symbols = {1, 4, 2, 3, 5, 3, 1, 8, 2, 8, 6, 7, 6, 4, 5, 7},
                                                                    .facePrefix = "images/puzzles/temple_top_altar/tile_",
                                                                    .stateKey = "puzzleTempleTopAltar",
                                                                    .blockerW = 550,
                                                                    .blockerH = 550,
                                                                    .exit = {.solvedFlag = flag::templeTopAltarPuzzleSolved},
                                                                    .exitAfterLeaving = true});
    }

    std::unique_ptr<kit::Pairs> pairs_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_top_altar_puzzle", TempleTopAltarPuzzle);

}  // namespace game
