/*
 * Plays the first pool room, whose passage is guarded by two falling boulders, and the button
 * panel that disarms it. The right presses solve the panel and reveal a last button; pushing that
 * saves a flag and leads back to the room, which reads the flag on entry and lifts the boulders
 * away for good. From then on the passage leads to the next room. Tests enter this chain at
 * different points by seeding its three flags.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

const engine::Point kButtons[] = {{272, 240}, {518, 240}, {272, 486}, {518, 486}};
constexpr double kPassageX = 512, kPassageY = 300, kPanelX = 200, kPanelY = 337, kFinishX = 758, kFinishY = 365;

// b counts from 1, as the button names do. The 100 ms step is shorter than the time a button stays
// lit, so a press may come while an earlier one still glows.
void press(GameHarness& h, int b) {
    h.tap(kButtons[b - 1].x, kButtons[b - 1].y);
    h.advance(100);
}

// ---------------------------------------------------------------- the room

TEST(TemplePoolRoom1, ThePassageDropsTheBouldersAndLiftsThemBack) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_pool_room_1");
    auto b1 = h.find("boulder1"), b2 = h.find("boulder2");
    EXPECT_EQ(b1->y, 50);
    EXPECT_EQ(b2->y, -90);
    h.tap(kPassageX, kPassageY);
    h.advance(290);
    // The thud is pinned between 290 and 310 ms after the tap, well before boulder 1 is checked at
    // rest.
    EXPECT_EQ(effectVolume(h, "boulderHittingGround"), -1);
    h.advance(20);
    expectEffect(h, "boulderHittingGround", 1);
    h.advance(500);  // 810: boulder 1 is down
    EXPECT_EQ(b1->y, 280);
    EXPECT_EQ(alphaOf(h, "shadow1"), 1);
    h.tap(kPassageX, kPassageY);  // moving: nothing more
    h.advance(700);               // 1510: boulder 2 is down
    EXPECT_EQ(b2->y, 270);
    h.advance(1000);  // 2510: boulder 2 is on its way up
    expectEffect(h, "boulderLifting", 0.6);
    EXPECT_LT(b2->y, 270);
    h.advance(1300);  // 3810: both at rest
    EXPECT_EQ(b1->y, 50);
    EXPECT_EQ(b2->y, -90);
    EXPECT_EQ(alphaOf(h, "shadow1"), 0);
    EXPECT_EQ(h.currentScene(), "scenes.temple_pool_room_1");
    // At rest again: the trap springs again.
    h.tap(kPassageX, kPassageY);
    h.advance(500);
    EXPECT_GT(b1->y, 50);
}

TEST(TemplePoolRoom1, TheTrapSpringsOncePerFallAlsoWhileTheFirstDropWaits) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_pool_room_1");
    h.tap(kPassageX, kPassageY);
    h.advance(50);  // boulder 1 has not moved yet: its drop waits 100 ms
    h.tap(kPassageX, kPassageY);
    int thuds = 0, playing = 0;
    for (int t = 0; t < 3700; t += 10) {
        h.advance(10);
        // effectCount tells how many thuds sound now, so a new one shows as a rise. Readings of 0,
        // 1, 1, 0, 1 add 1 + 1 = 2, and the max keeps a thud that ends from lowering the sum.
        const int now = effectCount(h, "boulderHittingGround");
        thuds += std::max(0, now - playing);
        playing = now;
    }
    EXPECT_EQ(thuds, 2) << "one fall: one thud per boulder";
    h.advance(100);  // 3850: at rest, and ready again
    h.tap(kPassageX, kPassageY);
    h.advance(310);
    expectEffect(h, "boulderHittingGround", 1);
}

TEST(TemplePoolRoom1, ThePanelLeadsToThePuzzleUntilItsButtonIsPushed) {
    {
        GameHarness h(seeded({{"templePoolRoom1PuzzleSolved", true}}));
        enterSettled(h, "scenes.temple_pool_room_1");
        EXPECT_EQ(h.saved("table_map.json")["templePoolRoom1"], true);
        h.tap(kPanelX, kPanelY);
        expectZoomTo(h, "scenes.temple_pool_room_1", "scenes.temple_pool_room_1_puzzle", 212, 340, 4);
    }
    // With the boulders already lifted there is no show on entry: the panel no longer reacts and
    // the passage leads on.
    GameHarness h(seeded({{"templePoolRoom1PuzzleSolved", true}, {"templePoolRoom1PuzzleButtonPushed", true},
                          {"templePoolRoom1BouldersLifted", true}}));
    enterSettled(h, "scenes.temple_pool_room_1");
    EXPECT_EQ(alphaOf(h, "boulder1"), 0);
    h.tap(kPanelX, kPanelY);
    h.advance(1300);
    EXPECT_EQ(h.currentScene(), "scenes.temple_pool_room_1");
    h.tap(kPassageX, kPassageY);
    expectZoomTo(h, "scenes.temple_pool_room_1", "scenes.temple_pool_room_2", 513, 332, 4);
}

TEST(TemplePoolRoom1, TheFirstEntryAfterThePushLiftsTheBouldersAwayAtOnce) {
    GameHarness h(seeded({{"templePoolRoom1PuzzleSolved", true}, {"templePoolRoom1PuzzleButtonPushed", true}}));
    // Plain enter shows that the flag and the sound are there before the clock moves. Boulder 2 is
    // up by 1000 ms, boulder 1 by 1520.
    h.enter("scenes.temple_pool_room_1");
    EXPECT_TRUE(savedFlag(h, "templePoolRoom1BouldersLifted"));
    expectEffect(h, "boulderLifting", 0.6);
    h.advance(1000);
    EXPECT_EQ(h.find("boulder2")->y, -290);
    h.advance(520);
    EXPECT_EQ(h.find("boulder1")->y, -200);
    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.temple_pool_room_1");
    EXPECT_EQ(alphaOf(again, "boulder1"), 0);
    EXPECT_EQ(effectVolume(again, "boulderLifting"), -1);
}

TEST(TemplePoolRoom1, TheWayBackLeadsToTheFirstHall) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_pool_room_1");
    h.tap(920, 350);
    expectEffect(h, "stepsFootsteps", 0.3);
    expectFade(h, "scenes.temple_pool_room_1", "scenes.temple_inside_1");
}

// ---------------------------------------------------------------- the button panel

TEST(TemplePoolRoom1Puzzle, TheLastFourPressesOpenTheLock) {
    struct Case {
        std::vector<int> presses;
        bool solved;
    };
    // The lock compares the last four presses with 4, 4, 1, 3. A leading 3 falls out of that
    // window, so the second case opens. The third leaves 4, 1, 1, 3 and stays shut, and three
    // presses are too few.
    const Case cases[] = {
        {{4, 4, 1, 3}, true},
        {{3, 4, 4, 1, 3}, true},
        {{4, 4, 1, 1, 3}, false},
        {{4, 1, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.presses));
        GameHarness h(seeded());
        enterSettled(h, "scenes.temple_pool_room_1_puzzle", 600);
        for (int b : c.presses) press(h, b);
        EXPECT_EQ(savedFlag(h, "templePoolRoom1PuzzleSolved"), c.solved);
    }
}

TEST(TemplePoolRoom1Puzzle, PressesLightTheButtonAndSpreadOverVisits) {
    GameHarness h(seeded());
    h.game().slideshow = Json::array({"lagoon_2_tree"});
    enterSettled(h, "scenes.temple_pool_room_1_puzzle", 600);
    h.tap(kButtons[3].x, kButtons[3].y);
    expectEffect(h, "buttonPress", 0.3);
    h.advance(300);
    EXPECT_EQ(alphaOf(h, "button4"), 1);
    h.advance(310);
    EXPECT_EQ(alphaOf(h, "button4"), 0);
    press(h, 4);
    h.key("escape");
    h.advance(1000);
    // The two presses of 4 made before leaving still count, so 1 and 3 on this visit complete 4,
    // 4, 1, 3.
    h.enter("scenes.temple_pool_room_1_puzzle");
    h.advance(600);
    press(h, 1);
    EXPECT_FALSE(savedFlag(h, "templePoolRoom1PuzzleSolved"));
    press(h, 3);
    EXPECT_TRUE(savedFlag(h, "templePoolRoom1PuzzleSolved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    expectEffect(h, "keyInSlot", 1);
    h.advance(300);
    EXPECT_EQ(alphaOf(h, "pushButton"), 1);
    // Solving does not leave the scene or hide the HUD, since the newly shown button still has to
    // be pushed.
    EXPECT_EQ(h.currentScene(), "scenes.temple_pool_room_1_puzzle");
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    // The buttons are done.
    const Json inputs = h.saved("table_settings.json")["puzzleTemplePoolRoom1"];
    press(h, 2);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTemplePoolRoom1"], inputs);
}

TEST(TemplePoolRoom1Puzzle, TheSolvedPanelWaitsForItsButtonWhichTakesOnePush) {
    GameHarness h(seeded({{"templePoolRoom1PuzzleSolved", true}}));
    enterSettled(h, "scenes.temple_pool_room_1_puzzle", 600);
    EXPECT_EQ(alphaOf(h, "pushButton"), 1);
    EXPECT_FALSE(takesTouches(h, "button1"));
    h.tap(kFinishX, kFinishY);
    expectEffect(h, "keyInSlot", 1);
    // The push is saved on the tap, ahead of the fade, and the HUD and back button are gone before
    // the clock moves.
    EXPECT_TRUE(savedFlag(h, "templePoolRoom1PuzzleButtonPushed"));
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    h.advance(100);
    h.tap(kFinishX, kFinishY);  // fading: a second push does nothing
    h.advance(400);
    // The curtain has not changed 500 ms after the push, has changed once by 1900 and still only
    // once by 3900, so the second tap queued no second exit.
    EXPECT_EQ(curtainChanges(h), 0);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.temple_pool_room_1");
    EXPECT_EQ(curtainChanges(h), 1);
    h.advance(2000);
    EXPECT_EQ(curtainChanges(h), 1);
    // The room sets this flag on arrival, so it also proves that the push was saved before the
    // scene changed.
    EXPECT_TRUE(savedFlag(h, "templePoolRoom1BouldersLifted"));
}

}  // namespace
