// The great dial of the village, in two stages: four dials turned right drop their board and
// uncover fifteen tiles; the tiles swapped home drop theirs and leave the finished dial.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/board_drop.hpp"
#include "game/scenes/kit/clue_photo.hpp"
#include "game/scenes/kit/tap_to_turn.hpp"
#include "game/scenes/kit/tile_swap.hpp"

namespace game {
namespace {

// Plays two puzzles on two boards, the tiles' board lying hidden behind the dials'. Each solve
// callback latches its flag first and then starts its board's drop: dialsRight() uncovers the
// tiles, tilesHome() uncovers the finished dial and files the clue photo. Later visits rebuild the
// same state from the two flags.
class VillageDialPuzzle : public kit::WorldScene {
public:
    explicit VillageDialPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "village_dial_puzzle", .parent = "scenes.village_dial", .hidesMessage = false}) {}

private:
    void build() override {
        background();
        const double cx = screen().centerX, cy = screen().centerY;

        tilesBoard_ = group();
        tilesBoard_->name = "tilesBoard";
        tilesBoard_->alpha = 0;
        picture("images/puzzles/village_dial_2/bg.jpg", cx, cy, tilesBoard_.get());
        // The defaults name each of the fifteen home cells exactly once. Any edit has to keep
        // that, since swapping only exchanges places: a doubled cell would leave another one never
        // filled.
        tiles_ = std::make_unique<kit::TileSwap>(*this, kit::TileSwapSpec{
            .tilePrefix = "images/puzzles/village_dial_2/tile_",
            .home = kit::gridCells({311, 411, 511, 611, 711}, {285, 385, 485}),
            .stateKey = "puzzleVillageDialPuzzle2",
            .defaults = {{611, 385}, {611, 285}, {411, 485}, {311, 385}, {311, 485}, {511, 285}, {511, 485}, {311, 285},
                         {711, 385}, {711, 485}, {611, 485}, {411, 285}, {511, 385}, {711, 285}, {411, 385}},
            .solvedFlag = flag::villageDialPuzzle2Solved,
            .onSolved = [this] { tilesHome(); }}, tilesBoard_.get());
        // The glow hangs on the tiles' board, so it slides away with it.
        glow_ = picture("images/puzzles/village_dial_2/glow.jpg", 511, 385, tilesBoard_.get());
        glow_->name = "solvedGlow";
        glow_->alpha = 0;
        tilesDrop_ = std::make_unique<kit::BoardDrop>(*this, tilesBoard_, kit::BoardDropSpec{
            .goneWhen = flag::villageDialPuzzle2Solved, .delay = 1500, .sound = "slideWoodDoors", .giveX = 10, .giveY = 10,
            .endY = 768, .slideMs = 2000});

        auto dialBoard = group();
        dialBoard->name = "dialBoard";
        picture("images/puzzles/village_dial_1/bg.jpg", cx, cy, dialBoard.get());
        // Shares its index with the positions below: dial_1.png stands at 382, 264 and is right at
        // 270. From 0 in steps of 90 the four are three, two, three and one steps from home.
        const std::vector<int> right[] = {{270}, {180}, {270}, {90}};
        const double at[][2] = {{382, 264}, {641, 264}, {382, 504}, {641, 504}};
        kit::TapToTurnSpec dials{.tileName = "dial", .step = 90, .turnMs = 500, .sound = "puzzleDiscTurn", .soundFactor = 0.5,
                                 .stateKey = "puzzleVillageDialPuzzle1", .defaults = {0, 0, 0, 0},
                                 .solvedFlag = flag::villageDialPuzzle1Solved, .liveAfterSolve = true,
                                 .onSolved = [this] { dialsRight(); }};
        for (int i = 0; i < 4; ++i)
            dials.tiles.push_back({"images/puzzles/village_dial_1/dial_" + std::to_string(i + 1) + ".png", at[i][0], at[i][1], right[i]});
        dials_ = std::make_unique<kit::TapToTurn>(*this, std::move(dials), dialBoard.get());
        dialsDrop_ = std::make_unique<kit::BoardDrop>(*this, dialBoard, kit::BoardDropSpec{
            .goneWhen = flag::villageDialPuzzle1Solved, .delay = 600, .sound = "slideWoodDoors", .giveX = 10, .giveY = 10,
            .endY = 768, .slideMs = 2000});

        picture("images/puzzles/village_dial_1/mask.png", cx, cy);
        // Needed for a visit that begins between the solves. After both, the board keeps the alpha
        // of 0 from build().
        bind([this] {
            if (step(flag::villageDialPuzzle1Solved) && !step(flag::villageDialPuzzle2Solved)) tilesBoard_->alpha = 1;
        });
        // An entry after a solve whose photo never came files it now.
        bindDid([this] {
            if (step(flag::villageDialPuzzle2Solved)) filePhoto(0);
        });
    }

    void dialsRight() {
        // The dials stay live after the solve, so this can be reached again; a false from
        // latchSolve ends it before a second drop.
        if (!latchSolve({.solvedFlag = flag::villageDialPuzzle1Solved})) return;
        tilesBoard_->alpha = 1;
        dialsDrop_->start();
    }

    void tilesHome() {
        if (!latchSolve({.solvedFlag = flag::villageDialPuzzle2Solved, .removePhotos = {"hut_3_top_tree"}})) return;
        // The glow starts at 500 and is full at 1000, before the board's delay of 1500 is over.
        // The slide of 2000 then ends at about 3500, and the photo follows at 3800, so these times
        // have to be changed together.
        later(500, {.tables = [this] { play("flashSound1", 0.8); },
                    .view = [this] { tween(glow_, {.time = 500, .alpha = 1}); }});
        tilesDrop_->start();
        filePhoto(3800);
    }

    void filePhoto(double delay) { kit::fileCluePhoto(*this, flag::villageDialClueFound, "village_dial", delay); }

    engine::GroupRef tilesBoard_;
    std::shared_ptr<engine::Image> glow_;
    std::unique_ptr<kit::TileSwap> tiles_;
    std::unique_ptr<kit::TapToTurn> dials_;
    std::unique_ptr<kit::BoardDrop> tilesDrop_, dialsDrop_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.village_dial_puzzle", VillageDialPuzzle);

}  // namespace game
