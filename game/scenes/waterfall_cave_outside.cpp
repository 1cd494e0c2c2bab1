// The ledge by the waterfall at the top of the hook's rope, before the cave mouth.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"

namespace game {
namespace {

class WaterfallCaveOutside : public kit::WorldScene {
public:
    explicit WaterfallCaveOutside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "waterfall_cave_outside"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterLoop>(*this, "images/objects/obj_waterfall_cave_outside_water", 158, 384, 225);
        fall_ = std::make_unique<kit::AmbientLoop>(*this, "waterfall", 0.4);
        hotspot(150, 384, 300, 760, [this] { say("trail5Waterfall"); })->name = "waterfall";
        hotspot(830, 380, 380, 500, [this] {
            sfx("climbUpRope", 0.6);
            fadeTo("scenes.trail_5");
        })->name = "rope";
        hotspot(480, 340, 270, 450, [this] { zoomTo("scenes.waterfall_cave_1", 492, 319, 4); })->name = "caveMouth";
    }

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
