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
        rope_ = picture(objectPath("rope", ".png"), 525, 20);
        rope_->anchorX = rope_->anchorY = 0;
        bridge_ = picture(objectPath("bridge", ".png"), 753, 522);
        // It swings about its pivot on the bottom edge, a fifth of its width from the left.
        bridge_->anchorX = 0.2;
        bridge_->anchorY = 1;
        picture(objectPath("mask"), 594, 135);
        pulley_ = picture(objectPath("pulley", ".png"), 748, 256);
    }

    void onDidShow() override {
        tween(pulley_, {.time = 3000, .rotation = 360});
        tween(bridge_, {.time = 3000, .rotation = 70});
        tween(rope_, {.time = 3200, .x = 745, .y = 225});
        later(2800, {.tables = [this] { fadeTo("scenes.hut_2_inside"); }});
    }

    std::shared_ptr<engine::Image> rope_, bridge_, pulley_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_2_outside_bridge_cut_scene", Hut2OutsideBridgeCutScene);

}  // namespace game
