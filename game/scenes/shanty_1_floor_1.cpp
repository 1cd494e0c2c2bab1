// The first shanty's ground floor: the cabinet and the stairs up.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Draws the room from flags that the cabinet's close-up changes, then lays three exits over it: to
// the courtyard, to the cabinet and up the stairs. The scene sets no flag itself.
class Shanty1Floor1 : public kit::WorldScene {
public:
    explicit Shanty1Floor1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_1_floor_1"}) {}

private:
    void build() override {
        background();
        overlay(objectPath("drawer_open"), 460, 292, flag::shanty1Floor1DrawerOpen);
        overlay(objectPath("cabinet_open"), 558, 332, flag::shanty1Floor1CabinetOpen);
        // Made after the open cabinet so that it lies on top; it shows from the moment the cabinet
        // is open until the tablet is taken.
        overlayUntil(objectPath("tablet"), 541, 321, flag::shanty1Floor1CabinetOpen, flag::itemShanty1Floor1TabletTaken);

        exit({.x = 75, .y = 320, .w = 150, .h = 500, .target = "scenes.shanty_courtyard"});
        exit({.x = 370, .y = 270, .w = 380, .h = 300, .move = kit::Move::Zoom,
              .target = "scenes.shanty_1_floor_1_cabinet", .zoomX = 470, .zoomY = 300});
        exit({.x = 760, .y = 280, .w = 330, .h = 500, .move = kit::Move::SlideDown, .target = "scenes.shanty_1_floor_2",
              .sound = "stepsFootsteps", .soundFactor = 0.3, .soundFirst = true});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_1_floor_1", Shanty1Floor1);

}  // namespace game
