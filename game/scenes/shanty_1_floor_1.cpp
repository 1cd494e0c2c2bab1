// The first shanty's ground floor: the cabinet and the stairs up.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Shanty1Floor1 : public kit::WorldScene {
public:
    explicit Shanty1Floor1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_1_floor_1"}) {}

private:
    void build() override {
        background();
        overlay("images/objects/obj_shanty_1_floor_1_drawer_open.jpg", 460, 292, "shanty1Floor1DrawerOpen");
        overlay("images/objects/obj_shanty_1_floor_1_cabinet_open.jpg", 558, 332, "shanty1Floor1CabinetOpen");
        auto tablet = overlay("images/objects/obj_shanty_1_floor_1_tablet.jpg", 541, 321, "shanty1Floor1CabinetOpen");
        bind([this, tablet] {
            if (step("itemShanty1Floor1TabletTaken")) tablet->alpha = 0;
        });

        hotspot(75, 320, 150, 500, [this] { fadeTo("scenes.shanty_courtyard"); });
        hotspot(370, 270, 380, 300, [this] { zoomTo("scenes.shanty_1_floor_1_cabinet", 470, 300, 4); });
        hotspot(760, 280, 330, 500, [this] {
            sfx("stepsFootsteps", 0.3);
            slideDown("scenes.shanty_1_floor_2");
        });
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_1_floor_1", Shanty1Floor1);

}  // namespace game
