// The third shanty's back room: the ladder, the sacks and a cabinet that the iron key opens.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Shanty3Inside2 : public kit::WorldScene {
public:
    explicit Shanty3Inside2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_3_inside_2"}) {}

private:
    void build() override {
        background();
        pickup({.item = "ladder", .x = 565, .y = 307, .takeText = "takeLadder",
                .takenFlag = flag::itemLadderTaken});
        auto cabinet = overlay(objectPath("cabinet_open"), 384, 335, flag::shanty3Inside2CabinetOpen);

        exit({.x = 512, .y = 665, .w = 740, .h = 194, .target = "scenes.shanty_3_inside_1"});
        hotspot(880, 440, 260, 170, [this] { say("shanty3Inside2Sacks"); });
        itemSpot(390, 337, 170, 390,
                 {.wants = {"iron_key"},
                  .doneFlag = flag::shanty3Inside2CabinetOpen,
                  .use = [this, cabinet] {
                      sfx("metalBoxOpen", 1);
                      tween(cabinet, {.time = 400, .alpha = 1});
                      tween(paddle_, {.time = 400, .alpha = 1});
                  },
                  .describe = "shanty3Inside2Cabinet",
                  .lockedSound = "hatchLockedShut",
                  .lockedFactor = 1});
        // Above the cabinet's hotspot, so that once shown it takes the taps on itself.
        paddle_ = pickup({.item = "paddle", .x = 385, .y = 340,
                          .takeText = "takePaddle", .takenFlag = flag::itemPaddleTaken, .appearsWhen = flag::shanty3Inside2CabinetOpen});
    }

    std::shared_ptr<engine::Image> paddle_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_3_inside_2", Shanty3Inside2);

}  // namespace game
