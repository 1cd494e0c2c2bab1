/*
 * Covers the second and third caves: the torch that lights the hallway, the basket back up, the
 * things to take and the door to the last chamber. The tests seed the flags and items of one
 * stage, enter the scene, tap at fixed points and then check messages, sounds, scene changes and
 * saved tables. Progress runs in one direction, since the placed torch opens the hallway to the
 * third cave and the solved door puzzle opens the way out of it. Several tests enter a scene
 * again, to tell what happens once from what is merely drawn from the flags.
 */
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

constexpr double kDoorX = 510, kDoorY = 296;

GameOptions cave(Json steps = Json::object(), Json items = Json::array()) {
    return seeded(steps, items, framework_test::settingsInGame("scenes.waterfall_cave_3"));
}

// ---------------------------------------------------------------- the second cave

constexpr double kHolderX = 768, kHolderY = 300, kHallX = 910, kHallY = 384;

// Adds the state a player arrives with, the button pushed and the basket down. The steps are taken
// by value, so the caller's table stays as it was; a basket-down flag given by the caller is
// overwritten.
GameOptions cave2(Json steps = Json::object(), Json items = Json::array()) {
    steps["waterfallCave1WallPuzzleButtonPushed"] = true;
    steps["waterfallCave1BasketDown"] = true;
    return seeded(steps, items, framework_test::settingsInGame("scenes.waterfall_cave_2"));
}

TEST(WaterfallCave2, TheDarkHallwayGivesNoAnswerAndTheHolderTakesOnlyTheLitTorch) {
    // The empty name stands for no selection: it skips selectItem below and is also the selection
    // expected at the end.
    for (const char* item : {"", "unlit_torch", "flint"}) {
        SCOPED_TRACE(item);
        GameHarness h(cave2({}, {"unlit_torch", "flint"}));
        enterSettled(h, "scenes.waterfall_cave_2");
        EXPECT_EQ(h.saved("table_map.json")["waterfallCave2"], true);
        h.tap(kHallX, kHallY);
        // 1400 ms is also what the lit hallway gets to reach the third cave in the next test, so
        // staying here means that the tap was refused.
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_2");
        EXPECT_FALSE(messageShown(h));
        if (*item) selectItem(h, item);
        h.tap(kHolderX, kHolderY);
        EXPECT_EQ(messageText(h), "There is a torch holder mounted here");
        EXPECT_FALSE(h.game().step(game::flag::waterfallCave2TorchPlaced));
        // A refused item remains selected, while the lit torch is deselected once it is placed.
        EXPECT_EQ(h.game().currentSelectedItem, item);
    }
}

TEST(WaterfallCave2, TheLitTorchBurnsInTheHolderStaysInTheSatchelAndOpensTheHallway) {
    GameHarness h(cave2({}, {"lit_torch"}));
    enterSettled(h, "scenes.waterfall_cave_2");
    selectItem(h, "lit_torch");
    h.tap(kHolderX, kHolderY);
    expectEffect(h, "placeWood", 0.5);
    expectEffect(h, "flashSound1", 1);
    // 0.75 * 0.2 = 0.15 when the torch has just been lit here; on a later visit the fire burns at
    // half of that, 0.075.
    EXPECT_NEAR(h.audio().getVolume(effectChannel(h, "fire")), 0.75 * 0.2, 1e-9);
    EXPECT_TRUE(savedFlag(h, "waterfallCave2TorchPlaced"));
    EXPECT_TRUE(holds(h, "lit_torch"));
    EXPECT_EQ(h.game().currentSelectedItem, "");
    // The darkness fades away within this time, and the hallway is tapped only afterwards.
    h.advance(620);
    EXPECT_EQ(alphaOf(h, "darkOverlay"), 0);
    h.tap(kHallX, kHallY);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_3");
}

TEST(WaterfallCave2, ComingBackTheTorchBurnsAtOnceAtHalfTheFire) {
    GameHarness h(cave2({{"waterfallCave2TorchPlaced", true}}, {"lit_torch"}));
    // With 0 ms to settle, torch, flames and light must already be in their final state, without
    // the fade of the first placing.
    enterSettled(h, "scenes.waterfall_cave_2", 0);
    EXPECT_EQ(alphaOf(h, "torchInHolder"), 1);
    EXPECT_EQ(alphaOf(h, "darkOverlay"), 0);
    EXPECT_EQ(alphaOf(h, "flames"), 1);
    const int fire = effectChannel(h, "fire");
    EXPECT_NEAR(h.audio().getVolume(fire), 0.75 * 0.1, 1e-9);
    EXPECT_FALSE(h.effectPlaying("placeWood"));
    selectItem(h, "lit_torch");
    h.tap(kHolderX, kHolderY);
    // Once the torch is in place the holder gives no answer, even with the lit torch selected.
    EXPECT_FALSE(messageShown(h));
    h.enter("scenes.waterfall_cave_3");
    h.advance(450);
    // The fire belongs to this cave and must fall silent after it is left.
    EXPECT_FALSE(h.audio().isChannelPlaying(fire));
}

TEST(WaterfallCave2, TheBasketRidesUpAndShutsTheHallwayOnTheWay) {
    GameHarness h(cave2({{"waterfallCave2TorchPlaced", true}}));
    enterSettled(h, "scenes.waterfall_cave_2");
    EXPECT_EQ(h.find("obj_waterfall_cave_1_basket")->y, 30);
    EXPECT_EQ(alphaOf(h, "obj_waterfall_cave_2_basket_shadow"), 1);
    h.tap(460, 450);
    expectEffect(h, "basketUpDown", 0.8);
    EXPECT_FALSE(takesTouches(h, "hallway"));
    // 2450 ms, the same time as the ride down in the first cave.
    h.advance(2450);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_1");
    EXPECT_TRUE(savedFlag(h, "waterfallCave1BasketUp"));
}

// ---------------------------------------------------------------- the third cave

TEST(WaterfallCave3, GivesTheCoalAndTheFigureAndTheEmptyHeapSpeaks) {
    GameHarness h(cave());
    enterSettled(h, "scenes.waterfall_cave_3");
    EXPECT_EQ(h.saved("table_map.json")["waterfallCave3"], true);
    h.tap(820, 540);
    EXPECT_EQ(messageText(h), "You take a piece of coal");
    h.tap(217, 166);
    EXPECT_EQ(messageText(h), "You take the obsidian figure");
    // The items are stored in the order in which they were taken.
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"coal", "obsidian_figure"}));
    EXPECT_TRUE(savedFlag(h, "itemCoalTaken"));
    EXPECT_TRUE(savedFlag(h, "itemObsidianFigureTaken"));
    // The same spot as before: with the coal taken, the tap falls to the heap and its message.
    h.tap(820, 540);
    EXPECT_EQ(messageText(h), "A heap of coal, too much to carry");
    enterSettled(h, "scenes.waterfall_cave_3");
    EXPECT_EQ(alphaOf(h, "coal"), 0);
    EXPECT_EQ(alphaOf(h, "obsidian_figure"), 0);
}

TEST(WaterfallCave3, TheShutDoorLeadsIntoItsPuzzleAndShowsALaidMedallion) {
    GameHarness h(cave({{"waterfallCave3PuzzleMedallionPlaced", true}}));
    enterSettled(h, "scenes.waterfall_cave_3");
    EXPECT_EQ(alphaOf(h, "obj_waterfall_cave_3_medallion"), 1);
    EXPECT_EQ(alphaOf(h, "obj_waterfall_cave_3_door_open"), 0);
    h.tap(kDoorX, kDoorY);
    expectZoomTo(h, "scenes.waterfall_cave_3", "scenes.waterfall_cave_3_door_puzzle", 507, 295, 4);
    h.advance(1000);
    EXPECT_FALSE(h.playingOn(3).empty());
}

TEST(WaterfallCave3, TheSolvedDoorOpensAtOnceAndOnlyOnce) {
    // Solved but not yet open is the state in which this entry opens the door, sets the flag and
    // plays the sound.
    GameHarness h(cave({{"waterfallCave3PuzzleSolved", true}}));
    enterSettled(h, "scenes.waterfall_cave_3", 0);
    EXPECT_TRUE(savedFlag(h, "waterfallCave3DoorOpen"));
    expectEffect(h, "metalGateOpening", 1);
    h.advance(520);
    EXPECT_EQ(alphaOf(h, "obj_waterfall_cave_3_door_open"), 1);
    h.enter("scenes.waterfall_cave_2");
    // Waits for the gate's sound to end, so that it cannot be mistaken for a second opening.
    h.advance(3000);
    enterSettled(h, "scenes.waterfall_cave_3", 0);
    EXPECT_FALSE(h.effectPlaying("metalGateOpening"));
    // Already fully open at 0 ms, where the first opening was given 520 ms to fade in.
    EXPECT_EQ(alphaOf(h, "obj_waterfall_cave_3_door_open"), 1);
}

TEST(WaterfallCave3, TheOpenDoorLeadsWithAWhiteFadeIntoTheFinalChamberWithoutTheHud) {
    GameHarness h(cave({{"waterfallCave3PuzzleSolved", true}, {"waterfallCave3DoorOpen", true}}));
    enterSettled(h, "scenes.waterfall_cave_3", 500);
    // The HUD has to be visible first, or finding it hidden in the chamber would prove nothing.
    ASSERT_GT(h.find("groupHUD")->alpha, 0);
    h.tap(kDoorX, kDoorY);
    expectEffect(h, "findTreasure", 1);
    // The white fade holds the scene for more than 1100 ms and has changed it by 1300.
    h.advance(1100);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_3");
    h.advance(200);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_4");
    h.advance(5000);
    EXPECT_EQ(h.find("groupHUD")->alpha, 0);
}

TEST(WaterfallCave3, TheBackWayLeadsToTheSecondCave) {
    GameHarness h(cave());
    enterSettled(h, "scenes.waterfall_cave_3");
    h.tap(100, 384);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_2");
}

}  // namespace
