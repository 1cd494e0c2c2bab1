/*
 * Plays the sixth trail and the trail's clue views through a GameHarness: a test seeds steps and
 * items, enters a scene, taps points or named objects, moves the clock on and reads back messages,
 * alphas, sounds and saved tables. Steps are mostly checked as saved flags, so a change that
 * reaches the live game but not the tables fails here. The niche test also restarts from the saved
 * tables, to show that the opened state outlives the session. Most waits are tied to the length of
 * a fade, slide or delay, so changing an animation's timing can break a test without any rule
 * having changed.
 */
#include <gtest/gtest.h>

#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

constexpr double kBridgeX = 540, kBridgeY = 420, kFarX = 830, kFarY = 280, kNicheX = 193, kNicheY = 425;

// ---------------------------------------------------------------- the bridge

TEST(Trail6, OnlyTheBridgeTakesTheBoardsAndNothingElseGetsAWrongItemText) {
    GameHarness h(seeded({}, {"boards", "rope"}));
    enterSettled(h, "scenes.trail_6");
    struct Case {
        const char* selected;
        double x, y;
    };
    // Four refusals with one answer: nothing or the rope at the bridge, and the boards or nothing
    // at the far point. The boards fail at 830, 280 although they are the right item, because that
    // point does not accept them.
    for (const Case& c : {Case{"", kBridgeX, kBridgeY}, Case{"rope", kBridgeX, kBridgeY}, Case{"boards", kFarX, kFarY}, Case{"", kFarX, kFarY}}) {
        SCOPED_TRACE(std::string(c.selected) + " at " + std::to_string(c.x));
        if (*c.selected) selectItem(h, c.selected);
        h.tap(c.x, c.y);
        EXPECT_EQ(messageText(h), "The bridge is missing some boards");
        EXPECT_FALSE(h.game().step(game::flag::bridgeBoardsPlaced));
        EXPECT_EQ(h.game().currentSelectedItem, c.selected);
        // The harness is shared by the four cases. Without this the last one, which selects
        // nothing, would still tap with the boards selected by the third.
        h.game().inventory.clearSelectedItem();
    }
    selectItem(h, "boards");
    h.tap(kBridgeX, kBridgeY);
    expectEffect(h, "woodChop", 0.7);
    EXPECT_EQ(alphaOf(h, "obj_trail_6_boards"), 1);
    EXPECT_FALSE(holds(h, "boards"));
    EXPECT_TRUE(savedFlag(h, "bridgeBoardsPlaced"));
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.trail_6");  // laying the boards does not cross
}

// ---------------------------------------------------------------- the torch

struct TorchCase {
    const char* name;
    Json steps;
    Json items;
    const char* selected;
    const char* text;        // "" : no text
    Json itemsAfter;
    const char* sound;       // "" : none of strikeMatch, takeItem
    // These are the saved flags expected after the tap, not the state before it: the row "unlit,
    // flint" starts dark and has lit true.
    bool lit, taken, litTaken;
    const char* selectedAfter;
};

// The rows fix the order of the rules. Flint strikes whether the torch burns or not and never
// takes it. Another item does nothing to an unlit torch, but a lit one is taken whatever else is
// selected. With nothing selected the torch is taken as it is.
TEST(Trail6, TheTorchTakesTheFirstRuleThatMatches) {
    const Json lit = {{"trail6TorchLit", true}};
    const TorchCase cases[] = {
        {"unlit, nothing", {}, Json::array(), "", "You take the torch", {"unlit_torch"}, "takeItem", false, true, false, ""},
        {"unlit, flint", {}, {"flint"}, "flint", "", {"flint"}, "strikeMatch", true, false, false, ""},
        {"unlit, another item", {}, {"rope"}, "rope", "", {"rope"}, "", false, false, false, "rope"},
        {"lit, flint again", lit, {"flint"}, "flint", "", {"flint"}, "strikeMatch", true, false, false, ""},
        {"lit, nothing", lit, Json::array(), "", "You take the lit torch", {"lit_torch"}, "takeItem", true, true, true, ""},
        {"lit, another item", lit, {"rope"}, "rope", "You take the lit torch", {"rope", "lit_torch"}, "takeItem", true, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(seeded(c.steps, c.items));
        enterSettled(h, "scenes.trail_6");
        if (*c.selected) selectItem(h, c.selected);
        h.advance(1000);
        // Clears whatever message the arrival may have left, so that the check for no text speaks
        // of the tap alone.
        h.game().message.hide();
        h.advance(300);
        // The row's name gives the state before the tap, since c.lit holds the state after it.
        // "unlit, flint" has lit true but does not start with "lit", so unlit_torch is tapped. A
        // new row must follow this naming.
        ASSERT_TRUE(h.tap(c.lit && std::string(c.name).starts_with("lit") ? "lit_torch" : "unlit_torch"));
        h.frame();
        if (*c.text) EXPECT_EQ(messageText(h), c.text);
        else EXPECT_FALSE(messageShown(h));
        EXPECT_EQ(h.saved("table_items.json"), c.itemsAfter);
        if (std::string(c.sound) == "strikeMatch") expectEffect(h, "strikeMatch", 0.5);
        else EXPECT_EQ(effectChannel(h, "strikeMatch"), 0);
        EXPECT_EQ(savedFlag(h, "trail6TorchLit"), c.lit);
        EXPECT_EQ(savedFlag(h, "itemTorchTaken"), c.taken);
        EXPECT_EQ(savedFlag(h, "itemLitTorchTaken"), c.litTaken);
        EXPECT_EQ(h.game().currentSelectedItem, c.selectedAfter);
        // A channel of 0 means that the effect is not playing. The burning torch is expected on
        // channel 11 or above at 0.75 * 0.2 = 0.15.
        const int fire = effectChannel(h, "fire");
        if (c.lit && !c.taken) {
            EXPECT_GE(fire, 11);
            EXPECT_NEAR(h.audio().getVolume(fire), 0.75 * 0.2, 1e-9);
            h.advance(520);
            EXPECT_EQ(alphaOf(h, "flames"), 1);
            EXPECT_EQ(alphaOf(h, "lit_torch"), 1);
            EXPECT_EQ(alphaOf(h, "unlit_torch"), 0);
        }
        // Taking the lit torch removes the flames at once, while its sound is given another 520 ms
        // to end.
        if (c.litTaken) {
            EXPECT_EQ(alphaOf(h, "flames"), 0);
            h.advance(520);
            EXPECT_EQ(effectChannel(h, "fire"), 0);
        }
    }
}

TEST(Trail6, TakingTheTorchSlidesTheNicheStoneDownAndOpensTheClueView) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.trail_6");
    h.tap(kNicheX, kNicheY);
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.trail_6");  // a closed niche does nothing

    ASSERT_TRUE(h.tap("unlit_torch"));
    // The stone is silent 280 ms after the tap and heard at 320 ms, which pins the delay between
    // taking the torch and the slide to that window.
    h.advance(280);
    EXPECT_EQ(effectChannel(h, "stoneSlidesDown"), 0);
    h.advance(40);
    expectEffect(h, "stoneSlidesDown", 0.7);
    h.advance(1500);
    EXPECT_EQ(h.find("obj_trail_6_door")->y, 512);
    h.tap(kNicheX, kNicheY);  // open in the same visit
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.trail_6_clue");

    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.trail_6");
    // On the first visit the door is moved down to 512. After a restart it is hidden from the
    // start instead, so both forms of the open niche must let the tap through.
    EXPECT_EQ(alphaOf(again, "obj_trail_6_door"), 0);
    EXPECT_EQ(alphaOf(again, "unlit_torch"), 0);
    again.tap(kNicheX, kNicheY);
    again.advance(900);
    EXPECT_EQ(again.currentScene(), "scenes.trail_6_clue");
}

TEST(Trail6, ATorchLeftBurningBurnsAgainOnTheNextVisit) {
    GameHarness h(seeded({{"trail6TorchLit", true}}));
    enterSettled(h, "scenes.trail_6", 600);
    EXPECT_EQ(alphaOf(h, "unlit_torch"), 0);
    EXPECT_EQ(alphaOf(h, "lit_torch"), 1);
    EXPECT_EQ(alphaOf(h, "flames"), 1);
    // The channel number is kept before leaving, so that the last check looks at the very channel
    // the fire was using.
    const int fire = effectChannel(h, "fire");
    EXPECT_GE(fire, 11);
    h.tap(65, 420);  // away to the fifth trail: the fire fades with the visit
    h.advance(1400);
    EXPECT_FALSE(h.audio().isChannelPlaying(fire));
}

TEST(Trail6, TheCloudsDriftFromTheArrival) {
    GameHarness h(seeded());
    h.enter("scenes.trail_6");
    EXPECT_EQ(alphaOf(h, "obj_clouds_blue"), 0);
    // The scene is entered without settling, so the time counts from the arrival: 100 ms and then
    // 100 seconds bring the clouds to x 512, give or take 2.
    h.advance(100 + 100000);
    EXPECT_EQ(alphaOf(h, "obj_clouds_blue"), 1);
    EXPECT_NEAR(h.find("obj_clouds_blue")->x, 512, 2);
}

// ---------------------------------------------------------------- the clue views of the trail

TEST(TrailsClueViews, EachFilesItsPhotoOnceAndLeadsBackToItsPlace) {
    struct Case {
        const char* scene;
        const char* flag;
        const char* photo;
        const char* parent;
    };
    const Case cases[] = {{"scenes.trail_6_clue", "trail6ClueFound", "trail_6", "scenes.trail_6"},
                          {"scenes.trail_10_cave_clue", "trail10CaveClueFound", "trail_10_cave", "scenes.trail_10_cave"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        GameHarness h(seeded());
        h.enter(c.scene);
        EXPECT_TRUE(savedFlag(h, c.flag));
        h.advance(250);
        // The whole list is compared, so a photo filed twice fails as well as a missing one.
        EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({c.photo}));
        EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
        // A clue view's flag is a step and must not turn up as a place on the map.
        EXPECT_FALSE(h.saved("table_map.json").contains(c.flag));
        h.advance(6000);
        h.key("escape");
        expectEffect(h, "menuButtonClick", 1);
        h.advance(420);
        EXPECT_EQ(h.currentScene(), c.parent);
    }
}

}  // namespace
