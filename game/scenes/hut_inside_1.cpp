// The hut's lower room: the table puzzle, the rug over the hatch up, and the hook that lowers
// the carved wood board once the table is solved.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class HutInside1 : public kit::WorldScene {
public:
    explicit HutInside1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_inside_1"}) {}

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
        bind([this, hook, board] {
            if (!step(flag::hutInside1HookClueShown)) return;
            hook->y = kHookDownY;
            board->y = kBoardDownY;
            lowered_ = true;
        });

        exit({.x = 950, .y = 370, .w = 150, .h = 500, .target = "scenes.hut_outside", .sound = "ladderFootsteps", .soundFactor = 0.5,
              .name = "exit"});
        hotspot(305, 296, 200, 90, [this] {
            if (!step(flag::hutInside1PuzzleSolved)) enterPuzzle("scenes.hut_inside_1_table_puzzle", 312, 290);
        })->name = "table";
        hotspot(660, 450, 300, 120, [this, rug] {
            if (step(flag::hutInside1HatchOpen)) {
                sfx("ladderFootsteps", 0.2);
                slideUp("scenes.hut_inside_2");
            } else if (!step(flag::hutInside1RugLifted)) {
                sfx("moveCloth", 1);
                tween(rug, {.time = 400, .alpha = 1});
                setStep(flag::hutInside1RugLifted);
            } else {
                zoomTo("scenes.hut_inside_1_hatch", 695, 455, 4);
            }
        })->name = "rug";

        reveal({.flagA = flag::hutInside1PuzzleSolved, .flagB = flag::hutInside1HookClueShown,
                .sounds = {{"crankAndSlide", 1}},
                .play = [this, hook, board] {
                    tween(hook, {.time = 1000, .y = kHookDownY});
                    tween(board, {.time = 1000, .y = kBoardDownY, .onComplete = [this] { lowered_ = true; }});
                }});
        reveal({.flagA = flag::hutInside1HatchLockCompleted, .flagB = flag::hutInside1HatchOpen,
                .sounds = {{"openHatch", 0.2}},
                .play = [this, hatch] {
                    tween(hatch, {.time = 400, .alpha = 1});
                }});
    }

    bool lowered_ = false;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_inside_1", HutInside1);

}  // namespace game
