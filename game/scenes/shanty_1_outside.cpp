// The first shanty seen from outside; entered only as a resume scene.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/door.hpp"

namespace game {
namespace {

class Shanty1Outside : public kit::WorldScene {
public:
    explicit Shanty1Outside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_1_outside"}) {}

private:
    void build() override {
        background();
        auto door = overlay("images/objects/obj_shanty_1_outside_door_open.jpg", 531, 360, "shanty1DoorOpen");

        hotspot(110, 400, 220, 500, [this] { slideRight("scenes.shanty_3_outside"); });
        kit::openThenEnterDoor(*this, {.flag = "shanty1DoorOpen", .open = door, .x = 530, .y = 370, .w = 150, .h = 230,
                                       .goThrough = [this] { fadeTo("scenes.shanty_1_floor_1"); }});
        hotspot(910, 400, 220, 500, [this] { slideLeft("scenes.shanty_2_outside"); });
        hotspot(512, 670, 570, 200, [this] { fadeTo("scenes.shanty_courtyard"); });
        hotspot(470, 90, 180, 110, [this] { say("shanty1Sign"); });
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_1_outside", Shanty1Outside);

}  // namespace game
