// Inside the fourth tree hut: the chair whose knobs hide the brass key, and a stone carving.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Builds the whole room in one pass, from the saved flags alone. The chair's solved state comes
// from its puzzle scene, which sets the flag that both overlays here depend on.
class Hut4Inside : public kit::WorldScene {
public:
    explicit Hut4Inside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_4_inside"}) {}

private:
    void build() override {
        background();
        overlay(objectPath("puzzle_completed"), 574, 299, flag::hut4InsidePuzzleSolved);
        // Shares its point with the completed-chair picture and is added after it. The key itself
        // is picked up in the puzzle scene, whose pickup sets the second flag.
        overlayUntil(objectPath("key"), 574, 299, flag::hut4InsidePuzzleSolved, flag::itemBrassKeyTaken);
        hotspot(900, 530, 220, 260, [this] { say("shanty3Inside2Sacks"); })->name = "sacks";
        exit({.x = 110, .y = 350, .w = 220, .h = 520, .target = "scenes.hut_4_outside"});
        // No closing condition: the chair must stay open after the solve, because the brass key
        // can be taken only inside the puzzle scene.
        exit({.x = 576, .y = 294, .w = 150, .h = 150, .move = kit::Move::IntoPuzzle, .target = "scenes.hut_4_inside_chair_puzzle",
              .zoomX = 577, .zoomY = 296, .name = "chair"});
        pickup({.item = "stone_carving_4", .x = 913, .y = 176,
                .takeText = "takeStoneCarving", .takenFlag = flag::itemStoneCarving4Taken});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_4_inside", Hut4Inside);

}  // namespace game
