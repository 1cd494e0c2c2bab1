/*
 * Plays the two lagoon shores and the canoe close-up through the harness: seed flags and items,
 * enter a scene, tap, move the clock, then read scene, flags, sounds and canoe. Saved flags carry
 * a crossing between scenes: movingToLagoon2 or movingToLagoon1 is set by the tap that starts it
 * and cleared by the shore that receives the canoe. A test can therefore begin in the middle of a
 * crossing by seeding its flag. Several timings are bracketed by one check just before the change
 * and one just after.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// Tap points, not object positions: the canoe at the near shore rests at (189, 505) and is tapped
// at (240, 430).
constexpr double kFarShoreX = 500, kFarShoreY = 160, kCanoeX = 240, kCanoeY = 430, kHoleX = 670, kHoleY = 400;
constexpr double kBackCanoeX = 350, kBackCanoeY = 650;

// Both steps are needed before the near shore lets the canoe sail.
const Json kReady = {{"lagoon1PaddlePlaced", true}, {"lagoon1CorkPlaced", true}};
// The far shore's fast-travel notice, once shown, no longer holds the first taps.
const Json kNoticeSeen = {{"lagoon2FastTravelClosed", true}};

// Looks the canoe up anew at each call, because both shores have an object of this name and a kept
// reference could belong to the scene just left.
engine::ObjRef canoe(GameHarness& h) { return h.find("canoe"); }

// ---------------------------------------------------------------- the near shore

TEST(Lagoon1, TheCanoeTakesTheFirstRuleThatMatches) {
    struct Case {
        const char* name;
        Json steps;
        const char* selected;  // "" : none
        const char* scene;     // where the player is 1400 ms later
        const char* text;      // "" : none; "wrong" : a stock wrong-item text
        bool placesPaddle;
    };
    // The order of the rules shows in the rows. A selected paddle is placed whether or not the
    // cork is in; without the cork any other tap opens the close-up; with the cork but no paddle,
    // a selected item is wrong and an empty hand gets the text.
    const Case cases[] = {
        {"nothing placed, paddle", Json::object(), "paddle", "scenes.lagoon_1", "", true},
        {"nothing placed, cork", Json::object(), "cork", "scenes.lagoon_1_canoe", "", false},
        {"nothing placed, nothing", Json::object(), "", "scenes.lagoon_1_canoe", "", false},
        {"paddle placed, cork", {{"lagoon1PaddlePlaced", true}}, "cork", "scenes.lagoon_1_canoe", "", false},
        {"cork placed, another item", {{"lagoon1CorkPlaced", true}}, "cork", "scenes.lagoon_1", "wrong", false},
        {"cork placed, nothing", {{"lagoon1CorkPlaced", true}}, "", "scenes.lagoon_1", "This canoe has no paddle", false},
        {"cork placed, paddle", {{"lagoon1CorkPlaced", true}}, "paddle", "scenes.lagoon_1", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both items are held in every row, even where their step is already done. That is what
        // lets the row with the cork placed select the cork as a wrong item.
        GameHarness h(seeded(c.steps, {"paddle", "cork"}));
        enterSettled(h, "scenes.lagoon_1");
        if (*c.selected) selectItem(h, c.selected);
        // Clears whatever message is up, so that the checks below see only the answer to the tap
        // on the canoe.
        h.game().message.hide();
        h.advance(300);
        h.tap(kCanoeX, kCanoeY);
        h.frame();
        if (std::string(c.text) == "wrong") {
            EXPECT_TRUE(wrongItemText(messageText(h)));
            EXPECT_EQ(h.game().currentSelectedItem, c.selected);
        } else if (*c.text) {
            EXPECT_EQ(messageText(h), c.text);
        } else {
            EXPECT_FALSE(messageShown(h)) << messageText(h);
        }
        // The flag may also be true from the start, as in the row with the paddle already placed.
        EXPECT_EQ(savedFlag(h, "lagoon1PaddlePlaced"), c.placesPaddle || c.steps.contains("lagoon1PaddlePlaced"));
        EXPECT_EQ(holds(h, "paddle"), !c.placesPaddle);
        if (c.placesPaddle) {
            expectEffect(h, "placeWood", 0.5);
            EXPECT_EQ(alphaOf(h, "obj_lagoon_1_paddle"), 1);
            EXPECT_EQ(h.game().currentSelectedItem, "");
        }
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), c.scene);
    }
}

// Either step alone must leave everything as it was: the canoe at x 189, no crossing flag, and the
// same scene after 3000 ms.
TEST(Lagoon1, WithOnlyOneOfPaddleAndCorkTheFarShoreIsOutOfReach) {
    for (const char* placed : {"lagoon1PaddlePlaced", "lagoon1CorkPlaced"}) {
        SCOPED_TRACE(placed);
        GameHarness h(seeded({{placed, true}}));
        enterSettled(h, "scenes.lagoon_1");
        h.tap(kFarShoreX, kFarShoreY);
        EXPECT_EQ(messageText(h), "The other shore is too far to swim to");
        h.advance(3000);
        EXPECT_EQ(h.currentScene(), "scenes.lagoon_1");
        EXPECT_EQ(canoe(h)->x, 189);
        EXPECT_FALSE(savedFlag(h, "movingToLagoon2"));
    }
}

TEST(Lagoon1, TheWayBackLeadsToTheSecondTempleTrail) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.lagoon_1");
    // The paddle's picture is hidden until the paddle has been placed.
    EXPECT_EQ(alphaOf(h, "obj_lagoon_1_paddle"), 0);
    EXPECT_EQ(h.saved("table_map.json")["lagoon1"], true);
    h.tap(512, 660);
    expectFade(h, "scenes.lagoon_1", "scenes.temple_trail_2");
}

// ---------------------------------------------------------------- the crossing

TEST(LagoonCrossing, FromTheNearShoreTheCanoeSailsOutAndTheFarShoreReceivesIt) {
    // The canoe and the far shore are two ways to start the same crossing.
    for (const bool byCanoe : {false, true}) {
        SCOPED_TRACE(byCanoe ? "canoe" : "far shore");
        GameHarness h(seeded(kReady));
        enterSettled(h, "scenes.lagoon_1", 600);
        ASSERT_TRUE(h.game().hud.groupHUDVisible);
        h.tap(byCanoe ? kCanoeX : kFarShoreX, byCanoe ? kCanoeY : kFarShoreY);
        // Saved at the tap and not on arrival, so a crossing that is cut short can still be
        // finished by a later entry.
        EXPECT_TRUE(savedFlag(h, "movingToLagoon2"));
        EXPECT_FALSE(h.game().hud.groupHUDVisible);
        expectEffect(h, "boatEnterWater", 0.5);
        h.advance(1000);
        EXPECT_NEAR(canoe(h)->rotation, 3, 0.1);
        // After 1000 ms the canoe has made a fifth of its way: x is 189 + 251 * 0.2, about 239,
        // and the scale on its way from 1 to 0.2 is 0.84.
        EXPECT_NEAR(canoe(h)->x, 189 + (440 - 189) * 0.2, 2);
        EXPECT_NEAR(canoe(h)->xScale, 1 - 0.8 * 0.2, 0.02);
        h.tap(kFarShoreX, kFarShoreY);  // under way: a second tap does nothing
        h.tap(kCanoeX, kCanoeY);
        // A volume of -1 means the effect is not playing: the first sound is over and the second
        // taps started no new one.
        EXPECT_EQ(effectVolume(h, "boatEnterWater"), -1);
        h.advance(1000);
        EXPECT_NEAR(canoe(h)->rotation, 0, 0.1);
        EXPECT_EQ(h.currentScene(), "scenes.lagoon_1");
        // 2390 ms after the tap the near shore is still current; 30 ms later the far shore is.
        h.advance(390);
        EXPECT_EQ(h.currentScene(), "scenes.lagoon_1");
        h.advance(30);
        EXPECT_EQ(h.currentScene(), "scenes.lagoon_2");
        // The far shore: the flag is received and the canoe comes in from below.
        EXPECT_FALSE(savedFlag(h, "movingToLagoon2"));
        EXPECT_NEAR(canoe(h)->y, 800, 20);
        // The landing sound comes between 2400 and 2550 ms after arrival, before the canoe has
        // come to rest at (300, 680).
        h.advance(2400);
        EXPECT_EQ(effectVolume(h, "canoeSand"), -1);
        h.advance(150);
        expectEffect(h, "canoeSand", 0.1);
        h.advance(600);
        EXPECT_EQ(canoe(h)->x, 300);
        EXPECT_EQ(canoe(h)->y, 680);
        EXPECT_EQ(canoe(h)->rotation, 0);
        EXPECT_EQ(alphaOf(h, "obj_lagoon_1_paddle"), 1);
    }
}

TEST(LagoonCrossing, FromTheFarShoreTheCanoeNeedsNoTestAndTheNearShoreLandsIt) {
    GameHarness h(seeded(kNoticeSeen));  // paddle and cork are not even tested on this side
    enterSettled(h, "scenes.lagoon_2", 600);
    h.tap(kBackCanoeX, kBackCanoeY);
    EXPECT_TRUE(savedFlag(h, "movingToLagoon1"));
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    h.advance(1500);
    EXPECT_NEAR(canoe(h)->x, 250, 1);  // out of the picture toward (200, 800) over 3000 ms, at full scale
    EXPECT_NEAR(canoe(h)->y, 740, 1);
    EXPECT_EQ(canoe(h)->xScale, 1);
    // 2420 ms after the tap, as on the way out. The canoe's own 3000 ms movement is cut off by the
    // scene change.
    h.advance(920);
    EXPECT_EQ(h.currentScene(), "scenes.lagoon_1");
    EXPECT_FALSE(savedFlag(h, "movingToLagoon1"));
    // Landing: from the far side at a fifth of its size back to its place over 4000 ms.
    EXPECT_LT(canoe(h)->xScale, 0.3);
    // Bracketed again: silent at 3400 ms, heard at 3550 ms, at rest by 4050 ms.
    h.advance(3400);
    EXPECT_EQ(effectVolume(h, "canoeSand"), -1);
    h.advance(150);
    expectEffect(h, "canoeSand", 0.1);
    h.advance(500);
    EXPECT_EQ(canoe(h)->x, 189);
    EXPECT_EQ(canoe(h)->y, 505);
    EXPECT_EQ(canoe(h)->xScale, 1);
}

TEST(LagoonCrossing, AStoppedCrossingArrivesOnTheNextEntryByAnyRoad) {
    for (const char* flag : {"movingToLagoon2", "movingToLagoon1"}) {
        SCOPED_TRACE(flag);
        const std::string shore = std::string(flag) == "movingToLagoon2" ? "scenes.lagoon_2" : "scenes.lagoon_1";
        Json steps = kNoticeSeen;
        // The seeded flag stands for a crossing whose arrival never played. Entry must clear it
        // and bring the canoe in, not show it at rest.
        steps[flag] = true;
        GameHarness h(seeded(steps));
        enterSettled(h, shore);
        EXPECT_FALSE(savedFlag(h, flag));
        EXPECT_NE(canoe(h)->y, shore == "scenes.lagoon_2" ? 680 : 505);
        h.tap(shore == "scenes.lagoon_2" ? kBackCanoeX : kCanoeX, shore == "scenes.lagoon_2" ? kBackCanoeY : kCanoeY);
        EXPECT_EQ(effectVolume(h, "boatEnterWater"), -1) << "a canoe still coming in does not cross";
        // Later entries find it resting at once.
        h.enter(shore);
        h.frame();
        EXPECT_EQ(canoe(h)->y, shore == "scenes.lagoon_2" ? 680 : 505);
    }
}

// The far shore's sound still plays after the player has gone on to the clue view, while the near
// shore's is dropped if the player is elsewhere when the canoe lands.
TEST(LagoonCrossing, TheLandingSoundFollowsThePlayerOnlyFromTheFarShore) {
    {
        GameHarness h(seeded({{"movingToLagoon2", true}, {"lagoon2FastTravelClosed", true}}));
        enterSettled(h, "scenes.lagoon_2");
        h.tap(640, 450);  // into the clue view at once
        h.advance(2500);
        EXPECT_EQ(h.currentScene(), "scenes.lagoon_2_clue");
        expectEffect(h, "canoeSand", 0.1);
    }
    {
        GameHarness h(seeded({{"movingToLagoon1", true}}));
        enterSettled(h, "scenes.lagoon_1");
        h.tap(512, 660);
        // Later than the 3400 to 3550 ms at which the near shore's sound would have played.
        h.advance(4000);
        EXPECT_EQ(h.currentScene(), "scenes.temple_trail_2");
        EXPECT_EQ(effectVolume(h, "canoeSand"), -1);
    }
    // Back at the near shore by the time the canoe lands: heard.
    GameHarness h(seeded({{"movingToLagoon1", true}}));
    enterSettled(h, "scenes.lagoon_1");
    // With no cork placed, this tap opens the close-up even while the canoe is still coming in.
    h.tap(kCanoeX, kCanoeY);  // the hole, close up, and back once the curtain has cleared
    h.advance(1700);
    ASSERT_EQ(h.currentScene(), "scenes.lagoon_1_canoe");
    ASSERT_TRUE(h.tap("btnBack"));
    h.advance(500);
    ASSERT_EQ(h.currentScene(), "scenes.lagoon_1");
    bool heard = false;
    // Steps of 20 ms, because a check after one long advance could miss a sound that starts and
    // ends within it.
    for (int t = 0; t < 1500 && !heard; t += 20) {
        h.advance(20);
        heard = h.effectPlaying("canoeSand");
    }
    EXPECT_TRUE(heard);
}

TEST(LagoonCrossing, ATapOnAnotherWayOutDuringTheCrossingStillEndsAtTheOtherShore) {
    // The player's fade and the crossing's: the later black fade wins, whichever way they fall.
    for (const double tapAt : {100.0, 1800.0}) {
        SCOPED_TRACE(tapAt);
        GameHarness h(seeded(kReady));
        enterSettled(h, "scenes.lagoon_1", 600);
        h.tap(kCanoeX, kCanoeY);
        h.advance(tapAt);
        h.tap(512, 660);  // the way back to the temple trail
        h.advance(3000 - tapAt);
        EXPECT_EQ(h.currentScene(), "scenes.lagoon_2");
        EXPECT_FALSE(savedFlag(h, "movingToLagoon2")) << "received by the far shore";
        EXPECT_TRUE(h.engine().unhandledErrors.empty());
    }
}

// ---------------------------------------------------------------- the canoe close up

TEST(Lagoon1Canoe, TheCorkPlugsTheHoleAndTheCloseUpStays) {
    // Only the cork fits the hole. An empty hand gets the description, and the paddle gets a
    // wrong-item text and stays selected.
    GameHarness h(seeded({}, {"paddle", "cork"}));
    enterSettled(h, "scenes.lagoon_1_canoe");
    EXPECT_EQ(alphaOf(h, "obj_lagoon_1_cork"), 0);
    h.tap(kHoleX, kHoleY);
    EXPECT_EQ(messageText(h), "There is a hole in the hull of this canoe");
    selectItem(h, "paddle");
    h.tap(kHoleX, kHoleY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_EQ(h.game().currentSelectedItem, "paddle");
    selectItem(h, "cork");
    h.tap(kHoleX, kHoleY);
    expectEffect(h, "canoePlug", 0.5);
    EXPECT_EQ(alphaOf(h, "obj_lagoon_1_cork"), 1);
    EXPECT_TRUE(savedFlag(h, "lagoon1CorkPlaced"));
    EXPECT_FALSE(holds(h, "cork"));
    h.game().message.hide();
    h.advance(300);
    h.tap(kHoleX, kHoleY);  // plugged: nothing more
    EXPECT_FALSE(messageShown(h));
    // Long enough for an automatic way out to show. Placing the cork must not leave the close-up;
    // only the escape key does.
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.lagoon_1_canoe");
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.lagoon_1");
}

// ---------------------------------------------------------------- the water

TEST(LagoonWater, EachSceneRunsItsWaterAndStreamUntilItIsLeft) {
    struct Case {
        const char* scene;
        const char* frame;
    };
    for (const Case c : {Case{"scenes.lagoon_1", "obj_lagoon_1_water_1"}, Case{"scenes.lagoon_1_canoe", "obj_lagoon_1_canoe_water_1"},
                         Case{"scenes.lagoon_2", "obj_lagoon_2_water_1"}}) {
        SCOPED_TRACE(c.scene);
        GameHarness h(seeded());
        // 225 ms is half of a 450 ms frame fade, hence the alpha of 0.5 below.
        enterSettled(h, c.scene, 225);
        EXPECT_NEAR(alphaOf(h, c.frame), 0.5, 0.05);
        const int channel = effectChannel(h, "abmienceWaterStream");
        ASSERT_GT(channel, 4);
        EXPECT_NEAR(h.audio().getVolume(channel), 0.75 * 0.1, 1e-9);
        h.enter("scenes.bow");
        h.advance(450);
        // Asks what the channel plays instead of whether it is silent, since another sound may
        // have taken it over.
        EXPECT_NE(h.playingOn(channel), effectFile("abmienceWaterStream"));
    }
}

// ---------------------------------------------------------------- the far shore

TEST(Lagoon2, OffersFastTravelAndMarksItsKey) {
    // Seeded without kNoticeSeen, so the notice can appear; the flag it leaves behind is the one
    // the other tests seed to keep it away.
    GameHarness h(seeded());
    enterSettled(h, "scenes.lagoon_2", 1300);
    EXPECT_TRUE(savedFlag(h, "lagoon2FastTravelClosed"));
    EXPECT_EQ(h.saved("table_map.json")["lagoon2"], true);
}

}  // namespace
