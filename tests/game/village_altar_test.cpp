/*
 * Plays the hut altar scene by tapping stage positions and then reading saved tables, sounds and
 * object positions. Gong strikes made with the mallet go into a list in the settings, and when its
 * last six match the code, the floor cover slides away and opens the path to the floor clue. Each
 * test builds its own harness, enters the scene and selects an item before striking. Because
 * strikes and flags live in the save, a test can also start halfway by writing them before it
 * enters.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

constexpr double kGongX[] = {170, 340, 510};
constexpr double kGongY = 300;

// Gongs are numbered from 1, so k must be 1 to 3 or the array is read out of bounds. The default
// wait of 1150 ms is long enough for the same gong to accept another strike; pass 0 to check what
// happens at the moment of the strike.
void strike(GameHarness& h, int k, double thenMs = 1150) {
    h.tap(kGongX[k - 1], kGongY);
    h.advance(thenMs);
}

GameOptions withMallet(Json steps = Json::object()) {
    GameOptions o = seeded(steps, {"mallet"});
    // The photo is put in the slideshow so that a test can see the solve remove it.
    o.save("table_slideshow.json", Json::array({"beach_1_tunnel_2"}));
    return o;
}

TEST(HutAltar, TheGongsInTheRightOrderSlideTheFloorCoverAway) {
    GameHarness h(withMallet());
    enterSettled(h, "scenes.hut_altar");
    EXPECT_EQ(h.saved("table_map.json")["hutAltar"], true);
    selectItem(h, "mallet");
    // A wrong strike first: only the last six count.
    for (int k : {3, 1, 1, 2, 3, 2}) strike(h, k);
    EXPECT_EQ(h.game().currentSelectedItem, "mallet");
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHutAltarGong"], Json::array({3, 1, 1, 2, 3, 2}));
    // The seventh strike makes the last six 1, 1, 2, 3, 2, 3, which is the code. With no wait
    // after it, the checks below show that the flag, the mallet and the photo change at once,
    // before the cover moves.
    strike(h, 3, 0);
    expectEffect(h, "gong3", 1);
    EXPECT_TRUE(savedFlag(h, "hutAltarGongPuzzleSolved"));
    EXPECT_FALSE(holds(h, "mallet"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    h.advance(620);
    expectEffect(h, "slideWoodDoors", 1);
    h.advance(2020);
    EXPECT_EQ(h.find("floorCover")->x, 357);
    EXPECT_EQ(h.find("floorCover")->y, 600);
    EXPECT_EQ(h.currentScene(), "scenes.hut_altar");
    // Solved: a gong is silent and says nothing; the floor leads to its clue.
    h.advance(1200);
    strike(h, 1, 0);
    EXPECT_FALSE(h.effectPlaying("gong1"));
    EXPECT_FALSE(messageShown(h));
    h.tap(350, 500);
    expectZoomTo(h, "scenes.hut_altar", "scenes.hut_altar_floor_clue", 346, 502, 4);
    EXPECT_TRUE(savedFlag(h, "hutAltarFloorClueFound"));
    // The clue's photo reaches the slideshow later than its flag, hence the wait.
    h.advance(300);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_altar_floor"}));
}

TEST(HutAltar, AGongStillSoundingRefusesOnlyItsOwnRepeat) {
    GameHarness h(withMallet());
    enterSettled(h, "scenes.hut_altar");
    selectItem(h, "mallet");
    strike(h, 1, 1000);
    strike(h, 1, 0);  // 1000 ms after: still fading, nothing at all
    // These 150 ms bring the time since gong 1's accepted strike to 1150. The refused strike at
    // 1000 must not restart that count, or the next one would be refused too.
    strike(h, 2, 150);  // another gong sounds meanwhile
    EXPECT_EQ(h.settings()["puzzleHutAltarGong"], Json::array({1, 2}));
    strike(h, 1, 0);  // 1150 ms after its strike
    EXPECT_EQ(h.settings()["puzzleHutAltarGong"], Json::array({1, 2, 1}));
}

TEST(HutAltar, WithoutTheMalletAGongAnswersAndRecordsNothing) {
    GameHarness h(seeded({}, {"rope"}));
    enterSettled(h, "scenes.hut_altar");
    strike(h, 2, 0);
    EXPECT_EQ(messageText(h), "A fine gong. I need something to strike it with");
    selectItem(h, "rope");
    strike(h, 2, 0);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_FALSE(h.effectPlaying("gong2"));
    EXPECT_EQ(h.settings()["puzzleHutAltarGong"], Json::array());
    h.tap(350, 500);
    EXPECT_EQ(messageText(h), "The floor cover will not move");
}

TEST(HutAltar, StrikesOfAnEarlierVisitCountAndASolvedFloorShowsOpen) {
    GameHarness h(withMallet());
    // Five strikes are stored before the scene is entered, so the single strike on gong 3
    // completes 1, 1, 2, 3, 2, 3.
    h.settings()["puzzleHutAltarGong"] = {1, 1, 2, 3, 2};
    enterSettled(h, "scenes.hut_altar");
    selectItem(h, "mallet");
    strike(h, 3);
    EXPECT_TRUE(h.game().step(game::flag::hutAltarGongPuzzleSolved));

    // A second game starts from the flags alone, with no strikes stored: the solved flag hides the
    // cover and the taken flag hides the tile.
    GameHarness later(seeded({{"hutAltarGongPuzzleSolved", true}, {"itemSmallCarvedTile2Taken", true}}));
    enterSettled(later, "scenes.hut_altar");
    EXPECT_EQ(alphaOf(later, "floorCover"), 0);
    EXPECT_FALSE(later.isShown("small_carved_tile_2"));
}

TEST(HutAltar, TheTileAndTheWayUp) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_altar");
    ASSERT_TRUE(h.tap("small_carved_tile_2"));
    EXPECT_EQ(messageText(h), "You take the small carved tile");
    EXPECT_TRUE(savedFlag(h, "itemSmallCarvedTile2Taken"));
    h.tap(815, 440);
    expectEffect(h, "stepsFootsteps", 0.3);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.hut_2_outside");
}

}  // namespace
