/*
 * Plays the hut's lower room, its table puzzle and its hatch lock by tapping a game harness and
 * stepping its clock by hand. hut() builds the starting state from progress flags, held items and
 * optional settings edits, so a test can begin halfway through the story. The scenes are linked by
 * saved flags: the puzzle and the lock record that they are done, and the room reacts on its next
 * entry by lowering the board or swinging the hatch. Checks just before and just after a delay pin
 * down when a reaction starts.
 */
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// The rug and the hatch under it answer at the same point, so the flags decide what a tap there
// does: lift the rug, zoom to the lock or climb the ladder.
constexpr double kRugX = 660, kRugY = 450, kTableX = 305, kTableY = 296;

// The tweak runs before seeded() gets the settings with the steps and items. Its default is an
// empty std::function, which would throw std::bad_function_call if called, hence the test in front
// of the call.
GameOptions hut(Json steps = Json::object(), Json items = Json::array(), std::function<void(Json&)> tweak = nullptr) {
    auto s = framework_test::settingsInGame("scenes.hut_inside_1");
    if (tweak) tweak(s);
    return seeded(steps, items, s);
}

// ---------------------------------------------------------------- the lower room

TEST(HutInside1, TheRugLiftsFirstThenLeadsToTheLockThenUpTheOpenHatch) {
    GameHarness h(hut({}, {"rusty_key"}));
    enterSettled(h, "scenes.hut_inside_1");
    EXPECT_EQ(h.saved("table_map.json")["hutInside1"], true);
    // The key does nothing here: the first tap only lifts the rug.
    selectItem(h, "rusty_key");
    h.tap(kRugX, kRugY);
    expectEffect(h, "moveCloth", 1);
    EXPECT_TRUE(savedFlag(h, "hutInside1RugLifted"));
    EXPECT_TRUE(holds(h, "rusty_key"));
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_1_rug_lifted"), 1);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_1");
    h.tap(kRugX, kRugY);
    expectZoomTo(h, "scenes.hut_inside_1", "scenes.hut_inside_1_hatch", 695, 455, 4);

    GameHarness open(hut({{"hutInside1RugLifted", true}, {"hutInside1HatchLockCompleted", true}, {"hutInside1HatchOpen", true}}));
    enterSettled(open, "scenes.hut_inside_1");
    EXPECT_EQ(alphaOf(open, "obj_hut_inside_1_hatch_open"), 1);
    open.tap(kRugX, kRugY);
    expectEffect(open, "ladderFootsteps", 0.2);
    open.advance(1400);
    EXPECT_EQ(open.currentScene(), "scenes.hut_inside_2");
}

TEST(HutInside1, TheHatchSwingsOpenOnceAfterTheKeyHasTurned) {
    GameHarness h(hut({{"hutInside1RugLifted", true}, {"hutInside1HatchLockCompleted", true}}));
    enterSettled(h, "scenes.hut_inside_1", 0);
    // Flag B is saved before the wait: leaving at once does not replay it.
    EXPECT_TRUE(savedFlag(h, "hutInside1HatchOpen"));
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_1_hatch_open"), 0);
    // Nothing sounds at 780 and the effect has started by 820, which brackets a delay of about 800
    // ms; by 1240 the hatch is fully drawn.
    h.advance(780);
    EXPECT_FALSE(h.effectPlaying("openHatch"));
    h.advance(40);
    expectEffect(h, "openHatch", 0.2);
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_1_hatch_open"), 1);

    GameHarness left(hut({{"hutInside1RugLifted", true}, {"hutInside1HatchLockCompleted", true}}));
    enterSettled(left, "scenes.hut_inside_1", 0);
    left.enter("scenes.hut_outside");
    left.advance(2000);
    EXPECT_FALSE(left.effectPlaying("openHatch"));
    // Waiting 900 goes past the point where the swing would have started, so silence shows that
    // the saved flag stopped it, not that it was still to come.
    enterSettled(left, "scenes.hut_inside_1", 900);
    EXPECT_FALSE(left.effectPlaying("openHatch"));
    EXPECT_EQ(alphaOf(left, "obj_hut_inside_1_hatch_open"), 1);
}

TEST(HutInside1, TheTableLeadsIntoItsPuzzleUntilSolvedThenKeepsTheTapSilently) {
    {
        GameHarness h(hut());
        enterSettled(h, "scenes.hut_inside_1");
        h.tap(kTableX, kTableY);
        expectZoomTo(h, "scenes.hut_inside_1", "scenes.hut_inside_1_table_puzzle", 312, 290, 4);
        h.advance(1000);
        // Channel 3 carries the puzzle music and channel 2 the main soundtrack; the solving test
        // further down tells them apart.
        EXPECT_FALSE(h.playingOn(3).empty());
    }
    GameHarness h(hut({{"hutInside1AmuletPlaced", true}, {"hutInside1PuzzleSolved", true}, {"hutInside1HookClueShown", true}}));
    enterSettled(h, "scenes.hut_inside_1");
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_1_amulet_added"), 1);
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_1_puzzle_completed"), 1);
    h.tap(kTableX, kTableY);
    h.advance(2000);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_1");
    EXPECT_FALSE(messageShown(h));
}

TEST(HutInside1, TheHookLowersTheBoardOnceAndOnlyThenCanItBeTaken) {
    GameHarness h(hut({{"hutInside1AmuletPlaced", true}, {"hutInside1PuzzleSolved", true}}));
    enterSettled(h, "scenes.hut_inside_1", 0);
    EXPECT_TRUE(savedFlag(h, "hutInside1HookClueShown"));
    auto board = h.find("clue_wood_board");
    auto hook = h.find("obj_hut_inside_1_hook");
    EXPECT_EQ(board->y, -70);
    // Hanging above the stage it cannot be reached, whatever part of it a screen shows.
    h.tap(105, -70);
    // This point is 2 inside the lower edge: a board 200 high would reach down to y = 30 and be
    // tapped at 28, which is on the stage.
    h.tap(105, board->y + board->height / 2 - 2);
    EXPECT_FALSE(holds(h, "clue_wood_board"));
    h.advance(790);
    EXPECT_FALSE(h.effectPlaying("crankAndSlide"));
    h.advance(20);
    expectEffect(h, "crankAndSlide", 1);
    h.advance(500);
    // The slide starts near 800 and the clock is at 1310, about half of its 1000 later: halfway
    // from -70 to 283 is 106.5, and the margin of 12 allows for the exact start.
    EXPECT_NEAR(board->y, -70 + (283 + 70) / 2.0, 12);
    // A tap on the board's present position is refused while it still moves; it can be taken once
    // it rests at 283.
    h.tap(board->x, board->y);
    EXPECT_FALSE(holds(h, "clue_wood_board"));
    h.advance(520);
    EXPECT_EQ(board->y, 283);
    EXPECT_EQ(hook->y, 70);
    h.tap(105, 283);
    EXPECT_EQ(messageText(h), "You take the carved wood board");
    EXPECT_TRUE(holds(h, "clue_wood_board"));
    EXPECT_TRUE(savedFlag(h, "itemWoodBoardTaken"));
}

TEST(HutInside1, LaterVisitsDrawTheLoweredHookAndTheBoardUntilTaken) {
    const Json lowered = {{"hutInside1PuzzleSolved", true}, {"hutInside1HookClueShown", true}};
    GameHarness h(hut(lowered));
    enterSettled(h, "scenes.hut_inside_1", 900);
    EXPECT_FALSE(h.effectPlaying("crankAndSlide"));
    EXPECT_EQ(h.find("obj_hut_inside_1_hook")->y, 70);
    EXPECT_EQ(h.find("clue_wood_board")->y, 283);
    h.tap(105, 283);
    EXPECT_TRUE(holds(h, "clue_wood_board"));
    enterSettled(h, "scenes.hut_inside_1");
    EXPECT_EQ(alphaOf(h, "clue_wood_board"), 0);
    EXPECT_EQ(h.find("obj_hut_inside_1_hook")->y, 70);
}

TEST(HutInside1, TheExitLeadsOutside) {
    GameHarness h(hut());
    enterSettled(h, "scenes.hut_inside_1");
    h.tap(950, 370);
    expectEffect(h, "ladderFootsteps", 0.5);
    expectFade(h, "scenes.hut_inside_1", "scenes.hut_outside");
}

// ---------------------------------------------------------------- the table puzzle

constexpr double kButtonX[] = {283, 727, 283, 727}, kButtonY[] = {199, 199, 545, 545};

// Buttons are numbered from 1 as in the saved list, row by row from the top left, so press(h, 4)
// reads index 3 and taps (727, 545). n must stay within 1 to 4, the range of the two arrays.
void press(GameHarness& h, int n) {
    h.tap(kButtonX[n - 1], kButtonY[n - 1]);
    h.advance(50);
}

TEST(HutInside1TablePuzzle, WithoutTheAmuletTheTableAnswersAndRecordsNothing) {
    struct Case {
        const char* item;
        bool wrong;
    };
    for (const auto& c : {Case{"", false}, Case{"rope", true}}) {
        SCOPED_TRACE(c.item);
        GameHarness h(hut({}, {"rope", "silver_amulet"}));
        enterSettled(h, "scenes.hut_inside_1_table_puzzle");
        if (*c.item) selectItem(h, c.item);
        // The taps land where the buttons will be, yet they count as touches on the table: no
        // press is saved and no button is visible.
        for (int n = 1; n <= 4; ++n) {
            h.tap(kButtonX[n - 1], kButtonY[n - 1]);
            if (c.wrong) EXPECT_TRUE(wrongItemText(messageText(h)));
            else EXPECT_EQ(messageText(h), "Something round must fit in the middle of this table");
        }
        EXPECT_FALSE(h.effectPlaying("buttonPress"));
        EXPECT_EQ(h.settings()["puzzleHutInside1Table"], Json::array());
        EXPECT_FALSE(h.game().step(game::flag::hutInside1AmuletPlaced));
        EXPECT_EQ(alphaOf(h, "button1"), 0);
    }
}

TEST(HutInside1TablePuzzle, TheAmuletOpensTheButtonsHalfASecondLater) {
    GameHarness h(hut({}, {"silver_amulet"}));
    enterSettled(h, "scenes.hut_inside_1_table_puzzle");
    selectItem(h, "silver_amulet");
    h.tap(505, 370);
    expectEffect(h, "placePryBar", 0.8);
    EXPECT_FALSE(holds(h, "silver_amulet"));
    EXPECT_TRUE(savedFlag(h, "hutInside1AmuletPlaced"));
    EXPECT_EQ(alphaOf(h, "amulet"), 1);
    // The blocker lets go at once, ahead of the buttons, which sound between 480 and 520 and are
    // fully visible at 840.
    EXPECT_FALSE(takesTouches(h, "blocker"));
    h.advance(480);
    EXPECT_FALSE(h.effectPlaying("buttonPress"));
    h.advance(40);
    expectEffect(h, "buttonPress", 1);
    h.advance(320);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(alphaOf(h, "button" + std::to_string(n)), 1);
}

TEST(HutInside1TablePuzzle, PressesBlinkAreSavedAndSurviveARestart) {
    GameHarness h(hut({{"hutInside1AmuletPlaced", true}}, {"clue_wood_disc"}));
    enterSettled(h, "scenes.hut_inside_1_table_puzzle");
    EXPECT_EQ(alphaOf(h, "amulet"), 1);
    EXPECT_EQ(alphaOf(h, "button1"), 1);
    h.tap(kButtonX[3], kButtonY[3]);
    expectEffect(h, "buttonPress", 1);
    // The blink shows half alpha at 150 and again at 450, and is over by 650.
    h.advance(150);
    EXPECT_NEAR(alphaOf(h, "button4"), 0.5, 0.1);
    h.advance(300);
    EXPECT_NEAR(alphaOf(h, "button4"), 0.5, 0.1);
    h.advance(200);
    EXPECT_EQ(alphaOf(h, "button4"), 1);
    for (int n : {4, 2, 1}) press(h, n);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHutInside1Table"], Json::array({4, 4, 2, 1}));

    GameHarness later(restartFrom(h));
    enterSettled(later, "scenes.hut_inside_1_table_puzzle");
    // The restarted game goes on with the saved list: 4, 4, 2, 1 plus 3, 1, 2 is seven presses and
    // still unsolved, and the 1 that follows completes the eight.
    for (int n : {3, 1, 2}) press(later, n);
    EXPECT_FALSE(later.game().step(game::flag::hutInside1PuzzleSolved));
    press(later, 1);
    EXPECT_TRUE(savedFlag(later, "hutInside1PuzzleSolved"));
    EXPECT_FALSE(holds(later, "clue_wood_disc"));
}

TEST(HutInside1TablePuzzle, TheSolveSwitchesTheMusicAtOnceShowsTheTableAndLeavesOnce) {
    // The list starts with a stray 9, yet one press of 1 solves the table: only the last eight, 4,
    // 4, 2, 1, 3, 1, 2, 1, have to match.
    GameHarness h(hut({{"hutInside1AmuletPlaced", true}}, Json::array(), [](Json& s) {
        s["puzzleHutInside1Table"] = {9, 4, 4, 2, 1, 3, 1, 2};
    }));
    enterSettled(h, "scenes.hut_inside_1_table_puzzle");
    h.game().core.playAudioPuzzle();
    h.advance(1000);
    // Channel 2 must be silent here, or finding it busy after the solve would prove nothing.
    ASSERT_TRUE(h.playingOn(2).empty());
    h.tap(kButtonX[0], kButtonY[0]);
    EXPECT_TRUE(savedFlag(h, "hutInside1PuzzleSolved"));
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    // The music goes back to the main soundtrack at the solving press.
    h.advance(650);
    EXPECT_TRUE(h.playingOn(3).empty());
    EXPECT_FALSE(h.playingOn(2).empty());
    expectEffect(h, "amuletLock", 2);
    // The buttons still take presses; they are saved but never solve again, and the back key
    // changes nothing of the way out.
    press(h, 3);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHutInside1Table"].back(), 3);
    h.key("back");
    h.advance(400);
    // 650, 50 and 400 make 1100 since the solving press: the solved picture is up, and the scene
    // has not begun to leave in spite of the back key.
    EXPECT_EQ(alphaOf(h, "solved"), 1);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_1_table_puzzle");
    EXPECT_EQ(curtainChanges(h), 0);
    h.advance(1000);
    EXPECT_EQ(curtainChanges(h), 1);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_1");
    EXPECT_EQ(mainStarts(h, 2000), 0);
    EXPECT_TRUE(savedFlag(h, "hutInside1PuzzleSolved"));
}

}  // namespace

// ---------------------------------------------------------------- the hatch lock

TEST(HutInside1Hatch, TheRustyKeyTurnsAndTheRoomThenSwingsTheHatchOpen) {
    GameHarness h(hut({{"hutInside1RugLifted", true}}, {"rusty_key"}));
    enterSettled(h, "scenes.hut_inside_1_hatch");
    selectItem(h, "rusty_key");
    h.tap(512, 430);
    expectEffect(h, "turnCrankHandle", 0.5);
    EXPECT_FALSE(holds(h, "rusty_key"));
    EXPECT_TRUE(savedFlag(h, "hutInside1HatchLockCompleted"));
    EXPECT_EQ(alphaOf(h, "key"), 1);
    // The turned key is shown for a while before the scene leaves: still here at 1190, back in the
    // room by 1890.
    h.advance(1190);
    EXPECT_EQ(alphaOf(h, "keyTurned"), 1);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_1_hatch");
    h.advance(700);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_1");
    // The room saves this flag as it is entered, not the lock; the swing itself comes about 800
    // later, inside the 900 waited next.
    EXPECT_TRUE(savedFlag(h, "hutInside1HatchOpen"));
    h.advance(900);
    expectEffect(h, "openHatch", 0.2);
}

TEST(HutInside1Hatch, TheKeyholeAnswersAnyOtherItemAndNoItem) {
    GameHarness h(hut({{"hutInside1RugLifted", true}}, {"rope", "rusty_key"}));
    enterSettled(h, "scenes.hut_inside_1_hatch");
    h.tap(512, 430);
    EXPECT_EQ(messageText(h), "The hatch is locked");
    expectEffect(h, "chestLocked", 0.5);
    // The wait lets the locked sound end, so that the check after the second tap speaks for that
    // tap alone.
    h.advance(2000);
    selectItem(h, "rope");
    h.tap(512, 430);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_FALSE(h.effectPlaying("chestLocked"));
    EXPECT_EQ(h.game().currentSelectedItem, "rope");
    EXPECT_FALSE(h.game().step(game::flag::hutInside1HatchLockCompleted));
    h.key("back");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_1");
}
