/*
 * Covers the third trail's tablet puzzle, the stone slot beneath the tablet and the trail scene
 * that shows both. Solving the puzzle returns to the trail, which lifts the tablet and uncovers
 * the slot. The stone may also be laid earlier, and when it is the last of three it starts a cut
 * scene instead.
 */
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

// The third trail's pattern, rows from the top: L R L R / R R L L / L L R R / R L R L.
std::vector<std::string> pattern() {
    std::vector<std::string> out;
    // Gives sixteen cell states in the words the settings table stores, row by row, so cell n sits
    // at index n - 1.
    for (char c : std::string("LRLRRRLLLLRRRLRL")) out.push_back(c == 'L' ? "left" : "right");
    return out;
}

TEST(Trail3TabletPuzzle, ThePatternOfTheTreeHutPhotoSolvesItAndTheTrailLiftsTheTablet) {
    Json s = game::tables::settings();
    auto cells = pattern();
    // Index 13 is an L in the pattern, and the test's single tap takes the cell from blank to
    // left. A cell that should be right would not be solved by that tap.
    cells[13] = "blank";  // cell 14 is one tap short of its left mark
    s["puzzleTrail3Tablet"] = cells;
    GameOptions o = seeded({}, Json::array(), s);
    // The photo is seeded so that the solve can be seen to remove it from the slideshow.
    o.save("table_slideshow.json", Json::array({"hut_4_outside"}));
    GameHarness h(o);
    enterSettled(h, "scenes.trail_3_tablet_puzzle", 500);
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "puzzle");
    h.tap(462, 527);  // cell 14
    h.advance(580);
    // The solve lands about 600 ms after the tap, between this check and the one 40 ms later.
    EXPECT_FALSE(h.game().step(game::flag::trail3TabletPuzzleSolved));
    h.advance(40);
    EXPECT_TRUE(savedFlag(h, "trail3TabletPuzzleSolved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    expectEffect(h, "amuletLock", 1);
    h.advance(700);
    EXPECT_EQ(h.currentScene(), "scenes.trail_3");
    // The lifted flag is saved soon after the arrival, before the crank sounds and the tablet
    // moves up to y 245.
    EXPECT_TRUE(savedFlag(h, "trail3TabletPuzzleLifted"));
    h.advance(820);
    expectEffect(h, "turnCrankHandle", 0.5);
    h.advance(2300);
    EXPECT_EQ(h.find("obj_trail_3_tablet_completed")->y, 245);
    EXPECT_EQ(alphaOf(h, "obj_trail_3_slot_open"), 1);
}

TEST(Trail3TabletSlot, TheWindStoneLaidLastSendsTheStreamCutSceneFromHere) {
    // The stones at the beach and the pond are already in place, so this one completes the set.
    GameHarness h(seeded({{"beach2TabletCubePlaced", true}, {"pond1TabletCubePlaced", true}}, {"wind_stone"}));
    enterSettled(h, "scenes.trail_3_tablet_slot", 500);
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
    h.tap(512, 420);
    // The tablet puzzle is unsolved here. A bare tap only describes the slot, while the selected
    // stone is accepted all the same.
    EXPECT_EQ(messageText(h), "There is a slot here, but the stone tablet above it is in the way");
    selectItem(h, "wind_stone");
    h.tap(512, 420);
    EXPECT_FALSE(holds(h, "wind_stone"));
    EXPECT_TRUE(savedFlag(h, "trail3TabletCubePlaced"));
    EXPECT_TRUE(savedFlag(h, "villageStreamLiftingRocks"));
    // The scene the stone was laid in is stored, so the value differs with the place of the last
    // stone.
    EXPECT_EQ(h.saved("table_settings.json")["villageStreamCutSceneCurrentScene"], "scenes.trail_3_tablet_slot");
    h.advance(1500 + 700);
    EXPECT_EQ(h.currentScene(), "scenes.village_stream");
}

TEST(Trail3, AStoneLaidBeforeTheSolveGlowsInTheClosedSlot) {
    // Only the stone's flag is set, so the stone and its glow must show while the tablet is still
    // down and the open slot stays hidden.
    GameHarness h(seeded({{"trail3TabletCubePlaced", true}}));
    enterSettled(h, "scenes.trail_3", 500);
    EXPECT_EQ(alphaOf(h, "obj_trail_3_slot_cube"), 1);
    EXPECT_GE(alphaOf(h, "obj_trail_3_slot_glow"), 0.5);
    EXPECT_EQ(alphaOf(h, "obj_trail_3_slot_open"), 0);
    EXPECT_EQ(alphaOf(h, "obj_trail_3_tablet"), 1);
}

}  // namespace
