// The opened crate of the hut's upper room, with the hacksaw.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class HutInside2Crate : public kit::WorldScene {
public:
    explicit HutInside2Crate(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "hut_inside_2_crate", .parent = "scenes.hut_inside_2"}) {}

private:
    void build() override {
        background();
        pickup({.item = "hacksaw", .x = 525, .y = 331, .takeText = "takeHacksaw",
                .takenFlag = flag::itemHacksawTaken});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_inside_2_crate", HutInside2Crate);

}  // namespace game
