/*
 * Drives the second hut's outside and inside scenes with taps at scene coordinates and steps of
 * time, then checks messages, sounds, opacities, flags and the current scene. Each harness starts
 * from its own seeded flags and items, so no test leans on another. Flags tie the two scenes
 * together: with the gear and the handle in place inside, the crank lowers the bridge, which then
 * shows outside and opens the way to the third hut. The advances are picked to land just before or
 * just after an expected event, so their running sum matters.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// Touch points of the gear slot and the crank, shared so that the mechanism tests hit the same
// spots.
constexpr double kGearX = 650, kGearY = 390, kCrankX = 812, kCrankY = 360;

// ---------------------------------------------------------------- outside

TEST(Hut2Outside, ItsWaysLeadToTheHutTheAltarAndTheFirstHut) {
    struct Case {
        double x, y;
        const char* target;
        const char* sound;
        double factor;
    } cases[] = {
        {240, 405, "scenes.hut_altar", "stepsFootsteps", 0.5},
        {210, 115, "scenes.hut_altar", "stepsFootsteps", 0.5},
        {660, 700, "scenes.hut_1_outside", "ladderFootsteps", 0.5},
    };
    // A new game for each case, since a tap leaves the scene. The trace prints y because it
    // differs in all three cases, while two of them share a target.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        GameHarness h(seeded());
        enterSettled(h, "scenes.hut_2_outside");
        h.tap(c.x, c.y);
        expectEffect(h, c.sound, c.factor);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), c.target);
    }
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_2_outside");
    h.tap(500, 470);
    expectZoomTo(h, "scenes.hut_2_outside", "scenes.hut_2_inside", 504, 434, 4);
}

TEST(Hut2Outside, TheBridgeLeadsOverOnlyOnceItIsDown) {
    GameHarness h(seeded({}, {"gear"}));
    enterSettled(h, "scenes.hut_2_outside");
    EXPECT_EQ(alphaOf(h, "obj_hut_2_outside_bridge"), 0);
    // The gear is selected on purpose: the raised bridge must answer with its own hint and not
    // with a wrong-item text.
    selectItem(h, "gear");
    h.tap(830, 390);
    EXPECT_EQ(messageText(h), "The bridge is raised. There must be a way to lower it");
    EXPECT_EQ(h.currentScene(), "scenes.hut_2_outside");

    // Two flags are seeded because two pictures are checked, the lowered bridge and the gear as
    // seen from outside.
    GameHarness down(seeded({{"hut2OutsideBridgeDown", true}, {"hut2InsideGearPlaced", true}}));
    enterSettled(down, "scenes.hut_2_outside");
    EXPECT_EQ(alphaOf(down, "obj_hut_2_outside_bridge"), 1);
    EXPECT_EQ(alphaOf(down, "obj_hut_2_outside_gear"), 1);
    down.tap(830, 390);
    expectEffect(down, "ladderFootsteps", 0.5);
    down.advance(1400);
    EXPECT_EQ(down.currentScene(), "scenes.hut_3_outside");
}

// ---------------------------------------------------------------- the mechanism

TEST(Hut2Inside, TheGearSlotTakesOnlyTheGear) {
    // The three taps differ only in what is selected: nothing gives the hint, the rope a refusal,
    // and the gear is used up and fitted.
    GameHarness h(seeded({}, {"gear", "rope"}));
    enterSettled(h, "scenes.hut_2_inside");
    h.tap(kGearX, kGearY);
    EXPECT_EQ(messageText(h), "A gear is missing from this mechanism");
    selectItem(h, "rope");
    h.tap(kGearX, kGearY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    selectItem(h, "gear");
    h.tap(kGearX, kGearY);
    expectEffect(h, "placeWood", 1);
    EXPECT_EQ(alphaOf(h, "fittedGear"), 1);
    EXPECT_FALSE(holds(h, "gear"));
    EXPECT_TRUE(savedFlag(h, "hut2InsideGearPlaced"));
}

TEST(Hut2Inside, TheCrankTakesTheHandleAndTurnsOnlyWithBoth) {
    // Only the handle: every touch answers the same, whatever is selected.
    GameHarness handleOnly(seeded({{"hut2InsideHandlePlaced", true}}, {"rope"}));
    enterSettled(handleOnly, "scenes.hut_2_inside");
    for (bool withItem : {false, true}) {
        if (withItem) selectItem(handleOnly, "rope");
        handleOnly.tap(kCrankX, kCrankY);
        EXPECT_EQ(messageText(handleOnly), "The crank has no handle to turn it by");
    }
    EXPECT_FALSE(handleOnly.game().step(game::flag::hut2OutsideBridgeDown));

    // Only the gear: the handle goes on, and nothing turns yet.
    GameHarness h(seeded({{"hut2InsideGearPlaced", true}}, {"t_handle"}));
    enterSettled(h, "scenes.hut_2_inside");
    selectItem(h, "t_handle");
    h.tap(kCrankX, kCrankY);
    expectEffect(h, "grapplingOnBar", 0.5);
    EXPECT_FALSE(holds(h, "t_handle"));
    EXPECT_TRUE(savedFlag(h, "hut2InsideHandlePlaced"));
    EXPECT_EQ(alphaOf(h, "obj_hut_2_inside_handle"), 1);
    // With the gear already in, the tap that fits the handle must not turn the crank as well.
    // Turning takes a tap of its own.
    EXPECT_FALSE(h.game().step(game::flag::hut2OutsideBridgeDown));
    EXPECT_FALSE(h.effectPlaying("gearTurning"));
}

TEST(Hut2Inside, TurningTheCrankLowersTheBridgeAndPlaysTheCutSceneOnce) {
    GameHarness h(seeded({{"hut2InsideGearPlaced", true}, {"hut2InsideHandlePlaced", true}}));
    enterSettled(h, "scenes.hut_2_inside");
    h.tap(kCrankX, kCrankY);
    expectEffect(h, "gearTurning", 0.8);
    // The bridge counts as down from the tap, well before the cut scene shows it, so leaving early
    // cannot lose it.
    EXPECT_TRUE(savedFlag(h, "hut2OutsideBridgeDown"));
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    h.advance(1000);
    h.tap(kCrankX, kCrankY);  // a second turn is nothing
    EXPECT_EQ(effectCount(h, "gearTurning"), 1);
    // By the advances, 1000 + 980 = 1980 ms after the first turn the curtain has not moved. The
    // next 450 ms carry the game past the change, to 2430 ms.
    h.advance(980);
    EXPECT_EQ(curtainChanges(h), 0);
    h.advance(450);
    EXPECT_EQ(h.currentScene(), "scenes.hut_2_outside_bridge_cut_scene");
    // The cut scene records nothing and shows no HUD; it returns inside after 2800 ms.
    EXPECT_EQ(h.settings()["currentScene"], "scenes.hut_2_inside");
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    h.advance(3000);
    // Looked at late in the cut scene, so the bridge must be well into its swing. The 500 ms that
    // follow take the game over the return.
    EXPECT_GT(h.find("obj_hut_2_outside_bridge_cut_scene_bridge")->rotation, 60);
    EXPECT_EQ(h.find("obj_hut_2_outside_bridge_cut_scene_bridge")->anchorY, 1);
    h.advance(500);
    EXPECT_EQ(h.currentScene(), "scenes.hut_2_inside");
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    // Back inside: everything in place, nothing turns again.
    EXPECT_EQ(alphaOf(h, "fittedGear"), 1);
    h.tap(kCrankX, kCrankY);
    EXPECT_FALSE(h.effectPlaying("gearTurning"));
}

TEST(Hut2Inside, LeavingBeforeTheCutSceneKeepsTheBridgeDownAndThePlayerWhereHeWent) {
    GameHarness h(seeded({{"hut2InsideGearPlaced", true}, {"hut2InsideHandlePlaced", true}}));
    enterSettled(h, "scenes.hut_2_inside");
    h.tap(kCrankX, kCrankY);
    h.advance(500);
    h.tap(512, 700);  // the way out stays live
    // The cut scene would have started roughly 2000 ms after the turn. At 500 + 3000 ms that
    // moment is past, and the single curtain change shows that it did not pull the player out of
    // the scene he chose.
    h.advance(3000);
    EXPECT_EQ(h.currentScene(), "scenes.hut_2_outside");
    EXPECT_EQ(curtainChanges(h), 1);
    EXPECT_EQ(alphaOf(h, "obj_hut_2_outside_bridge"), 1);
}

// ---------------------------------------------------------------- table and drawer

TEST(Hut2Inside, TheSolvedTangramOpensTheDrawerOnceAndTheTableNoLongerLeadsIn) {
    // Only the solved flag is seeded, so the entry itself has to open the drawer. It saves the
    // open flag first; the sound is heard by 760 ms and the picture stands at full opacity by 1180
    // ms.
    GameHarness h(seeded({{"hut2InsidePuzzleSolved", true}}));
    enterSettled(h, "scenes.hut_2_inside");
    EXPECT_TRUE(savedFlag(h, "hut2InsideDrawerOpen"));
    EXPECT_EQ(alphaOf(h, "obj_hut_2_inside_puzzle_completed"), 1);
    h.tap(230, 320);  // the table: nothing
    h.advance(760);
    EXPECT_EQ(curtainChanges(h), 0);
    EXPECT_TRUE(h.effectPlaying("woodDoorSlide"));
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_hut_2_inside_drawer"), 1);
    h.tap(240, 430);
    expectZoomTo(h, "scenes.hut_2_inside", "scenes.hut_2_inside_drawer", 242, 403, 4);
    // Lets the zoom finish, so the next tap finds the valve handle in the drawer's own scene.
    h.advance(1000);
    ASSERT_TRUE(h.tap("valve_handle"));
    EXPECT_EQ(messageText(h), "You take the valve handle");
    EXPECT_TRUE(savedFlag(h, "itemValveHandleTaken"));
    EXPECT_EQ(alphaOf(h, "valve_handle"), 0);
}

// The reverse of the test above, with the same two touch points: unsolved, the drawer spot is dead
// and the table spot leads on. The one-second wait gives a wrongly started change time to show.
TEST(Hut2Inside, TheDrawerIsShutAndTheTableLeadsIntoTheTangramUntilSolved) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_2_inside");
    h.tap(240, 430);
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "scenes.hut_2_inside");
    h.tap(230, 320);
    expectZoomTo(h, "scenes.hut_2_inside", "scenes.hut_2_inside_table_puzzle", 237, 324, 4);
}

}  // namespace
