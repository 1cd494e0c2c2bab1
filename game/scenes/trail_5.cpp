// The fifth trail beside the waterfall: a fast-travel point, and the way up to the waterfall
// caves once the grappling hook hangs from the cave entrance.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/grappling_hook.hpp"

namespace game {
namespace {

class Trail5 : public kit::WorldScene {
public:
    explicit Trail5(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_5", .fastTravelFlag = flag::trail5FastTravelClosed}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterLoop>(*this, "images/objects/obj_trail_5_water", 318, 246, 225);
        waterfall_ = std::make_unique<kit::AmbientLoop>(*this, "waterfall", 0.3);
        exit({.x = 90, .y = 420, .w = 180, .h = 420, .move = kit::Move::SlideRight, .target = "scenes.trail_4", .name = "wayBack"});
        exit({.x = 920, .y = 380, .w = 200, .h = 500, .move = kit::Move::SlideLeft, .target = "scenes.trail_6", .name = "wayOn"});
        hook_ = std::make_unique<kit::GrapplingHook>(*this, kit::trail5Hook());
        hotspot(320, 280, 220, 400, [this] { say("trail5Waterfall"); })->name = "waterfall";
    }

    void onWillShow() override {
        water_->start();
        waterfall_->start();
    }

    void onWillHide() override { water_->stop(); }

    std::unique_ptr<kit::WaterLoop> water_;
    std::unique_ptr<kit::AmbientLoop> waterfall_;
    std::unique_ptr<kit::GrapplingHook> hook_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_5", Trail5);

}  // namespace game
