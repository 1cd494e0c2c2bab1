/*
 * Plays the third hut from its outside through two rooms up to the tree top, with the three
 * puzzles on the way. Puzzle scenes keep their state as arrays in the settings, which some tests
 * write before entering, while step flags carry a result on to the next scene. A solved table
 * lifts in the first room, and a solved trunk brings down the platform that rides to the top. Many
 * effects follow a solve by a fixed delay, so the tests also check what is saved at once and what
 * happens if the player leaves in between.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// ---------------------------------------------------------------- outside

TEST(Hut3Outside, AFastTravelPointWithWaysToTheFourthHutTheBridgeAndTheDoor) {
    // The flag is seeded to keep the first-visit notice, which has its own test below, out of this
    // tour.
    GameHarness h(seeded({{"hut3OutsideFastTravelClosed", true}}));
    enterSettled(h, "scenes.hut_3_outside");
    EXPECT_EQ(h.saved("table_map.json")["hut3Outside"], true);
    h.tap(900, 300);
    expectEffect(h, "stepsFootsteps", 0.3);
    expectZoomTo(h, "scenes.hut_3_outside", "scenes.hut_4_outside", 890, 187, 4);
    // The zoom is given time to end before the scene is entered afresh. The harness jumps back
    // here instead of walking.
    h.advance(1000);
    enterSettled(h, "scenes.hut_3_outside");
    h.tap(520, 360);
    expectZoomTo(h, "scenes.hut_3_outside", "scenes.hut_3_inside_1", 522, 319, 4);
    h.advance(1000);
    enterSettled(h, "scenes.hut_3_outside");
    h.tap(130, 350);
    expectEffect(h, "ladderFootsteps", 0.5);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.hut_2_outside");
}

TEST(Hut3Outside, TheFirstVisitTellsOfFastTravel) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_3_outside");
    // No tap has been made yet: the flag is saved on entry, so the notice counts as given even if
    // the player does nothing about it.
    EXPECT_TRUE(savedFlag(h, "hut3OutsideFastTravelClosed"));
    expectEffect(h, "bling1", 0.6);
}

// ---------------------------------------------------------------- the first room

TEST(Hut3Inside1, TheTableLeadsIntoThePuzzleUntilLiftedThenToTheClue) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_3_inside_1");
    h.tap(620, 200);
    expectZoomTo(h, "scenes.hut_3_inside_1", "scenes.hut_3_inside_1_table_puzzle", 567, 185, 4);

    // The lifted flag has to go with the solved one. With the solved flag alone the entry would
    // start the lift, as the next test shows.
    GameHarness lifted(seeded({{"hut3Inside1PuzzleSolved", true}, {"hut3Inside1TableLifted", true}, {"hut3Inside1FlagPlaced", true}}));
    enterSettled(lifted, "scenes.hut_3_inside_1");
    EXPECT_EQ(alphaOf(lifted, "obj_hut_3_inside_1_table"), 1);
    EXPECT_EQ(alphaOf(lifted, "obj_hut_3_inside_1_flag"), 1);
    lifted.tap(620, 200);
    expectZoomTo(lifted, "scenes.hut_3_inside_1", "scenes.hut_3_inside_1_table_clue", 636, 191, 4);
}

TEST(Hut3Inside1, TheSolvedTableLiftsOnceEvenWhenThePlayerLeavesAtOnce) {
    GameHarness h(seeded({{"hut3Inside1PuzzleSolved", true}}));
    enterSettled(h, "scenes.hut_3_inside_1");
    // The flag is saved on entry while the lifted table is still invisible. The sound is heard by
    // 760 ms and the picture is complete by 1180 ms.
    EXPECT_TRUE(savedFlag(h, "hut3Inside1TableLifted"));
    EXPECT_EQ(alphaOf(h, "obj_hut_3_inside_1_table"), 0);
    h.advance(760);
    expectEffect(h, "metalHandleUp", 0.5);
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_hut_3_inside_1_table"), 1);

    // This player walks out before the sound is due. As the flag was saved on the first entry, the
    // second one shows the table lifted straight away and plays nothing.
    GameHarness left(seeded({{"hut3Inside1PuzzleSolved", true}}));
    enterSettled(left, "scenes.hut_3_inside_1");
    left.tap(110, 350);
    left.advance(1500);
    enterSettled(left, "scenes.hut_3_inside_1");
    EXPECT_EQ(alphaOf(left, "obj_hut_3_inside_1_table"), 1);
    left.advance(1000);
    EXPECT_FALSE(left.effectPlaying("metalHandleUp"));
}

TEST(Hut3Inside1, TheMirrorAndTheWaysOut) {
    GameHarness h(seeded({{"hut3OutsideFastTravelClosed", true}}));
    enterSettled(h, "scenes.hut_3_inside_1");
    ASSERT_TRUE(h.tap("mirror_2"));
    EXPECT_EQ(messageText(h), "You take the large mirror");
    EXPECT_TRUE(savedFlag(h, "itemMirror2Taken"));
    h.tap(110, 350);
    expectFade(h, "scenes.hut_3_inside_1", "scenes.hut_3_outside");
    h.advance(1000);
    // Entering again proves that the taken mirror stays away, and not merely that it vanished at
    // the tap.
    enterSettled(h, "scenes.hut_3_inside_1");
    EXPECT_FALSE(h.isShown("mirror_2"));
    h.tap(920, 350);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.hut_3_inside_2");
}

TEST(Hut3Inside1TableClue, FilesItsPhotoOnTheFirstVisitOnly) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_3_inside_1_table_clue");
    EXPECT_TRUE(savedFlag(h, "hut3Inside1ClueFound"));
    // The flag is there on entry, but the photo reaches the saved slideshow a little later, hence
    // the short wait.
    h.advance(300);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_3_inside_1_table"}));
    h.advance(3000);
    h.key("back");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.hut_3_inside_1");
}

// ---------------------------------------------------------------- the lower tree puzzle

void pressCells(GameHarness& h, std::initializer_list<int> cells) {
    // Each press costs 50 ms, which the timings in the test below include. A failed ASSERT here
    // returns from this helper only, so the remaining presses are skipped while the calling test
    // runs on.
    for (int c : cells) {
        ASSERT_TRUE(h.tap(h.find("cell" + std::to_string(c))));
        h.advance(50);
    }
}

TEST(Hut3Inside2TreePuzzle, ExactlyFiveButtonsSolveIt) {
    GameHarness h(seeded({}, {"clue_shanty_1_floor_1_cabinet_tablet"}));
    enterSettled(h, "scenes.hut_3_inside_2_tree_puzzle");
    // These six presses light the right five buttons and number 8 as well, and the extra one must
    // block the solve. Pressing 8 again puts it out and leaves 1, 2, 4, 5 and 7, which is the
    // solution.
    pressCells(h, {8, 1, 2, 4, 5, 7});
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut3Inside2Tree"], Json::array({1, 1, 0, 1, 1, 0, 1, 1}));
    EXPECT_FALSE(h.game().step(game::flag::hut3Inside2PuzzleSolved));
    pressCells(h, {8});
    EXPECT_TRUE(h.effectPlaying("stoneGrindOut"));
    EXPECT_TRUE(savedFlag(h, "hut3Inside2PuzzleSolved"));
    // The clue tablet has served its purpose and leaves the satchel with the solve, and the back
    // button goes too, as the scene now leaves by itself.
    EXPECT_FALSE(holds(h, "clue_shanty_1_floor_1_cabinet_tablet"));
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    h.advance(300);  // 350 after the solve
    EXPECT_EQ(alphaOf(h, "cell3"), 0);
    // A button pressed during the exit still toggles and saves; no second solve.
    pressCells(h, {2, 2});
    // Button 2 went off and on again, so the saved pattern is the solved one once more. Passing
    // through it a second time must not start a second exit.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut3Inside2Tree"], Json::array({1, 1, 0, 1, 1, 0, 1, 0}));
    h.advance(170);  // 620: the three others showed at 400, the way out began at 600
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(alphaOf(h, "cell" + std::to_string(c)), 1) << c;
    // Showing the three unlit buttons is display only: the stored value of button 3 stays 0
    // although its picture is at full opacity.
    EXPECT_EQ(h.settings()["puzzleHut3Inside2Tree"][2], 0);
    expectEffect(h, "keyInSlot", 1);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.hut_3_inside_2");
    // One curtain change in all confirms that the later presses did not queue another way out.
    EXPECT_EQ(curtainChanges(h), 1);
}

}  // namespace

namespace {

// ---------------------------------------------------------------- the table puzzle

void tapCell(GameHarness& h, int c) { ASSERT_TRUE(h.tap(h.find("cell" + std::to_string(c)))); }

TEST(Hut3Inside1TablePuzzle, LockedUntilTheFlagWithHolesLies) {
    GameHarness h(seeded({}, {"flag", "rope"}));
    enterSettled(h, "scenes.hut_3_inside_1_table_puzzle");
    tapCell(h, 2);
    EXPECT_EQ(messageText(h), "The tiles are locked in place");
    selectItem(h, "rope");
    tapCell(h, 5);
    EXPECT_EQ(messageText(h), "The tiles are locked in place");
    // Long enough for the last message to go away, so that the check after the next tap speaks of
    // that tap alone.
    h.advance(5500);
    h.tap(300, 300);  // the table beside the cells: nothing, with any item
    EXPECT_FALSE(messageShown(h));
    // Twelve zeros: none of the taps so far has toggled a cell.
    EXPECT_EQ(h.settings()["puzzleHut3Inside1Table"], Json(std::vector<int>(12, 0)));

    selectItem(h, "flag");
    // With the flag selected, a tap on a cell lays the flag and does not count as a press, even
    // though cell 1 is one of the holes.
    tapCell(h, 1);
    EXPECT_FALSE(holds(h, "flag"));
    EXPECT_TRUE(savedFlag(h, "hut3Inside1FlagPlaced"));
    EXPECT_EQ(alphaOf(h, "cell1"), 0);  // that tap toggles nothing
    // Brackets the cloth sound between 180 and 220 ms after the tap. By 640 ms the flag is fully
    // visible.
    h.advance(180);
    EXPECT_FALSE(h.effectPlaying("moveCloth"));
    h.advance(40);
    expectEffect(h, "moveCloth", 1);
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "flag"), 1);
    // Only the holes take touches now.
    EXPECT_FALSE(h.find("cell2")->isHitTestable);
    EXPECT_TRUE(h.find("cell8")->isHitTestable);
}

TEST(Hut3Inside1TablePuzzle, TheFourHolesSolveItWhenTheLastFadeEnds) {
    GameHarness h(seeded({{"hut3Inside1FlagPlaced", true}}));
    enterSettled(h, "scenes.hut_3_inside_1_table_puzzle");
    EXPECT_EQ(alphaOf(h, "flag"), 1);
    // 350 ms after each tap lets that cell's fade end, so only the fade of the fourth cell is left
    // to wait for.
    for (int c : {1, 3, 8}) {
        tapCell(h, c);
        h.advance(350);
    }
    tapCell(h, 11);
    expectEffect(h, "puzzlePieceSwap", 0.5);
    // The pattern is saved at the tap, with ones for cells 1, 3, 8 and 11. The solve waits for the
    // fade: not yet at 280 ms, done at 320 ms.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut3Inside1Table"], Json::array({1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0}));
    h.advance(280);
    EXPECT_FALSE(h.game().step(game::flag::hut3Inside1PuzzleSolved));
    h.advance(40);
    EXPECT_TRUE(savedFlag(h, "hut3Inside1PuzzleSolved"));
    expectEffect(h, "tilesLock", 0.5);
    EXPECT_FALSE(h.find("cell1")->isHitTestable);
    // 320 + 760 = 1080 ms after the last tap the scene still stands. The way out comes within the
    // next 1400 ms.
    h.advance(760);
    EXPECT_EQ(curtainChanges(h), 0);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.hut_3_inside_1");
    EXPECT_EQ(curtainChanges(h), 1);
}

TEST(Hut3Inside1TablePuzzle, AnEntryWithTheFlagClearsTheCoveredCellsAndKeepsTheHoles) {
    // Cells 1, 2, 3, 5, 8 and 12 are lit. Under the flag 2, 5 and 12 are covered and no longer
    // take touches, so if they stayed lit the player could never clear them. The entry puts them
    // out and keeps 1, 3 and 8; hole 11 is still dark, so nothing is solved.
    auto s = Json::array({1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1});
    GameHarness h(seeded({{"hut3Inside1FlagPlaced", true}}));
    h.settings()["puzzleHut3Inside1Table"] = s;
    enterSettled(h, "scenes.hut_3_inside_1_table_puzzle");
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut3Inside1Table"], Json::array({1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(alphaOf(h, "cell1"), 1);
    EXPECT_EQ(alphaOf(h, "cell2"), 0);
    EXPECT_FALSE(h.game().step(game::flag::hut3Inside1PuzzleSolved));
}

// ---------------------------------------------------------------- the top tree puzzle

// Every tile home but 15 and 16, which stand in each other's places.
Json nearlyHome() {
    Json list = Json::array();
    // Row by row from the top left, where entry n holds the place of tile n + 1. Entry 0 is (361,
    // 238), entry 14 (561, 538) and entry 15 (661, 538), and the swap below exchanges the last
    // two.
    for (double y : {238, 338, 438, 538})
        for (double x : {361, 461, 561, 661}) list.push_back({x, y});
    std::swap(list[14], list[15]);
    return list;
}

TEST(Hut3TopTreePuzzle, TapsSelectDeselectAndSwapAnyTwoTiles) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_3_top_tree_puzzle");
    ASSERT_TRUE(h.tap("tile1"));
    expectEffect(h, "puzzlePieceSelect", 1);
    EXPECT_EQ(alphaOf(h, "glow"), 1);
    EXPECT_EQ(h.find("glow")->x, 661);
    ASSERT_TRUE(h.tap("tile1"));
    EXPECT_EQ(alphaOf(h, "glow"), 0);
    // Tapping the selected tile again only clears the selection, so tile 1 is still in the corner
    // where a new game puts it.
    EXPECT_EQ(h.settings()["puzzleHut3TopTree"][0], Json::array({661, 538}));
    ASSERT_TRUE(h.tap("tile1"));
    ASSERT_TRUE(h.tap("tile12"));  // far across the board
    expectEffect(h, "puzzlePieceSwap", 1);
    // Tile 1 went from (661, 538) to (361, 238) and tile 12 the other way. The two are not
    // neighbours, so distance does not limit a swap.
    EXPECT_EQ(h.find("tile1")->x, 361);
    EXPECT_EQ(h.find("tile12")->y, 538);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut3TopTree"][0], Json::array({361, 238}));
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut3TopTree"][11], Json::array({661, 538}));
}

TEST(Hut3TopTreePuzzle, TheLastSwapDropsTheBoardAndFilesThePhotoAfterThePlayerHasLeft) {
    GameHarness h(seeded({{"hut3TopTreePuzzleSolved", false}}));
    // Written before the entry, so the scene builds the board from it and one swap is left to
    // make.
    h.settings()["puzzleHut3TopTree"] = nearlyHome();
    enterSettled(h, "scenes.hut_3_top_tree_puzzle");
    ASSERT_TRUE(h.tap("tile15"));
    ASSERT_TRUE(h.tap("tile16"));
    EXPECT_TRUE(savedFlag(h, "hut3TopTreePuzzleSolved"));
    // Unlike in the lower tree puzzle, the HUD and the back button stay, so the player may leave
    // while the board still drops.
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(alphaOf(h, "btnBack"), 1);
    h.advance(620);
    expectEffect(h, "slideWoodDoors", 1);
    // A swap during the drop moves and saves, and solves nothing again.
    ASSERT_TRUE(h.tap("tile1"));
    ASSERT_TRUE(h.tap("tile2"));
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut3TopTree"][0], Json::array({461, 238}));
    // Moving tile 1 to (461, 238) breaks the finished picture, yet the solved flag stands: it is
    // not taken back.
    EXPECT_TRUE(h.game().step(game::flag::hut3TopTreePuzzleSolved));
    h.key("back");
    h.advance(1700);  // 2320 after the solve: in the tree top by now
    EXPECT_NE(h.currentScene(), "scenes.hut_3_top_tree_puzzle");
    EXPECT_TRUE(savedFlag(h, "hut3TopTreeClueFound"));
    // At 2320 ms the clue flag is saved but the photo is not yet filed; 200 ms later it is. Both
    // happen after the puzzle scene was left, so the filing must not depend on that scene still
    // being shown.
    EXPECT_TRUE(h.game().slideshow.empty());
    h.advance(200);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_3_top_tree"}));

    // Back in: the board is gone at once and nothing is filed twice.
    h.advance(5000);
    enterSettled(h, "scenes.hut_3_top_tree_puzzle");
    EXPECT_EQ(alphaOf(h, "board"), 0);
    EXPECT_FALSE(takesTouches(h, "board"));
}

TEST(Hut3TopTreePuzzle, AnEntryAfterASolveWhosePhotoNeverCameFilesIt) {
    // Solved is seeded without the clue flag, the state of a game that ended between the solve and
    // the filing. The entry has to make up for it, or the photo would be lost for good.
    GameHarness h(seeded({{"hut3TopTreePuzzleSolved", true}}));
    enterSettled(h, "scenes.hut_3_top_tree_puzzle", 0);
    h.frame();
    EXPECT_TRUE(savedFlag(h, "hut3TopTreeClueFound"));
    h.advance(250);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_3_top_tree"}));
}

}  // namespace

namespace {

// ---------------------------------------------------------------- the platform lift

double platformY(GameHarness& h) { return h.find("obj_hut_3_inside_2_platform_front")->y; }

TEST(Hut3Inside2, TheSolvedTrunkBringsThePlatformDownOnceAndItRidesUp) {
    GameHarness h(seeded({{"hut3Inside2PuzzleSolved", true}}));
    enterSettled(h, "scenes.hut_3_inside_2");
    EXPECT_EQ(h.saved("table_map.json")["hut3Inside2"], true);
    expectEffect(h, "gearTurning", 0.8);
    // Both flags are saved as the platform starts to move, not when it arrives. It reaches its
    // rest at 492 within 3100 ms.
    EXPECT_TRUE(savedFlag(h, "hut3Inside2BasketShown"));
    EXPECT_TRUE(savedFlag(h, "hut3Inside2BasketDown"));
    EXPECT_EQ(alphaOf(h, "obj_hut_3_inside_2_puzzle_completed"), 1);
    h.advance(3100);
    EXPECT_EQ(platformY(h), 492);
    h.tap(450, 490);
    // The moving flag covers the ride over the change of scene. On arrival at the top it is
    // cleared and the up flag takes its place.
    EXPECT_TRUE(savedFlag(h, "hut3Inside2BasketMovingUp"));
    h.advance(3500);
    EXPECT_EQ(h.currentScene(), "scenes.hut_3_top");
    EXPECT_TRUE(savedFlag(h, "hut3Inside2BasketUp"));
    EXPECT_FALSE(savedFlag(h, "hut3Inside2BasketMovingUp"));
    h.advance(3100);
    EXPECT_EQ(h.find("obj_hut_3_inside_2_platform_front")->y, 432);
    EXPECT_EQ(h.find("obj_hut_3_inside_2_platform_back")->y, 375);
}

TEST(Hut3Inside2, APlatformLeftAtTheTopIsCalledDownByTheTrunk) {
    GameHarness h(seeded({{"hut3Inside2PuzzleSolved", true}, {"hut3Inside2BasketShown", true}, {"hut3Inside2BasketUp", true}}));
    enterSettled(h, "scenes.hut_3_inside_2");
    // As y grows downwards, -140 is above the top edge, out of sight. With the shown flag set, the
    // entry leaves the platform there until the trunk is touched.
    EXPECT_EQ(platformY(h), -140);
    h.tap(450, 490);  // no platform here: nothing
    EXPECT_EQ(curtainChanges(h), 0);
    h.tap(454, 270);
    expectEffect(h, "gearTurning", 0.8);
    // Down and up change places together, so the two flags never both claim the platform here.
    EXPECT_TRUE(savedFlag(h, "hut3Inside2BasketDown"));
    EXPECT_FALSE(savedFlag(h, "hut3Inside2BasketUp"));
    h.advance(3100);
    EXPECT_EQ(platformY(h), 492);
    // Solved with the platform down: the trunk does nothing.
    h.tap(454, 270);
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "scenes.hut_3_inside_2");
}

TEST(Hut3Inside2, TheUnsolvedTrunkLeadsIntoItsPuzzleAndTheMalletCanBeTaken) {
    // The same trunk spot gives three answers over these tests: unsolved it leads into the puzzle,
    // solved with the platform away it calls it, and solved with the platform down it does
    // nothing.
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_3_inside_2");
    EXPECT_EQ(platformY(h), -140);
    ASSERT_TRUE(h.tap("mallet"));
    EXPECT_EQ(messageText(h), "You take the mallet");
    EXPECT_TRUE(savedFlag(h, "itemMalletTaken"));
    h.tap(454, 270);
    expectZoomTo(h, "scenes.hut_3_inside_2", "scenes.hut_3_inside_2_tree_puzzle", 440, 277, 4);
}

TEST(Hut3Top, TheTreeTopLeadsIntoItsPuzzleAlsoOnceSolved) {
    // With the up flag seeded, the platform stands at its upper rest of 432 on entry, without a
    // ride.
    GameHarness h(seeded({{"hut3Inside2BasketUp", true}, {"hut3TopTreePuzzleSolved", true}}));
    enterSettled(h, "scenes.hut_3_top");
    EXPECT_EQ(h.saved("table_map.json")["hut3Top"], true);
    EXPECT_EQ(alphaOf(h, "obj_hut_3_top_puzzle_completed"), 1);
    EXPECT_EQ(h.find("obj_hut_3_inside_2_platform_front")->y, 432);
    h.tap(445, 250);
    expectZoomTo(h, "scenes.hut_3_top", "scenes.hut_3_top_tree_puzzle", 448, 248, 4);
}

}  // namespace
