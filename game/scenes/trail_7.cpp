// The seventh trail, with the wall that holds the mechanism: the wall shows the stage the
// mechanism has reached; every stage is worked in the close-up.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"

namespace game {
namespace {

class Trail7 : public kit::WorldScene {
public:
    explicit Trail7(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_7"}) {}

private:
    void build() override {
        clouds_ = std::make_unique<kit::DriftingClouds>(*this);
        background("images/scenes/scene_trail_7.png");
        // One spot, each stage above the one before: the latest reached is what shows.
        overlay("images/objects/obj_trail_7_puzzle_handle_placed.jpg", 709, 285, "trail7HandlePlaced");
        overlay("images/objects/obj_trail_7_puzzle_1.jpg", 709, 285, "trail7HandleTurned");
        overlay("images/objects/obj_trail_7_puzzle_1_solved.jpg", 709, 285, "trail7WallPuzzle1Solved");
        overlay("images/objects/obj_trail_7_puzzle_2.jpg", 709, 285, "trail7WallPuzzle1Hidden");
        overlay("images/objects/obj_trail_7_wall_open.jpg", 709, 285, "trail7WallPuzzle2Solved");
        auto cube = overlay("images/objects/obj_trail_7_cube.jpg", 700, 304, "trail7WallPuzzle2Solved");
        bind([this, cube] {
            if (step("itemBrassCubeTaken")) cube->alpha = 0;
        });

        hotspot(320, 650, 550, 240, [this] {
            sfx("ladderFootsteps", 0.2);
            fadeTo("scenes.trail_6");
        })->name = "pathBack";
        hotspot(920, 400, 190, 480, [this] {
            slideLeft("scenes.trail_8");
            footsteps();
        })->name = "pathOn";
        hotspot(700, 280, 150, 100, [this] { enterPuzzle("scenes.trail_7_wall_puzzle", 681, 294); })->name = "wall";
    }

    void onDidShow() override { clouds_->start(); }
    void onWillHide() override { clouds_->stop(); }

    std::unique_ptr<kit::DriftingClouds> clouds_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_7", Trail7);

}  // namespace game
