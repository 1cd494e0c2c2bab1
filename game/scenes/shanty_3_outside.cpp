// The third shanty seen from outside; reached only from the first shanty's outside view.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/door.hpp"

namespace game {
namespace {

// Joins the trail, the courtyard and the shanty's front room. The door overlay and the door helper
// share one flag, which the courtyard's view of this door reads as well, so opening it in either
// place counts in both.
class Shanty3Outside : public kit::WorldScene {
public:
    explicit Shanty3Outside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_3_outside"}) {}

private:
    void build() override {
        background();
        auto door = overlay(objectPath("door_open"), 487, 341, flag::shanty3DoorOpen);
        overlay(objectPath("totem_wing"), 31, 282, flag::trail1RightWingLifted);

        exit({.x = 125, .y = 350, .w = 250, .h = 500, .target = "scenes.trail_1"});
        kit::openThenEnterDoor(*this, {.flag = flag::shanty3DoorOpen, .open = door, .x = 490, .y = 350, .w = 120, .h = 240,
                                       .through = {.target = "scenes.shanty_3_inside_1"}});
        // The right side and the bottom strip both lead to the courtyard; their areas end at x 775
        // and 765, so they do not overlap.
        exit({.x = 900, .y = 350, .w = 250, .h = 500, .target = "scenes.shanty_courtyard"});
        exit({.x = 500, .y = 670, .w = 530, .h = 200, .target = "scenes.shanty_courtyard"});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_3_outside", Shanty3Outside);

}  // namespace game
