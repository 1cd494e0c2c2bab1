/*
 * Compares the wall pictures of the seventh trail with the steps seeded before entry, then changes
 * a step during the visit to show that the pictures do not follow it.
 */
#include <gtest/gtest.h>

#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

// ---------------------------------------------------------------- the wall on the seventh trail

TEST(Trail7, TheWallShowsTheFurthestStageReachedAndTheCubeUntilItIsTaken) {
    const std::vector<std::pair<const char*, const char*>> stages = {
        {"trail7HandlePlaced", "obj_trail_7_puzzle_handle_placed"},
        {"trail7HandleTurned", "obj_trail_7_puzzle_1"},
        {"trail7WallPuzzle1Solved", "obj_trail_7_puzzle_1_solved"},
        {"trail7WallPuzzle1Hidden", "obj_trail_7_puzzle_2"},
        {"trail7WallPuzzle2Solved", "obj_trail_7_wall_open"},
    };
    // Runs from 0 to 6: 0 is the untouched wall, 5 has all the stages and shows the cube, 6 adds
    // the taken cube. Pictures of earlier stages stay visible, so with reached at 3 the first
    // three have alpha 1 and the last two 0.
    for (size_t reached = 0; reached <= stages.size() + 1; ++reached) {
        SCOPED_TRACE(reached);
        Json steps = Json::object();
        for (size_t i = 0; i < std::min(reached, stages.size()); ++i) steps[stages[i].first] = true;
        const bool cubeTaken = reached > stages.size();
        if (cubeTaken) steps["itemBrassCubeTaken"] = true;
        GameHarness h(seeded(steps));
        enterSettled(h, "scenes.trail_7");
        for (size_t i = 0; i < stages.size(); ++i) EXPECT_EQ(alphaOf(h, stages[i].second), i < reached ? 1 : 0) << stages[i].second;
        EXPECT_EQ(alphaOf(h, "obj_trail_7_cube"), reached == stages.size() ? 1 : 0);
    }
}

TEST(Trail7, RecordsItselfAndWorksNoStageWhileThePlayerStays) {
    GameHarness h(seeded({{"trail7HandlePlaced", true}}));
    enterSettled(h, "scenes.trail_7");
    EXPECT_EQ(h.saved("table_map.json")["trail7"], true);
    // Set straight in the live steps, past any tap, so a scene that watched its steps would show
    // the picture within the 3 seconds.
    h.game().steps["trail7HandleTurned"] = true;
    h.advance(3000);
    EXPECT_EQ(alphaOf(h, "obj_trail_7_puzzle_1"), 0);
}

}  // namespace
