// The ring of eight stone tiles in the first waterfall cave's wall: the right four pushed in sink
// the centre stone, and the button under it calls the basket.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/push_button.hpp"
#include "game/scenes/kit/toggle_grid.hpp"

namespace game {
namespace {

// Plays a ring of eight toggled tiles whose solve opens the middle of the wall to a button.
// ToggleGrid calls solved(), which sets the flag, slides the centre stone away and brings the
// button in; PushButton then calls pushed(), which clears what is left of the stone. The pushed
// flag is the one the cave reads to turn its wall panel from the way in here into the basket's
// call.
const std::string kDir = "images/puzzles/waterfall_cave_1_wall/";

class WaterfallCave1WallPuzzle : public kit::WorldScene {
public:
    explicit WaterfallCave1WallPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "waterfall_cave_1_wall_puzzle", .parent = "scenes.waterfall_cave_1"}) {}

private:
    void build() override {
        background();
        // Made before the centre stone, so it lies under it until the stone slides off.
        button_ = std::make_unique<kit::PushButton>(*this, kit::PushButtonSpec{.picture = kDir + "button.jpg",
                                                                             .x = 512,
                                                                             .y = 384,
                                                                             .solvedFlag = flag::waterfallCave1WallPuzzleSolved,
                                                                             .pushedFlag = flag::waterfallCave1WallPuzzleButtonPushed,
                                                                             .showDelay = 300,
                                                                             .soundFactor = 2,
                                                                             .onPush = [this] { pushed(); }});
        shadow_ = picture(kDir + "outer_shadow.jpg", 510, 386);
        shadow_->alpha = 0;
        centre_ = picture(kDir + "center.png", 512, 384);
        mask_ = picture(kDir + "mask.png", 513, 504);
        std::vector<std::string> pictures;
        for (int i = 1; i <= 8; ++i) pictures.push_back(kDir + "tile_" + std::to_string(i) + ".png");
        // Pictures, cells, circles and pattern all run clockwise from the upper right and share
        // one index, so a change of order has to be made in all four.
        ring_ = std::make_unique<kit::ToggleGrid>(
            *this, kit::ToggleGridSpec{.cellPictures = pictures,
                                       .cells = {{594, 237}, {660, 303}, {660, 464}, {594, 535},
                                                 {430, 536}, {364, 467}, {363, 304}, {430, 236}},
                                       .cellName = "tile",
                                       .circles = {{573, 234}, {660, 321}, {660, 446}, {573, 528},
                                                   {450, 534}, {362, 447}, {369, 323}, {450, 233}},
                                       .stateKey = "puzzleWaterfallCave1",
                                       .pattern = {1, 0, 1, 0, 0, 1, 1, 0},
                                       .onSound = "stoneGrindIn",
                                       .offSound = "stoneGrindOut",
                                       .fadeMs = 300,
                                       .testWhenFadeEnds = true,
                                       .solvedFlag = flag::waterfallCave1WallPuzzleSolved,
                                       .onSolved = [this] { solved(); }});
        // A visit after the solve skips the slide: stone and mask are simply gone, leaving the
        // button free.
        bind([this] {
            if (!step(flag::waterfallCave1WallPuzzleSolved)) return;
            centre_->alpha = 0;
            mask_->alpha = 0;
        });
    }

    // Unlike the usual solve the close-up stays, with the HUD and the back button, for the push.
    void solved() {
        removePhoto("hut_altar_floor");
        setStep(flag::waterfallCave1WallPuzzleSolved);
        sfx("stoneGrindOut", 1);
        sfx("slideStone", 0.5);
        tween(centre_, {.time = 200, .xScale = 0.9, .yScale = 0.9});
        // The delay of 200 lets the first shrink to 0.9 finish, so the two tweens do not pull at
        // the scale together. The stone then moves from 384 to 545, passing behind the mask, and
        // rests 2200 after the solve.
        tween(centre_, {.time = 2000, .delay = 200, .y = 545, .xScale = 0.7, .yScale = 0.7});
        button_->bringIn();
        // The tiles 1, 3, 6 and 7 are the ones of the pattern counted from 1, at its indexes 0, 2,
        // 5 and 6. A new pattern needs a new list here.
        later(300, {.tables = [this] { sfx("amuletLock", 2); },
                    .view = [this] { for (int i : {1, 3, 6, 7}) tween(ring_->cell(i), {.time = 300, .alpha = 0}); }});
    }

    void pushed() {
        // The button is brought in while the stone may still be sliding, so a quick push has to
        // stop the tweens before the stone is hidden.
        stopTweens(centre_);
        centre_->alpha = 0;
        mask_->alpha = 0;
        tween(shadow_, {.time = 500, .alpha = 1});
    }

    std::unique_ptr<kit::PushButton> button_;
    std::unique_ptr<kit::ToggleGrid> ring_;
    std::shared_ptr<engine::Image> shadow_, centre_, mask_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.waterfall_cave_1_wall_puzzle", WaterfallCave1WallPuzzle);

}  // namespace game
