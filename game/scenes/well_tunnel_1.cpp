// The first tunnel at the foot of the well rope; its left hallway is dark until a torch burns.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/fire.hpp"

namespace game {
namespace {

// Links a torch holder to a dark hallway through a shared flag. The holder is given the lit flag,
// and the hallway exit names the same flag in openWhen, so no callback between them is needed. The
// rope exit has no such condition.
class WellTunnel1 : public kit::WorldScene {
public:
    explicit WellTunnel1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "well_tunnel_1"}) {}

private:
    void build() override {
        background();
        holder_ = std::make_unique<kit::TorchHolder>(
            *this, kit::TorchHolderSpec{.torchPicture = objectPath("torch"),
                                        .torchX = 770,
                                        .torchY = 300,
                                        .darkPicture = objectPath("hallway_black", ".png"),
                                        .darkX = 150,
                                        .darkY = 420,
                                        .flamesX = 776,
                                        .flamesY = 201,
                                        .placedFlag = flag::wellTunnel1TorchPlaced,
                                        .litFlag = flag::wellTunnel1TorchLit});
        exit({.x = 512, .y = 300, .w = 160, .h = 460, .move = kit::Move::SlideDown, .target = "scenes.shanty_courtyard",
              .sound = "climbUpRope", .soundFactor = 0.5, .soundFirst = true, .name = "rope"});
        // Depends on the lit flag, not the placed one, so a torch that merely sits in the holder
        // does not open the way. The area is centred on the dark picture, at 150, 420.
        exit({.x = 150, .y = 420, .w = 300, .h = 460, .move = kit::Move::SlideRight, .target = "scenes.well_tunnel_2", .name = "hallway",
              .openWhen = {flag::wellTunnel1TorchLit}});
        holder_->hotspot(770, 300, 96, 150);
    }

    // Kept for the life of the scene; a local holder would be gone once build() returned.
    std::unique_ptr<kit::TorchHolder> holder_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.well_tunnel_1", WellTunnel1);

}  // namespace game
