// The second room of the third tree hut: the carved trunk with its puzzle, the mallet, and the
// bottom of the platform lift that the solved trunk starts.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/lift.hpp"

namespace game {
namespace {

class Hut3Inside2 : public kit::WorldScene {
public:
    explicit Hut3Inside2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_3_inside_2"}) {}

private:
    void build() override {
        background();
        lift_ = std::make_unique<kit::Lift>(*this, kit::platformLift(), kit::LiftEnd::Bottom);
        picture(objectPath("tree", ".png"), 449, 267);
        overlay(objectPath("puzzle_completed"), 454, 275, flag::hut3Inside2PuzzleSolved);
        // The trunk stands between the platform's back and front pictures.
        lift_->cabin().back()->toFront();
        // The way into the tree puzzle until it is solved; from then on the basket's call.
        doorway({.x = 454, .y = 270, .w = 94, .h = 110, .name = "tree",
                 .ways = {{.move = kit::Move::IntoPuzzle, .target = "scenes.hut_3_inside_2_tree_puzzle", .zoomX = 440, .zoomY = 277,
                           .closedWhen = {flag::hut3Inside2PuzzleSolved}}},
                 .whenShut = [this] {
                     if (lift_->canCall()) lift_->call();
                 }});
        auto back = exit({.x = 90, .y = 350, .w = 180, .h = 520, .move = kit::Move::SlideRight, .target = "scenes.hut_3_inside_1"});
        lift_->offDuringRide({back});
        lift_->hotspot()->toFront();
        pickup({.item = "mallet", .x = 670, .y = 164, .takeText = "takeMallet",
                .takenFlag = flag::itemMalletTaken});
    }


    std::unique_ptr<kit::Lift> lift_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_3_inside_2", Hut3Inside2);

}  // namespace game
