/*
 * Plays the last chamber: its message, the rise of the continue button, the end of the game and
 * what is left behind afterwards. Each test seeds the open door, enters the chamber and reads the
 * state at times counted from its showing. The message line is shared with the other scenes and
 * moves into the chamber's view while it is open, so one test follows it back to the HUD. Tapping
 * continue is what marks the game as completed, so tests that do not tap it expect the flag to
 * stay unset.
 */
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// The play time is seeded with 1000, so that a test can see it grow. The tweak may change the
// settings before they are stored, and is skipped when none is given.
GameOptions chamber(std::function<void(Json&)> tweak = nullptr) {
    auto s = framework_test::settingsInGame("scenes.waterfall_cave_4");
    s["gameplayTimerTime"] = 1000;
    if (tweak) tweak(s);
    return seeded({{"waterfallCave3DoorOpen", true}}, Json::array(), s);
}

const char* const kTreasure = "You have found the Emberwake, burning again deep beneath the waterfall";

// Whether the current message line is part of the scene's own view.
bool lineInScene(GameHarness& h, const std::string& scene) {
    auto view = h.engine().scenes.getScene(scene)->viewRef();
    // Climbs from the line's parent to the root; reaching the scene's view on the way means the
    // line is drawn inside it.
    for (auto* p = h.game().message.groupUserDisplayMessage->parent(); p; p = p->parent())
        if (p == view.get()) return true;
    return false;
}

TEST(WaterfallCave4, SpeaksOnItsOwnLineThenRaisesContinueWithoutHudOrBackButton) {
    GameHarness h(chamber());
    enterSettled(h, "scenes.waterfall_cave_4", 0);
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.waterfall_cave_4");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
    EXPECT_EQ(h.saved("table_map.json")["waterfallCave4"], true);
    EXPECT_TRUE(lineInScene(h, "scenes.waterfall_cave_4"));
    EXPECT_EQ(h.find("btnBack"), nullptr);
    // The text is still absent at 480 ms and present at 520, which places its start at about half
    // a second.
    h.advance(480);
    EXPECT_FALSE(messageShown(h));
    h.advance(40);
    EXPECT_EQ(messageText(h), kTreasure);
    EXPECT_TRUE(messageShown(h));
    auto button = h.find("btnContinue");
    const double rest = h.game().screen.screenBottom - 70;
    // The button waits 40 below the screen's bottom edge and comes to rest 70 above it.
    EXPECT_EQ(button->y, h.game().screen.screenBottom + 40);
    h.advance(3000);  // 3520 after show
    EXPECT_LT(button->y, h.game().screen.screenBottom + 40);
    h.advance(1000);
    // At 3520 ms the button was on its way; by 4520 it has arrived exactly.
    EXPECT_EQ(button->y, rest);
    h.key("escape");
    h.advance(1000);
    // The escape key does not lead out of the chamber.
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_4");
    EXPECT_EQ(h.find("groupHUD")->alpha, 0);
    EXPECT_FALSE(h.game().step(game::flag::completedGame));
}

TEST(WaterfallCave4, ContinueEndsTheGameOnceAndLeadsToTheClosingLetterUnderTheStoryMusic) {
    GameHarness h(chamber());
    // 4600 ms lies past the rise, so the button stands still under both taps. The second tap must
    // not click, nor end the game, again.
    enterSettled(h, "scenes.waterfall_cave_4", 4600);
    h.tap("btnContinue");
    h.tap("btnContinue");
    EXPECT_EQ(effectCount(h, "menuButtonClick"), 1);
    EXPECT_TRUE(savedFlag(h, "completedGame"));
    EXPECT_GT(h.saved("table_settings.json")["timestampGameCompleted"].get<double>(), 0);
    // More than the seeded 1000: the time played in this session is added when the game ends.
    EXPECT_GT(h.saved("table_settings.json")["gameplayTimerTime"].get<double>(), 1000);
    expectFade(h, "scenes.waterfall_cave_4", "ui.story_exit");
    h.advance(200);
    EXPECT_FALSE(h.playingOn(3).empty());
    // Two taps, yet a single change of scene.
    EXPECT_EQ(curtainChanges(h), 1);
}

TEST(WaterfallCave4, TheChamberRepeatsTheTextAndTheLineHidesWhenTapped) {
    GameHarness h(chamber());
    enterSettled(h, "scenes.waterfall_cave_4", 3000);
    h.tap(512, 400);  // restarts its 4000 ms
    h.advance(3000);
    // This is 6000 ms after the showing. Without the restart the line, begun at about 500 ms,
    // would have run out near 4500.
    EXPECT_EQ(h.game().message.groupUserDisplayMessage->alpha, 1);
    h.advance(2100);
    EXPECT_FALSE(messageShown(h));
    h.tap(20, 120);  // at the left edge of the visible chamber
    h.advance(250);
    EXPECT_EQ(messageText(h), kTreasure);
    EXPECT_TRUE(messageShown(h));
    // Near the top edge the tap meets the line itself, which hides it, where a tap on the chamber
    // brings it up.
    h.tap(512, h.game().screen.screenTop + 40);
    h.advance(250);
    EXPECT_FALSE(messageShown(h));
}

TEST(WaterfallCave4, AResizeBeforeTheRisePutsContinueInPlaceAndTheRiseLeavesItThere) {
    GameHarness h(chamber());
    enterSettled(h, "scenes.waterfall_cave_4", 1000);
    h.resize(1224, 768);
    h.frame();
    auto button = h.find("btnContinue");
    // Taken after the resize, since the bottom edge may have moved with the new size.
    const double rest = h.game().screen.screenBottom - 70;
    EXPECT_EQ(button->y, rest);
    // Forty steps of 100 ms reach 5000 ms after the showing, past the end of the normal rise, so a
    // late jump of the button would be caught at some step.
    for (int i = 0; i < 40; ++i) {
        h.advance(100);
        EXPECT_NEAR(button->y, rest, 1e-6);
    }
}

TEST(WaterfallCave4, OnceLeftTheMessagesSpeakOnTheHudsLineAgain) {
    GameHarness h(chamber());
    enterSettled(h, "scenes.waterfall_cave_4", 4600);
    h.tap("btnContinue");
    h.advance(1000);
    ASSERT_EQ(h.currentScene(), "ui.story_exit");
    enterSettled(h, "scenes.hut_outside_pot", 500);
    h.tap(545, 364);
    auto bar = h.game().message.groupUserDisplayMessage;
    // The line was inside the chamber's view, so it has to be moved out before that view goes; a
    // removed line would make the checks below meaningless.
    ASSERT_FALSE(bar->isRemoved());
    h.advance(50);
    EXPECT_EQ(messageText(h), "You take the small brass tile");
    EXPECT_TRUE(messageShown(h));
    bool inHud = false;
    // One match among the line's ancestors is enough, so the result is gathered over the whole
    // climb.
    for (auto* p = bar->parent(); p; p = p->parent()) inHud |= p == h.find("groupHUD").get();
    EXPECT_TRUE(inHud);
}

TEST(WaterfallCave4, AGameLeftHereResumesHereStillWithoutTheHud) {
    GameHarness h(chamber());
    h.skipSplash();
    h.advance(650);        // the splash's curtain clears
    // Here the chamber is reached through the main menu's continue button and not by a direct
    // entry, so the resume path must keep the HUD hidden too.
    ASSERT_TRUE(h.tap("btnContinue"));  // the main menu's
    h.advance(3000);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_4");
    h.advance(3000);
    EXPECT_EQ(h.find("groupHUD")->alpha, 0);
    EXPECT_FALSE(h.game().step(game::flag::completedGame));
}

}  // namespace
