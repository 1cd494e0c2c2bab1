// Outside the second shanty: its front door is locked from this side, its window barred.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Shanty2Outside : public kit::WorldScene {
public:
    explicit Shanty2Outside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_2_outside"}) {}

private:
    void build() override {
        background();
        overlay(objectPath("door_open"), 594, 320, flag::shanty2DoorOpen);
        overlay(objectPath("window_open"), 397, 318, flag::shanty2WindowOpen);
        overlay(objectPath("shanty_1_cdoor_open"), 60, 260, flag::shanty1DoorOpen);

        exit({.x = 60, .y = 300, .w = 120, .h = 400, .move = kit::Move::SlideRight,
              .target = "scenes.shanty_courtyard"});
        exit({.x = 512, .w = 1024, .target = "scenes.shanty_courtyard", .name = "bottomEdge", .alongBottom = true});
        exit({.x = 962, .y = 300, .w = 124, .h = 400, .move = kit::Move::SlideLeft, .target = "scenes.shanty_beach"});
        // Locked from outside whatever is selected, until it is opened from inside.
        doorway({.x = 594, .y = 320, .w = 140, .h = 240,
                 .ways = {{.move = kit::Move::Zoom, .target = "scenes.shanty_2_floor_1", .openWhen = {flag::shanty2DoorOpen}}},
                 .whenShut = [this] {
                     sfx("chestLocked", 0.2);
                     say("shanty2DoorLocked");
                 }});
        // The window: a look at its bars, or in through it once they are cut.
        exit({.x = 397, .y = 318, .w = 160, .h = 140, .move = kit::Move::Zoom, .target = "scenes.shanty_2_window",
              .offWhen = flag::shanty2WindowOpen});
        exit({.x = 397, .y = 318, .w = 160, .h = 140, .move = kit::Move::Zoom, .target = "scenes.shanty_2_floor_1",
              .onlyWhen = flag::shanty2WindowOpen});
        hotspot(780, 470, 160, 100, [this] { say("shanty2Sign"); });
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_2_outside", Shanty2Outside);

}  // namespace game
