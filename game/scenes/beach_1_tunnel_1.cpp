// The first tunnel behind the beach door: dark until a lit torch stands in its holder, which
// shows the cork and the ring door to the second tunnel.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/fire.hpp"

namespace game {
namespace {

// Two flags steer the room. Without beach1Tunnel1TorchPlaced neither way of the doorway is open;
// with the torch alone it leads to the ring puzzle; with beach1Tunnel1DoorOpen as well it leads to
// the second tunnel. The cork depends on the torch flag too.
class Beach1Tunnel1 : public kit::WorldScene {
public:
    explicit Beach1Tunnel1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "beach_1_tunnel_1"}) {}

private:
    void build() override {
        background();
        auto door = overlay(objectPath("door"), 846, 361, flag::beach1Tunnel1DoorOpen);
        // The cork lies in the dark until the torch burns.
        auto cork = pickup({.item = "cork", .x = 677, .y = 450,
                            .takeText = "takeCork", .takenFlag = flag::itemCorkTaken,
                            .appearsWhen = flag::beach1Tunnel1TorchPlaced});
        // The holder's callback lives as long as holder_, so a strong pointer in it would keep the
        // cork's picture alive after the view had let it go.
        std::weak_ptr<engine::Image> weakCork = cork;
        holder_ = std::make_unique<kit::TorchHolder>(
            *this, kit::TorchHolderSpec{.torchPicture = objectPath("torch"),
                                        .torchX = 454,
                                        .torchY = 248,
                                        .darkPicture = objectPath("hallway_shadow", ".png"),
                                        .darkX = screen().centerX,
                                        .darkY = screen().centerY,
                                        .flamesX = 460,
                                        .flamesY = 169,
                                        .placedFlag = flag::beach1Tunnel1TorchPlaced,
                                        .takesUnlitTorch = false,
                                        .fireChannelFrom = 5,
                                        .onLit = [this, weakCork] {
                                            // The lock fails when the picture is gone, and the
                                            // flag check keeps a cork that was already taken from
                                            // showing again.
                                            if (auto c = weakCork.lock(); c && !step(flag::itemCorkTaken)) c->alpha = 1;
                                        }});
        // The ring puzzle passes the first flag to its solve(). The door then opens here, after
        // the scene has appeared and a further 500 ms, so the player sees it happen.
        reveal({.flagA = flag::beach1Tunnel1DoorPuzzleSolved, .flagB = flag::beach1Tunnel1DoorOpen, .delay = 500,
                .sounds = {{"doorOpen", 0.3}},
                .play = [this, door] {
                    tween(door, {.time = 500, .alpha = 1});
                },
                .at = kit::RevealAt::DidShow});

        // Too dark to find the door until the torch is placed.
        doorway({.x = 850, .y = 350, .w = 220, .h = 550, .name = "toTunnel2",
                 .ways = {{.move = kit::Move::SlideLeft, .target = "scenes.beach_1_tunnel_2",
                           .openWhen = {flag::beach1Tunnel1TorchPlaced, flag::beach1Tunnel1DoorOpen}},
                          {.move = kit::Move::IntoPuzzle, .target = "scenes.beach_1_tunnel_1_door_puzzle", .zoomX = 825, .zoomY = 336,
                           .openWhen = {flag::beach1Tunnel1TorchPlaced}, .closedWhen = {flag::beach1Tunnel1DoorOpen}}}});
        exit({.x = 160, .y = 350, .w = 280, .h = 550, .move = kit::Move::SlideDown, .target = "scenes.beach_1",
              .sound = "stepsFootsteps", .soundFactor = 0.3, .soundFirst = true, .name = "wayBack"});
        // The tap area covers x 406 to 490, clear of the way back, which ends at 300, and of the
        // door area, which starts at 740.
        holder_->hotspot(448, 286, 84, 146);
    }

    // Kept as a member because the holder and its onLit callback are needed after build() has
    // returned.
    std::unique_ptr<kit::TorchHolder> holder_;
};

}  // namespace

// The first beach and the second tunnel name this id as a target and the ring puzzle names it as
// its parent; the strings must stay equal.
EMBERWAKE_SCENE("scenes.beach_1_tunnel_1", Beach1Tunnel1);

}  // namespace game
