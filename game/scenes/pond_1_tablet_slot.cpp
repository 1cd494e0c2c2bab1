// The slot beneath the stone tablet of the first pond, which takes its stone.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet.hpp"

namespace game {
namespace {

class Pond1TabletSlot : public kit::WorldScene {
public:
    explicit Pond1TabletSlot(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "pond_1_tablet_slot", .parent = "scenes.pond_1"}) {}

private:
    void build() override { slot_ = std::make_unique<kit::TabletSlot>(*this, kit::tabletMember("pond_1")); }

    std::unique_ptr<kit::TabletSlot> slot_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_1_tablet_slot", Pond1TabletSlot);

}  // namespace game
