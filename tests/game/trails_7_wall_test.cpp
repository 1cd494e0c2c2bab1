/*
 * Works the wall mechanism of the seventh trail from the missing handle to the cube, then checks
 * what the close-up shows on entry at every stage and after leaving halfway. The stages depend on
 * each other: the handle uncovers the pipes, the solved pipes allow the second turn, the water
 * brings up the stones, and the stones free the cube. At several points the long test also taps a
 * part whose turn has not come or has passed, and expects nothing to change.
 */
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

constexpr double kHandleX = 930, kHandleY = 220;
// Rotation in degrees of the 24 pipes, with tile n at index n - 1. A tap adds 90 and wraps at 360,
// so tile 1 at 270 comes to its solved 0 with one tap.
const std::vector<int> kSolved = {0, 180, 0, 0, 0, 0, 90, 90, 90, 270, 180, 90, 270, 270, 180, 180, 0, 270, 0, 180, 0, 180, 0, 180};
// The tap points of the stones, numbered from 1 row by row: 1 to 5 at y 277, 6 to 9 at 387, 10 to
// 14 at 497.
const engine::Point kStones[] = {{286, 277}, {396, 277}, {506, 277}, {616, 277}, {726, 277}, {341, 387}, {451, 387},
                                 {561, 387}, {671, 387}, {286, 497}, {396, 497}, {506, 497}, {616, 497}, {726, 497}};

// Starts from the default settings and replaces just the pipe rotations, so a test can begin with
// the board solved or one tap away from it.
GameOptions wall(Json steps, std::vector<int> pipes, Json items = Json::array()) {
    Json s = game::tables::settings();
    s["puzzleTrail7Wall1"] = pipes;
    return seeded(steps, items, s);
}

// A failed ASSERT leaves this helper and not the calling test, which goes on to its next line.
void tapPipe(GameHarness& h, int tile) { ASSERT_TRUE(h.tap("pipe" + std::to_string(tile))); }
// Taps a bare point rather than a named object, so it can also be used while the stones are out of
// play.
void tapStone(GameHarness& h, int stone) { h.tap(kStones[stone - 1].x, kStones[stone - 1].y); }

TEST(Trail7WallPuzzle, TheMechanismIsWorkedInItsOrderFromHandleToCube) {
    auto oneShort = kSolved;
    oneShort[0] = 270;  // tile 1 a turn short
    GameHarness h(wall({}, oneShort, {"rope", "valve_handle", "clue_temple_top_altar_parchment"}));
    enterSettled(h, "scenes.trail_7_wall_puzzle", 500);

    // The valve handle.
    h.tap(kHandleX, kHandleY);
    EXPECT_EQ(messageText(h), "Something is missing from this mechanism");
    selectItem(h, "rope");
    h.tap(kHandleX, kHandleY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    tapPipe(h, 1);  // the pipes lie under the cover
    h.advance(350);
    // Still 270: had the tap passed through the cover, the tile would be at 0 and the puzzle
    // solved too early.
    EXPECT_EQ(h.find("pipe1")->rotation, 270);
    selectItem(h, "valve_handle");
    h.tap(kHandleX, kHandleY);
    expectEffect(h, "puzzleNotch", 1);
    EXPECT_TRUE(savedFlag(h, "trail7HandlePlaced"));
    EXPECT_FALSE(holds(h, "valve_handle"));
    EXPECT_EQ(alphaOf(h, "obj_trail_7_handle"), 1);
    EXPECT_EQ(alphaOf(h, "obj_trail_7_handle_shadow"), 1);

    // Its first turn drops the cover, whatever is selected.
    selectItem(h, "rope");
    h.tap(kHandleX, kHandleY);
    EXPECT_TRUE(savedFlag(h, "trail7HandleTurned"));
    expectEffect(h, "stoneSlidesDown", 1);
    EXPECT_EQ(h.game().currentSelectedItem, "rope");
    // Gives the cover time to reach 827 and the handle time to come back to rotation 0, ready for
    // its second turn.
    h.advance(2400);
    EXPECT_EQ(h.find("cover")->y, 827);
    EXPECT_EQ(h.find("obj_trail_7_handle")->rotation, 0);
    h.game().inventory.clearSelectedItem();
    h.tap(kHandleX, kHandleY);
    EXPECT_EQ(messageText(h), "The handle will not turn any further");

    // The pipes.
    tapPipe(h, 1);
    h.advance(320);
    expectEffect(h, "tilesLock", 0.5);
    EXPECT_TRUE(savedFlag(h, "trail7WallPuzzle1Solved"));
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTrail7Wall1"][0], 0);
    EXPECT_EQ(alphaOf(h, "pipe6Second"), 0);  // no water before the second turn
    tapPipe(h, 2);
    h.advance(350);
    // The solved board is locked. A tap that still counted would have left tile 2 at 270.
    EXPECT_EQ(h.find("pipe2")->rotation, 180);

    // The water runs from the inlet, 200 ms a joint, and the pipe board drops.
    h.tap(kHandleX, kHandleY);
    EXPECT_TRUE(savedFlag(h, "trail7WallPuzzle1Hidden"));
    expectEffect(h, "puzzleWater", 1);
    EXPECT_EQ(alphaOf(h, "stoneBoard"), 1);
    // After 205 ms pipe 6, the first to fill, is full and its neighbour 5 has barely begun, which
    // fixes both the inlet and the 200 ms step.
    h.advance(205);
    EXPECT_EQ(alphaOf(h, "pipe6Second"), 1);
    EXPECT_LT(alphaOf(h, "pipe5Second"), 0.1);
    h.advance(1645);  // 1850 ms: the farthest pipes are filling
    EXPECT_GT(alphaOf(h, "pipe1Second"), 0);
    EXPECT_LT(alphaOf(h, "pipe1Second"), 0.5);
    EXPECT_EQ(alphaOf(h, "pipe2Second"), 1);
    // The message is cleared first, so that the silence checked below belongs to this tap on the
    // handle.
    h.game().message.hide();
    h.advance(300);
    h.tap(kHandleX, kHandleY);  // the handle does nothing from now on
    h.frame();
    EXPECT_FALSE(messageShown(h));
    tapStone(h, 1);  // the stones wait for the board to drop
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTrail7Wall2"][0], 0);
    // Adds up from the second turn: 205 + 1645 + 300 + 2400 = 4550 ms. Tapping the stones any
    // sooner risks meeting the board before it is ready.
    h.advance(2400);  // 4550 ms
    EXPECT_EQ(h.find("pipeBoard")->y, 450);

    // The stones, then the cube.
    for (int stone : {1, 5, 8, 9}) tapStone(h, stone);
    expectEffect(h, "stoneGrindIn", 0.45);
    EXPECT_FALSE(h.game().step(game::flag::trail7WallPuzzle2Solved));
    tapStone(h, 12);
    EXPECT_TRUE(savedFlag(h, "trail7WallPuzzle2Solved"));
    EXPECT_FALSE(holds(h, "clue_temple_top_altar_parchment"));
    EXPECT_EQ(alphaOf(h, "brass_cube"), 1);
    tapStone(h, 3);  // no taps once the code is met, also while the board drops
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTrail7Wall2"][2], 0);
    h.advance(3750);
    EXPECT_EQ(h.find("stoneBoard")->y, 827);
    EXPECT_EQ(alphaOf(h, "btnBack"), 1);  // the close-up stays
    ASSERT_TRUE(h.tap("brass_cube"));
    EXPECT_EQ(messageText(h), "You take the brass cube");
    EXPECT_TRUE(holds(h, "brass_cube"));
    EXPECT_TRUE(savedFlag(h, "itemBrassCubeTaken"));
    EXPECT_EQ(h.currentScene(), "scenes.trail_7_wall_puzzle");
}

TEST(Trail7WallPuzzle, EachEntryShowsTheFurthestStageReached) {
    const char* flags[] = {"trail7HandlePlaced", "trail7HandleTurned", "trail7WallPuzzle1Solved", "trail7WallPuzzle1Hidden",
                           "trail7WallPuzzle2Solved", "itemBrassCubeTaken"};
    struct View {
        double handle, cover, pipes, stones, cube;
        bool stonesTakeTaps;
    };
    // Indexed by the number of flags set. Rows 2 and 3 are equal because solving the pipes changes
    // none of these parts until the water has run. Row 4 swaps the pipes for the stones and is the
    // one stage where the stones take taps.
    const View views[] = {
        {0, 1, 1, 0, 0, false}, {1, 1, 1, 0, 0, false}, {1, 0, 1, 0, 0, false}, {1, 0, 1, 0, 0, false},
        {1, 0, 0, 1, 0, true},  {1, 0, 0, 0, 1, false}, {1, 0, 0, 0, 0, false},
    };
    for (int reached = 0; reached <= 6; ++reached) {
        SCOPED_TRACE(reached);
        Json steps = Json::object();
        for (int i = 0; i < reached; ++i) steps[flags[i]] = true;
        GameHarness h(wall(steps, kSolved));
        h.enter("scenes.trail_7_wall_puzzle");
        // So short a wait proves that the stage is set up at once. The sounds checked at the end
        // must not play again on a later entry.
        h.advance(50);
        const View& v = views[reached];
        EXPECT_EQ(alphaOf(h, "obj_trail_7_handle"), v.handle);
        EXPECT_EQ(alphaOf(h, "cover"), v.cover);
        EXPECT_EQ(alphaOf(h, "pipeBoard"), v.pipes);
        EXPECT_EQ(alphaOf(h, "stoneBoard"), v.stones);
        EXPECT_EQ(alphaOf(h, "brass_cube"), v.cube);
        EXPECT_EQ(takesTouches(h, "stone1"), v.stonesTakeTaps);
        EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "puzzle");
        for (const char* s : {"stoneSlidesDown", "puzzleWater"}) EXPECT_EQ(effectChannel(h, s), 0) << s;
    }
}

TEST(Trail7WallPuzzle, LeavingDuringTheWaterRunFindsTheStonesInPlayOnReturn) {
    GameHarness h(wall({{"trail7HandlePlaced", true}, {"trail7HandleTurned", true}, {"trail7WallPuzzle1Solved", true}}, kSolved));
    enterSettled(h, "scenes.trail_7_wall_puzzle", 500);
    h.tap(kHandleX, kHandleY);
    // The water step is saved when the handle is turned, not when the animation ends. Leaving
    // after 300 ms therefore loses nothing, and the return skips straight to the stones.
    h.advance(300);
    h.key("escape");
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "scenes.trail_7");
    enterSettled(h, "scenes.trail_7_wall_puzzle", 100);
    EXPECT_EQ(alphaOf(h, "pipeBoard"), 0);
    tapStone(h, 1);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTrail7Wall2"][0], 1);
}

}  // namespace
