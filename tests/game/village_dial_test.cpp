#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

TEST(VillageDial, ShowsTheDialAsItsStagesStand) {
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
    for (int n = 1; n <= 5; ++n) stepped = stepped || h.effectPlaying("footstepsGravel" + std::to_string(n));
    EXPECT_TRUE(stepped);
    expectFade(h, "scenes.village_dial", "scenes.village_stream");
    enterSettled(h, "scenes.village_dial");
    EXPECT_FALSE(h.isShown("mirror_4"));
}

}  // namespace
