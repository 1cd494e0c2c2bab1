// The platform of the third tree hut: the door, the way to the fourth hut and the bridge back.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut3Outside : public kit::WorldScene {
public:
    explicit Hut3Outside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_3_outside", .fastTravelFlag = "hut3OutsideFastTravelClosed"}) {}

private:
    void build() override {
        background();
        g.core.showFallingLeaves(content());
        hotspot(900, 300, 240, 520, [this] {
            sfx("stepsFootsteps", 0.3);
            zoomTo("scenes.hut_4_outside", 890, 187, 4);
        });
        hotspot(130, 350, 260, 430, [this] {
            slideRight("scenes.hut_2_outside");
            sfx("ladderFootsteps", 0.5);
        });
        hotspot(520, 360, 170, 260, [this] { zoomTo("scenes.hut_3_inside_1", 522, 319, 4); })->name = "door";
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_3_outside", Hut3Outside);

}  // namespace game
