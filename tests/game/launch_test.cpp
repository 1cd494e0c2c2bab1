// Start-up: the banner and flags of each edition, the order that the first scene relies on,
// the splash and its wait for the new game's icon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/display/frame_work.hpp"
#include "game/ui/settings_look.hpp"
#include "tests/game/framework_fixtures.hpp"

using framework_test::addProbes;
using framework_test::settingsInGame;
using testing_support::GameHarness;
using testing_support::GameOptions;

namespace {

// Two claims in turn: while the splash shows, fonts open at most one per frame, and afterwards the
// list costs nothing. The second is measured again once the caches have been flooded, so entries
// that had merely not been evicted yet would not pass.
TEST(Launch, TheLanguageListsFontsAndNamesAreReadyAfterTheSplashOneFontAFrameAndStayForTheRun) {
    namespace look = game::settings_look;
    namespace work = engine::frame_work;
    GameHarness h;
    engine::Fonts& fonts = h.engine().assets.fonts();
    // What setting the list as the settings screen does costs now: fonts opened, texts laid out.
    auto setTheList = [&] {
        // The counters keep running through the whole test, so each cost is taken as the
        // difference between two readings.
        const auto fontsBefore = work::fontsOpened, textsBefore = work::textsRendered;
        for (const auto& language : look::kLanguages) {
            const engine::TextStyle style = look::languageNameStyle(language);
            // The lookup has to use the same font, rounded size, script and language as the list
            // does. A request that differed in one of them could open another font and make the
            // cost look higher than it is.
            fonts.get(style.font, int(std::lround(style.fontSize)), engine::detectScript(language.name), style.language);
            engine::Text(fonts, language.name, style);
        }
        return std::make_pair(work::fontsOpened - fontsBefore, work::textsRendered - textsBefore);
    };
    const auto nothing = std::make_pair(std::uint64_t(0), std::uint64_t(0));
    std::uint64_t most = 0;
    // While the splash alone shows (the menu after it opens its own).
    for (double t = 0; t < 2000; t += h.engine().frameMs()) {
        // Read afresh before each frame, so `most` holds the worst single frame and not the total.
        // Ten fonts over ten frames give 1 and pass; two in one frame give 2 and fail.
        const auto before = work::fontsOpened;
        h.frame();
        most = std::max(most, work::fontsOpened - before);
    }
    EXPECT_LE(most, 1u) << "one font a frame";
    EXPECT_EQ(setTheList(), nothing) << "the settings' list opens no font and lays out no name of its own";
    // More other fonts than are kept open, and more other texts than are kept laid out.
    for (int size = 30; size < 30 + int(engine::Fonts::kFontsKept) + 4; ++size) fonts.get("system", size, engine::Script::Latin);
    size_t others = 0;
    // Each text carries its own number, so no layout can be reused. Width times the size of 60
    // approximates the area of each, and the loop runs until the sum passes twice the budget,
    // however wide a single text turns out.
    for (int i = 0; others <= 2 * engine::Fonts::kLaidOutBudget; ++i)
        others += engine::Text(fonts, "Another text, number " + std::to_string(i), {"system", 60}).width * 60;
    EXPECT_EQ(setTheList(), nothing) << "nor after many other fonts and texts";
}

TEST(Launch, TheFontsOfTheDevicesLanguageOpenWhileTheSplashPlaysAndTheMenuOpensNone) {
    namespace work = engine::frame_work;
    for (const char* locale : {"ja-JP", "ar-EG", "en-us"}) {
        SCOPED_TRACE(locale);
        GameOptions o;
        o.locale = locale;
        GameHarness h(o);
        std::uint64_t most = 0;
        // 2500 ms of splash animation, 650 ms of fade and 700 ms in the menu, so 3850 ms cover the
        // change of scene and the menu's first frames.
        for (double t = 0; t < 2500 + 650 + 700; t += h.engine().frameMs()) {
            // Asked before the frame runs: the frame in which the scene changes still counts as
            // splash and may open one font. From the next frame on the menu may open none.
            const bool splash = h.currentScene() == "app.launch";
            const auto before = work::fontsOpened;
            h.frame();
            if (splash) most = std::max(most, work::fontsOpened - before);
            else EXPECT_EQ(work::fontsOpened, before) << "the menu opened a font at " << h.engine().getTimer() << " ms";
        }
        ASSERT_EQ(h.currentScene(), "ui.main_menu");
        EXPECT_LE(most, 1u) << "one font a frame";
    }
}

std::vector<std::string> banner(const GameHarness& h) {
    const auto& c = h.console();
    // The banner is seven lines: a rule, the title, four settings and a closing rule. Taking the
    // smaller of 7 and the console's size keeps the range valid when less was printed, and the
    // comparison then fails normally.
    return std::vector<std::string>(c.begin(), c.begin() + std::min<size_t>(7, c.size()));
}

TEST(Banner, PrintsTheBuildFlagsOfEachEdition) {
    struct Case {
        int edition;
        bool desktop, skipIntro, showErrors;
        std::string label;
    };
    // Each flag is true in some rows and false in others, and no two flags have the same column.
    // Two swapped lines in the banner would therefore show up in at least one edition.
    const Case cases[] = {{1, false, false, true, "Apple"},   {2, false, false, true, "Google"},
                          {3, true, false, true, "Amazon"},   {4, false, true, true, "Samsung"},
                          {5, true, true, false, "Steam Mac"}, {6, true, false, false, "Steam PC"}};
    const std::string rule(53, '-');
    auto yes = [](bool b) { return std::string(b ? "true" : "false"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameOptions o;
        o.flags.publishForAppStore = c.edition;
        o.flags.publishOnDesktop = c.desktop;
        o.flags.appSkipIntro = c.skipIntro;
        o.flags.showErrors = c.showErrors;
        GameHarness h(o);
        EXPECT_EQ(banner(h), (std::vector<std::string>{rule, "BUILD SETTINGS", "Store:......." + c.label,
                                                      "Desktop:....." + yes(c.desktop), "Skip Intro:.." + yes(c.skipIntro),
                                                      "Show Errors:." + yes(c.showErrors), rule}));
    }
}

TEST(Banner, DeviceFlagsAndFontsFollowTheEdition) {
    struct Case {
        int edition;
        bool isAndroid, isGoogle, isAmazon;
    };
    // Android is wider than the Google and Amazon stores: editions 4 and 6 count as Android too,
    // while neither store flag is set for them. Code that asks for isAndroid reaches four
    // editions, not two.
    const Case cases[] = {{1, false, false, false}, {2, true, true, false}, {3, true, false, true},
                          {4, true, false, false},  {5, false, false, false}, {6, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        GameOptions o;
        o.flags.publishForAppStore = c.edition;
        GameHarness h(o);
        const auto& d = h.game().device;
        EXPECT_EQ(d.isAndroid, c.isAndroid);
        EXPECT_EQ(d.isGoogle, c.isGoogle);
        EXPECT_EQ(d.isAmazon, c.isAmazon);
        // Edition 5 is the exception in font naming: Georgia goes by a plain name without a file
        // ending, and Phosphate by something other than its file. The other five editions name the
        // font files.
        if (c.edition == 5) {
            EXPECT_EQ(h.game().fontNameGeorgiaBold, "Georgia");
            EXPECT_NE(h.game().fontNamePhosphate, "Phosphate.ttc");
        } else {
            EXPECT_EQ(h.game().fontNamePhosphate, "Phosphate.ttc");
            EXPECT_EQ(h.game().fontNameGeorgiaBold, "GeorgiaBold.ttf");
        }
    }
}

TEST(StartUpOrder, TheHudLiesAboveTheCurtainsAndTheCurtainsAboveTheScenes) {
    GameHarness h;
    auto& stage = h.engine().display.stage();
    // Gives an object's place among the stage's direct children, where a later child is drawn over
    // an earlier one. The answer is -1 for anything not directly on the stage; with `scenes`
    // asserted to be at least 0, a missing curtain or HUD fails the comparisons as well.
    auto indexOf = [&](const engine::DisplayObject* o) {
        const auto& ch = stage.children();
        for (size_t i = 0; i < ch.size(); ++i)
            if (ch[i].get() == o) return static_cast<int>(i);
        return -1;
    };
    const int scenes = indexOf(&h.engine().scenes.layer());
    const int black = indexOf(h.game().core.fadeRect.get());
    const int white = indexOf(h.game().core.fadeWhiteRect.get());
    const int hud = indexOf(h.game().hud.groupHUD.get());
    ASSERT_GE(scenes, 0);
    EXPECT_GT(black, scenes);
    EXPECT_GT(white, scenes);
    EXPECT_GT(hud, black);
    EXPECT_GT(hud, white);
}

TEST(StartUpOrder, SkipIntroEntersTheMigratedResumeSceneWithLanguageAndAudioReady) {
    GameOptions o;
    o.flags.appSkipIntro = true;
    o.locale = "fr-fr";
    auto s = settingsInGame("scene_probe_room");  // the id form of an old version
    // With this on, start-up takes the language from the device, so the locale fr-fr has to arrive
    // as "french" before the first scene is created.
    s["checkDeviceLanguage"] = true;
    s["musicVolume"] = 0.4;
    s["soundVolume"] = 0.6;
    o.save("table_settings.json", s);
    auto probes = addProbes(o, {"scenes.probe_room"});
    struct Seen {
        std::string language;
        int freeChannel = 0;
        double music = -1, sound = -1;
    };
    // The scene is created while the harness is being constructed, so the values must be noted
    // inside onCreate and read later. Shared ownership keeps them alive for the stored callback.
    // The starting values 0 and -1 match no expectation, so a callback that never ran is noticed.
    auto seen = std::make_shared<Seen>();
    (*probes)["scenes.probe_room"].onCreate = [seen](game::Game& g, engine::Group&) {
        seen->language = g.setting("language");
        // The answer 5 shows that channels 1 to 4 are already kept from being handed out when the
        // first scene is created. Channels 3 and 19 then stand for music and sound, with the saved
        // 0.4 and 0.6.
        seen->freeChannel = g.engine.audio->findFreeChannel();
        seen->music = g.engine.audio->getVolume(3);
        seen->sound = g.engine.audio->getVolume(19);
    };
    GameHarness h(o);
    EXPECT_EQ(h.currentScene(), "scenes.probe_room");
    EXPECT_EQ((*probes)["scenes.probe_room"].entries(), 1);
    EXPECT_EQ(seen->language, "french");
    EXPECT_EQ(seen->freeChannel, 5);
    EXPECT_DOUBLE_EQ(seen->music, 0.4);
    EXPECT_DOUBLE_EQ(seen->sound, 0.6);
    // The splash module was never loaded, so the new-game notice was not fetched.
    EXPECT_EQ(h.engine().scenes.getScene("app.launch"), nullptr);
}

TEST(StartUpOrder, TheSplashIsFirstUnlessSkippingWithASavedScene) {
    struct Case {
        bool skipIntro;
        std::string saved;
        std::string first;
    };
    // Both conditions are needed to pass over the splash: the flag and a saved scene that exists.
    // Rows one and two each lack one of them.
    const Case cases[] = {{true, "", "app.launch"},
                          {false, "scenes.probe_room", "app.launch"},
                          {true, "scenes.probe_room", "scenes.probe_room"},
                          {true, "scenes.no_such_place", "app.launch"}};  // a damaged save
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved + (c.skipIntro ? " skip" : ""));
        GameOptions o;
        o.flags.appSkipIntro = c.skipIntro;
        o.save("table_settings.json", settingsInGame(c.saved));
        addProbes(o, {"scenes.probe_room"});
        GameHarness h(o);
        EXPECT_EQ(h.currentScene(), c.first);
    }
}

TEST(StartUpOrder, FrameRateFollowsThePlatformVersion) {
    struct Case {
        std::string platform, version;
        double fps;
    };
    // The slower rate needs a known platform and a readable old version: 10.3.1 on ios and 6.0.1
    // on android give 30. A version without a number, an empty one, or a low number on another
    // platform falls to 60.
    const Case cases[] = {{"ios", "10.3.1", 30}, {"ios", "11.0", 60},  {"android", "6.0.1", 30}, {"android", "7", 60},
                          {"ios", "beta", 60},    {"linux", "2", 60},   {"android", "", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform + " " + c.version);
        GameOptions o;
        // The platform has to be set in this hook, because the frame rate is settled during
        // start-up, inside the harness constructor. The row is captured by copy, so the stored
        // callback doesn't depend on the loop variable.
        o.beforeStartUp = [c](game::Game& g) {
            g.engine.system.platformName = c.platform;
            g.engine.system.platformVersion = c.version;
        };
        GameHarness h(o);
        EXPECT_EQ(h.engine().fps(), c.fps);
    }
}

TEST(StartUpOrder, ResizeMovesTheEdgesButKeepsTheStartSizeAndWideFlag) {
    GameOptions o;
    o.width = 2048;
    o.height = 1080;  // 1024 x 540 content units visible
    GameHarness h(o);
    const auto& s = h.game().screen;
    EXPECT_TRUE(h.game().device.isWide);
    EXPECT_DOUBLE_EQ(s.screenHeight, 540);
    // The content's middle lies at 384, and half of the visible 540 is 270, so the top edge starts
    // at 114.
    EXPECT_DOUBLE_EQ(s.screenTop, 384 - 270);
    // From here the two kinds of value part: the four edges follow the new window, while
    // screenHeight stays 540 and isWide stays true. Layout that must follow a resize has to read
    // the edges.
    h.resize(1024, 768);
    EXPECT_DOUBLE_EQ(s.screenTop, 0);
    EXPECT_DOUBLE_EQ(s.screenBottom, 768);
    EXPECT_DOUBLE_EQ(s.screenLeft, 0);
    EXPECT_DOUBLE_EQ(s.screenRight, 1024);
    EXPECT_DOUBLE_EQ(s.screenHeight, 540);
    EXPECT_TRUE(h.game().device.isWide);
}

TEST(StartUpOrder, TheBackKeyReleaseIsSwallowedOnGoogleAndAmazonOnly) {
    for (int edition = 1; edition <= 6; ++edition) {
        SCOPED_TRACE(edition);
        GameOptions o;
        o.flags.publishForAppStore = edition;
        GameHarness h(o);
        std::vector<std::string> seen;
        // Returning false leaves the event untaken, so this listener only records what gets
        // through to it.
        auto id = h.engine().events.on("key", [&](const engine::RuntimeEvent& e) {
            seen.push_back(e.keyName + " " + e.phase);
            return false;
        });
        h.key("back");
        h.key("escape");
        h.engine().events.off(id);
        // Being Android is not enough: editions 4 and 6 have that flag too, yet let the release
        // through. Just the "up" of back is withheld; its "down" and both phases of escape arrive
        // in every edition.
        const bool swallowed = edition == 2 || edition == 3;
        std::vector<std::string> expected = {"back down"};
        if (!swallowed) expected.push_back("back up");
        expected.push_back("escape down");
        expected.push_back("escape up");
        EXPECT_EQ(seen, expected);
    }
}

TEST(StartUpOrder, UnhandledErrorsAreLeftToTheEngineOnlyWhenShowErrorsIsOn) {
    for (bool showErrors : {true, false}) {
        SCOPED_TRACE(showErrors);
        GameOptions o;
        o.flags.showErrors = showErrors;
        GameHarness h(o);
        // Thrown from a timer, the error has no caller in the game to catch it. It is recorded
        // once whatever the flag says; the flag decides only whether an alert is shown.
        h.engine().timers.performWithDelay(10, [] { throw std::runtime_error("boom"); });
        h.advance(50);
        ASSERT_EQ(h.engine().unhandledErrors.size(), 1u);
        EXPECT_EQ(h.engine().native.isAlertShowing(), showErrors);
        // Play goes on either way.
        h.skipSplash();
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
    }
}

// ---------------------------------------------------------------- splash

TEST(Launch, TheLogoTurnsAndPulsesUnderTheMenuMusic) {
    for (bool desktop : {false, true}) {
        SCOPED_TRACE(desktop);
        GameOptions o;
        o.flags.publishOnDesktop = desktop;
        auto s = game::tables::settings();
        s["musicVolume"] = 0.5;
        o.save("table_settings.json", s);
        GameHarness h(o);
        // Desktop starts from half size, and the pulse multiplies that base: its top is 0.575
        // there and 1.15 elsewhere.
        const double base = desktop ? 0.5 : 1;
        auto logo = h.find("launchLogo");
        auto lettering = h.find("launchText");
        ASSERT_TRUE(logo && lettering);
        EXPECT_DOUBLE_EQ(logo->x, 512);
        EXPECT_DOUBLE_EQ(logo->y, desktop ? 384 - 20 : 328);
        EXPECT_DOUBLE_EQ(lettering->y, desktop ? 384 + 90 : 536);
        EXPECT_DOUBLE_EQ(lettering->xScale, base);
        EXPECT_EQ(h.playingOn(1), "soundtrack_menu.mp3");
        EXPECT_DOUBLE_EQ(h.audio().getVolume(1), 0.5);
        h.advance(1000);  // halfway through the 2000 ms fade-in
        EXPECT_NEAR(h.audio().effectiveVolume(1), 0.25, 0.02);
        h.advance(250);
        // 1250 ms is half of the 2500 ms animation, so the full turn stands near 180 degrees. The
        // tolerance allows for the frame steps not landing exactly on that moment.
        EXPECT_NEAR(logo->rotation, 180, 5);
        h.advance(250);  // 1500: the top of the pulse
        EXPECT_NEAR(logo->xScale, base * 1.15, 0.005);
        h.advance(1020);  // 2520: the animation is over
        EXPECT_DOUBLE_EQ(logo->rotation, 360);
        EXPECT_DOUBLE_EQ(logo->xScale, base);
        EXPECT_GT(h.game().core.fadeRect->alpha, 0);  // the black fade to the menu has begun
    }
}

TEST(Launch, WaitsForTheNewGameIconAndLeavesWhenItsEventComes) {
    GameHarness h;
    // Set straight after start-up, while the splash is still playing. Without it the splash would
    // leave at about 2500 ms; 6000 ms later it has not even begun to fade.
    h.game().newGameNotification.downloadingNewGameImage = true;
    h.advance(6000);
    EXPECT_EQ(h.currentScene(), "app.launch");
    EXPECT_DOUBLE_EQ(h.game().core.fadeRect->alpha, 0);
    h.game().newGameNotification.downloadingNewGameImage = false;
    h.engine().dispatchEvent("newGameImageDownloaded");
    // The two steps bracket the 650 ms fade that the event starts: still the splash at 630 ms, the
    // menu at 670 ms.
    h.advance(630);
    EXPECT_EQ(h.currentScene(), "app.launch");
    h.advance(40);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
}

TEST(Launch, AnEventBeforeTheAnimationEndsDoesNothing) {
    {
        SCOPED_TRACE("no download");
        GameHarness h;
        h.advance(1000);
        // An event this early must not shorten the splash. At 2480 ms no fade has begun, and the
        // splash then leaves by itself: 2500 plus 650 is 3150 ms, and the check comes at 3170.
        h.engine().dispatchEvent("newGameImageDownloaded");
        h.advance(1480);  // 2480
        EXPECT_DOUBLE_EQ(h.game().core.fadeRect->alpha, 0);
        h.advance(650 + 40);
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
    }
    {
        SCOPED_TRACE("download under way");
        GameHarness h;
        h.game().newGameNotification.downloadingNewGameImage = true;
        h.advance(1000);
        h.engine().dispatchEvent("newGameImageDownloaded");
        h.advance(5000);
        EXPECT_EQ(h.currentScene(), "app.launch");
        // The early event was not remembered, so a second one is needed after the animation. The
        // download flag is still true here, which shows that the event itself releases the splash.
        h.engine().dispatchEvent("newGameImageDownloaded");
        h.advance(700);
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
    }
}

TEST(Launch, StopsListeningOnceLeft) {
    GameHarness h;
    h.skipSplash();
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    h.advance(1000);
    // A splash still listening would start its fade to the menu again. The 1000 ms before let the
    // first curtain clear, so darkness 100 ms after the event could come from nothing else.
    h.engine().dispatchEvent("newGameImageDownloaded");
    h.advance(100);
    EXPECT_DOUBLE_EQ(h.game().core.fadeRect->alpha, 0);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
}

}  // namespace
