// The bridge of the second tree hut swings down; then back inside, where the crank was turned.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut2OutsideBridgeCutScene : public kit::WorldScene {
public:
    explicit Hut2OutsideBridgeCutScene(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CutScene, .place = "hut_2_outside_bridge_cut_scene"}) {}

private:
    void build() override {
        background();
        rope_ = picture("images/objects/obj_hut_2_outside_bridge_cut_scene_rope.png", 525, 20);
        rope_->anchorX = rope_->anchorY = 0;
        bridge_ = picture("images/objects/obj_hut_2_outside_bridge_cut_scene_bridge.png", 753, 522);
        // It swings about its pivot on the bottom edge, a fifth of its width from the left.
        bridge_->anchorX = 0.2;
        bridge_->anchorY = 1;
        picture("images/objects/obj_hut_2_outside_bridge_cut_scene_mask.jpg", 594, 135);
        pulley_ = picture("images/objects/obj_hut_2_outside_bridge_cut_scene_pulley.png", 748, 256);
    }

    void onDidShow() override {
        auto& tw = g.engine.tweens;
        tw.to(pulley_, {.time = 3000, .rotation = 360});
        tw.to(bridge_, {.time = 3000, .rotation = 70});
        tw.to(rope_, {.time = 3200, .x = 745, .y = 225});
        after(2800, [this] { fadeTo("scenes.hut_2_inside"); });
    }

    std::shared_ptr<engine::Image> rope_, bridge_, pulley_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_2_outside_bridge_cut_scene", Hut2OutsideBridgeCutScene);

}  // namespace game
