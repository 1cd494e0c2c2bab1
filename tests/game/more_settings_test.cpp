// The more-settings screen: the hint-cooldown switch, the version line and its hidden way into
// the developer tools behind the access code, the pages it opens and the ways back.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/widget/widgets.hpp"
#include "tests/game/settings_fixtures.hpp"

using settings_test::inScene;
using settings_test::inSceneAs;
using settings_test::offline;
using testing_support::tapInScene;
using testing_support::GameHarness;
using Json = nlohmann::json;

namespace {

const std::string kScreen = "ui.settings_more_settings";

std::string upperCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// ASSERT_TRUE returns from the function it stands in, so this helper has to stay void, and a touch
// that misses ends only the helper. The calling test goes on and fails at its own next check.
void tapVersion(GameHarness& h, int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(tapInScene(h, kScreen, "versionToucharea"));
}

// Reveal the button, open the dialog and wait for its code field.
std::shared_ptr<engine::TextField> openDialog(GameHarness& h) {
    // Five is the count that reveals the button. After four, a tap on it opens nothing.
    tapVersion(h, 5);
    EXPECT_TRUE(tapInScene(h, kScreen, "btnDeveloperTools"));
    // The two waits bracket the moment the field appears: it is absent 280 after the tap and
    // present at 320. A change of the opening's timing shows up here first.
    h.advance(280);
    EXPECT_FALSE(inScene(h, kScreen, "accessCodeField"));
    h.advance(40);
    auto field = inSceneAs<engine::TextField>(h, kScreen, "accessCodeField");
    // A function that returns a value cannot use ASSERT, so a missing field is reported and handed
    // back as null. Callers check the pointer before they use it.
    EXPECT_TRUE(field);
    if (field) {
        EXPECT_EQ(field->text, "");
        EXPECT_EQ(field->placeholder, "Enter key code");
    }
    // With this wait, callers get the field 520 after the tap on the button.
    h.advance(200);
    return field;
}

// typeText names no field, so the tap before it is what decides where the text goes. An empty text
// still taps the field.
void type(GameHarness& h, const std::shared_ptr<engine::TextField>& field, const std::string& text) {
    ASSERT_TRUE(h.tap(field));
    h.engine().native.typeText(text);
}

TEST(MoreSettings, TheSwitchStoresTheHintCooldownOption) {
    // Both start values are run, so a switch that merely sets one fixed value fails in one of the
    // rounds.
    for (const bool start : {true, false}) {
        SCOPED_TRACE(start);
        auto s = game::tables::settings();
        s["checkDeviceLanguage"] = false;
        s["hintsCooldownOn"] = start;
        // An arbitrary running countdown. If the switch cleared or restarted it, the checks for
        // 250 below would fail.
        s["hintsCooldownSecondsLeft"] = 250;
        GameHarness h(offline(s));
        settings_test::enterFromMenu(h, kScreen);
        auto sw = inSceneAs<engine::Switch>(h, kScreen, "hintsCooldownSwitch");
        ASSERT_TRUE(sw);
        EXPECT_EQ(sw->isOn(), start);
        EXPECT_DOUBLE_EQ(sw->alpha, 0.9);
        ASSERT_TRUE(h.tap(sw));
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        EXPECT_EQ(h.settings()["hintsCooldownOn"], !start);
        // The settings in memory and the saved file are checked apart, because a change made only
        // in memory would pass the line above.
        EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownOn"], !start);
        // Nothing of the countdown is touched here.
        EXPECT_EQ(h.settings()["hintsCooldownSecondsLeft"], 250);
        // The second tap must bring back the start value, in the file too.
        ASSERT_TRUE(h.tap(sw));
        EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownOn"], start);
        EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownSecondsLeft"], 250);
    }
}

TEST(MoreSettings, TheVersionLineShowsTheBuildsVersion) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    // The version is a literal here, so a new version number needs this line changed as well.
    EXPECT_EQ(inSceneAs<engine::Text>(h, kScreen, "versionText")->text(), "App Version: 3.3");
    EXPECT_EQ(inSceneAs<engine::Text>(h, kScreen, "title")->text(), "More Settings");
    EXPECT_EQ(inSceneAs<engine::Button>(h, kScreen, "btnCredits")->label(), "Credits");
    EXPECT_EQ(inSceneAs<engine::Text>(h, kScreen, "hintsCooldownTimer")->text(), "Wait between hints (10 minutes)");
}

TEST(MoreSettings, FiveTouchesOnTheVersionRevealTheDeveloperTools) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    // The button is in the scene from the start and hidden by alpha 0, so finding it proves
    // nothing. Its alpha is what the checks read.
    auto button = inScene(h, kScreen, "btnDeveloperTools");
    tapVersion(h, 4);
    EXPECT_DOUBLE_EQ(button->alpha, 0);
    // Still out of reach: nothing opens.
    ASSERT_TRUE(h.tap(button));
    h.advance(600);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "accessCodeDialog")->alpha, 0);
    // The fifth touch shows the button and the sixth leaves it shown, so the touches do not toggle
    // it.
    tapVersion(h, 1);
    EXPECT_DOUBLE_EQ(button->alpha, 1);
    tapVersion(h, 1);
    EXPECT_DOUBLE_EQ(button->alpha, 1);

    // A new visit hides it again; the count goes on, so one touch shows it.
    h.enter("ui.settings");
    h.enter(kScreen);
    h.frame();
    // Looked up again, since the old pointer belongs to the first visit.
    button = inScene(h, kScreen, "btnDeveloperTools");
    EXPECT_DOUBLE_EQ(button->alpha, 0);
    // This is the seventh touch in all, 4 + 1 + 1 before the second visit and one now. The rule is
    // therefore "five or more" and not "exactly five".
    tapVersion(h, 1);
    EXPECT_DOUBLE_EQ(button->alpha, 1);
}

TEST(MoreSettings, TheSimulatorShowsTheButtonFromTheStart) {
    testing_support::GameOptions o = offline();
    // Assigning the hook replaces any that offline() may have put there, so the notice address is
    // set here together with the simulator flag.
    o.beforeStartUp = [](game::Game& g) {
        g.newGameNotification.noticeURL = "offline:";
        g.engine.system.isSimulator = true;
    };
    GameHarness h(o);
    settings_test::enterFromMenu(h, kScreen);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "btnDeveloperTools")->alpha, 1);
}

TEST(MoreSettings, TheAccessCodeInAnyCaseOpensTheDeveloperTools) {
    const std::string code = EMBERWAKE_DEVTOOLS_CODE;
    // The wrong-code test below takes the first five characters as a wrong code, which holds only
    // while the real one is longer.
    ASSERT_EQ(code.size(), 6u);
    std::string mixed = code;
    // Only the first character is raised: a code such as "abcdef" would be tried as "abcdef",
    // "ABCDEF" and "Abcdef".
    mixed[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(mixed[0])));
    for (const std::string& typed : {code, upperCase(code), mixed}) {
        for (const bool submit : {false, true}) {
            SCOPED_TRACE(typed + (submit ? " with return" : " with Continue"));
            GameHarness h(offline());
            settings_test::enterFromMenu(h, kScreen);
            auto field = openDialog(h);
            ASSERT_TRUE(field);
            type(h, field, typed);
            if (submit) h.key("enter");
            else ASSERT_TRUE(tapInScene(h, kScreen, "btnAccessContinue"));
            EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
            // Checked before the clock moves: the field goes at once and does not wait for the
            // change of scene.
            EXPECT_TRUE(field->isRemoved());
            h.advance(420);
            EXPECT_EQ(h.currentScene(), "ui.settings_developer_tools");
        }
    }
}

TEST(MoreSettings, AWrongCodeShakesTheField) {
    const std::string code = EMBERWAKE_DEVTOOLS_CODE;
    // Case is the only thing forgiven. A space on either side, a missing last character and one
    // too many are all refused, so the text is neither trimmed nor compared by its beginning
    // alone.
    for (const std::string& typed : {std::string(""), " " + code, code + " ", code.substr(0, 5), code + "x"}) {
        SCOPED_TRACE("'" + typed + "'");
        GameHarness h(offline());
        settings_test::enterFromMenu(h, kScreen);
        auto field = openDialog(h);
        ASSERT_TRUE(field);
        type(h, field, typed);
        const double cx = h.game().screen.centerX;
        ASSERT_TRUE(tapInScene(h, kScreen, "btnAccessContinue"));
        // The shake has five legs of 100 each around the centre. The samples fall near the end of
        // a leg, hence the tolerance of 2; after one more 100 the field must rest exactly on the
        // centre.
        for (double target : {cx + 10, cx - 10, cx + 10, cx - 10, cx}) {
            h.advance(100);
            EXPECT_NEAR(field->x, target, 2);
        }
        h.advance(100);
        EXPECT_DOUBLE_EQ(field->x, cx);
        EXPECT_EQ(field->text, typed);
        EXPECT_FALSE(field->isRemoved());
        EXPECT_DOUBLE_EQ(inScene(h, kScreen, "accessCodeDialog")->alpha, 1);
        // Longer than the 420 in which a right code changes the scene, so a late change would be
        // seen.
        h.advance(500);
        EXPECT_EQ(h.currentScene(), kScreen);
    }
}

TEST(MoreSettings, CancelThrowsTheFieldAwayAndANewOpeningGivesAnEmptyOne) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    auto field = openDialog(h);
    ASSERT_TRUE(field);
    type(h, field, "wrong");
    ASSERT_TRUE(tapInScene(h, kScreen, "btnAccessContinue"));
    // No time passes after the wrong Continue, so the field is removed while its shake has only
    // just been started.
    ASSERT_TRUE(tapInScene(h, kScreen, "btnAccessCancel"));
    EXPECT_TRUE(field->isRemoved());
    h.advance(220);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "accessCodeDialog")->alpha, 0);
    // The button stays revealed during the visit, so no new touches on the version are needed.
    ASSERT_TRUE(tapInScene(h, kScreen, "btnDeveloperTools"));
    h.advance(320);
    auto again = inSceneAs<engine::TextField>(h, kScreen, "accessCodeField");
    ASSERT_TRUE(again);
    // The test still holds the old field, so its address cannot be reused and the comparison
    // really tells two objects apart.
    EXPECT_NE(again, field);
    EXPECT_EQ(again->text, "");
}

TEST(MoreSettings, ACancelBeforeTheFieldExistsLeavesNoField) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    tapVersion(h, 5);
    ASSERT_TRUE(tapInScene(h, kScreen, "btnDeveloperTools"));
    // Well before 280, when openDialog still finds no field.
    h.advance(100);
    // A Continue this early counts as an empty code.
    ASSERT_TRUE(tapInScene(h, kScreen, "btnAccessContinue"));
    ASSERT_TRUE(tapInScene(h, kScreen, "btnAccessCancel"));
    // Goes far past 320, the time by which the field would exist. The Cancel must also drop a
    // creation that is still to come.
    h.advance(1000);
    EXPECT_FALSE(inScene(h, kScreen, "accessCodeField"));
    EXPECT_EQ(h.currentScene(), kScreen);
}

TEST(MoreSettings, TheDialogCoversTheScreenButTheKeysStillLeave) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    auto field = openDialog(h);
    ASSERT_TRUE(field);
    // These taps report success although the dialog lies over the buttons. Only the scene, after
    // more than the 420 a change takes, shows that they had no effect.
    ASSERT_TRUE(tapInScene(h, kScreen, "btnBack"));
    ASSERT_TRUE(tapInScene(h, kScreen, "btnCredits"));
    h.advance(500);
    EXPECT_EQ(h.currentScene(), kScreen);
    h.key("escape");
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "ui.settings");
    // Leaving by key must take the field along, or it would stay over the next screen.
    EXPECT_TRUE(field->isRemoved());
}

TEST(MoreSettings, ThePagesAndTheWaysOut) {
    // An empty url stands for a control that leads to another scene. For the links, the scene is
    // the one the player stays on.
    struct Case {
        const char* control;
        std::string url, scene;
    };
    const Case cases[] = {
        {"btnSupport", EMBERWAKE_LINK_SUPPORT, kScreen},
        {"btnPrivacyPolicy", EMBERWAKE_LINK_PRIVACY, kScreen},
        {"btnCredits", "", "ui.settings_credits"},
        {"btnBack", "", "ui.settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        GameHarness h(offline());
        settings_test::enterFromMenu(h, kScreen);
        ASSERT_TRUE(tapInScene(h, kScreen, c.control));
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        if (!c.url.empty()) {
            ASSERT_EQ(h.openedURLs().size(), 1u);
            EXPECT_EQ(h.openedURLs()[0], c.url);
        }
        h.advance(420);
        EXPECT_EQ(h.currentScene(), c.scene);
    }
    // The loop compares the opened address with the same macro, so only these two lines check what
    // the addresses contain.
    EXPECT_NE(std::string(EMBERWAKE_LINK_SUPPORT).find("/support"), std::string::npos);
    EXPECT_NE(std::string(EMBERWAKE_LINK_PRIVACY).find("/privacy-no-collection/"), std::string::npos);

    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    h.key("back");
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "ui.settings");
}

TEST(MoreSettings, AGameResetStartsTheTouchCountAgain) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    // Five touches bring the count to its limit. Without a reset, the first touch of the next
    // visit would already show the button.
    tapVersion(h, 5);
    h.enter("ui.settings");
    h.frame();
    ASSERT_TRUE(tapInScene(h, "ui.settings", "btnReset"));
    h.advance(520);
    ASSERT_TRUE(tapInScene(h, "ui.settings", "btnResetGame"));
    h.advance(4000 + 450 + 100);
    // The reset has to be finished before the screen is entered again, or the touches below could
    // fall before the count is cleared.
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    h.advance(500);  // the curtain opens
    h.enter(kScreen);
    h.frame();
    // Four touches are too few again and the fifth shows the button, so the count started from
    // zero.
    tapVersion(h, 4);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "btnDeveloperTools")->alpha, 0);
    tapVersion(h, 1);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "btnDeveloperTools")->alpha, 1);
}

}  // namespace
