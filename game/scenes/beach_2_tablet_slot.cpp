// The slot beneath the stone tablet of the second beach, which takes its stone.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet_scenes.hpp"

namespace game {
namespace {

class Beach2TabletSlot : public kit::TabletSlotScene {
public:
    explicit Beach2TabletSlot(Game& g) : TabletSlotScene(g, "beach_2") {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_2_tablet_slot", Beach2TabletSlot);

}  // namespace game
