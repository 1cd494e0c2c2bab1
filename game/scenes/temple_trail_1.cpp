// The first temple trail: electric sparks bar the path to the temple until the trail puzzle
// beside it is solved.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/shifted_content.hpp"
#include "game/scenes/kit/fire.hpp"

namespace game {
namespace {

// Sparks run in a loop across the path while the scene is showing, until the stopped flag is set.
// The trail puzzle's second solved flag does not open the path directly: onWillShow() turns it
// into the stopped flag and lets the sparks go out. The stopped flag then opens the path and
// closes the way into the puzzle.
class TempleTrail1 : public kit::WorldScene {
public:
    explicit TempleTrail1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_trail_1"}) {}

private:
    void build() override {
        // Pictures and touch areas all take this shifted container as their parent, so they stay
        // in line with each other; one added without it would sit apart from the background.
        auto* c = kit::shiftedContent(*this, -30);
        picture("images/scenes/scene_temple_trail_1.jpg", screen().centerX, screen().centerY, c)->name = "background";
        sparks_ = std::make_unique<kit::SparksLoop>(
            *this,
            kit::SparksSpec{.frameStem = "images/objects/obj_temple_trail_1_sparks", .x = 640, .y = 371,
                            .stoppedFlag = flag::templeTrail1SparksStopped},
            c);
        overlay("images/objects/obj_temple_trail_1_puzzle_2.jpg", 300, 364, flag::templeTrail1Puzzle1Solved, c);

        exit({.x = 300, .y = 360, .w = 150, .h = 150, .move = kit::Move::IntoPuzzle, .target = "scenes.temple_trail_1_puzzle",
              .zoomX = 306, .zoomY = 365, .name = "puzzle", .closedWhen = {flag::templeTrail1SparksStopped}},
             c);
        doorway({.x = 650, .y = 360, .w = 350, .h = 400, .name = "path",
                 .ways = {{.move = kit::Move::Zoom, .target = "scenes.temple_outside", .zoomX = 612, .zoomY = 386, .footsteps = true,
                           .openWhen = {flag::templeTrail1SparksStopped}}},
                 .whenShut = [this] { say("templeTrail1Sparks"); }},
                c);
        exit({.x = 512, .y = 670, .w = 700, .h = 190, .target = "scenes.trail_8", .footsteps = true}, c);
    }

    void onWillShow() override {
        sparks_->start();
        // The knobs are set: the sparks go out once, on the first showing after.
        if (step(flag::templeTrail1Puzzle2Solved) && !step(flag::templeTrail1SparksStopped)) {
            // Set before the sparks have finished going out, so the path is open at once and a
            // later showing does not repeat the effect.
            setStep(flag::templeTrail1SparksStopped);
            sparks_->goOut();
        }
    }

    // Pairs with the start() in onWillShow(), so the loop does not run on behind another scene.
    void onWillHide() override { sparks_->stop(); }

    std::unique_ptr<kit::SparksLoop> sparks_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_trail_1", TempleTrail1);

}  // namespace game
