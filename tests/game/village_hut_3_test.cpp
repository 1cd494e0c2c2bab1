#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// ---------------------------------------------------------------- outside

TEST(Hut3Outside, AFastTravelPointWithWaysToTheFourthHutTheBridgeAndTheDoor) {
    GameHarness h(seeded({{"hut3OutsideFastTravelClosed", true}}));
    enterSettled(h, "scenes.hut_3_outside");
    EXPECT_EQ(h.saved("table_map.json")["hut3Outside"], true);
    h.tap(900, 300);
    expectEffect(h, "stepsFootsteps", 0.3);
    expectZoomTo(h, "scenes.hut_3_outside", "scenes.hut_4_outside", 890, 187, 4);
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
    EXPECT_TRUE(savedFlag(h, "hut3OutsideFastTravelClosed"));
    expectEffect(h, "bling1", 0.6);
}

// ---------------------------------------------------------------- the first room

TEST(Hut3Inside1, TheTableLeadsIntoThePuzzleUntilLiftedThenToTheClue) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_3_inside_1");
    h.tap(620, 200);
    expectZoomTo(h, "scenes.hut_3_inside_1", "scenes.hut_3_inside_1_table_puzzle", 567, 185, 4);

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
    EXPECT_TRUE(savedFlag(h, "hut3Inside1TableLifted"));
    EXPECT_EQ(alphaOf(h, "obj_hut_3_inside_1_table"), 0);
    h.advance(760);
    expectEffect(h, "metalHandleUp", 0.5);
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_hut_3_inside_1_table"), 1);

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
    h.advance(300);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_3_inside_1_table"}));
    h.advance(3000);
    h.key("back");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.hut_3_inside_1");
}

// ---------------------------------------------------------------- the lower tree puzzle

void pressCells(GameHarness& h, std::initializer_list<int> cells) {
    for (int c : cells) {
        ASSERT_TRUE(h.tap(h.find("cell" + std::to_string(c))));
        h.advance(50);
    }
}

TEST(Hut3Inside2TreePuzzle, ExactlyFiveButtonsSolveIt) {
    GameHarness h(seeded({}, {"clue_shanty_1_floor_1_cabinet_tablet"}));
    enterSettled(h, "scenes.hut_3_inside_2_tree_puzzle");
    pressCells(h, {8, 1, 2, 4, 5, 7});
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut3Inside2Tree"], Json::array({1, 1, 0, 1, 1, 0, 1, 1}));
    EXPECT_FALSE(h.game().step("hut3Inside2PuzzleSolved"));
    pressCells(h, {8});
    EXPECT_TRUE(h.effectPlaying("stoneGrindOut"));
    EXPECT_TRUE(savedFlag(h, "hut3Inside2PuzzleSolved"));
    EXPECT_FALSE(holds(h, "clue_shanty_1_floor_1_cabinet_tablet"));
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    h.advance(300);  // 350 after the solve
    EXPECT_EQ(alphaOf(h, "cell3"), 0);
    // A button pressed during the exit still toggles and saves; no second solve.
    pressCells(h, {2, 2});
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut3Inside2Tree"], Json::array({1, 1, 0, 1, 1, 0, 1, 0}));
    h.advance(170);  // 620: the three others showed at 400, the way out began at 600
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(alphaOf(h, "cell" + std::to_string(c)), 1) << c;
    EXPECT_EQ(h.settings()["puzzleHut3Inside2Tree"][2], 0);
    expectEffect(h, "keyInSlot", 1);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.hut_3_inside_2");
    EXPECT_EQ(curtainChanges(h), 1);
}

}  // namespace
