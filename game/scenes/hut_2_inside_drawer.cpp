// The drawer of the second tree hut, opened by the solved tangram: the valve handle.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut2InsideDrawer : public kit::WorldScene {
public:
    explicit Hut2InsideDrawer(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "hut_2_inside_drawer", .parent = "scenes.hut_2_inside"}) {}

private:
    void build() override {
        background();
        pickup({.item = "valve_handle", .x = 564, .y = 225,
                .takeText = "takeValveHandle", .takenFlag = flag::itemValveHandleTaken});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_2_inside_drawer", Hut2InsideDrawer);

}  // namespace game
