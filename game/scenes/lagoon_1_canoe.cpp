// The canoe close up: the hole in its hull that the cork plugs.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/water_side.hpp"

namespace game {
namespace {

// Offers one spot, the hole, which accepts the cork and ties it to the flag that the parent scene
// tests before letting the canoe cross. The same flag drives the cork's picture, so a plugged hole
// still looks plugged on a later visit.
class Lagoon1Canoe : public kit::WorldScene {
public:
    explicit Lagoon1Canoe(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "lagoon_1_canoe", .parent = "scenes.lagoon_1"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterSide>(*this, "lagoon_1_canoe");
        // Created before the spot, because the use callback captures this picture to reveal it.
        auto cork = overlay("images/objects/obj_lagoon_1_cork.jpg", 672, 395, flag::lagoon1CorkPlaced);
        itemSpot(670, 400, 150, 150,
                 {.wants = {"cork"},
                  .doneFlag = flag::lagoon1CorkPlaced,
                  .use = [this, cork] {
                      sfx("canoePlug", 0.5);
                      cork->alpha = 1;
                  },
                  .describe = "lagoon1CanoeHole"})
            ->name = "hole";
    }

    void onWillShow() override { water_->willShow(); }
    void onWillHide() override { water_->willHide(); }

    std::unique_ptr<kit::WaterSide> water_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.lagoon_1_canoe", Lagoon1Canoe);

}  // namespace game
