/*
 * Checks the fourth trail and the ring lock on its carved door. The lock takes two codes in turn;
 * the second saves the solved flag, removes the two used clues and fades back to the trail. The
 * trail then opens the door once, after a short wait, and saves that at the start so that later
 * visits find the doorway open.
 */
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

// ---------------------------------------------------------------- the fourth trail

TEST(Trail4, TheSolvedLockOpensTheDoorOnceAfterTheArrival) {
    GameHarness h(seeded({{"trail4DoorPuzzleSolved", true}}));
    h.enter("scenes.trail_4");
    h.frame();
    // Saved on the first frame while the door is still drawn shut, which is what lets a player
    // leave early without losing the opening.
    EXPECT_TRUE(savedFlag(h, "trail4DoorOpen"));
    EXPECT_EQ(alphaOf(h, "obj_trail_4_door"), 1);
    h.advance(580);
    // The wait is about 600 ms: silent at 580, sounding at 620.
    EXPECT_EQ(effectChannel(h, "doorOpen"), 0);
    h.advance(40);
    expectEffect(h, "doorOpen", 0.3);
    h.advance(200);
    // At 820 ms a fade of 400 ms begun at 600 would have reached 0.45, which the tolerance of 0.06
    // allows. By 1040 ms it is over.
    EXPECT_NEAR(alphaOf(h, "obj_trail_4_door"), 0.5, 0.06);
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "obj_trail_4_door"), 0);
    EXPECT_EQ(h.saved("table_map.json")["trail4"], true);

    // Leaving during the wait still finds the doorway open, at once and in silence.
    GameHarness left(seeded({{"trail4DoorPuzzleSolved", true}}));
    // Leaves at 100 ms, long before the door would start to open.
    enterSettled(left, "scenes.trail_4", 100);
    left.tap(450, 630);
    left.advance(1000);
    enterSettled(left, "scenes.trail_4", 1000);
    EXPECT_EQ(alphaOf(left, "obj_trail_4_door"), 0);
    EXPECT_EQ(effectChannel(left, "doorOpen"), 0);
}

TEST(Trail4, TheCloudDriftsAcrossTheSkyFromTheArrival) {
    GameHarness h(seeded());
    h.enter("scenes.trail_4");
    auto cloud = h.find("cloud1");
    EXPECT_EQ(cloud->x, -200);
    EXPECT_EQ(cloud->alpha, 0.3);
    h.advance(75000);
    // The cloud covers 1224 from its start at -200. Half of that is 612, so it should be near 412
    // after 75 seconds, which makes a full crossing 150 seconds.
    EXPECT_NEAR(cloud->x, -200 + 1224 / 2.0, 5);
    EXPECT_EQ(cloud->alpha, 0.3);
}

// ---------------------------------------------------------------- the carved door's ring

// Lights 4, 5 and 7 lit: light 8 completes the second code.
GameOptions oneLightShort(Json steps = Json::object()) {
    // Both codes lack only light 8: the first list has 2, 5 and 6 lit, the second 4, 5 and 7. The
    // rope and the photo trail_6 belong to neither code, so they show that a solve removes its own
    // clues and nothing else.
    Json s = game::tables::settings();
    s["puzzleTrail4Door1"] = {0, 1, 0, 0, 1, 1, 0, 0};
    s["puzzleTrail4Door2"] = {0, 0, 0, 1, 1, 0, 1, 0};
    GameOptions o = seeded(steps, {"clue_wood_board", "rope"}, s);
    o.save("table_slideshow.json", Json::array({"hut_inside_2_barrel", "trail_6"}));
    return o;
}

TEST(Trail4DoorPuzzle, RecordsItselfUnderThePuzzleSoundtrackAndLeavesBackToTheTrail) {
    GameHarness h(oneLightShort());
    enterSettled(h, "scenes.trail_4_door_puzzle", 500);
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.trail_4_door_puzzle");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "puzzle");
    // Unlike the trails, the puzzle must not add a key to the map. The type check lets the test
    // pass when no map has been saved yet.
    EXPECT_FALSE(h.saved("table_map.json").is_object() && h.saved("table_map.json").contains("trail4DoorPuzzle"));
    h.key("back");
    expectEffect(h, "menuButtonClick", 1);
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "scenes.trail_4");
}

TEST(Trail4DoorPuzzle, TheSecondCodeSolvesTheLockAndUsesUpItsTwoClues) {
    GameHarness h(oneLightShort());
    enterSettled(h, "scenes.trail_4_door_puzzle", 500);
    // The same stone is tapped twice, but the taps reach different lists: the first completes
    // puzzleTrail4Door1, and only then do taps switch the lights of puzzleTrail4Door2.
    tapRingStone(h, 8);  // the first code: the window opens
    h.advance(100);
    tapRingStone(h, 8);  // light 8: the second code
    // The flag and the used clues are saved by the tap itself. Sound and fade follow later and
    // carry no state.
    EXPECT_TRUE(savedFlag(h, "trail4DoorPuzzleSolved"));
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"rope"}));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"trail_6"}));
    h.frame();
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    h.advance(280);
    EXPECT_EQ(effectChannel(h, "keyInSlot"), 0);
    h.advance(40);
    expectEffect(h, "keyInSlot", 2);  // full volume from a sound volume of 0.5 on
    // Taps are not locked in the solve's 500 ms: a light still switches, the lock stays solved.
    tapRingStone(h, 1);
    // Light 1 is no part of the code, so the lights no longer match it. The solved flag must not
    // be taken back for that.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTrail4Door2"][0], 1);
    EXPECT_TRUE(savedFlag(h, "trail4DoorPuzzleSolved"));
    h.advance(150);  // t = 570 after the solving tap: the fade has begun
    EXPECT_EQ(h.currentScene(), "scenes.trail_4_door_puzzle");
    h.advance(450);
    EXPECT_EQ(h.currentScene(), "scenes.trail_4");
    h.advance(700);
    EXPECT_TRUE(h.audio().isChannelPlaying(2));
}

TEST(Trail4DoorPuzzle, ASolvedLockNeverSolvesAgain) {
    GameHarness h(oneLightShort({{"trail4DoorPuzzleSolved", true}}));
    enterSettled(h, "scenes.trail_4_door_puzzle", 500);
    tapRingStone(h, 8);
    h.advance(100);
    tapRingStone(h, 8);
    // The lights still switch and reach the full code, but with the flag already set the solve
    // does not run, so both clues stay.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTrail4Door2"][7], 1);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_inside_2_barrel", "trail_6"}));
    EXPECT_TRUE(holds(h, "clue_wood_board"));
    // Longer than a solve takes to leave the scene, so still being here with the back button
    // visible shows that none was started.
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.trail_4_door_puzzle");
    EXPECT_EQ(alphaOf(h, "btnBack"), 1);
}

}  // namespace
