// The slot beneath the stone tablet of the second beach, which takes its stone.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet.hpp"

namespace game {
namespace {

class Beach2TabletSlot : public kit::WorldScene {
public:
    explicit Beach2TabletSlot(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "beach_2_tablet_slot", .parent = "scenes.beach_2"}) {}

private:
    void build() override { slot_ = std::make_unique<kit::TabletSlot>(*this, kit::tabletMember("beach_2")); }

    std::unique_ptr<kit::TabletSlot> slot_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_2_tablet_slot", Beach2TabletSlot);

}  // namespace game
