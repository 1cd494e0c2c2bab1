// The second waterfall cave at the foot of the basket shaft; its hallway is dark until a torch burns.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/lift.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

// Builds a cave whose lift, torch holder and hallway exit depend on each other. The holder's onLit
// callback makes the hallway touchable, and the lift is given the hallway so that it can switch it
// off during a ride. The order in build() therefore matters: both helpers exist before the
// hallway, and the calls that need all three come last.
class WaterfallCave2 : public kit::WorldScene {
public:
    explicit WaterfallCave2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "waterfall_cave_2"}) {}

private:
    void build() override {
        background();
        // The lift's entry steps come first in show "will", then the torch.
        lift_ = std::make_unique<kit::Lift>(*this, kit::waterfallBasketLift(), kit::LiftEnd::Bottom);
        // The callback captures the scene, not hallway_, which is still null here. It must not run
        // before the exit below has been made.
        holder_ = std::make_unique<kit::TorchHolder>(*this, kit::TorchHolderSpec{.torchPicture = objectPath("torch"),
                                                                                 .torchX = 772,
                                                                                 .torchY = 277,
                                                                                 .darkPicture = objectPath("hallway_shadow", ".png"),
                                                                                 .darkX = 824,
                                                                                 .darkY = screen().centerY,
                                                                                 .flamesX = 776,
                                                                                 .flamesY = 201,
                                                                                 .placedFlag = flag::waterfallCave2TorchPlaced,
                                                                                 .takesUnlitTorch = false,
                                                                                 .fireFactorOnEntry = 0.1,
                                                                                 .fireFadeOutMs = 400,
                                                                                 .onLit = [this] { hallway_->isHitTestable = true; }});
        // Dark, the hallway gives no answer at all.
        hallway_ = exit({.x = 910, .y = 384, .w = 200, .h = 600, .move = kit::Move::SlideLeft,
                             .target = "scenes.waterfall_cave_3", .name = "hallway", .onlyWhen = flag::waterfallCave2TorchPlaced});
        // Spans x 720 to 816 while the hallway spans 810 to 1010. Made after the exit, it lies on
        // top in the strip they share.
        holder_->hotspot(768, 300, 96, 150);
        // The list copies the pointer as it is now, so this has to follow the assignment of
        // hallway_.
        lift_->offDuringRide({hallway_});
    }

    std::unique_ptr<kit::Lift> lift_;
    std::unique_ptr<kit::TorchHolder> holder_;
    std::shared_ptr<engine::Rect> hallway_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.waterfall_cave_2", WaterfallCave2);

}  // namespace game
