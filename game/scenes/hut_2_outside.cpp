// The platform of the second tree hut: the door, the ways to the altar hut and the first hut,
// and the bridge to the third hut, raised until the mechanism inside is turned.
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut2Outside : public kit::WorldScene {
public:
    explicit Hut2Outside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_2_outside"}) {}

private:
    void build() override {
        background();
        overlay("images/objects/obj_hut_2_outside_bridge.jpg", 872, 385, "hut2OutsideBridgeDown");
        overlay("images/objects/obj_hut_2_outside_gear.jpg", 490, 483, "hut2InsideGearPlaced");
        g.core.showFallingLeaves(content());
        hotspot(500, 470, 130, 200, [this] { zoomTo("scenes.hut_2_inside", 504, 434, 4); })->name = "door";
        for (auto [x, y, w, h] : {std::array<double, 4>{240, 405, 200, 350}, std::array<double, 4>{210, 115, 420, 230}})
            hotspot(x, y, w, h, [this] {
                sfx("stepsFootsteps", 0.5);
                slideDown("scenes.hut_altar");
            });
        hotspot(830, 390, 390, 350, [this] {
            if (!step("hut2OutsideBridgeDown")) return say("hut2OutsideBridgeUp");
            slideLeft("scenes.hut_3_outside");
            sfx("ladderFootsteps", 0.5);
        })->name = "bridge";
        hotspot(660, 680, 460, 180, [this] {
            fadeTo("scenes.hut_1_outside");
            sfx("ladderFootsteps", 0.5);
        });
        wide(-30);
    }

    // No leaf shows while the scene comes in.
    void onWillShow() override { setLeaves(0); }
    void onFirstDid() override { setLeaves(1); }

    void setLeaves(double alpha) {
        for (const auto& leaf : g.core.objFallingLeaf)
            if (leaf) leaf->alpha = alpha;
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_2_outside", Hut2Outside);

}  // namespace game
