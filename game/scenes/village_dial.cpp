// The village across the stream: the great stone dial and the mirror.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Shows the dial in the state its puzzle has reached and leads into that puzzle or back to the
// stream. It changes no puzzle flag itself, only reading the two that the close-up sets.
class VillageDial : public kit::WorldScene {
public:
    explicit VillageDial(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "village_dial"}) {}

private:
    void build() override {
        background();
        // Shown only between the two solves; from the second on, the completed picture takes over
        // at the same spot.
        overlayUntil(objectPath("puzzle_2"), 517, 305, flag::villageDialPuzzle1Solved, flag::villageDialPuzzle2Solved);
        overlay(objectPath("puzzle_2_completed"), 517, 305, flag::villageDialPuzzle2Solved);
        pickup({.item = "mirror_4", .x = 749, .y = 387,
                .takeText = "takeMirror", .takenFlag = flag::itemMirror4Taken});
        fallingLeaves();
        exit({.x = 512, .w = 660, .target = "scenes.village_stream", .footsteps = true, .name = "bottomEdge", .alongBottom = true});
        exit({.x = 517, .y = 302, .w = 250, .h = 250, .move = kit::Move::IntoPuzzle, .target = "scenes.village_dial_puzzle",
              .zoomX = 519, .zoomY = 302, .name = "dial"});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.village_dial", VillageDial);

}  // namespace game
