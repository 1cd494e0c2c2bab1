// The temple door close up, while it is still shut.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class TempleOutsideDoor : public kit::WorldScene {
public:
    explicit TempleOutsideDoor(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "temple_outside_door", .parent = "scenes.temple_outside"}) {}

private:
    void build() override {
        background();
        hotspot(512, 384, 580, 710, [this] {
            sfx("hatchLockedShut", 2);
            say("templeOutsideDoor");
        })->name = "door";
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_outside_door", TempleOutsideDoor);

}  // namespace game
