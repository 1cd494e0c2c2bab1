// The near shore of the lagoon: the holed canoe without its paddle, and the far shore across.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/canoe.hpp"
#include "game/scenes/kit/water_side.hpp"

namespace game {
namespace {

// Keeps the canoe unusable until two step flags are set, one for the paddle and one for the cork,
// which can come in either order. A tap on the canoe places the paddle or leads to the close-up,
// while a tap on the far shore only crosses or speaks a line. Progress lives in the flags, so each
// showing redraws the paddle from them and plays the arrival if that flag is set.
class Lagoon1 : public kit::WorldScene {
public:
    explicit Lagoon1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "lagoon_1"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterSide>(*this, "lagoon_1");
        canoe_ = std::make_unique<kit::Canoe>(*this, kit::ShoreSpec{.restX = 189, .restY = 505, .movingFlag = flag::movingToLagoon2,
                                                                    .arrivingFlag = flag::movingToLagoon1,
                                                                    .otherShore = "scenes.lagoon_2"});
        // Hidden until placed: tapCanoe() shows it at once, and onWillShow() shows it again from
        // the flag when the scene has been rebuilt.
        canoe_->paddle()->alpha = 0;
        auto farShore = hotspot(500, 160, 380, 170, [this] {
            if (ready()) cross();
            else say("lagoon1OtherSide");
        });
        farShore->name = "farShore";
        auto canoeSpot = hotspot(240, 430, 240, 230, [this] { tapCanoe(); });
        canoeSpot->name = "canoeSpot";
        const kit::Exit crossing{.target = "scenes.lagoon_2", .openWhen = {flag::lagoon1PaddlePlaced, flag::lagoon1CorkPlaced}};
        // These declarations repeat the conditions that the tap handlers test for themselves, so a
        // change to ready() or tapCanoe() must be made here too.
        for (const auto& spot : {farShore, canoeSpot}) declareWay(crossing, spot);
        declareWay({.target = "scenes.lagoon_1_canoe", .closedWhen = {flag::lagoon1CorkPlaced}}, canoeSpot);
        exit({.x = 512, .y = 660, .w = 500, .h = 220, .target = "scenes.temple_trail_2", .footsteps = true});
    }

    bool ready() const { return step(flag::lagoon1PaddlePlaced) && step(flag::lagoon1CorkPlaced); }

    void cross() { canoe_->cross(440, 230, 0.2, 5000); }

    void tapCanoe() {
        const std::string item = selected();
        if (ready()) return cross();
        // Tested before the hole, so a held paddle is accepted even while the cork is still
        // missing.
        if (!step(flag::lagoon1PaddlePlaced) && item == "paddle") {
            take("paddle");
            sfx("placeWood", 0.5);
            canoe_->paddle()->alpha = 1;
            setStep(flag::lagoon1PaddlePlaced);
            return;
        }
        // The hole is seen close up, whatever the player holds.
        if (!step(flag::lagoon1CorkPlaced)) return zoomTo("scenes.lagoon_1_canoe", 300, 382);
        // Reached only with the cork in and the paddle still missing, while the player holds
        // something else or nothing.
        if (!item.empty()) wrongItem();
        else say("lagoon1CanoePaddle");
    }

    void onWillShow() override {
        if (step(flag::lagoon1PaddlePlaced)) canoe_->paddle()->alpha = 1;
        if (step(flag::movingToLagoon1)) {
            canoe_->arrive(440, 230, 0.2, 4000, 3, 0);
            // Heard only by a player who is here when the canoe touches the sand.
            later(3500, {.tables = [this] {
                // current() is asked when the delay ends, not when it is set.
                if (current()) sfx("canoeSand", 0.1);
            }});
        }
        water_->willShow();
    }

    void onWillHide() override { water_->willHide(); }

    std::unique_ptr<kit::WaterSide> water_;
    std::unique_ptr<kit::Canoe> canoe_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.lagoon_1", Lagoon1);

}  // namespace game
