// The tree top of the third hut: sixteen picture tiles swapped into place drop their board and
// leave the carving behind it to photograph.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/board_drop.hpp"
#include "game/scenes/kit/clue_photo.hpp"
#include "game/scenes/kit/tile_swap.hpp"

namespace game {
namespace {

// Puts sixteen swappable tiles on a board that slides away once they are in place, and files a
// photo of what lies behind. solved() latches the flag, starts the drop and files the photo with a
// delay; a later entry with the flag set files it without one.
class Hut3TopTreePuzzle : public kit::WorldScene {
public:
    explicit Hut3TopTreePuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "hut_3_top_tree_puzzle", .parent = "scenes.hut_3_top", .hidesMessage = false}) {}

private:
    void build() override {
        background();
        // The tiles are built inside this group and the drop moves the same group, so they go down
        // with it.
        auto board = group();
        board->name = "board";
        // The starting places are the sixteen home cells in another order, none missing or used
        // twice, so swaps alone can solve it. Tile 1, for example, starts at 661, 538.
        tiles_ = std::make_unique<kit::TileSwap>(*this, kit::TileSwapSpec{
            .tilePrefix = "images/puzzles/hut_3_top_tree/tile_",
            .home = kit::gridCells({361, 461, 561, 661}, {238, 338, 438, 538}),
            .stateKey = "puzzleHut3TopTree",
            .defaults = {{661, 538}, {561, 438}, {361, 438}, {561, 538}, {661, 438}, {461, 538}, {361, 338}, {561, 238},
                         {461, 238}, {561, 338}, {461, 438}, {361, 238}, {661, 238}, {461, 338}, {361, 538}, {661, 338}},
            .solvedFlag = flag::hut3TopTreePuzzleSolved,
            .onSolved = [this] { solved(); }}, board.get());
        drop_ = std::make_unique<kit::BoardDrop>(*this, board, kit::BoardDropSpec{
            .goneWhen = flag::hut3TopTreePuzzleSolved, .delay = 600, .sound = "slideWoodDoors", .giveX = 10, .giveY = 10,
            .endY = 768, .slideMs = 2500});
        picture("images/puzzles/hut_3_top_tree/mask.jpg", 512, 678);
        // An entry after a solve whose photo never came files it now.
        bindDid([this] {
            if (step(flag::hut3TopTreePuzzleSolved)) filePhoto(0);
        });
    }

    void solved() {
        // When the latch refuses, neither the drop nor the photo starts.
        if (!latchSolve({.solvedFlag = flag::hut3TopTreePuzzleSolved})) return;
        drop_->start();
        // Falls after the drop's 600 ms delay but before 600 + 2500 = 3100 ms, so the photo is
        // filed while the board is still sliding.
        filePhoto(2300);
    }

    void filePhoto(double delay) { kit::fileCluePhoto(*this, flag::hut3TopTreeClueFound, "hut_3_top_tree", delay); }

    std::unique_ptr<kit::TileSwap> tiles_;
    std::unique_ptr<kit::BoardDrop> drop_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_3_top_tree_puzzle", Hut3TopTreePuzzle);

}  // namespace game
