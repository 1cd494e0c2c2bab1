// The stone jigsaw of the second pond: seven tiles dragged from the tray onto a lattice of 25
// points turned by 45 degrees; solved when each tile rests on its own point.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/drag_snap.hpp"

namespace game {
namespace {

const std::string kFolder = "images/puzzles/pond_2/";

class Pond2Puzzle : public kit::WorldScene {
public:
    explicit Pond2Puzzle(Game& g) : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "pond_2_puzzle", .parent = "scenes.pond_2"}) {}

private:
    void build() override {
        background();
        auto board = group();
        board->name = "board";
        if (isWide()) {
            // 0.9 about the centre of the stage, to within half a unit.
            board->setScale(0.9);
            board->x = 51;
            board->y = 38;
        }
        picture(kFolder + "bg.png", screen().centerX, screen().centerY, board.get());
        std::vector<std::string> tiles;
        for (int n = 1; n <= 7; ++n) tiles.push_back(kFolder + "tile_" + std::to_string(n) + ".png");
        jigsaw_ = std::make_unique<kit::DragSnap>(*this, kit::DragSnapSpec{
            .pictures = tiles,
            .pieceName = "tile",
            .homes = {{173, 238}, {130, 388}, {221, 533}, {754, 188}, {881, 308}, {906, 442}, {790, 501}},
            .points = {{285, 382}, {342, 325}, {398, 269}, {455, 212}, {511, 156},
                       {342, 438}, {398, 382}, {455, 325}, {512, 269}, {568, 212},
                       {398, 495}, {455, 438}, {511, 382}, {568, 325}, {625, 269},
                       {455, 552}, {511, 495}, {568, 439}, {625, 382}, {681, 325},
                       {511, 608}, {568, 552}, {625, 495}, {681, 438}, {738, 382}},
            .solution = {{455, 552}, {625, 495}, {625, 382}, {455, 325}, {511, 156}, {285, 382}, {342, 438}},
            .stateKey = "puzzlePond2",
            .solvedFlag = flag::pond2PuzzleSolved,
            .onSolved = [this] {
                solve({.solvedFlag = flag::pond2PuzzleSolved, .removePhotos = {"temple_pool_cell_1"}, .delay = 500,
                       .atOnce = [this] { reset_->alpha = 0; }});
            }},
            board.get());
        reset_ = kit::resetButton(*this, [this] { jigsaw_->reset(); });
    }

    std::unique_ptr<kit::DragSnap> jigsaw_;
    std::shared_ptr<engine::Image> reset_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_2_puzzle", Pond2Puzzle);

}  // namespace game
