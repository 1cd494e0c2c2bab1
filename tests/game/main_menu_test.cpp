// The main menu: its main button by the state of the game, the tutorial offer before the first
// game, the ways out (new game, continue, reset, the other screens, exit), the intro slide-in,
// and the return after a game reset.
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using framework_test::settingsInGame;
using testing_support::GameHarness;
using testing_support::GameOptions;
using testing_support::inMenu;
using testing_support::offline;

namespace {

// The options are taken by value, so the caller's own copy is left alone and the returned one can
// be extended, as the tests that also save table_steps.json do.
GameOptions withSettings(const nlohmann::json& settings, GameOptions o = {}) {
    o.save("table_settings.json", settings);
    return offline(o);
}


// Gives null both when the menu has no such object and when the object isn't a text, so callers
// assert the result before using it where either could happen.
std::shared_ptr<engine::Text> menuText(GameHarness& h, const std::string& name) {
    return std::dynamic_pointer_cast<engine::Text>(inMenu(h, name));
}

// A true result doesn't prove that the button acted: under the tutorial offer a tap on Settings
// also gives true, yet the menu stays. Check the effect of the tap as well.
bool tapMenu(GameHarness& h, const std::string& name) { return h.tap(inMenu(h, name)); }

// Into the menu, once the splash's black curtain has cleared and lets touches through.
void toMenu(GameHarness& h) {
    h.skipSplash();
    h.advance(650);
}

// Settings for a player past his first visit. Without a scene there is no game to continue, and
// the main button is Start; with one, the saved game resumes there.
nlohmann::json settingsReady(const std::string& scene = "") {
    auto s = scene.empty() ? game::tables::settings() : settingsInGame(scene);
    // Off, so that a language written into the settings by a test is not replaced by the device's.
    s["checkDeviceLanguage"] = false;
    // With this false, Start would open the tutorial offer instead of beginning the game.
    s["overlayHowToPlayClosed"] = true;
    // A recognisable value that no clock reading would give: where it is still 12345 afterwards,
    // no new game has been started.
    s["timestampGameStarted"] = 12345;
    return s;
}

// ---------------------------------------------------------------- the main button

TEST(MainMenu, TheMainButtonFollowsTheStateOfTheGame) {
    struct Case {
        std::string label;
        bool completed;
        std::string resume;
        std::string shown, text;
        double size;
    };
    // The third row has a saved scene as well as the completed flag, so it also shows that
    // completion wins over continuing.
    const Case cases[] = {{"no game", false, "", "btnStart", "START", 60},
                          {"game in progress", false, "scenes.shanty_courtyard", "btnContinue", "CONTINUE", 60},
                          {"game completed", true, "scenes.bow", "btnResetGame", "RESET GAME", 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameOptions o = withSettings(settingsReady(c.resume));
        auto steps = game::tables::steps();
        steps["completedGame"] = c.completed;
        o.save("table_steps.json", steps);
        GameHarness h(o);
        toMenu(h);
        ASSERT_EQ(h.currentScene(), "ui.main_menu");
        EXPECT_TRUE(h.printed("current scene: " + c.resume));
        // All three buttons exist in every state and just one is shown, so looking a button up by
        // name says nothing about the state; isShown does.
        for (const std::string name : {"btnStart", "btnContinue", "btnResetGame"}) {
            auto t = menuText(h, name);
            ASSERT_TRUE(t) << name;
            EXPECT_EQ(GameHarness::isShown(t), name == c.shown) << name;
        }
        auto shown = menuText(h, c.shown);
        EXPECT_EQ(shown->text(), c.text);
        EXPECT_DOUBLE_EQ(shown->style().fontSize, c.size);
        for (const std::string name : {"btnHowToPlay", "btnMoreGames", "btnSettings"})
            EXPECT_DOUBLE_EQ(menuText(h, name)->style().fontSize, 38) << name;
    }
}

TEST(MainMenu, ResetIsTheOnlyWayOnceTheGameIsCompleted) {
    GameOptions o = withSettings(settingsReady("scenes.bow"));
    auto steps = game::tables::steps();
    steps["completedGame"] = true;
    o.save("table_steps.json", steps);
    GameHarness h(o);
    toMenu(h);
    // The hidden Continue underneath takes no touch.
    ASSERT_TRUE(tapMenu(h, "btnResetGame"));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    // This scene variable tells the reset apart from an ordinary visit to the settings, which the
    // same screen also serves. The other buttons leave it null.
    EXPECT_EQ(h.engine().scenes.getVariable("resetGameFromMainMenu"), true);
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "ui.settings");
    // Asking for a reset erases nothing yet: the start time of the finished game is still there
    // when the settings screen opens.
    EXPECT_EQ(h.game().settings["timestampGameStarted"], 12345);
}

TEST(MainMenu, TheOtherButtonsLeadToTheirScreens) {
    struct Case {
        std::string button, target;
    };
    const Case cases[] = {{"btnHowToPlay", "ui.settings_how_to_play"},
                          {"btnMoreGames", "ui.more_games"},
                          {"btnSettings", "ui.settings"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        GameHarness h(withSettings(settingsReady()));
        toMenu(h);
        ASSERT_TRUE(tapMenu(h, c.button));
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        // 380 ms and then 40 more bracket the 400 ms change of scene: still the menu at 380, the
        // target at 420.
        h.advance(380);
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
        h.advance(40);
        EXPECT_EQ(h.currentScene(), c.target);
        EXPECT_TRUE(h.engine().scenes.getVariable("resetGameFromMainMenu").is_null());
        // The menu music goes on through the screens reached from the menu.
        EXPECT_EQ(h.playingOn(1), "soundtrack_menu.mp3");
    }
}

// ---------------------------------------------------------------- new game

void expectNewGameBegins(GameHarness& h) {
    // Call this right after the tap that begins the game. The stamp is compared with the current
    // whole second, the click and harp must still be sounding, and the waits below count from that
    // tap.
    EXPECT_EQ(h.game().settings["timestampGameStarted"], std::floor(h.engine().wallTime()));
    EXPECT_EQ(h.saved("table_settings.json")["timestampGameStarted"], h.game().settings["timestampGameStarted"]);
    // The new track runs on channel 3 while the menu's fades out on channel 1, so for half a
    // second both are heard.
    EXPECT_EQ(h.playingOn(3), "soundtrack_puzzle.mp3");
    EXPECT_TRUE(h.effectPlaying("harp1"));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    h.advance(520);
    EXPECT_FALSE(h.audio().isChannelPlaying(1));  // the menu music faded out over 500 ms
    EXPECT_GT(h.game().core.fadeWhiteRect->alpha, 0.4);
    // 520 plus 460 is 980 ms, just short of the 1000 ms white fade, and the last 40 ms carry it
    // past the change of scene.
    h.advance(460);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
    h.advance(40);
    EXPECT_EQ(h.currentScene(), "ui.story_intro");
}

TEST(MainMenu, FirstStartOffersTheTutorialAndOkayOpensItWithoutAGame) {
    // No settings are saved here, so the defaults apply: the offer has not been closed and the
    // start time is 0.
    GameHarness h(offline());
    toMenu(h);
    auto overlay = inMenu(h, "learnToPlayOverlay");
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(GameHarness::isShown(overlay));
    ASSERT_TRUE(tapMenu(h, "btnStart"));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    // The offer has faded in fully by now. Start has done nothing else: channel 3 is silent and,
    // further down, the start time is still 0.
    h.advance(520);
    EXPECT_DOUBLE_EQ(overlay->alpha, 1);
    EXPECT_EQ(h.playingOn(3), "");
    // Nothing underneath acts while the offer is up; the keys still ask about exiting.
    ASSERT_TRUE(h.tap(inMenu(h, "btnSettings")));
    h.advance(500);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
    EXPECT_EQ(h.game().settings["timestampGameStarted"], 0);

    ASSERT_TRUE(tapMenu(h, "btnOkay"));
    // Written at the tap, before the change of scene, so the offer doesn't come back even if the
    // player quits on the next screen.
    EXPECT_EQ(h.saved("table_settings.json")["overlayHowToPlayClosed"], true);
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "ui.settings_how_to_play");
    EXPECT_EQ(h.game().settings["timestampGameStarted"], 0);
    EXPECT_EQ(h.playingOn(1), "soundtrack_menu.mp3");

    // Back at the menu, Start begins the game at once.
    h.game().core.fadeToScene("ui.main_menu");
    h.advance(820);  // in, and the curtain cleared
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    EXPECT_FALSE(GameHarness::isShown(inMenu(h, "learnToPlayOverlay")));
    ASSERT_TRUE(tapMenu(h, "btnStart"));
    expectNewGameBegins(h);
}

// Declining closes the offer for good, as Okay does, but goes straight on into the new game with
// the same sounds, fades and saved start time as a plain Start.
TEST(MainMenu, NoThanksBeginsTheNewGame) {
    GameHarness h(offline());
    toMenu(h);
    ASSERT_TRUE(tapMenu(h, "btnStart"));
    h.advance(520);
    ASSERT_TRUE(tapMenu(h, "btnNoThanks"));
    EXPECT_EQ(h.saved("table_settings.json")["overlayHowToPlayClosed"], true);
    expectNewGameBegins(h);
}

// ---------------------------------------------------------------- continue

TEST(MainMenu, ContinueResumesWithTheMusicOfTheSavedType) {
    struct Case {
        std::string type;
        int channel;  // 0: the menu music goes on
        std::string track;
    };
    // The saved type picks the channel as well as the track: main plays on 2, story and puzzle
    // share 3. An empty or unlisted type starts nothing and leaves the menu music running.
    const Case cases[] = {{"main", 2, "soundtrack_main.mp3"},
                          {"story", 3, "soundtrack_puzzle.mp3"},
                          {"puzzle", 3, "soundtrack_puzzle.mp3"},
                          {"", 0, ""},
                          {"cut scene", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE("music type '" + c.type + "'");
        auto s = settingsReady("scenes.shanty_courtyard");
        s["currentSceneMusicType"] = c.type;
        GameHarness h(withSettings(s));
        toMenu(h);
        ASSERT_TRUE(tapMenu(h, "btnContinue"));
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        EXPECT_TRUE(h.effectPlaying("harp1"));
        // The music waits 600 ms after the tap: both channels are silent at 580 and the right one
        // plays at 620. The scene follows at 1000 ms, checked at 980 and 1020.
        h.advance(580);
        EXPECT_EQ(h.playingOn(2), "");
        EXPECT_EQ(h.playingOn(3), "");
        h.advance(40);
        if (c.channel) {
            EXPECT_EQ(h.playingOn(c.channel), c.track);
            EXPECT_FALSE(h.audio().isChannelPlaying(1));
        } else {
            EXPECT_EQ(h.playingOn(1), "soundtrack_menu.mp3");
        }
        h.advance(360);
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
        h.advance(40);
        EXPECT_EQ(h.currentScene(), "scenes.shanty_courtyard");
        // Continue never starts the gameplay timer.
        EXPECT_EQ(h.game().settings["timestampGameStarted"], 12345);
    }
}

TEST(MainMenu, ContinueRestartsTheHintCountdownOnlyWithSecondsLeft) {
    for (int left : {0, 120}) {
        SCOPED_TRACE(left);
        auto s = settingsReady("scenes.shanty_courtyard");
        s["hintsCooldownSecondsLeft"] = left;
        GameHarness h(withSettings(s));
        toMenu(h);
        // Seconds left in the save don't start the countdown by themselves; it stands still while
        // the player is in the menu.
        ASSERT_FALSE(h.game().hints.isCounting());
        ASSERT_TRUE(tapMenu(h, "btnContinue"));
        // Checked without letting time pass: the tap itself restarts the countdown, not the
        // arrival in the scene 1000 ms later.
        EXPECT_EQ(h.game().hints.isCounting(), left > 0);
    }
}

TEST(MainMenu, ContinueWithAResumeIdThatNamesNoSceneGoesOnFromTheBow) {
    // The menu still counts an unknown id as a game in progress and offers Continue. The id is
    // replaced on the way out, so the player lands on the bow without an error.
    GameHarness h(withSettings(settingsReady("scenes.no_such_place")));
    toMenu(h);
    ASSERT_TRUE(tapMenu(h, "btnContinue"));
    h.advance(1020);
    EXPECT_EQ(h.currentScene(), "scenes.bow");
    EXPECT_TRUE(h.engine().unhandledErrors.empty());
}

// ---------------------------------------------------------------- leaving the game

TEST(MainMenu, BackAndEscapeAskBeforeQuittingAndCancelLeavesTheMenuAsItWas) {
    for (const std::string key : {"back", "escape"}) {
        SCOPED_TRACE(key);
        GameHarness h(withSettings(settingsReady()));
        toMenu(h);
        h.key(key);
        // The list keeps alerts that have been closed. That is why the count is still 1 after the
        // second press, and 2, not 1, once Cancel has been tapped and the key pressed again.
        const auto& alerts = h.engine().native.alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "Are you sure you want to exit the game?");
        EXPECT_EQ(alerts[0].message, "");
        EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Cancel", "Exit Game"}));
        // A second press while it is open asks nothing more.
        h.key(key);
        EXPECT_EQ(h.engine().native.alerts().size(), 1u);
        // The button numbers follow the order of the labels: 1 is Cancel and 2 is Exit Game.
        ASSERT_TRUE(h.tap("alertButton1"));
        EXPECT_FALSE(h.engine().native.exitRequested());
        EXPECT_EQ(h.currentScene(), "ui.main_menu");

        h.key(key);
        ASSERT_EQ(h.engine().native.alerts().size(), 2u);
        ASSERT_TRUE(h.tap("alertButton2"));
        EXPECT_TRUE(h.engine().native.exitRequested());
    }
}

TEST(MainMenu, OnlyBackAndEscapeAreTakenAndOnlyWhileTheMenuShows) {
    GameHarness h(withSettings(settingsReady()));
    toMenu(h);
    std::vector<std::string> reached;
    // Keys that the menu takes never get as far as this listener, so "back" must be missing from
    // the list while "enter" and "a" are in it.
    auto id = h.engine().events.on("key", [&](const engine::RuntimeEvent& e) {
        if (e.phase == "down") reached.push_back(e.keyName);
        return false;
    });
    h.key("enter");
    h.key("a");
    h.key("back");
    EXPECT_EQ(reached, (std::vector<std::string>{"enter", "a"}));
    // The press of back above has opened the exit question; it must be closed before the menu's
    // buttons can be used again.
    ASSERT_TRUE(h.tap("alertButton1"));
    ASSERT_TRUE(tapMenu(h, "btnMoreGames"));
    h.advance(420);
    ASSERT_EQ(h.currentScene(), "ui.more_games");
    reached.clear();
    // The closed question is still in the list, so the test compares with the count before the
    // press instead of expecting none.
    const size_t alerts = h.engine().native.alerts().size();
    h.key("escape");
    h.engine().events.off(id);
    EXPECT_EQ(h.engine().native.alerts().size(), alerts);
}

TEST(MainMenu, TheExitButtonQuitsWithoutAskingExceptOnTheAppleMobileEdition) {
    struct Case {
        int edition;
        bool desktop, hasExit;
    };
    // Edition 1 appears twice because the desktop flag decides there: without it there is no exit
    // button, with it there is. The other editions have the button either way.
    const Case cases[] = {{1, false, false}, {1, true, true}, {2, false, true}, {5, true, true}, {6, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + (c.desktop ? " desktop" : ""));
        GameOptions o;
        o.flags.publishForAppStore = c.edition;
        o.flags.publishOnDesktop = c.desktop;
        GameHarness h(withSettings(settingsReady(), o));
        toMenu(h);
        h.advance(2300);  // the button has dropped in
        auto exit = inMenu(h, "btnExitGame");
        ASSERT_TRUE(exit);
        EXPECT_EQ(GameHarness::isShown(exit), c.hasExit);
        // Tapped by position, not through the object, so that the hidden button of the mobile
        // edition gets a real touch at its place and must ignore it.
        h.tap(h.centreOf(exit).x, h.centreOf(exit).y);
        EXPECT_EQ(h.engine().native.exitRequested(), c.hasExit);
        EXPECT_TRUE(h.engine().native.alerts().empty());
    }
}

TEST(MainMenu, TheLinkRowOpensTheMakersPagesLeftToRight) {
    GameHarness h(withSettings(settingsReady()));
    toMenu(h);
    // The last link comes to rest 2800 ms after the menu appears (600 wait, 1200 stagger, 1000
    // rise), so by now the whole row can be tapped.
    h.advance(3000);
    const std::vector<std::string> names = {"btnFacebook", "btnTwitter", "btnInstagram", "btnYoutube",
                                            "btnTiktok",   "btnBluesky", "btnNewsletter"};
    for (const auto& n : names) ASSERT_TRUE(tapMenu(h, n)) << n;
    // The opened addresses are compared as an ordered list, so two links with swapped targets fail
    // although each of them opens something.
    EXPECT_EQ(h.openedURLs(), (std::vector<std::string>{EMBERWAKE_LINK_FACEBOOK, EMBERWAKE_LINK_TWITTER, EMBERWAKE_LINK_INSTAGRAM,
                                                        EMBERWAKE_LINK_YOUTUBE, EMBERWAKE_LINK_TIKTOK, EMBERWAKE_LINK_BLUESKY,
                                                        EMBERWAKE_LINK_NEWSLETTER}));
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
}

// ---------------------------------------------------------------- entrance

TEST(MainMenu, TheIntroSlidesInOncePerRunAndLaterVisitsStartInPlace) {
    GameHarness h(withSettings(settingsReady()));
    // toMenu isn't used here because its extra 650 ms would run into the entrance; the times below
    // count from the moment the menu is shown.
    h.skipSplash();  // the menu has just been shown
    const auto& s = h.game().screen;
    auto bow = inMenu(h, "bowView");
    auto exit = inMenu(h, "btnExitGame");
    auto first = inMenu(h, "btnFacebook"), last = inMenu(h, "btnNewsletter");
    ASSERT_TRUE(bow && exit && first && last);
    EXPECT_GT(bow->xScale, 1);
    // Both kinds of control start outside the visible area, the exit button 38 above the top edge
    // and the links 40 below the bottom one, and end the same distance inside.
    EXPECT_DOUBLE_EQ(exit->y, s.screenTop - 38);
    EXPECT_DOUBLE_EQ(first->y, s.screenBottom + 40);
    EXPECT_DOUBLE_EQ(first->x, s.screenLeft + 40);
    EXPECT_DOUBLE_EQ(last->x, s.screenLeft + 400);
    h.advance(1600);  // 600 ms wait + 1000 ms rise of the first link
    EXPECT_DOUBLE_EQ(first->y, s.screenBottom - 40);
    EXPECT_DOUBLE_EQ(last->y, s.screenBottom + 40);  // its rise starts 1200 ms after the first
    // 2800 ms in all: the last link set off at 600 + 1200 = 1800 and needed 1000 to rise.
    h.advance(1200);
    EXPECT_DOUBLE_EQ(last->y, s.screenBottom - 40);
    EXPECT_DOUBLE_EQ(exit->y, s.screenTop + 38);
    h.advance(700);  // 3500 ms zoom-out
    EXPECT_DOUBLE_EQ(bow->x, 0);
    EXPECT_DOUBLE_EQ(bow->xScale, 1);

    ASSERT_TRUE(tapMenu(h, "btnSettings"));
    h.advance(420);
    h.game().core.fadeToScene("ui.main_menu");
    h.advance(420);
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    // Looked up anew, since `bow` and the other pointers belong to the first visit. Only 420 ms
    // after the call everything is at its final place, so no entrance can have played.
    EXPECT_DOUBLE_EQ(inMenu(h, "bowView")->xScale, 1);
    EXPECT_DOUBLE_EQ(inMenu(h, "bowView")->x, 0);
    EXPECT_DOUBLE_EQ(inMenu(h, "btnExitGame")->y, s.screenTop + 38);
    EXPECT_DOUBLE_EQ(inMenu(h, "btnNewsletter")->y, s.screenBottom - 40);
}

TEST(MainMenu, TheBowViewLivesWhileShownAndItsStreamFadesOnLeaving) {
    auto s = settingsReady();
    s["soundVolume"] = 0.5;
    GameHarness h(withSettings(s));
    toMenu(h);
    ASSERT_TRUE(h.effectPlaying("abmienceWaterStream"));
    // Zero stands for not found, as channels count from 1. The search begins at 5, the first
    // channel handed out to effects.
    int stream = 0;
    for (int ch = 5; ch <= engine::Audio::kChannels; ++ch)
        if (h.playingOn(ch) == "SFX_Ambience_Water_Stream.mp3") stream = ch;
    ASSERT_GT(stream, 0);
    // The stream has its own level of 0.08, scaled by the player's setting: 0.5 * 0.08 = 0.04.
    EXPECT_DOUBLE_EQ(h.audio().getVolume(stream), 0.5 * 0.08);
    auto clouds = inMenu(h, "obj_clouds_blue");
    auto boat = inMenu(h, "rockingBoat");
    ASSERT_TRUE(clouds && boat);
    h.advance(2000);
    EXPECT_DOUBLE_EQ(clouds->alpha, 1);
    EXPECT_GT(clouds->x, 0);
    EXPECT_NE(boat->rotation, 0);
    ASSERT_TRUE(tapMenu(h, "btnSettings"));
    h.advance(900);  // the 400 ms fade, then the stream's 400 ms fade-out
    EXPECT_FALSE(h.effectPlaying("abmienceWaterStream"));
}

TEST(MainMenu, AWideScreenRaisesAndShrinksThePanelAndTheTitle) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        GameOptions o;
        if (wide) {
            o.width = 2048;
            o.height = 1080;  // 540 content units high
        }
        GameHarness h(withSettings(settingsReady(), o));
        ASSERT_EQ(h.game().device.isWide, wide);
        toMenu(h);
        auto panel = inMenu(h, "menuPanel"), title = inMenu(h, "obj_main_menu_title"), bow = inMenu(h, "bowView");
        ASSERT_TRUE(panel && title && bow);
        EXPECT_DOUBLE_EQ(panel->x, 730);
        // Wide screens show less height, so both parts move towards the middle at 384: the panel
        // goes from 484 up to 469, the title from 242 down to 279.
        EXPECT_DOUBLE_EQ(panel->y, 384 + (wide ? 85 : 100));
        EXPECT_DOUBLE_EQ(panel->xScale, wide ? 0.8 : 1);
        EXPECT_DOUBLE_EQ(title->y, 384 - (wide ? 105 : 142));
        EXPECT_DOUBLE_EQ(title->xScale, wide ? 0.48 : 0.6);
        EXPECT_DOUBLE_EQ(bow->y, wide ? 35 : 0);
    }
}

TEST(MainMenu, ResizePutsTheEdgeControlsAtTheNewEdges) {
    GameHarness h(withSettings(settingsReady()));
    toMenu(h);
    // Lets the entrance finish first, so that no slide is still moving the controls when the
    // window changes.
    h.advance(3000);
    h.resize(2048, 1080);
    const auto& s = h.game().screen;
    // Makes sure that the resize really moved the edge; otherwise the next checks would hold with
    // controls that never moved. The visible height is 540 now: the exit button belongs at 114 +
    // 38 = 152, the links at 654 - 40 = 614.
    ASSERT_LT(s.screenBottom, 768);
    EXPECT_DOUBLE_EQ(inMenu(h, "btnExitGame")->y, s.screenTop + 38);
    EXPECT_DOUBLE_EQ(inMenu(h, "btnBluesky")->y, s.screenBottom - 40);
}

// ---------------------------------------------------------------- after a game reset

int savesOfTheCooldown(const GameHarness& h) {
    int n = 0;
    // Searching backwards from position 0 can match only at the very start of the line, so this is
    // a test for the prefix. The comparison adds 1 or 0.
    for (const auto& line : h.console()) n += line.rfind("Saving settings file ", 0) == 0;
    return n;
}

TEST(MainMenu, AfterAGameResetSavingRunsAgainAndEveryHiddenSceneIsBuiltAfresh) {
    // The run without a reset is the control: it goes through the same steps, keeps its hidden
    // scenes and stays without periodic saves, so the differences come from the gameReset
    // parameter.
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        auto s = settingsReady();
        s["hintsCooldownSecondsLeft"] = 300;
        GameHarness h(withSettings(s));
        toMenu(h);
        h.enter("ui.settings");
        // The scenes must exist before the return, or their absence afterwards would prove
        // nothing.
        ASSERT_NE(h.engine().scenes.getScene("app.launch"), nullptr);
        // The reset confirmation stopped the periodic save.
        h.game().core.cancelSavePeriodically();
        // Forgetting the last save time lets the throttled save go through during the fade call,
        // before the console is cleared, so it doesn't add to the count below.
        h.game().core.TimeLastSaveForHintCooldown = 0;
        h.game().core.fadeToScene("ui.main_menu", 450, reset ? nlohmann::json{{"gameReset", true}} : nlohmann::json::object());
        h.clearConsole();  // the fade's own throttled save
        h.advance(470);
        ASSERT_EQ(h.currentScene(), "ui.main_menu");
        EXPECT_EQ(h.engine().scenes.getScene("app.launch") == nullptr, reset);
        EXPECT_EQ(h.engine().scenes.getScene("ui.settings") == nullptr, reset);
        // One period of the repeating save. After a reset it has been started again and writes
        // once; without one it remains cancelled and writes nothing.
        h.advance(30000);
        EXPECT_EQ(savesOfTheCooldown(h), reset ? 1 : 0);
        // The menu still works.
        ASSERT_TRUE(tapMenu(h, "btnSettings"));
        h.advance(420);
        EXPECT_EQ(h.currentScene(), "ui.settings");
    }
}

TEST(MainMenu, TheLabelsAreWrittenInCapitalsInEveryScript) {
    struct Case {
        std::string language, start, settings, expectedStart, expectedSettings;
    };
    // Turkish is the hard case: dotted i becomes İ and dotless ı becomes I, so "Bilgi" must give
    // "BİLGİ" and "çıkış" must give "ÇIKIŞ". Japanese has no capitals and must come through
    // unchanged.
    const Case cases[] = {{"french", "Commencer", "Paramètres", "COMMENCER", "PARAMÈTRES"},
                          {"turkish", "Başla", "Ayarlar ve çıkış", "BAŞLA", "AYARLAR VE ÇIKIŞ"},
                          {"turkish", "İleri", "Bilgi", "İLERİ", "BİLGİ"},
                          {"russian", "Начать", "Настройки", "НАЧАТЬ", "НАСТРОЙКИ"},
                          {"japanese", "スタート", "設定", "スタート", "設定"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language + " " + c.start);
        auto s = settingsReady();
        s["language"] = c.language;
        GameHarness h(withSettings(s));
        // The words have to be replaced before toMenu, because the menu takes its labels from this
        // table when it is built.
        h.game().languages[c.language]["btnStart"] = c.start;
        h.game().languages[c.language]["btnSettings"] = c.settings;
        toMenu(h);
        EXPECT_EQ(menuText(h, "btnStart")->text(), c.expectedStart);
        EXPECT_EQ(menuText(h, "btnSettings")->text(), c.expectedSettings);
    }
}

}  // namespace
