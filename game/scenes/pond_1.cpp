// The first pond, between the trail crossroads and the second pond: its stone tablet with the
// slot beneath it, and the moving water.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet.hpp"
#include "game/scenes/kit/water_side.hpp"

namespace game {
namespace {

class Pond1 : public kit::WorldScene {
public:
    explicit Pond1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "pond_1"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterSide>(*this, "pond_1");
        lift_ = std::make_unique<kit::TabletLift>(*this, kit::tabletMember("pond_1"));
        exit({.x = 100, .y = 400, .w = 200, .h = 550, .move = kit::Move::SlideRight, .target = "scenes.trail_11", .name = "toTrail"});
        exit({.x = 920, .y = 400, .w = 200, .h = 550, .move = kit::Move::SlideLeft, .target = "scenes.pond_2", .name = "toPond2"});
        exit({.x = 490, .y = 190, .w = 200, .h = 200, .move = kit::Move::IntoPuzzle, .target = "scenes.pond_1_tablet_puzzle",
              .zoomX = 489, .zoomY = 217, .name = "tablet"});
        exit({.x = 485, .y = 365, .w = 140, .h = 100, .move = kit::Move::Zoom, .target = "scenes.pond_1_tablet_slot", .zoomX = 487,
              .zoomY = 339, .name = "slot"});
    }

    void onWillShow() override { water_->willShow(); }
    void onFirstDid() override { water_->didShow(); }
    void onWillHide() override { water_->willHide(); }

    std::unique_ptr<kit::WaterSide> water_;
    std::unique_ptr<kit::TabletLift> lift_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_1", Pond1);

}  // namespace game
