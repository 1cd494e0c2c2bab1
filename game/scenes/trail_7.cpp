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
        background(scenePath("", ".png"));
        // One spot, each stage above the one before: the latest reached is what shows.
        overlay(objectPath("puzzle_handle_placed"), 709, 285, flag::trail7HandlePlaced);
        overlay(objectPath("puzzle_1"), 709, 285, flag::trail7HandleTurned);
        overlay(objectPath("puzzle_1_solved"), 709, 285, flag::trail7WallPuzzle1Solved);
        overlay(objectPath("puzzle_2"), 709, 285, flag::trail7WallPuzzle1Hidden);
        overlay(objectPath("wall_open"), 709, 285, flag::trail7WallPuzzle2Solved);
        overlayUntil(objectPath("cube"), 700, 304, flag::trail7WallPuzzle2Solved, flag::itemBrassCubeTaken);

        exit({.x = 320, .y = 650, .w = 550, .h = 240, .target = "scenes.trail_6", .sound = "ladderFootsteps", .soundFactor = 0.2,
              .soundFirst = true, .name = "pathBack"});
        exit({.x = 920, .y = 400, .w = 190, .h = 480, .move = kit::Move::SlideLeft, .target = "scenes.trail_8", .footsteps = true,
              .name = "pathOn"});
        // Into the mechanism at every stage, also once the cube has been taken.
        exit({.x = 700, .y = 280, .w = 150, .h = 100, .move = kit::Move::IntoPuzzle, .target = "scenes.trail_7_wall_puzzle",
              .zoomX = 681, .zoomY = 294, .name = "wall"});
    }

    void onDidShow() override { clouds_->start(); }
    void onWillHide() override { clouds_->stop(); }

    std::unique_ptr<kit::DriftingClouds> clouds_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_7", Trail7);

}  // namespace game
