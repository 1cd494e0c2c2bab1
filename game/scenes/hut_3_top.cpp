// The top of the third tree hut's tree: the carved tree top with its puzzle, reached only by the
// platform lift.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/lift.hpp"

namespace game {
namespace {

class Hut3Top : public kit::WorldScene {
public:
    explicit Hut3Top(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_3_top"}) {}

private:
    void build() override {
        background();
        lift_ = std::make_unique<kit::Lift>(*this, kit::platformLift(), kit::LiftEnd::Top);
        picture(objectPath("tree", ".png"), 449, 289);
        overlay(objectPath("puzzle_completed"), 442, 250, flag::hut3TopTreePuzzleSolved);
        // The tree top stands between the platform's back and front pictures, under the mask.
        lift_->cabin().back()->toFront();
        if (auto mask = content().find("obj_hut_3_top_mask")) mask->toFront();
        lift_->hotspot()->toFront();
        auto treeTop = exit({.x = 445, .y = 250, .w = 100, .h = 90, .move = kit::Move::IntoPuzzle,
                             .target = "scenes.hut_3_top_tree_puzzle", .zoomX = 448, .zoomY = 248, .name = "treeTop"});
        lift_->offDuringRide({treeTop});
    }

    std::unique_ptr<kit::Lift> lift_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_3_top", Hut3Top);

}  // namespace game
