// Scene changes: the black and white fades, the zoom, the slides, which of two overlapping
// changes wins, the overlay counters, and the curtains taking touches.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/framework_fixtures.hpp"

using framework_test::addProbes;
using framework_test::countLines;
using framework_test::Probes;
using framework_test::settingsInGame;
using framework_test::startingIn;
using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

const char* const kPostcardsOverlay = "overlays.postcards_introduction";
const char* const kRateOverlay = "overlays.rate_app";
// Counted in the console output by the counter tests. The line is also printed when no game is in
// progress, so it shows that a black fade passed through the counting step even when the numbers
// stay put.
const std::string kCountLine = "Increasing count for postcard feature overlay";

// A game resumed in scenes.probe_a, with three more probe scenes to go to.
struct World {
    std::shared_ptr<Probes> probes;
    // Shared rather than owned by the World, because each onCreate handler keeps its own pointer
    // to the list and so cannot be left with a dead one.
    std::shared_ptr<std::vector<std::string>> entered = std::make_shared<std::vector<std::string>>();
    // Declared last, so it is destroyed first, while the probes and the log it may still touch
    // exist.
    std::unique_ptr<GameHarness> h;

    // The order matters: the probes and their handlers are put into the options before the harness
    // is built from them, so that the scene the game resumes in already has its handler.
    explicit World(Json settings = settingsInGame("scenes.probe_a")) {
        GameOptions o = startingIn("scenes.probe_a", std::move(settings));
        probes = addProbes(o, {"scenes.probe_a", "scenes.probe_b", "scenes.probe_c", "ui.probe_menu"});
        for (auto& [id, p] : probes->byId) {
            auto log = entered;
            std::string name = id;
            p->onCreate = [log, name](game::Game&, engine::Group&) { log->push_back(name); };
        }
        h = std::make_unique<GameHarness>(o);
        // Drops whatever was logged while the game resumed, so a test sees only the scenes created
        // by its own changes.
        entered->clear();
    }
    game::Core& core() { return h->game().core; }
    Json& settings() { return h->settings(); }
    engine::GroupRef view(const std::string& id) { return (*probes)[id].view; }
};

// Builds settings with both overlay counters preset, so a test can begin one fade short of a
// threshold. An empty scene stands for no game in progress.
Json withCounters(double postcards, double rate, const std::string& scene = "scenes.probe_a") {
    auto s = settingsInGame(scene);
    s["overlayPostcardSceneCount"] = postcards;
    s["overlayRateAppSceneCount"] = rate;
    return s;
}

TEST(BlackFade, ChangesWhenTheCurtainIsClosedAndClearsAfterTheSameTime) {
    // Three durations show that closing and clearing both follow the argument and not a fixed
    // time.
    for (double ms : {400.0, 650.0, 1000.0}) {
        SCOPED_TRACE(ms);
        World w;
        auto& curtain = *w.core().fadeRect;
        const Json params = {{"clue", "clue_wood_disc"}};
        EXPECT_TRUE(w.core().fadeToScene("scenes.probe_b", ms, params));
        w.h->advance(ms / 2);
        EXPECT_NEAR(curtain.alpha, 0.5, 0.05);
        // Checks 20 ms before and 20 ms after the change, so the test does not hang on the exact
        // frame. With 400 ms: 200 + 180 = 380, still the old scene, then 420, the new one.
        w.h->advance(ms / 2 - 20);
        EXPECT_EQ(w.h->currentScene(), "scenes.probe_a");
        w.h->advance(40);
        EXPECT_EQ(w.h->currentScene(), "scenes.probe_b");
        EXPECT_EQ((*w.probes)["scenes.probe_b"].params, params);
        // The curtain has only just begun to clear: with 400 ms it is 20 ms into it, so alpha is
        // about 0.95.
        EXPECT_GT(curtain.alpha, 0.9);
        // With 400 ms this reaches 820, past the end of clearing at 800, so alpha must be exactly
        // 0 and not merely close to it.
        w.h->advance(ms);
        EXPECT_DOUBLE_EQ(curtain.alpha, 0);
        EXPECT_DOUBLE_EQ(w.core().fadeWhiteRect->alpha, 0);
        // Comparing the whole list also proves that the new scene was created once and that the
        // old one was not created again.
        EXPECT_EQ(*w.entered, std::vector<std::string>{"scenes.probe_b"});
    }
}

TEST(BlackFade, TheDefaultIsFourHundredMilliseconds) {
    World w;
    w.core().fadeToScene("scenes.probe_b");
    w.h->advance(380);
    EXPECT_EQ(w.h->currentScene(), "scenes.probe_a");
    w.h->advance(40);
    EXPECT_EQ(w.h->currentScene(), "scenes.probe_b");
    // A change without parameters hands the scene an empty object, not null.
    EXPECT_EQ((*w.probes)["scenes.probe_b"].params, Json::object());
}

TEST(WhiteFade, UsesTheWhiteCurtainAlone) {
    World w;
    // Closes over 1000 ms: half shut at 500, old scene still there at 980, new one at 1020, and
    // clear again by 2020.
    EXPECT_TRUE(w.core().fadeWhiteToScene("scenes.probe_b", 1000, {{"k", 1}}));
    w.h->advance(500);
    EXPECT_NEAR(w.core().fadeWhiteRect->alpha, 0.5, 0.05);
    EXPECT_DOUBLE_EQ(w.core().fadeRect->alpha, 0);
    w.h->advance(480);
    EXPECT_EQ(w.h->currentScene(), "scenes.probe_a");
    w.h->advance(40);
    EXPECT_EQ(w.h->currentScene(), "scenes.probe_b");
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma inside them would split the macro's arguments.
    EXPECT_EQ((*w.probes)["scenes.probe_b"].params, (Json{{"k", 1}}));
    w.h->advance(1000);
    EXPECT_DOUBLE_EQ(w.core().fadeWhiteRect->alpha, 0);
}

TEST(ZoomFade, EndsWithTheSpotMagnifiedAtTheScreenCentre) {
    World w;
    auto view = w.view("scenes.probe_a");
    // The spot is (200, 100), the final scale 3, the zoom takes 1200 ms and the curtain 2000 ms.
    // Giving the two times different values shows that they run independently.
    EXPECT_TRUE(w.core().zoomFadeToScene("scenes.probe_b", 200, 100, view, 3, 1200, 2000));
    w.h->advance(600);  // halfway, without easing
    // The final offset is the screen centre minus the scaled spot: 512 - 3 * 200 = -88 and 384 - 3
    // * 100 = 84. Halfway there the view stands at -44 and 42, with scale 2.
    EXPECT_NEAR(view->x, -44, 0.5);
    EXPECT_NEAR(view->y, 42, 0.5);
    EXPECT_NEAR(view->xScale, 2, 0.01);
    w.h->advance(620);
    EXPECT_DOUBLE_EQ(view->x, -88);
    EXPECT_DOUBLE_EQ(view->y, 84);
    EXPECT_DOUBLE_EQ(view->xScale, 3);
    EXPECT_DOUBLE_EQ(view->yScale, 3);
    // Checks the same result through the engine's own transform: 200 * 3 - 88 = 512 and 100 * 3 +
    // 84 = 384.
    const auto centre = view->localToContent(200, 100);
    EXPECT_DOUBLE_EQ(centre.x, 512);
    EXPECT_DOUBLE_EQ(centre.y, 384);
    EXPECT_EQ(w.h->currentScene(), "scenes.probe_a");  // the curtain takes 2000 ms here
    // 600 + 620 + 800 = 2020 ms, just past the curtain's closing time.
    w.h->advance(800);
    EXPECT_EQ(w.h->currentScene(), "scenes.probe_b");
}

TEST(ZoomFade, WithTheDefaultsTheSceneChangesTwoThirdsIntoTheZoom) {
    World w;
    auto view = w.view("scenes.probe_a");
    w.core().zoomFadeToScene("scenes.probe_b", 300, 200, view);
    // By default the curtain closes in 800 ms while the zoom runs for 1200, so at 780 the old
    // scene is still shown, at scale 1 + 4 * 0.65 = 3.6, under a curtain of about 0.975.
    w.h->advance(780);
    EXPECT_EQ(w.h->currentScene(), "scenes.probe_a");
    EXPECT_NEAR(view->xScale, 1 + 4 * 780.0 / 1200, 0.05);  // towards scale 5
    EXPECT_GT(w.core().fadeRect->alpha, 0.95);
    w.h->advance(40);
    EXPECT_EQ(w.h->currentScene(), "scenes.probe_b");
    // 1620 ms in total: the curtain needs another 800 ms to clear, which ends at 1600.
    w.h->advance(800);
    EXPECT_DOUBLE_EQ(w.core().fadeRect->alpha, 0);
}

TEST(Slides, ChangeWithTheEffectAndNoCurtain) {
    using Slide = void (game::Core::*)(const std::string&, double);
    // The flag tells whether the slide moves along x. It picks the axis that must be offset midway
    // and the one that must stay at 0.
    const std::pair<Slide, bool> slides[] = {{&game::Core::slideLeftToScene, true},
                                             {&game::Core::slideRightToScene, true},
                                             {&game::Core::slideUpToScene, false},
                                             {&game::Core::slideDownToScene, false}};
    for (const auto& [slide, horizontal] : slides) {
        World w;
        (w.core().*slide)("scenes.probe_b", 1300);
        // Half of the 1300 ms: the incoming view already exists and is on its way, but its scene
        // has not been entered yet.
        w.h->advance(650);
        auto incoming = w.view("scenes.probe_b");
        ASSERT_TRUE(incoming);
        EXPECT_NE(horizontal ? incoming->x : incoming->y, 0);
        EXPECT_EQ(horizontal ? incoming->y : incoming->x, 0);
        EXPECT_DOUBLE_EQ(w.core().fadeRect->alpha, 0);
        EXPECT_DOUBLE_EQ(w.core().fadeWhiteRect->alpha, 0);
        EXPECT_EQ((*w.probes)["scenes.probe_b"].entries(), 0);
        // 1320 ms in total, just past the end. The entry is counted only now, and the view must
        // rest exactly at the origin.
        w.h->advance(670);
        EXPECT_EQ((*w.probes)["scenes.probe_b"].entries(), 1);
        EXPECT_DOUBLE_EQ(incoming->x, 0);
        EXPECT_DOUBLE_EQ(incoming->y, 0);
        EXPECT_EQ(w.settings()["overlayPostcardSceneCount"], 0);
    }
}

TEST(Slides, TheDefaultIsThirteenHundredMilliseconds) {
    World w;
    w.core().slideUpToScene("scenes.probe_b");
    // 1280 and then 1320 ms enclose the default of 1300.
    w.h->advance(1280);
    EXPECT_EQ((*w.probes)["scenes.probe_b"].entries(), 0);
    w.h->advance(40);
    EXPECT_EQ((*w.probes)["scenes.probe_b"].entries(), 1);
}

TEST(SceneChanges, EveryKindOfChangeClosesTheSatchel) {
    // Each change is a function of the World, so it can run against a fresh game whose satchel has
    // just been opened.
    const std::vector<std::pair<const char*, std::function<void(World&)>>> changes = {
        {"black", [](World& w) { w.core().fadeToScene("scenes.probe_b"); }},
        {"white", [](World& w) { w.core().fadeWhiteToScene("scenes.probe_b"); }},
        {"zoom", [](World& w) { w.core().zoomFadeToScene("scenes.probe_b", 100, 100, w.view("scenes.probe_a")); }},
        {"left", [](World& w) { w.core().slideLeftToScene("scenes.probe_b"); }},
        {"right", [](World& w) { w.core().slideRightToScene("scenes.probe_b"); }},
        {"up", [](World& w) { w.core().slideUpToScene("scenes.probe_b"); }},
        {"down", [](World& w) { w.core().slideDownToScene("scenes.probe_b"); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        World w;
        auto& inventory = w.h->game().inventory;
        inventory.showItemsHolder();
        w.h->advance(1000);
        ASSERT_TRUE(inventory.itemsHolderOpen);
        change(w);
        // Checked without advancing the clock: the satchel must count as closed as soon as the
        // call returns, not when the scene changes.
        EXPECT_FALSE(inventory.itemsHolderOpen);
    }
}

// ---------------------------------------------------------------- overlapping changes

enum class Kind { Black, White, Zoom };

// Gives each kind the same 400 ms curtain, so that in an overlap only the kinds and their order
// differ. The zoom itself goes on to 1200 ms.
void start(World& w, Kind k, const std::string& scene) {
    switch (k) {
        case Kind::Black: w.core().fadeToScene(scene, 400); break;
        case Kind::White: w.core().fadeWhiteToScene(scene, 400); break;
        case Kind::Zoom: w.core().zoomFadeToScene(scene, 512, 384, w.view(w.h->currentScene()), 3, 1200, 400); break;
    }
}

TEST(OverlappingChanges, ABlackFadeOrZoomCancelsAnyChangeStillFadingIn) {
    struct Case {
        Kind first, second;
        std::vector<std::string> entered;
        const char* name;
    };
    const std::vector<std::string> onlyC = {"scenes.probe_c"};
    const Case cases[] = {
        {Kind::Black, Kind::Black, onlyC, "black then black"},
        {Kind::White, Kind::Black, onlyC, "white then black"},
        {Kind::Zoom, Kind::Black, onlyC, "zoom then black"},
        {Kind::Black, Kind::Zoom, onlyC, "black then zoom"},
        {Kind::White, Kind::Zoom, onlyC, "white then zoom"},
        {Kind::White, Kind::White, onlyC, "white then white"},
        // A white fade cancels only a white fade: the earlier change still happens.
        {Kind::Black, Kind::White, {"scenes.probe_b", "scenes.probe_c"}, "black then white"},
        {Kind::Zoom, Kind::White, {"scenes.probe_b", "scenes.probe_c"}, "zoom then white"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        start(w, c.first, "scenes.probe_b");
        // The second change starts at 200, before the first is due at 400, and is itself due at
        // 600. If the first survives, probe_b is entered at 400 and probe_c after it.
        w.h->advance(200);
        start(w, c.second, "scenes.probe_c");
        // Long enough for the slowest case: a zoom started at 200 ends at 1400, and the clock
        // stops at 2200.
        w.h->advance(2000);
        EXPECT_EQ(*w.entered, c.entered);
        EXPECT_EQ(w.h->currentScene(), "scenes.probe_c");
        EXPECT_DOUBLE_EQ(w.core().fadeRect->alpha, 0);
        EXPECT_DOUBLE_EQ(w.core().fadeWhiteRect->alpha, 0);
    }
}

// ---------------------------------------------------------------- overlay counters

void fadeAndSettle(World& w, const std::string& scene) {
    w.core().fadeToScene(scene, 400);
    // The fade closes in 400 ms and clears in another 400, so it is over at 850. An overlay is
    // called up 100 ms after clearing, at 900, so this stops just short of it, and tests that
    // expect one advance further.
    w.h->advance(850);
}

TEST(OverlayCounters, TheTwentyFirstFadeIntoAWorldSceneCallsUpThePostcardsIntroduction) {
    World w;
    // Odd rounds go to probe_b and even ones back to probe_a, so every fade leads to the other
    // scene. Round 19 ends in probe_b.
    for (int i = 1; i <= 19; ++i) fadeAndSettle(w, i % 2 ? "scenes.probe_b" : "scenes.probe_a");
    EXPECT_EQ(w.settings()["overlayPostcardSceneCount"], 19);
    EXPECT_EQ(w.h->saved("table_settings.json")["overlayPostcardSceneCount"], 19);
    fadeAndSettle(w, "scenes.probe_a");
    EXPECT_EQ(w.settings()["overlayPostcardSceneCount"], 20);
    // Well past 900 ms, when an overlay would have come up. The fade that brings the counter to 20
    // does not show it; the next one does.
    w.h->advance(500);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), "");
    EXPECT_EQ(countLines(w.h->console(), kCountLine), 20);
    EXPECT_EQ(w.settings()["overlayRateAppSceneCount"], 20);

    w.core().fadeToScene("scenes.probe_b");
    // 880 and then 920 ms enclose the call-up at 900: 400 closing, 400 clearing and a delay of
    // 100.
    w.h->advance(880);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), "");
    w.h->advance(40);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), kPostcardsOverlay);
    // The fade that calls up the overlay neither raises the full counter nor prints the line, so
    // both stay at 20.
    EXPECT_EQ(w.settings()["overlayPostcardSceneCount"], 20);
    EXPECT_EQ(countLines(w.h->console(), kCountLine), 20);
    EXPECT_FALSE(w.h->game().hud.groupHUDVisible);
    EXPECT_EQ(w.h->saved("table_settings.json")["overlayWasHUDOpen"], false);

    // Shown again on every such fade until closed for good.
    w.h->engine().scenes.hideOverlay();
    // Hiding the overlay directly leaves its closed setting unset, so the next fade calls it up
    // again, at 900 of the 950 ms spent here.
    fadeAndSettle(w, "scenes.probe_a");
    w.h->advance(100);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), kPostcardsOverlay);
    w.h->engine().scenes.hideOverlay();
    w.settings()["overlayPostcardsFeatureClosed"] = true;
    fadeAndSettle(w, "scenes.probe_b");
    w.h->advance(500);
    // The rating counter is still far below 150, so with the postcards closed no other overlay
    // takes their place.
    EXPECT_EQ(w.h->engine().scenes.overlayName(), "");
}

TEST(OverlayCounters, TheOverlayRecordsWhetherTheHudWasShown) {
    World w(withCounters(20, 0));
    w.h->game().hud.show();
    w.h->game().hud.groupHUDVisible = true;  // as the HUD's show leaves it
    fadeAndSettle(w, "scenes.probe_b");
    w.h->advance(100);
    ASSERT_EQ(w.h->engine().scenes.overlayName(), kPostcardsOverlay);
    // The counterpart of the earlier test, where the HUD was hidden and false was saved: here the
    // value must be true both in memory and in the saved file.
    EXPECT_EQ(w.settings()["overlayWasHUDOpen"], true);
    EXPECT_EQ(w.h->saved("table_settings.json")["overlayWasHUDOpen"], true);
}

TEST(OverlayCounters, AScreenCountsButNeverShowsAnOverlay) {
    World w(withCounters(19, 149));
    // Takes the counters from 19 to 20 and from 149 to 150: going to a screen counts like going to
    // a world scene.
    fadeAndSettle(w, "ui.probe_menu");
    fadeAndSettle(w, "ui.probe_menu");  // both counters full now; still a screen
    w.h->advance(500);
    EXPECT_EQ(w.settings()["overlayPostcardSceneCount"], 20);
    EXPECT_EQ(w.settings()["overlayRateAppSceneCount"], 150);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), "");
    // The full counters were kept, so the first fade into a world scene brings the overlay at
    // once.
    fadeAndSettle(w, "scenes.probe_a");
    w.h->advance(100);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), kPostcardsOverlay);
}

TEST(OverlayCounters, WithNoGameInProgressNothingCountsButTheLineIsPrinted) {
    // The empty scene means that no game is in progress. The probe scene is then entered directly,
    // and the console is cleared so that only the four fades below add lines.
    World w(withCounters(3, 3, ""));
    w.h->enter("scenes.probe_a");
    w.h->clearConsole();
    for (int i = 0; i < 4; ++i) fadeAndSettle(w, i % 2 ? "scenes.probe_a" : "scenes.probe_b");
    EXPECT_EQ(w.settings()["overlayPostcardSceneCount"], 3);
    EXPECT_EQ(w.settings()["overlayRateAppSceneCount"], 3);
    EXPECT_EQ(countLines(w.h->console(), kCountLine), 4);
}

TEST(OverlayCounters, AMissingCounterCountsAsNought) {
    auto s = settingsInGame("scenes.probe_a");
    s.erase("overlayPostcardSceneCount");
    s.erase("overlayRateAppSceneCount");
    World w(s);
    fadeAndSettle(w, "scenes.probe_b");
    // An erased counter is read as 0, so the first fade writes 1 instead of failing on the missing
    // key.
    EXPECT_EQ(w.settings()["overlayPostcardSceneCount"], 1);
    EXPECT_EQ(w.settings()["overlayRateAppSceneCount"], 1);
}

TEST(OverlayCounters, WhiteFadesZoomsAndSlidesNeverCount) {
    // Runs once below the thresholds and once with both counters full, 20 and 150, where a black
    // fade would bring up an overlay. That covers both effects, counting and showing.
    for (double count : {5.0, 150.0}) {
        SCOPED_TRACE(count);
        World w(withCounters(std::min(count, 20.0), count));
        w.h->clearConsole();
        w.core().fadeWhiteToScene("scenes.probe_b");
        w.h->advance(1000);
        // The zoom needs the view of the scene shown now, which is probe_b after the white fade.
        // Each wait outlasts its change, so none of them overlap.
        w.core().zoomFadeToScene("scenes.probe_c", 100, 100, w.view("scenes.probe_b"));
        w.h->advance(2000);
        w.core().slideLeftToScene("scenes.probe_a");
        w.h->advance(1500);
        w.core().slideDownToScene("scenes.probe_b", 300);
        w.h->advance(1500);
        EXPECT_EQ(w.settings()["overlayPostcardSceneCount"], std::min(count, 20.0));
        EXPECT_EQ(w.settings()["overlayRateAppSceneCount"], count);
        EXPECT_EQ(w.h->engine().scenes.overlayName(), "");
        EXPECT_EQ(countLines(w.h->console(), kCountLine), 0);
    }
}

TEST(OverlayCounters, TheRatingOverlayFollowsTheHundredAndFiftiethFade) {
    auto s = withCounters(20, 149);
    // With the postcards full but closed for good, only the rating overlay can come up.
    s["overlayPostcardsFeatureClosed"] = true;
    World w(s);
    fadeAndSettle(w, "scenes.probe_b");
    // As with the postcards, the fade that fills the counter, 149 to 150, shows nothing even at
    // 1350 ms. The overlay belongs to the fade after it.
    w.h->advance(500);
    EXPECT_EQ(w.settings()["overlayRateAppSceneCount"], 150);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), "");
    w.core().fadeToScene("scenes.probe_a");
    w.h->advance(880);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), "");
    w.h->advance(40);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), kRateOverlay);
    w.h->engine().scenes.hideOverlay();
    w.settings()["overlayRateAppClosed"] = true;
    fadeAndSettle(w, "scenes.probe_b");
    w.h->advance(500);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), "");
}

TEST(OverlayCounters, WhenBothAreDueThePostcardsIntroductionComesFirst) {
    World w(withCounters(20, 150));
    fadeAndSettle(w, "scenes.probe_b");
    w.h->advance(100);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), kPostcardsOverlay);
    w.h->engine().scenes.hideOverlay();
    // Once the postcards are closed for good, the rating overlay, which was due all along, gets
    // its turn on the next fade.
    w.settings()["overlayPostcardsFeatureClosed"] = true;
    fadeAndSettle(w, "scenes.probe_a");
    w.h->advance(100);
    EXPECT_EQ(w.h->engine().scenes.overlayName(), kRateOverlay);
}

TEST(OverlayCounters, ALaterChangeDoesNotCancelTheCallUp) {
    World w(withCounters(20, 0));
    w.core().fadeToScene("scenes.probe_b");
    // The first fade has cleared at 800 and its call-up waits for 900, so the second fade starts
    // inside that gap.
    w.h->advance(850);
    w.core().fadeToScene("scenes.probe_c");  // its change comes at 1250
    w.h->advance(70);                       // 920: the call-up of the first fade is due
    EXPECT_EQ(w.h->engine().scenes.overlayName(), kPostcardsOverlay);
    EXPECT_EQ(w.h->currentScene(), "scenes.probe_b");
}

TEST(OverlayCounters, LeavingTheSplashWithASavedGameCountsOneChange) {
    GameOptions o;
    o.save("table_settings.json", settingsInGame("scenes.bow"));
    GameHarness h(o);
    // Leaving the splash for the main menu is itself a counted change when a game is saved, so the
    // counter stands at 1 before the player has done anything.
    h.skipSplash();
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    EXPECT_EQ(h.settings()["overlayPostcardSceneCount"], 1);
    EXPECT_EQ(h.saved("table_settings.json")["overlayPostcardSceneCount"], 1);
}

// ---------------------------------------------------------------- curtains and touches

TEST(Curtains, SwallowTouchesUntilTheyAreClear) {
    for (bool white : {false, true}) {
        SCOPED_TRACE(white ? "white" : "black");
        World w;
        auto& a = (*w.probes)["scenes.probe_a"];
        auto& b = (*w.probes)["scenes.probe_b"];
        w.h->tap(300, 300);
        EXPECT_EQ(a.taps, 1);  // an idle curtain takes nothing
        if (white) w.core().fadeWhiteToScene("scenes.probe_b");
        else w.core().fadeToScene("scenes.probe_b");
        // Halfway through closing: the old scene is still current, but its tap count must not
        // rise.
        w.h->advance(200);
        w.h->tap(300, 300);
        EXPECT_EQ(a.taps, 1);
        w.h->advance(400);  // 600: the new scene is behind the clearing curtain
        w.h->tap(300, 300);
        EXPECT_EQ(b.taps, 0);
        // 820 ms: the curtain finished clearing at 800, so the tap reaches the new scene.
        w.h->advance(220);
        w.h->tap(300, 300);
        EXPECT_EQ(b.taps, 1);
    }
}

TEST(Curtains, TheHudStaysTouchableOverAFade) {
    World w;
    auto& hud = w.h->game().hud;
    hud.show();
    // Alpha and visibility are set directly, so the taps do not depend on how far the HUD has got
    // in showing itself.
    hud.groupHUD->alpha = 1;
    hud.groupHUD->isVisible = true;
    int hudTaps = 0;
    auto button = w.h->engine().display.newRect(hud.groupHUD.get(), 950, 700, 80, 80);
    button->addTouchListener([&](engine::TouchEvent& e) {
        // Only the Began phase adds to the count, so one tap, which also ends, counts once.
        hudTaps += e.phase == engine::Phase::Began;
        return true;
    });
    w.core().fadeToScene("scenes.probe_b");
    w.h->advance(200);
    w.h->tap(950, 700);
    // The same curtain that lets the HUD's button through must still swallow a tap on the scene.
    w.h->tap(300, 300);
    EXPECT_EQ(hudTaps, 1);
    EXPECT_EQ((*w.probes)["scenes.probe_a"].taps, 0);
    // The listener refers to the local counter, so the button goes before that counter does.
    button->removeSelf();
}

// With its pictures decoded on workers, a black fade keeps the curtain closed while the new
// view's pictures are on their way, at most 50 ms, and the overlay's delay counts from the lift.
std::unique_ptr<testing_support::TempDir> artForProbeB() {
    // The caller owns the directory and must keep it for as long as a game reads its resources
    // from there.
    auto art = std::make_unique<testing_support::TempDir>();
    // The game's data is linked from the source tree, so only the pictures differ from an ordinary
    // run.
    std::filesystem::create_directory_symlink(testing_support::sourceDir() / "data", art->path() / "data");
    std::filesystem::create_directories(art->path() / "assets/images/scenes");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 140, 200, 255));
    IMG_SaveJPG(s, (art->path() / "assets/images/scenes/probe_b.jpg").c_str(), 90);
    SDL_FreeSurface(s);

    return art;
}

// A game whose probe_b shows a picture the workers hold back.
std::unique_ptr<GameHarness> heldBack(const testing_support::TempDir& art, Json settings) {
    GameOptions o = startingIn("scenes.probe_a", std::move(settings));
    o.resourceDir = art.path();
    auto probes = addProbes(o, {"scenes.probe_a", "scenes.probe_b"});
    (*probes)["scenes.probe_b"].onCreate = [](game::Game& g, engine::Group& view) {
        g.engine.display.newImage(&view, "images/scenes/probe_b.jpg");
    };
    auto h = std::make_unique<GameHarness>(o);
    // Set after the game has started, so that start-up is not held back, and before any fade, so
    // that probe_b's picture is sure to be late.
    h->engine().assets.setDecodeWorkers(2);
    h->engine().assets.holdDecoding(true);
    return h;
}

TEST(BlackFade, TheCurtainWaitsForTheNewViewsPicturesAtMostFiftyMilliseconds) {
    // Declared before the game, so it is destroyed after it.
    const auto art = artForProbeB();
    auto hp = heldBack(*art, withCounters(20, 0));
    GameHarness& h = *hp;
    auto& assets = h.engine().assets;
    auto& curtain = *h.game().core.fadeRect;
    h.game().core.fadeToScene("scenes.probe_b", 400);
    h.advance(410);
    EXPECT_EQ(h.currentScene(), "scenes.probe_b");
    // 440 ms: 40 after the change, still inside the 50 ms wait, so the curtain is fully shut.
    h.advance(30);
    EXPECT_DOUBLE_EQ(curtain.alpha, 1);  // the picture is not there yet
    h.advance(30);
    EXPECT_LT(curtain.alpha, 1);  // nor 50 ms after the change: the curtain lifts all the same
    // The lift starts at about 450 instead of 400, which moves the call-up to 450 + 400 + 100 =
    // 950. At 940 nothing shows, and at 960 the overlay is up.
    h.advance(470);  // 940 ms: it would have shown at 900 without the wait
    EXPECT_EQ(h.engine().scenes.overlayName(), "");
    h.advance(20);
    EXPECT_EQ(h.engine().scenes.overlayName(), kPostcardsOverlay);
    assets.holdDecoding(false);
}

TEST(BlackFade, AFadeStartedWhileTheCurtainWaitsStillCountsTheChangeBefore) {
    const auto art = artForProbeB();
    auto h = heldBack(*art, withCounters(5, 5));
    h->game().core.fadeToScene("scenes.probe_b", 400);
    // 20 ms after the change, so the curtain is still waiting for the held picture when the next
    // fade begins.
    h->advance(420);
    ASSERT_EQ(h->currentScene(), "scenes.probe_b");
    ASSERT_DOUBLE_EQ(h->game().core.fadeRect->alpha, 1);  // still waiting
    h->game().core.fadeToScene("scenes.probe_a", 400);
    // Read before any time passes: starting the new fade must not lose the count of the one it
    // interrupts, so 5 has already become 6.
    EXPECT_EQ(h->settings()["overlayPostcardSceneCount"], 6);
    h->advance(850);
    EXPECT_EQ(h->currentScene(), "scenes.probe_a");
    // The second fade adds its own count, 6 to 7. Its scene draws no held picture, so it has
    // cleared by 850 ms.
    EXPECT_EQ(h->settings()["overlayPostcardSceneCount"], 7);
    EXPECT_EQ(h->settings()["overlayRateAppSceneCount"], 7);
    EXPECT_DOUBLE_EQ(h->game().core.fadeRect->alpha, 0);
    h->engine().assets.holdDecoding(false);
}

}  // namespace
