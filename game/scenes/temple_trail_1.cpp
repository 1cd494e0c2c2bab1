// The first temple trail: electric sparks bar the path to the temple until the trail puzzle
// beside it is solved.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/shifted_content.hpp"
#include "game/scenes/kit/fire.hpp"

namespace game {
namespace {

class TempleTrail1 : public kit::WorldScene {
public:
    explicit TempleTrail1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_trail_1"}) {}

private:
    void build() override {
        auto* c = kit::shiftedContent(*this, -30);
        picture("images/scenes/scene_temple_trail_1.jpg", screen().centerX, screen().centerY, c)->name = "background";
        sparks_ = std::make_unique<kit::SparksLoop>(
            *this,
            kit::SparksSpec{.frameStem = "images/objects/obj_temple_trail_1_sparks", .x = 640, .y = 371,
                            .stoppedFlag = flag::templeTrail1SparksStopped},
            c);
        overlay("images/objects/obj_temple_trail_1_puzzle_2.jpg", 300, 364, flag::templeTrail1Puzzle1Solved, c);

        hotspot(300, 360, 150, 150, [this] {
            if (!step(flag::templeTrail1SparksStopped)) enterPuzzle("scenes.temple_trail_1_puzzle", 306, 365);
        }, {}, c)->name = "puzzle";
        hotspot(650, 360, 350, 400, [this] {
            if (!step(flag::templeTrail1SparksStopped)) return say("templeTrail1Sparks");
            zoomTo("scenes.temple_outside", 612, 386);
            footsteps();
        }, {}, c)->name = "path";
        exit({.x = 512, .y = 670, .w = 700, .h = 190, .target = "scenes.trail_8", .footsteps = true}, c);
    }

    void onWillShow() override {
        sparks_->start();
        // The knobs are set: the sparks go out once, on the first showing after.
        if (step(flag::templeTrail1Puzzle2Solved) && !step(flag::templeTrail1SparksStopped)) {
            setStep(flag::templeTrail1SparksStopped);
            sparks_->goOut();
        }
    }

    void onWillHide() override { sparks_->stop(); }

    std::unique_ptr<kit::SparksLoop> sparks_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_trail_1", TempleTrail1);

}  // namespace game
