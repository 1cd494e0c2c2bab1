// The far shore of the lagoon: the canoe's landing, the carved stone and the hollow tree above.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/canoe.hpp"
#include "game/scenes/kit/grappling_hook.hpp"
#include "game/scenes/kit/water_side.hpp"

namespace game {
namespace {

// Lets the canoe go back with no condition, since the paddle and cork are checked on the other
// shore. Showing the scene runs the landing only when the arrival flag is set, so coming from the
// stone's close-up does not replay it. The water is told of each show and hide.
class Lagoon2 : public kit::WorldScene {
public:
    explicit Lagoon2(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "lagoon_2", .fastTravelFlag = flag::lagoon2FastTravelClosed}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterSide>(*this, "lagoon_2");
        // The same two flags as in lagoon_1 with their roles swapped: the one that marks leaving
        // here is the one lagoon_1 tests on arrival. Both scenes must keep them paired.
        canoe_ = std::make_unique<kit::Canoe>(*this, kit::ShoreSpec{.restX = 300, .restY = 680, .movingFlag = flag::movingToLagoon1,
                                                                    .arrivingFlag = flag::movingToLagoon2,
                                                                    .otherShore = "scenes.lagoon_1"});
        hook_ = std::make_unique<kit::GrapplingHook>(*this, kit::lagoon2Hook());
        exit({.x = 640, .y = 450, .w = 160, .h = 90, .move = kit::Move::Zoom, .target = "scenes.lagoon_2_clue", .zoomX = 636,
              .zoomY = 435, .name = "stone"});
        auto canoeSpot = hotspot(350, 620, 290, 250, [this] { canoe_->cross(200, 800, 1, 3000); });
        canoeSpot->name = "canoeSpot";
        // Declared without flags because the tap above crosses unconditionally.
        declareWay({.target = "scenes.lagoon_1"}, canoeSpot);
    }

    void onWillShow() override {
        if (step(flag::movingToLagoon2)) {
            canoe_->arrive(200, 800, 1, 3000, -3, 1000);
            // The canoe touches the sand over whatever scene shows by then.
            later(2500, {.tables = [this] { sfx("canoeSand", 0.1); }});
        }
        water_->willShow();
    }

    void onWillHide() override { water_->willHide(); }

    std::unique_ptr<kit::WaterSide> water_;
    std::unique_ptr<kit::Canoe> canoe_;
    std::unique_ptr<kit::GrapplingHook> hook_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.lagoon_2", Lagoon2);

}  // namespace game
