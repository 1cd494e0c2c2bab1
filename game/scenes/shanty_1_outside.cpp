// The first shanty seen from outside; entered only as a resume scene.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/door.hpp"

namespace game {
namespace {

// Lays out the ways from the first shanty's front: sideways to the third and second shanties, down
// to the courtyard and in through the door. The door's picture and its entrance hang on the same
// flag, so what is drawn agrees with what a tap does.
class Shanty1Outside : public kit::WorldScene {
public:
    explicit Shanty1Outside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_1_outside"}) {}

private:
    void build() override {
        background();
        auto door = overlay(objectPath("door_open"), 531, 360, flag::shanty1DoorOpen);

        exit({.x = 110, .y = 400, .w = 220, .h = 500, .move = kit::Move::SlideRight,
              .target = "scenes.shanty_3_outside"});
        kit::openThenEnterDoor(*this, {.flag = flag::shanty1DoorOpen, .open = door, .x = 530, .y = 370, .w = 150, .h = 230,
                                       .through = {.target = "scenes.shanty_1_floor_1"}});
        exit({.x = 910, .y = 400, .w = 220, .h = 500, .move = kit::Move::SlideLeft,
              .target = "scenes.shanty_2_outside"});
        // Around its centre the strip spans x 227 to 797, which fits between the side exits ending
        // at 220 and starting at 800.
        exit({.x = 512, .y = 670, .w = 570, .h = 200, .target = "scenes.shanty_courtyard"});
        hotspot(470, 90, 180, 110, [this] { say("shanty1Sign"); });
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_1_outside", Shanty1Outside);

}  // namespace game
