/*
 * Plays the village trail, the lift beside it and the hut scene at its top by taps on simulated
 * time, and reads the results from the saved tables, the pictures and the current scene. The lift
 * is shared by two scenes, so its state lives in four saved flags that both scenes read and
 * change, and most checks follow those flags through a ride. A test seeds the steps it needs,
 * enters a scene, taps, and then advances time past the movement or scene change before it looks.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// The lift needs two tap points because each scene draws the basket at its own place: at rest its
// y is -90 on the trail and 10 at the top.
constexpr double kSlotX = 390, kSlotY = 340, kBasketX = 640, kBasketY = 360, kTopBasketX = 800, kTopBasketY = 460;

// The basket has to exist in the current scene, as the result of find is used at once. On the
// trail -580 is out of reach above and -90 is landed.
double basketY(GameHarness& h) { return h.find("obj_village_trail_basket")->y; }

// Up and down do not exclude each other: entering one end by another way than the lift leaves both
// set until the next ride or call.
struct LiftFlags {
    bool up, down, movingUp, movingDown;
};

// Reads the saved file, not the live steps. A missing key counts as false, so a flag never written
// and a flag cleared again pass alike.
void expectFlags(GameHarness& h, LiftFlags f) {
    const Json s = h.saved("table_steps.json");
    EXPECT_EQ(s.value("villageTrailBasketUp", false), f.up);
    EXPECT_EQ(s.value("villageTrailBasketDown", false), f.down);
    EXPECT_EQ(s.value("villageTrailBasketMovingUp", false), f.movingUp);
    EXPECT_EQ(s.value("villageTrailBasketMovingDown", false), f.movingDown);
}

// The lift is ready for use, and the notice at the top counts as closed, so a tap there reaches
// the basket without a first tap to dismiss it.
const Json kStarted = {{"villageTrailHandCrankPlaced", true}, {"villageTrailHandCrankTurned", true},
                       {"hut1OutsideFastTravelClosed", true}};

// ---------------------------------------------------------------- the crank

TEST(VillageTrail, TheSlotTakesOnlyTheCrankAndTheNextTapStartsTheLift) {
    GameHarness h(seeded({}, {"crank", "rope"}));
    enterSettled(h, "scenes.village_trail");
    EXPECT_EQ(h.saved("table_map.json")["villageTrail"], true);
    // With nothing selected and with the rope selected the slot gives the same text, not the
    // wrong-item one.
    for (bool withItem : {false, true}) {
        if (withItem) selectItem(h, "rope");
        h.tap(kSlotX, kSlotY);
        EXPECT_EQ(messageText(h), "There is an empty slot here. Something could be fitted into it");
    }
    selectItem(h, "crank");
    h.tap(kSlotX, kSlotY);
    expectEffect(h, "placeBall", 0.8);
    EXPECT_FALSE(holds(h, "crank"));
    EXPECT_TRUE(savedFlag(h, "villageTrailHandCrankPlaced"));
    EXPECT_EQ(alphaOf(h, "obj_village_trail_handle_up"), 1);
    // Before the crank turns, the basket is no ride.
    h.tap(kBasketX, kBasketY);
    EXPECT_EQ(basketY(h), -580);

    // Once the crank is in, the slot ignores the selection, so even the rope does not stop the
    // turn.
    selectItem(h, "rope");  // whatever is selected
    h.tap(kSlotX, kSlotY);
    expectEffect(h, "turnCrankHandle", 1);
    EXPECT_TRUE(savedFlag(h, "villageTrailHandCrankTurned"));
    h.advance(520);
    expectEffect(h, "basketUpDown", 0.8);
    h.advance(500);  // both crank pictures are in: the basket comes down
    EXPECT_EQ(alphaOf(h, "obj_village_trail_handle_down"), 1);
    expectFlags(h, {false, true, false, false});
    // Down was already saved above, while the basket is only expected to have landed after these
    // further 2020 ms.
    h.advance(2020);
    EXPECT_EQ(basketY(h), -90);
    EXPECT_EQ(alphaOf(h, "obj_village_trail_basket_shadow"), 1);
    // Turned: the slot does nothing while the basket is here.
    h.tap(kSlotX, kSlotY);
    EXPECT_FALSE(h.effectPlaying("turnCrankHandle"));
}

TEST(VillageTrail, ItsWaysLeadToTheForestAndTheStream) {
    for (auto [x, target] : {std::pair{130.0, "scenes.trail_10"}, std::pair{890.0, "scenes.village_stream"}}) {
        GameHarness h(seeded());
        enterSettled(h, "scenes.village_trail");
        h.tap(x, 390);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), target);
    }
}

// ---------------------------------------------------------------- the rides

TEST(VillageLift, ARideUpAndARideDownSettleTheFlagsAtEachEnd) {
    GameHarness h(seeded(kStarted));
    enterSettled(h, "scenes.village_trail");
    // The seed holds no basket flag: a turned crank is enough for the entry to show the basket
    // landed and to save down.
    EXPECT_EQ(basketY(h), -90);
    expectFlags(h, {false, true, false, false});
    h.tap(kBasketX, kBasketY);
    expectEffect(h, "basketUpDown", 0.8);
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    // Down stays set beside movingUp during the ride. The arrival at the top is what replaces both
    // with up.
    expectFlags(h, {false, true, true, false});
    h.advance(1000);
    // Half the ride is over, so the tap aims 200 higher than the resting basket to follow it.
    h.tap(kBasketX, kBasketY - 200);  // a tap on the moving basket: nothing
    h.tap(130, 390);                  // the exits are off during the ride
    h.advance(1000);
    EXPECT_EQ(basketY(h), -580);
    h.advance(500);
    EXPECT_EQ(h.currentScene(), "scenes.hut_1_outside");
    // The arrival at the top.
    expectFlags(h, {true, false, false, false});
    h.advance(2100);
    EXPECT_EQ(h.find("obj_village_trail_basket")->y, 10);
    h.tap(kTopBasketX, kTopBasketY);
    expectFlags(h, {true, false, false, true});
    h.advance(2500);
    EXPECT_EQ(h.currentScene(), "scenes.village_trail");
    expectFlags(h, {false, true, false, false});
    h.advance(2100);
    EXPECT_EQ(basketY(h), -90);
}

TEST(VillageLift, EnteringTheBottomAfterLeavingTheTopShowsTheBasketAndTheCrankCallsIt) {
    GameHarness h(seeded(kStarted));
    h.steps()["villageTrailBasketUp"] = true;  // it rode up and the player left the top by the map
    enterSettled(h, "scenes.village_trail");
    EXPECT_EQ(basketY(h), -90);
    expectFlags(h, {true, true, false, false});
    // With down alone the slot does nothing, as the crank test shows. Here up is still set, so the
    // tap calls the basket and clears up.
    h.tap(kSlotX, kSlotY);
    expectEffect(h, "basketUpDown", 0.8);
    expectFlags(h, {false, true, false, false});
    h.advance(2100);
    EXPECT_EQ(basketY(h), -90);
}

TEST(VillageLift, FastTravelToTheTopShowsTheBasketThereAndARideClearsDown) {
    GameHarness h(seeded(kStarted));
    h.steps()["villageTrailBasketDown"] = true;
    enterSettled(h, "scenes.hut_1_outside");
    EXPECT_EQ(h.find("obj_village_trail_basket")->y, 10);
    expectFlags(h, {true, true, false, false});
    h.tap(kTopBasketX, kTopBasketY);
    // The ride clears down as it starts, while up stays until the arrival below.
    expectFlags(h, {true, false, false, true});
}

TEST(VillageLift, AGameResumedMidRideReceivesTheCabinAtTheFarEnd) {
    GameHarness h(seeded(kStarted));
    h.steps()["villageTrailBasketDown"] = true;
    // Down together with movingUp is what a ride upwards leaves in the files while it is under
    // way; entering the top settles it like an arrival.
    h.steps()["villageTrailBasketMovingUp"] = true;
    enterSettled(h, "scenes.hut_1_outside");
    expectFlags(h, {true, false, false, false});
    EXPECT_GT(h.find("obj_village_trail_basket")->y, 10);  // coming up from below the picture
    h.advance(2100);
    EXPECT_EQ(h.find("obj_village_trail_basket")->y, 10);
}

// ---------------------------------------------------------------- the top

TEST(Hut1Outside, ADoorAPathAndTheFastTravelNotice) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_1_outside");
    EXPECT_TRUE(savedFlag(h, "hut1OutsideFastTravelClosed"));
    EXPECT_EQ(h.saved("table_map.json")["hut1Outside"], true);
    h.advance(1500);
    // The notice takes this tap in an empty corner, so that the next one reaches the door.
    h.tap(10, 10);
    h.tap(540, 460);
    expectZoomTo(h, "scenes.hut_1_outside", "scenes.hut_1_inside", 540, 442, 4);
    GameHarness p(seeded({{"hut1OutsideFastTravelClosed", true}}));
    enterSettled(p, "scenes.hut_1_outside");
    p.tap(240, 320);
    expectEffect(p, "ladderFootsteps", 0.5);
    expectZoomTo(p, "scenes.hut_1_outside", "scenes.hut_2_outside", 276, 205, 3);
}

}  // namespace
