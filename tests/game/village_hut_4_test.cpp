#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

TEST(Hut4Outside, TheGoldFigureTheClueTheDoorAndTheWayBack) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_4_outside");
    EXPECT_EQ(h.saved("table_map.json")["hut4Outside"], true);
    ASSERT_TRUE(h.tap("gold_figure"));
    EXPECT_EQ(messageText(h), "You take the gold figure");
    EXPECT_TRUE(savedFlag(h, "itemGoldFigureTaken"));
    h.tap(687, 504);
    expectZoomTo(h, "scenes.hut_4_outside", "scenes.hut_4_outside_clue", 687, 503, 4);
    EXPECT_TRUE(savedFlag(h, "hut4OutsideClueFound"));
    h.advance(300);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_4_outside"}));
    h.advance(5000);  // the photo animation takes every touch while it plays
    enterSettled(h, "scenes.hut_4_outside");
    EXPECT_FALSE(h.isShown("gold_figure"));
    h.tap(470, 420);
    expectZoomTo(h, "scenes.hut_4_outside", "scenes.hut_4_inside", 463, 396, 4);
    h.advance(1000);
    enterSettled(h, "scenes.hut_4_outside");
    h.tap(260, 620);
    expectEffect(h, "stepsFootsteps", 0.3);
    expectFade(h, "scenes.hut_4_outside", "scenes.hut_3_outside");
}

TEST(Hut4Inside, TheChairShowsItsStateAndAlwaysLeadsIntoThePuzzle) {
    struct Case {
        Json steps;
        double opened, key;
    } cases[] = {
        {Json::object(), 0, 0},
        {{{"hut4InsidePuzzleSolved", true}}, 1, 1},
        {{{"hut4InsidePuzzleSolved", true}, {"itemBrassKeyTaken", true}}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        enterSettled(h, "scenes.hut_4_inside");
        EXPECT_EQ(alphaOf(h, "obj_hut_4_inside_puzzle_completed"), c.opened);
        EXPECT_EQ(alphaOf(h, "obj_hut_4_inside_key"), c.key);
        h.tap(576, 294);
        expectZoomTo(h, "scenes.hut_4_inside", "scenes.hut_4_inside_chair_puzzle", 577, 296, 4);
    }
}

TEST(Hut4Inside, TheSacksTheCarvingAndTheWayOut) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_4_inside");
    h.tap(900, 530);
    EXPECT_EQ(messageText(h), "There is nothing I can do with this old grain");
    ASSERT_TRUE(h.tap("stone_carving_4"));
    EXPECT_EQ(messageText(h), "You take the stone carving");
    EXPECT_TRUE(savedFlag(h, "itemStoneCarving4Taken"));
    h.tap(110, 350);
    expectFade(h, "scenes.hut_4_inside", "scenes.hut_4_outside");
}

}  // namespace
