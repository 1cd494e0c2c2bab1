// The slot beneath the third trail's tablet, where the wind stone glows once it is laid.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet.hpp"

namespace game {
namespace {

class Trail3TabletSlot : public kit::WorldScene {
public:
    explicit Trail3TabletSlot(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "trail_3_tablet_slot", .parent = "scenes.trail_3"}) {}

private:
    void build() override { slot_ = std::make_unique<kit::TabletSlot>(*this, kit::tabletMember("trail_3")); }

    std::unique_ptr<kit::TabletSlot> slot_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_3_tablet_slot", Trail3TabletSlot);

}  // namespace game
