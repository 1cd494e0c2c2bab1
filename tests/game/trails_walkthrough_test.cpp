// The forest trail played by taps alone, from the shanty courtyard to the crossroads, with what
// the shanty town and the other areas give arriving through the saved tables.
#include <gtest/gtest.h>

#include "game/lib/walkthrough.hpp"
#include "tests/game/framework_fixtures.hpp"
#include "tests/game/trails_fixtures.hpp"
#include "tests/support/walk.hpp"

using namespace trails_test;

namespace {

void tapTimes(GameHarness& h, double x, double y, int times, double gapMs) {
    for (int i = 0; i < times; ++i) {
        h.tap(x, y);
        h.advance(gapMs);
    }
}

// The trail's goals of the walkthrough order.
const char* const kTrailGoals[] = {
    "trail4DoorPuzzleSolved", "itemTorchTaken",     "trail6ClueFound",         "bridgeBoardsPlaced",      "trail9LadderPlaced",
    "trail10VinesCut",        "itemMagnetTaken",    "trail10CaveClueFound",    "trail7HandlePlaced",      "trail7HandleTurned",
    "trail7WallPuzzle1Solved", "trail7WallPuzzle1Hidden", "trail3TabletPuzzleSolved", "trail7WallPuzzle2Solved",
    "itemBrassCubeTaken",     "trail3TabletCubePlaced", "trail1Totem1AmuletPlaced", "trail1Totem1PuzzleSolved",
    "trail1Totem2AmuletPlaced", "trail1Totem2PuzzleSolved",
};

TEST(TrailsWalkthrough, FromTheCourtyardAlongTheWholeTrailToTheCrossroads) {
    GameHarness h(seeded({{"shantyCourtyardFastTravelClosed", true}, {"trail5FastTravelClosed", true}, {"trail11FastTravelClosed", true}},
                         {"boards", "flint", "ladder", "clue_wood_board", "totem_1_amulet", "totem_2_amulet", "wind_stone", "grappling",
                          "valve_handle", "clue_temple_top_altar_parchment", "hatchet"},
                         framework_test::settingsInGame("scenes.shanty_courtyard"))
                      .save("table_slideshow.json", Json::array({"hut_inside_2_barrel", "hut_4_outside"})));
    enterSettled(h, "scenes.shanty_courtyard", 500);

    // ---- the trail foot: both totems
    goAt(h, {75, 240}, "scenes.trail_1");
    goAt(h, {244, 408}, "scenes.trail_1_totem_1_puzzle");
    useAt(h, "totem_1_amulet", {512, 384}, 3000);
    const std::pair<int, int> pairs[] = {{1, 14}, {2, 10}, {4, 16}, {3, 5}, {6, 12}, {7, 15}, {8, 9}, {11, 13}};
    const double cols[] = {361, 461, 561, 661}, rows[] = {238, 338, 438, 538};
    for (auto [a, b] : pairs) {
        h.tap(cols[(a - 1) % 4], rows[(a - 1) / 4]);
        h.advance(650);
        h.tap(cols[(b - 1) % 4], rows[(b - 1) / 4]);
        h.advance(650);
    }
    arrive(h, "scenes.trail_1");
    EXPECT_TRUE(savedFlag(h, "trail1LeftWingLifted"));
    goAt(h, {661, 408}, "scenes.trail_1_totem_2_puzzle");
    useAt(h, "totem_2_amulet", {512, 384}, 3000);
    const int turns[16] = {1, 1, 3, 0, 2, 1, 3, 0, 0, 1, 0, 3, 0, 3, 1, 2};
    for (int t = 0; t < 16; ++t) tapTimes(h, cols[t % 4], rows[t / 4], turns[t], 320);
    arrive(h, "scenes.trail_1");
    h.advance(2000 + 1200);  // the second wing rises, the totem breaks, the tablet falls
    ASSERT_TRUE(h.tap("clue_trail_1_wood_tablet"));
    EXPECT_TRUE(holds(h, "clue_trail_1_wood_tablet"));

    // ---- the tablet of the third trail and its slot
    goAt(h, {450, 400}, "scenes.trail_2");
    goAt(h, {550, 280}, "scenes.trail_3");
    goAt(h, {286, 290}, "scenes.trail_3_tablet_puzzle");
    const std::string pattern = "LRLRRRLLLLRRRLRL";
    for (int c = 0; c < 16; ++c) tapTimes(h, 362 + 100 * (c % 4), 227 + 100 * (c / 4), pattern[c] == 'L' ? 1 : 2, 350);
    arrive(h, "scenes.trail_3");
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_inside_2_barrel"}));
    h.advance(3000);  // the tablet rises
    goAt(h, {284, 460}, "scenes.trail_3_tablet_slot");
    useAt(h, "wind_stone", {512, 420}, 2000);
    EXPECT_EQ(h.currentScene(), "scenes.trail_3_tablet_slot");  // the other two stones are still to come
    back(h, "scenes.trail_3");

    // ---- the carved door of the fourth trail
    goAt(h, {668, 278}, "scenes.trail_4");
    goAt(h, {608, 290}, "scenes.trail_4_door_puzzle");
    const engine::Point hits[] = {{510, 230}, {623, 270}, {667, 382}, {623, 494}, {513, 542}, {403, 494}, {359, 384}, {400, 273}};
    for (int stone : {2, 5, 6, 8}) tapTimes(h, hits[stone - 1].x, hits[stone - 1].y, 1, 250);
    for (int light : {4, 5, 7, 8}) tapTimes(h, hits[light - 1].x, hits[light - 1].y, 1, 250);
    EXPECT_FALSE(holds(h, "clue_wood_board"));
    arrive(h, "scenes.trail_4");
    goAt(h, {608, 290}, "scenes.trail_5");

    // ---- the hook at the waterfall, the bridge and the torch
    useAt(h, "grappling", {560, 250}, 600);
    EXPECT_TRUE(savedFlag(h, "trail5GrapplingPlaced"));
    goAt(h, {920, 380}, "scenes.trail_6");
    useAt(h, "boards", {540, 420}, 300);
    useAt(h, "flint", {256, 277}, 600);
    h.tap(256, 277);
    EXPECT_TRUE(holds(h, "lit_torch"));
    h.advance(2000);
    goAt(h, {193, 425}, "scenes.trail_6_clue");
    h.advance(5000);
    back(h, "scenes.trail_6");
    goAt(h, {540, 420}, "scenes.trail_7");

    // ---- the wall mechanism
    goAt(h, {700, 280}, "scenes.trail_7_wall_puzzle");
    useAt(h, "valve_handle", {930, 220}, 300);
    h.tap(930, 220);
    h.advance(2500);
    const int pipeTurns[24] = {3, 3, 2, 3, 1, 0, 2, 3, 3, 1, 3, 3, 3, 0, 0, 2, 1, 3, 3, 2, 1, 2, 3, 2};
    const double px[] = {231, 341, 451, 561, 671, 781}, py[] = {222, 332, 442, 552};
    for (int t = 0; t < 24; ++t) tapTimes(h, px[t % 6], py[t / 6], pipeTurns[t], 320);
    EXPECT_TRUE(savedFlag(h, "trail7WallPuzzle1Solved"));
    h.tap(930, 220);  // the water
    h.advance(4600);
    const engine::Point stones[] = {{286, 277}, {726, 277}, {561, 387}, {671, 387}, {506, 497}};
    for (auto s : stones) tapTimes(h, s.x, s.y, 1, 250);
    h.advance(3800);
    ASSERT_TRUE(h.tap("brass_cube"));
    EXPECT_TRUE(holds(h, "brass_cube"));
    EXPECT_FALSE(holds(h, "clue_temple_top_altar_parchment"));
    back(h, "scenes.trail_7");

    // ---- the fork, the pit, the vines and the cave, the crossroads
    goAt(h, {920, 400}, "scenes.trail_8");
    goAt(h, {920, 340}, "scenes.trail_9");
    useAt(h, "ladder", {520, 600}, 300);
    goAt(h, {520, 600}, "scenes.trail_10");
    useAt(h, "hatchet", {170, 390}, 600);
    EXPECT_TRUE(holds(h, "hatchet"));  // the shanty beach's vines and the lagoon's limb are still to cut
    goAt(h, {170, 390}, "scenes.trail_10_cave");
    ASSERT_TRUE(h.tap("magnet"));
    goAt(h, {470, 240}, "scenes.trail_10_cave_clue");
    h.advance(5000);
    back(h, "scenes.trail_10_cave");
    goAt(h, {800, 340}, "scenes.trail_10");
    goAt(h, {530, 640}, "scenes.trail_11");

    for (const char* goal : kTrailGoals) EXPECT_TRUE(savedFlag(h, goal)) << goal;
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"trail_6", "trail_10_cave"}));
    // The next hint lies outside the trail.
    const auto next = h.game().hints.findNext();
    for (const auto& row : game::walkthrough::order())
        for (const char* goal : kTrailGoals)
            if (std::string_view(row.goal.name()) == goal) {
                EXPECT_NE(next.video, std::string(row.video)) << goal;
            }
}

}  // namespace
