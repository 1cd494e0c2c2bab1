// The first room of the third tree hut: the table with its puzzle, lifted once it is solved.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Shows the room and leads the table to one of two scenes. The puzzle scene sets the solved flag,
// the reveal here then fades in the lifted table, and the lifted flag switches the table's doorway
// from the puzzle to the clue.
class Hut3Inside1 : public kit::WorldScene {
public:
    explicit Hut3Inside1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_3_inside_1"}) {}

private:
    void build() override {
        background();
        overlay(objectPath("flag"), 577, 209, flag::hut3Inside1FlagPlaced);
        // A local is enough: the reveal's callback copies the shared pointer and keeps the picture
        // reachable.
        auto table = overlay(objectPath("table"), 627, 206, flag::hut3Inside1TableLifted);
        exit({.x = 920, .y = 350, .w = 190, .h = 520, .move = kit::Move::SlideLeft, .target = "scenes.hut_3_inside_2"});
        exit({.x = 110, .y = 350, .w = 220, .h = 520, .target = "scenes.hut_3_outside"});
        // Both ways test the same flag in opposite senses, so exactly one is open at a time. A
        // solved puzzle alone does not switch them; the lifted flag does.
        doorway({.x = 620, .y = 200, .w = 360, .h = 260, .name = "table",
                 .ways = {{.move = kit::Move::Zoom, .target = "scenes.hut_3_inside_1_table_clue", .zoomX = 636, .zoomY = 191,
                           .openWhen = {flag::hut3Inside1TableLifted}},
                          {.move = kit::Move::IntoPuzzle, .target = "scenes.hut_3_inside_1_table_puzzle", .zoomX = 567, .zoomY = 185,
                           .closedWhen = {flag::hut3Inside1TableLifted}}}});
        pickup({.item = "mirror_2", .x = 418, .y = 372,
                .takeText = "takeMirror", .takenFlag = flag::itemMirror2Taken});
        reveal({.flagA = flag::hut3Inside1PuzzleSolved, .flagB = flag::hut3Inside1TableLifted, .sounds = {{"metalHandleUp", 0.5}}, .play = [this, table] {
            tween(table, {.time = 400, .alpha = 1});
        }});
    }
};

}  // namespace

// The neighbouring rooms and both table scenes name this string as target or parent, so it has to
// change in all of them together.
EMBERWAKE_SCENE("scenes.hut_3_inside_1", Hut3Inside1);

}  // namespace game
