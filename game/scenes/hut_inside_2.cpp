// The hut's upper room: the hatch down, the crate with its tile lock, the barrel's clue and the pewter key.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// The crate links this room to two other scenes: its puzzle sets the solved flag, the reveal here
// shows the lid opening, and the doorway then leads to the crate's inside. The room itself keeps
// no state beyond the saved flags.
class HutInside2 : public kit::WorldScene {
public:
    explicit HutInside2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_inside_2"}) {}

private:
    void build() override {
        background();
        auto crate = overlay(objectPath("crate_open"), 920, 313, flag::hutInside2CrateOpen);
        pickup({.item = "pewter_key", .x = 78, .y = 400,
                .takeText = "takePewterKey", .takenFlag = flag::itemPewterKeyTaken});
        exit({.x = 670, .y = 240, .w = 190, .h = 450, .move = kit::Move::SlideDown, .target = "scenes.hut_inside_1",
              .sound = "ladderFootsteps", .soundFactor = 0.2, .soundFirst = true, .name = "hatch"});
        // Both ways test the same flag, one for set and one for unset, so exactly one is open at
        // any time and no text for a shut doorway is needed.
        doorway({.x = 915, .y = 370, .w = 200, .h = 130, .name = "crate",
                 .ways = {{.move = kit::Move::Zoom, .target = "scenes.hut_inside_2_crate", .zoomX = 890, .zoomY = 374,
                           .openWhen = {flag::hutInside2CrateOpen}},
                          {.move = kit::Move::IntoPuzzle, .target = "scenes.hut_inside_2_crate_puzzle", .zoomX = 890, .zoomY = 354,
                           .closedWhen = {flag::hutInside2CrateOpen}}}});
        exit({.x = 270, .y = 387, .w = 100, .h = 70, .move = kit::Move::Zoom, .target = "scenes.hut_inside_2_clue", .zoomX = 281,
              .zoomY = 394, .name = "barrel"});
        // The doorway depends on the second flag, not on the solve itself, so the way to the
        // inside belongs to a crate that has been shown opening. The lid fades in over 400 ms.
        reveal({.flagA = flag::hutInside2CratePuzzleSolved, .flagB = flag::hutInside2CrateOpen,
                .sounds = {{"openHatch", 0.2}},
                .play = [this, crate] {
                    tween(crate, {.time = 400, .alpha = 1});
                }});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_inside_2", HutInside2);

}  // namespace game
