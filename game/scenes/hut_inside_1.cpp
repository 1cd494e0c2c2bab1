// The hut's lower room: the table puzzle, the rug over the hatch up, and the hook that lowers
// the carved wood board once the table is solved.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Two chains of flags drive this room. Solving the table, in its own scene, makes the hook bring
// the board down here; turning the key in the hatch scene makes the hatch open here. Each chain
// has one flag for the cause and another for the result already shown, so a later visit can start
// from the end position.
class HutInside1 : public kit::WorldScene {
public:
    explicit HutInside1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_inside_1"}) {}

    // Hook and board both travel 353, from -283 to 70 and from -70 to 283, so they keep their
    // distance of 213 and move as one. Change them together.
    static constexpr double kHookUpY = -283, kHookDownY = 70, kBoardUpY = -70, kBoardDownY = 283;

private:
    void build() override {
        background();
        overlay(objectPath("amulet_added"), 305, 297, flag::hutInside1AmuletPlaced);
        overlay(objectPath("puzzle_completed"), 305, 297, flag::hutInside1PuzzleSolved);
        auto rug = overlay(objectPath("rug_lifted"), 687, 451, flag::hutInside1RugLifted);
        auto hatch = overlay(objectPath("hatch_open"), 656, 414, flag::hutInside1HatchOpen);
        auto hook = picture(objectPath("hook", ".png"), 90, kHookUpY);
        // Above the stage the board may still be seen on a tall screen: it is out of reach until lowered.
        lowered_ = false;
        auto board = pickup({.item = "clue_wood_board", .picture = itemPath("wood_board", ".png"), .x = 105, .y = kBoardUpY,
                             .takeText = "takeWoodBoard", .takenFlag = flag::itemWoodBoardTaken,
                             .takeable = [this] { return lowered_; }});
        // When the lowering has been shown before, both pictures go straight to their end
        // positions. lowered_ must be set here too, or the board would hang in reach and still
        // refuse to be taken.
        bind([this, hook, board] {
            if (!step(flag::hutInside1HookClueShown)) return;
            hook->y = kHookDownY;
            board->y = kBoardDownY;
            lowered_ = true;
        });

        exit({.x = 950, .y = 370, .w = 150, .h = 500, .target = "scenes.hut_outside", .sound = "ladderFootsteps", .soundFactor = 0.5,
              .name = "exit"});
        // Closed for good once the table is solved.
        exit({.x = 305, .y = 296, .w = 200, .h = 90, .move = kit::Move::IntoPuzzle, .target = "scenes.hut_inside_1_table_puzzle",
              .zoomX = 312, .zoomY = 290, .name = "table", .closedWhen = {flag::hutInside1PuzzleSolved}});
        // The rug's first tap lifts it.
        doorway({.x = 660, .y = 450, .w = 300, .h = 120, .name = "rug",
                 .ways = {{.move = kit::Move::SlideUp, .target = "scenes.hut_inside_2", .sound = "ladderFootsteps", .soundFactor = 0.2,
                           .soundFirst = true, .openWhen = {flag::hutInside1HatchOpen}},
                          {.move = kit::Move::Zoom, .target = "scenes.hut_inside_1_hatch", .zoomX = 695, .zoomY = 455,
                           .openWhen = {flag::hutInside1RugLifted}, .closedWhen = {flag::hutInside1HatchOpen}}},
                 .whenShut = [this, rug] {
                     // Runs while neither way is open, that is, before the rug is lifted. The flag
                     // set below opens the second way, so the next tap leads to the hatch lock.
                     // When the hatch opens, that way closes and the first takes over, so the two
                     // are never open together.
                     sfx("moveCloth", 1);
                     tween(rug, {.time = 400, .alpha = 1});
                     setStep(flag::hutInside1RugLifted);
                 }});

        reveal({.flagA = flag::hutInside1PuzzleSolved, .flagB = flag::hutInside1HookClueShown,
                .sounds = {{"crankAndSlide", 1}},
                .play = [this, hook, board] {
                    tween(hook, {.time = 1000, .y = kHookDownY});
                    // The board becomes takeable only when its 1000 ms descent ends, not while it
                    // is moving.
                    tween(board, {.time = 1000, .y = kBoardDownY, .onComplete = [this] { lowered_ = true; }});
                }});
        // The lock's flag is set in the hatch scene. The second flag also switches the rug's
        // doorway over to the upper room.
        reveal({.flagA = flag::hutInside1HatchLockCompleted, .flagB = flag::hutInside1HatchOpen,
                .sounds = {{"openHatch", 0.2}},
                .play = [this, hatch] {
                    tween(hatch, {.time = 400, .alpha = 1});
                }});
    }

    // Not saved: build() resets it and the hook's flag restores it.
    bool lowered_ = false;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_inside_1", HutInside1);

}  // namespace game
