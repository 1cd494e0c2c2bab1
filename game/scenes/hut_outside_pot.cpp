// The pot beside the hut door, with the small brass tile that the crate upstairs is missing.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class HutOutsidePot : public kit::WorldScene {
public:
    explicit HutOutsidePot(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "hut_outside_pot", .parent = "scenes.hut_outside"}) {}

private:
    void build() override {
        background();
        pickup({.item = "small_brass_tile", .x = 545, .y = 364,
                .takeText = "takeSmallBrassTile", .takenFlag = flag::itemSmallBrassTileTaken});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_outside_pot", HutOutsidePot);

}  // namespace game
