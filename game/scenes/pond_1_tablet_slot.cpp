// The slot beneath the stone tablet of the first pond, which takes its stone.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet_scenes.hpp"

namespace game {
namespace {

class Pond1TabletSlot : public kit::TabletSlotScene {
public:
    explicit Pond1TabletSlot(Game& g) : TabletSlotScene(g, "pond_1") {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_1_tablet_slot", Pond1TabletSlot);

}  // namespace game
