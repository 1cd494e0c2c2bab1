// The hub of the shanty town and its fast-travel point.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/door.hpp"

namespace game {
namespace {

// Joins the trail, the shanties, the bow and the well, and draws the courtyard from progress
// flags. The two door flags, the wing flag and the rope flag each choose an overlay; the door
// flags also steer the door helpers, and the rope flag decides where the well leads. Other scenes
// read the door and wing flags too, so the views agree.
class ShantyCourtyard : public kit::WorldScene {
public:
    explicit ShantyCourtyard(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_courtyard",
                         .fastTravelFlag = flag::shantyCourtyardFastTravelClosed}) {}

private:
    void build() override {
        background();
        // The door overlays are kept in variables because the door helpers below take them as the
        // picture to open; the rope and wing only follow their flags.
        auto door1 = overlay(objectPath("shanty_1_door_open"), 690, 268, flag::shanty1DoorOpen);
        auto door3 = overlay(objectPath("shanty_3_door_open"), 303, 244, flag::shanty3DoorOpen);
        overlay(objectPath("rope"), 273, 405, flag::wellRopePlaced);
        overlay(objectPath("totem_wing"), 31, 195, flag::trail1RightWingLifted);

        exit({.x = 75, .y = 240, .w = 150, .h = 350, .move = kit::Move::Zoom, .target = "scenes.trail_1", .zoomX = 130,
              .zoomY = 250, .footsteps = true});
        kit::openThenEnterDoor(*this, {.flag = flag::shanty1DoorOpen, .open = door1, .x = 680, .y = 293, .w = 230, .h = 230,
                                       .through = {.move = kit::Move::Zoom, .target = "scenes.shanty_1_floor_1", .zoomX = 694,
                                                   .zoomY = 264, .sound = "ladderFootsteps", .soundFactor = 0.5}});
        exit({.x = 928, .y = 300, .w = 180, .h = 420, .move = kit::Move::SlideLeft,
              .target = "scenes.shanty_2_outside"});
        // Covers y 95 to 345, which leaves 30 free above the well's area, starting at 375.
        kit::openThenEnterDoor(*this, {.flag = flag::shanty3DoorOpen, .open = door3, .x = 300, .y = 220, .w = 240, .h = 250,
                                       .through = {.move = kit::Move::Zoom, .target = "scenes.shanty_3_inside_1", .zoomX = 304,
                                                   .zoomY = 236, .sound = "ladderFootsteps", .soundFactor = 0.5}});
        exit({.x = 770, .y = 630, .w = 500, .h = 200, .target = "scenes.bow"});
        // The well: a look into it, or down its rope once the rope is tied.
        exit({.x = 336, .y = 455, .w = 270, .h = 160, .move = kit::Move::Zoom, .target = "scenes.well", .zoomX = 334,
              .zoomY = 411, .offWhen = flag::wellRopePlaced});
        // Same rectangle as the exit above and the opposite condition on the same flag, so just
        // one of the two applies at a time. Move or resize both together.
        exit({.x = 336, .y = 455, .w = 270, .h = 160, .move = kit::Move::SlideUp, .target = "scenes.well_tunnel_1",
              .sound = "downRope", .soundFactor = 0.5, .soundFirst = true, .onlyWhen = flag::wellRopePlaced});
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_courtyard", ShantyCourtyard);

}  // namespace game
