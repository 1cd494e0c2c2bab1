// The first waterfall cave: the weight, the wall panel of the ring puzzle, the carving of the
// clue and the top of the basket shaft down to the lower caves.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/lift.hpp"

namespace game {
namespace {

class WaterfallCave1 : public kit::WorldScene {
public:
    explicit WaterfallCave1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "waterfall_cave_1"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterLoop>(*this, "images/objects/obj_waterfall_cave_1_water", 106, 344, 225);
        fall_ = std::make_unique<kit::AmbientLoop>(*this, "waterfall", 0.2);
        // The loops start first in show "will": the lift's sounds then find a channel of their own.
        bind([this] {
            water_->start();
            fall_->start();
        });
        lift_ = std::make_unique<kit::Lift>(*this, kit::waterfallBasketLift(), kit::LiftEnd::Top);
        picture(objectPath("mask", ".png"), 456, 665);  // the floor hides the lowered basket
        overlay(objectPath("puzzle_completed"), 699, 358, flag::waterfallCave1WallPuzzleSolved);
        pickup({.item = "weight", .x = 872, .y = 486, .takeText = "takeWeight", .takenFlag = flag::itemWeightTaken});
        auto out = exit({.x = 100, .y = 384, .w = 200, .h = 480, .target = "scenes.waterfall_cave_outside", .name = "exit"});
        // The way into the ring puzzle until its button is pushed; from then on the basket's call.
        auto panel = doorway({.x = 700, .y = 354, .w = 100, .h = 100, .name = "wallPanel",
                              .ways = {{.move = kit::Move::IntoPuzzle, .target = "scenes.waterfall_cave_1_wall_puzzle", .zoomX = 699,
                                        .zoomY = 360, .closedWhen = {flag::waterfallCave1WallPuzzleButtonPushed}}},
                              .whenShut = [this] {
                                  if (lift_->canCall()) lift_->call();
                              }});
        auto clue = exit({.x = 294, .y = 160, .w = 150, .h = 80, .move = kit::Move::Zoom, .target = "scenes.waterfall_cave_1_clue",
                          .zoomX = 290, .zoomY = 160, .name = "clue"});
        lift_->offDuringRide({out, panel, clue});
    }

    void onWillHide() override { water_->stop(); }

    std::unique_ptr<kit::WaterLoop> water_;
    std::unique_ptr<kit::AmbientLoop> fall_;
    std::unique_ptr<kit::Lift> lift_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.waterfall_cave_1", WaterfallCave1);

}  // namespace game
