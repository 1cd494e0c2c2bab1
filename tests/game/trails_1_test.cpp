/*
 * Drives two trail scenes in a simulated game and checks what is drawn, heard and saved. The tests
 * seed story flags, enter a scene, step time in milliseconds, then read alphas, poses, playing
 * effects and the saved tables. Those for the first scene follow one chain: a solved totem leaves
 * its wing pending, the next show saves the lifted flag and turns the wing upright, and once both
 * are up the totem breaks and drops a tablet. As the flag is saved before the animation runs,
 * several tests restart or come back to prove that nothing plays twice.
 */
#include <gtest/gtest.h>

#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

// ---------------------------------------------------------------- the trail foot

constexpr double kTabletX = 418, kTabletY = 530;

// With no flags seeded both wings hang at their mirrored start angles, 95 and -95, which the
// lifting tests below bring to 0.
TEST(Trail1, RecordsItselfAndMarksItsMapKey) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.trail_1", 500);
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.trail_1");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
    EXPECT_EQ(h.saved("table_map.json")["trail1"], true);
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(h.find("obj_trail_1_wing_left")->rotation, 95);
    EXPECT_EQ(h.find("obj_trail_1_wing_right")->rotation, -95);
}

// Seeds one flag at a time and checks all four pictures, so a picture tied to the wrong flag fails
// as well as one that never appears.
TEST(Trail1, ShowsThePlacedAmuletsAndTheCompletedFacesFromTheirFlags) {
    struct Case {
        const char* flag;
        const char* picture;
    };
    const Case cases[] = {
        {"trail1Totem1AmuletPlaced", "obj_trail_1_totem_1_amulet_placed"},
        {"trail1Totem2AmuletPlaced", "obj_trail_1_totem_2_amulet_placed"},
        {"trail1Totem1PuzzleSolved", "obj_trail_1_totem_1_puzzle_completed"},
        {"trail1Totem2PuzzleSolved", "obj_trail_1_totem_2_puzzle_completed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        GameHarness h(seeded({{c.flag, true}}));
        enterSettled(h, "scenes.trail_1");
        // This compares pointers, not text. It works because both sides come from the same array,
        // so only the row itself yields the same address.
        for (const auto& other : cases) EXPECT_EQ(alphaOf(h, other.picture), other.flag == c.flag ? 1 : 0) << other.picture;
    }
}

TEST(Trail1, ASolvedTotemTakesTheTapAndDoesNothing) {
    // The lifted flags are seeded along with the solved ones, so no wing animation is pending and
    // a tap has nothing left to start.
    GameHarness h(seeded({{"trail1Totem1PuzzleSolved", true}, {"trail1LeftWingLifted", true},
                          {"trail1Totem2PuzzleSolved", true}, {"trail1RightWingLifted", true}}));
    enterSettled(h, "scenes.trail_1", 500);
    for (double x : {244.0, 661.0}) {
        h.tap(x, 408);
        h.advance(1500);
        EXPECT_EQ(h.currentScene(), "scenes.trail_1");
        EXPECT_FALSE(messageShown(h));
    }
}

// Solved without lifted is the pending state. Each wing is tried alone, since the break needs
// both.
TEST(Trail1, TheFirstShowAfterASolveRaisesThatWingOnceAndSavesItAtOnce) {
    struct Case {
        const char* solved;
        const char* lifted;
        const char* wing;
        double x;
    };
    const Case cases[] = {{"trail1Totem1PuzzleSolved", "trail1LeftWingLifted", "obj_trail_1_wing_left", 270},
                          {"trail1Totem2PuzzleSolved", "trail1RightWingLifted", "obj_trail_1_wing_right", 630}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wing);
        GameHarness h(seeded({{c.solved, true}}));
        h.enter("scenes.trail_1");
        h.frame();
        // The flag must be saved by the first frame, about two seconds before the wing comes to
        // rest, so that quitting in between cannot replay the lift.
        EXPECT_TRUE(savedFlag(h, c.lifted));
        expectEffect(h, "stoneSlidesDown", 1);
        h.advance(1000);
        auto wing = h.find(c.wing);
        // Halfway through a lift of about 2000 ms the angle is half of 95, that is 47.5. The
        // absolute value lets one check serve the wing that starts at 95 and the one that starts
        // at -95.
        EXPECT_NEAR(std::abs(wing->rotation), 47.5, 2);
        h.advance(1100);
        EXPECT_EQ(wing->rotation, 0);
        EXPECT_EQ(wing->x, c.x);
        h.advance(2500);
        EXPECT_EQ(effectChannel(h, "totemBreakingOpen"), 0);  // one wing alone breaks nothing

        // A second game started from the first one's saves must show the wing in its final pose on
        // its first frame, with no sound.
        GameHarness again(restartFrom(h));
        again.enter("scenes.trail_1");
        again.frame();
        EXPECT_EQ(effectChannel(again, "stoneSlidesDown"), 0);
        EXPECT_EQ(again.find(c.wing)->rotation, 0);
        EXPECT_EQ(again.find(c.wing)->x, c.x);
    }
}

TEST(Trail1, TheSecondWingBreaksTheTotemAndTheTabletCanBeTakenOnceItLies) {
    // The left wing is already up, so only the right one rises here and its end triggers the
    // break.
    GameHarness h(seeded({{"trail1Totem1PuzzleSolved", true}, {"trail1LeftWingLifted", true}, {"trail1Totem2PuzzleSolved", true}}));
    h.enter("scenes.trail_1");
    h.frame();
    EXPECT_EQ(alphaOf(h, "obj_trail_1_wing_left_broken"), 0);
    // The checks at 1980 and 2020 ms close in on the break, which is due when the wing's lift ends
    // at about 2000 ms.
    h.advance(1980);
    EXPECT_EQ(effectChannel(h, "totemBreakingOpen"), 0);
    h.advance(40);
    expectEffect(h, "totemBreakingOpen", 0.8);
    EXPECT_EQ(alphaOf(h, "obj_trail_1_wing_left"), 0);
    EXPECT_EQ(alphaOf(h, "obj_trail_1_wing_left_broken"), 1);
    EXPECT_EQ(alphaOf(h, "obj_trail_1_tablet_clue_falling"), 1);
    // Mid-fall the tablet is not yet on the ground: the tap falls through to the path.
    h.advance(500);
    EXPECT_EQ(alphaOf(h, "clue_trail_1_wood_tablet"), 0);
    EXPECT_FALSE(takesTouches(h, "clue_trail_1_wood_tablet"));
    // Now about 1150 ms after the break: the falling picture has given way to the item that can be
    // picked up. The hidden picture still holds its end pose, which is checked next.
    h.advance(650);
    expectEffect(h, "boardHittingGround", 0.8);
    EXPECT_EQ(alphaOf(h, "obj_trail_1_tablet_clue_falling"), 0);
    EXPECT_EQ(alphaOf(h, "clue_trail_1_wood_tablet"), 1);
    auto falling = h.find("obj_trail_1_tablet_clue_falling");
    EXPECT_EQ(falling->y, 520);
    EXPECT_EQ(falling->rotation, -60);
    h.advance(2000);
    // The piece has turned here through an animation, hence the small tolerance. A later visit
    // places it directly and is compared exactly.
    EXPECT_NEAR(h.find("obj_trail_1_wing_left_piece")->rotation, 120, 1e-6);

    h.tap(kTabletX, kTabletY);
    EXPECT_EQ(messageText(h), "You take the wooden tablet");
    EXPECT_TRUE(holds(h, "clue_trail_1_wood_tablet"));
    EXPECT_TRUE(savedFlag(h, "itemTrail1TabletTaken"));
    EXPECT_EQ(h.currentScene(), "scenes.trail_1");
}

// Two lifts end at the same moment, so the break could be set off twice. The effect counts show
// two slides but a single break.
TEST(Trail1, BothWingsPendingRiseTogetherAndBreakTheTotemOnce) {
    GameHarness h(seeded({{"trail1Totem1PuzzleSolved", true}, {"trail1Totem2PuzzleSolved", true}}));
    h.enter("scenes.trail_1");
    h.frame();
    EXPECT_EQ(effectCount(h, "stoneSlidesDown"), 2);
    h.advance(2020);
    EXPECT_EQ(effectCount(h, "totemBreakingOpen"), 1);
    h.advance(3000);
    // The one break sound has run out by now, and a second break started late would still show up
    // in this count.
    EXPECT_EQ(effectCount(h, "totemBreakingOpen"), 0);
    EXPECT_EQ(alphaOf(h, "clue_trail_1_wood_tablet"), 1);
}

TEST(Trail1, LaterVisitsDrawTheBrokenWingAndTheTabletUntilItIsTaken) {
    const Json broken = {{"trail1Totem1PuzzleSolved", true}, {"trail1LeftWingLifted", true},
                         {"trail1Totem2PuzzleSolved", true}, {"trail1RightWingLifted", true}};
    // The two rounds differ only in the taken flag, so the wing must look the same in both while
    // the tablet shows only in the first.
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken);
        Json steps = broken;
        steps["itemTrail1TabletTaken"] = taken;
        GameHarness h(seeded(steps));
        h.enter("scenes.trail_1");
        h.frame();
        EXPECT_EQ(effectChannel(h, "stoneSlidesDown"), 0);
        EXPECT_EQ(alphaOf(h, "obj_trail_1_wing_left"), 0);
        EXPECT_EQ(alphaOf(h, "obj_trail_1_wing_left_broken"), 1);
        EXPECT_EQ(h.find("obj_trail_1_wing_left_piece")->rotation, 120);
        EXPECT_EQ(h.find("obj_trail_1_wing_right")->x, 630);
        EXPECT_EQ(alphaOf(h, "clue_trail_1_wood_tablet"), taken ? 0 : 1);
        h.advance(2500);
        EXPECT_EQ(effectChannel(h, "totemBreakingOpen"), 0);
        // Near its pivot, clear of the path's hotspot, which lies above it.
        const auto onPiece = h.find("obj_trail_1_wing_left_piece")->localToContent(10, -10);
        h.tap(onPiece.x, onPiece.y);
        EXPECT_EQ(messageText(h), "The wing has broken away from the totem");
    }
}

// The lifted flag is saved on the first frame, so leaving at 500 ms skips the break itself but not
// its result.
TEST(Trail1, LeavingBeforeTheBreakLeavesTheEndStateForTheNextVisit) {
    GameHarness h(seeded({{"trail1Totem1PuzzleSolved", true}, {"trail1LeftWingLifted", true}, {"trail1Totem2PuzzleSolved", true}}));
    enterSettled(h, "scenes.trail_1", 500);
    h.tap(560, 650);  // back to the courtyard before the break
    // Runs past the 2000 ms mark, when the break would have come, to show that it does not sound
    // in the courtyard.
    h.advance(2500);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_courtyard");
    EXPECT_EQ(effectChannel(h, "totemBreakingOpen"), 0);
    // 200 ms is far too short for a lift and a fall, so the broken wing and the lying tablet must
    // have been placed on entry.
    enterSettled(h, "scenes.trail_1", 200);
    EXPECT_EQ(alphaOf(h, "obj_trail_1_wing_left_broken"), 1);
    EXPECT_EQ(alphaOf(h, "clue_trail_1_wood_tablet"), 1);
    EXPECT_EQ(alphaOf(h, "obj_trail_1_tablet_clue_falling"), 0);
}

// ---------------------------------------------------------------- the fork

TEST(Trail2, RecordsItselfAndDrawsItsContentLowerOnAWideScreen) {
    for (const bool isWide : {false, true}) {
        SCOPED_TRACE(isWide);
        GameHarness h(onScreen(seeded(), isWide));
        enterSettled(h, "scenes.trail_2");
        EXPECT_EQ(h.saved("table_map.json")["trail2"], true);
        EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.trail_2");
        EXPECT_EQ(h.find("content")->y, isWide ? 50 : 0);
        // The leaves fall inside the content group.
        ASSERT_TRUE(h.game().core.objFallingLeaf[0]);
        // The leaf must be a child of the content group to move with it when a wide screen shifts
        // the group down by 50.
        EXPECT_EQ(h.game().core.objFallingLeaf[0]->parent(), h.find("content").get());
    }
}

}  // namespace
