// The ledge by the waterfall at the top of the hook's rope, before the cave mouth.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"

namespace game {
namespace {

// Shows a ledge with moving water and a waterfall sound, between a rope and a cave mouth. build()
// only creates the two loops; onWillShow starts them, so build() must have run by then.
class WaterfallCaveOutside : public kit::WorldScene {
public:
    explicit WaterfallCaveOutside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "waterfall_cave_outside"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterLoop>(*this, "images/objects/obj_waterfall_cave_outside_water", 158, 384, 225);
        fall_ = std::make_unique<kit::AmbientLoop>(*this, "waterfall", 0.4);
        // The touch areas lie side by side, x 0 to 300 here, 345 to 615 for the cave mouth and 640
        // to 1020 for the rope, so their stacking order does not matter.
        hotspot(150, 384, 300, 760, [this] { say("trail5Waterfall"); })->name = "waterfall";
        exit({.x = 830, .y = 380, .w = 380, .h = 500, .target = "scenes.trail_5", .sound = "climbUpRope", .soundFactor = 0.6,
              .soundFirst = true, .name = "rope"});
        exit({.x = 480, .y = 340, .w = 270, .h = 450, .move = kit::Move::Zoom, .target = "scenes.waterfall_cave_1", .zoomX = 492,
              .zoomY = 319, .name = "caveMouth"});
    }

    // Starting here rather than in build() sets the water going again after onWillHide has stopped
    // it.
    void onWillShow() override {
        water_->start();
        fall_->start();
    }
    void onWillHide() override { water_->stop(); }

    std::unique_ptr<kit::WaterLoop> water_;
    std::unique_ptr<kit::AmbientLoop> fall_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.waterfall_cave_outside", WaterfallCaveOutside);

}  // namespace game
