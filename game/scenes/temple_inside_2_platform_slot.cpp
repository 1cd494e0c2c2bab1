// The risen platform of the second hall: the skull medallion in its slot.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class TempleInside2PlatformSlot : public kit::WorldScene {
public:
    explicit TempleInside2PlatformSlot(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "temple_inside_2_platform_slot", .parent = "scenes.temple_inside_2"}) {}

private:
    void build() override {
        background();
        pickup({.item = "skull_medallion", .picture = "images/items/item_skull_medallion.jpg", .x = 515, .y = 451,
                .takeText = "takeSkullMedallion", .takenFlag = flag::itemSkullMedallionTaken});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_inside_2_platform_slot", TempleInside2PlatformSlot);

}  // namespace game
