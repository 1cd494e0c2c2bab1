/*
 * Plays the village dial scene and the two-stage puzzle it leads into. In stage 1 four dials are
 * turned to set angles, which uncovers a board of tiles; in stage 2 the tiles are swapped into
 * place, which yields the dial's clue and photo. Angles and tile positions are kept in the
 * settings and finished stages in flags, so tests write either before entering to start at a
 * chosen point. Many checks sit just before and just after a timed step, so the waits in a test
 * add up and can't be changed singly.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

TEST(VillageDial, ShowsTheDialAsItsStagesStand) {
    // board and completed are the opacities of two pictures of the dial. At most one shows:
    // neither at first, the tiles after stage 1 (1, 0), the finished picture after stage 2 (0, 1).
    struct Case {
        Json steps;
        double board, completed;
    } cases[] = {
        {Json::object(), 0, 0},
        {{{"villageDialPuzzle1Solved", true}}, 1, 0},
        {{{"villageDialPuzzle1Solved", true}, {"villageDialPuzzle2Solved", true}}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        enterSettled(h, "scenes.village_dial");
        EXPECT_EQ(alphaOf(h, "obj_village_dial_puzzle_2"), c.board);
        EXPECT_EQ(alphaOf(h, "obj_village_dial_puzzle_2_completed"), c.completed);
        // The dial leads into its puzzle also once both stages are solved.
        h.tap(517, 302);
        expectZoomTo(h, "scenes.village_dial", "scenes.village_dial_puzzle", 519, 302, 4);
    }
}

TEST(VillageDial, TheMirrorAndTheWayBackOverTheRocks) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.village_dial");
    EXPECT_EQ(h.saved("table_map.json")["villageDial"], true);
    ASSERT_TRUE(h.tap("mirror_4"));
    EXPECT_EQ(messageText(h), "You take the large mirror");
    EXPECT_TRUE(savedFlag(h, "itemMirror4Taken"));
    h.tap(512, 670);
    bool stepped = false;
    // The gravel step may be any of five sounds, so one of them playing is enough.
    for (int n = 1; n <= 5; ++n) stepped = stepped || h.effectPlaying("footstepsGravel" + std::to_string(n));
    EXPECT_TRUE(stepped);
    expectFade(h, "scenes.village_dial", "scenes.village_stream");
    // Entering again shows that the mirror stays gone because of its flag, not just because it was
    // removed on the tap.
    enterSettled(h, "scenes.village_dial");
    EXPECT_FALSE(h.isShown("mirror_4"));
}

}  // namespace

namespace {

// ---------------------------------------------------------------- the puzzle, stage 1

TEST(VillageDialPuzzle, ADialTurnsAQuarterATapIgnoresTapsWhileTurningAndStoresZeroNotThreeSixty) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.village_dial_puzzle");
    ASSERT_TRUE(h.tap("dial1"));
    expectEffect(h, "puzzleDiscTurn", 0.5);
    h.advance(250);
    ASSERT_TRUE(h.tap("dial1"));  // still turning: nothing
    // 250 and 300 ms cover one whole turn. Had the second tap counted, the dial would not rest at
    // 90 with 90 stored.
    h.advance(300);
    EXPECT_EQ(rotationOf(h, "dial1"), 90);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleVillageDialPuzzle1"], Json::array({90, 0, 0, 0}));
    // Three more quarters take the dial from 90 over 180 and 270 back to its start. Each waits 550
    // ms, because a tap during a turn is lost.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h.tap("dial1"));
        h.advance(550);
    }
    EXPECT_EQ(rotationOf(h, "dial1"), 0);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleVillageDialPuzzle1"], Json::array({0, 0, 0, 0}));
}

TEST(VillageDialPuzzle, TheDialsStandingRightUncoverTheTilesAndStayLiveDuringTheDrop) {
    GameHarness h(seeded());
    // Three dials already stand right and the fourth is one quarter short, so a single tap makes
    // 270, 180, 270, 90.
    h.settings()["puzzleVillageDialPuzzle1"] = {270, 180, 270, 0};
    enterSettled(h, "scenes.village_dial_puzzle");
    EXPECT_EQ(alphaOf(h, "tilesBoard"), 0);
    ASSERT_TRUE(h.tap("dial4"));
    h.advance(480);
    EXPECT_FALSE(h.game().step(game::flag::villageDialPuzzle1Solved));  // tested when the turn ends
    h.advance(40);
    EXPECT_TRUE(savedFlag(h, "villageDialPuzzle1Solved"));
    EXPECT_EQ(alphaOf(h, "tilesBoard"), 1);
    // Dial 1 goes from 270 to 0, so the stored angles no longer match the solution. The flag must
    // hold regardless, since it is not worked out again from the angles.
    ASSERT_TRUE(h.tap("dial1"));  // still turns and saves; the stage stays solved
    h.advance(550);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleVillageDialPuzzle1"], Json::array({0, 180, 270, 90}));
    h.advance(60);  // 600 after the solving turn
    expectEffect(h, "slideWoodDoors", 1);
    h.advance(2400);
    // The board has dropped to 768 or further; the exact resting place is left open.
    EXPECT_GE(h.find("dialBoard")->y, 768);
    EXPECT_TRUE(h.game().step(game::flag::villageDialPuzzle1Solved));
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(h.currentScene(), "scenes.village_dial_puzzle");
}

TEST(VillageDialPuzzle, EntriesShowTheStageThatIsLeft) {
    GameHarness one(seeded({{"villageDialPuzzle1Solved", true}}));
    enterSettled(one, "scenes.village_dial_puzzle");
    EXPECT_EQ(alphaOf(one, "dialBoard"), 0);
    EXPECT_EQ(alphaOf(one, "tilesBoard"), 1);
    // The tap's result is not asserted, because a tile lies there now. What counts is that the
    // hidden dial doesn't turn: its stored angle stays 0.
    one.tap(382, 264);  // where dial 1 was: a tile takes it
    EXPECT_EQ(one.settings()["puzzleVillageDialPuzzle1"], Json::array({0, 0, 0, 0}));

    GameHarness both(seeded({{"villageDialPuzzle1Solved", true}, {"villageDialPuzzle2Solved", true}, {"villageDialClueFound", true}}));
    enterSettled(both, "scenes.village_dial_puzzle");
    EXPECT_EQ(alphaOf(both, "dialBoard"), 0);
    EXPECT_EQ(alphaOf(both, "tilesBoard"), 0);
}

// ---------------------------------------------------------------- the puzzle, stage 2

// Every tile home but 14 and 15, which stand in each other's places.
Json nearlyHome() {
    // Positions are listed row by row, so tile n is entry n - 1. Entries 13 and 14 are tiles 14
    // and 15: after the swap tile 14 stands at 711, 485 and tile 15 at 611, 485.
    Json list = Json::array();
    for (double y : {285, 385, 485})
        for (double x : {311, 411, 511, 611, 711}) list.push_back({x, y});
    std::swap(list[13], list[14]);
    return list;
}

TEST(VillageDialPuzzle, TheTilesHomeSwapPhotosGlowAndDropEvenWhenThePlayerLeaves) {
    GameOptions o = seeded({{"villageDialPuzzle1Solved", true}});
    o.save("table_slideshow.json", Json::array({"hut_3_top_tree"}));
    GameHarness h(o);
    h.settings()["puzzleVillageDialPuzzle2"] = nearlyHome();
    enterSettled(h, "scenes.village_dial_puzzle");
    // Tapping one tile and then another exchanges them. This one exchange brings the last two
    // home, and the flag and the removal of the old photo follow without any wait.
    ASSERT_TRUE(h.tap("tile14"));
    ASSERT_TRUE(h.tap("tile15"));
    EXPECT_TRUE(savedFlag(h, "villageDialPuzzle2Solved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    h.advance(520);
    expectEffect(h, "flashSound1", 0.8);
    h.advance(520);
    EXPECT_EQ(alphaOf(h, "solvedGlow"), 1);
    h.advance(500);  // 1540
    expectEffect(h, "slideWoodDoors", 1);
    // The player leaves while the drop is still running. The clue flag and the photo must arrive
    // all the same, so they can't depend on the puzzle scene staying open.
    h.key("back");
    h.advance(2300);  // 3840
    EXPECT_EQ(h.currentScene(), "scenes.village_dial");
    EXPECT_TRUE(savedFlag(h, "villageDialClueFound"));
    h.advance(200);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"village_dial"}));
}

TEST(VillageDialPuzzle, AnEntryAfterASolveWhosePhotoNeverCameFilesIt) {
    GameHarness h(seeded({{"villageDialPuzzle1Solved", true}, {"villageDialPuzzle2Solved", true}}));
    // The 0 skips the settling time, so the single frame below shows that the entry itself sets
    // the missing clue flag. The photo follows within 250 ms.
    enterSettled(h, "scenes.village_dial_puzzle", 0);
    h.frame();
    EXPECT_TRUE(savedFlag(h, "villageDialClueFound"));
    h.advance(250);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"village_dial"}));
}

}  // namespace
