// Looking down the courtyard's well: a hook on its rim, and the hole the rope leads down.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Well : public kit::WorldScene {
public:
    explicit Well(Game& g) : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "well", .parent = "scenes.shanty_courtyard"}) {}

private:
    void build() override {
        background();
        auto rope = overlay(objectPath("rope"), 512, 390, flag::wellRopePlaced);
        auto tie = [this, rope](bool sound) {
            if (sound) sfx("moveCloth", 1);
            tween(rope, {.time = 200, .alpha = 1});
        };
        auto down = [](double factor) -> kit::Exit {
            return {.move = kit::Move::SlideUp, .target = "scenes.well_tunnel_1", .sound = "downRope", .soundFactor = factor,
                    .soundFirst = true};
        };
        itemSpot(512, 200, 220, 150,
                 {.wants = {"rope"},
                  .doneFlag = flag::wellRopePlaced,
                  .use = [tie] { tie(true); },
                  .describe = "wellHook",
                  .through = down(0.3)})
            ->name = "hook";
        itemSpot(512, 480, 420, 300,
                 {.wants = {"rope"},
                  .doneFlag = flag::wellRopePlaced,
                  .use = [tie] { tie(false); },
                  .describe = "wellHole",
                  .through = down(0.5)})
            ->name = "hole";
        wide(40);
    }

    // The back button lies in the content group here, so it follows the wide-screen shift.
    void onWillShow() override {
        if (backButton()) content().insert(backButton());
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.well", Well);

}  // namespace game
