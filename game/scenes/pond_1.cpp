// The first pond, between the trail crossroads and the second pond: its stone tablet with the
// slot beneath it, and the moving water.
#include <memory>

#include "game/scene_registry.hpp"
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
        hotspot(100, 400, 200, 550, [this] { slideRight("scenes.trail_11"); })->name = "toTrail";
        hotspot(920, 400, 200, 550, [this] { slideLeft("scenes.pond_2"); })->name = "toPond2";
        hotspot(490, 190, 200, 200, [this] { enterPuzzle("scenes.pond_1_tablet_puzzle", 489, 217); })->name = "tablet";
        hotspot(485, 365, 140, 100, [this] { zoomTo("scenes.pond_1_tablet_slot", 487, 339); })->name = "slot";
    }

    void onWillShow() override { water_->willShow(); }
    void onFirstDid() override { water_->didShow(); }
    void onWillHide() override { water_->willHide(); }

    std::unique_ptr<kit::WaterSide> water_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_1", Pond1);

}  // namespace game
