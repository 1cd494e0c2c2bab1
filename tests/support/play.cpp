/*
 * Plays the game through GameHarness as a player would and checks what comes of it. Some helpers
 * build or read saved tables, so a test can start from a chosen state or carry one harness's
 * tables into the next; others move through scenes and the satchel with taps, or look at the
 * display, the sound and the transitions. An ASSERT here leaves only the helper it is in, so a
 * caller whose next steps depend on it must check for the failure, as useItem does. Time passes on
 * the harness's virtual clock, so waits are exact.
 */
#include "tests/support/play.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tests/support/scene_ways.hpp"

namespace testing_support {

namespace {
constexpr double kFrame = 1000.0 / 60;
constexpr double kDefaultSoundVolume = 0.75;
// A scene's way in (a fade or a zoom), then the HUD's own fade.
constexpr double kHudInMs = 2000;

// Why a button takes no tap: hidden, or what a tap at its centre reaches first.
std::string whatTakesTheTap(GameHarness& h, const engine::ObjRef& button) {
    if (!button || !h.isShown(button)) return "it is hidden";
    const engine::Point c = h.centreOf(button);
    // Objects without a touch listener are passed over; the first hit that has one is named in the
    // failure message.
    for (const auto& o : h.engine().touch.hitObjects(c.x, c.y))
        if (o->hasTouchListeners() && !o->isRemoved())
            return "a tap at its centre reaches " + (o->name.empty() ? std::string("an unnamed object") : o->name) + " first";
    return "nothing at its centre takes a tap";
}
}  // namespace

// ---------------------------------------------------------------- the saved tables

GameOptions seeded(Json steps, Json items, Json settings) {
    GameOptions o;
    o.save("table_steps.json", steps);
    o.save("table_items.json", items);
    // A null settings argument leaves the file out altogether, rather than saving a null table.
    if (!settings.is_null()) o.save("table_settings.json", settings);
    return o;
}

GameOptions restartFrom(const GameHarness& h) {
    GameOptions o;
    // Tables that were never saved stay missing, so the new game sees the same set of files as a
    // real restart would.
    for (const char* f : {"table_settings.json", "table_steps.json", "table_items.json", "table_slideshow.json", "table_map.json"})
        if (h.savedExists(f)) o.save(f, h.saved(f));
    return o;
}

bool holds(const GameHarness& h, const std::string& item) {
    // Reads the table on disk, not the live satchel, so it tells what a restart would bring back.
    // A missing table comes as null and holds nothing.
    const Json saved = h.saved("table_items.json");
    return saved.is_array() && std::find(saved.begin(), saved.end(), item) != saved.end();
}

bool savedFlag(const GameHarness& h, const std::string& flag) {
    const Json s = h.saved("table_steps.json");
    // The type check comes first because value() throws on anything but an object; a flag not in
    // the table counts as false.
    return s.is_object() && s.value(flag, false);
}

bool savedFlag(const GameHarness& h, game::Flag flag) { return savedFlag(h, std::string(flag.name())); }

GameOptions onWindow(int width, int height, bool desktop) {
    GameOptions o;
    o.width = width;
    o.height = height;
    o.flags.publishOnDesktop = desktop;
    return o;
}

GameOptions offline(GameOptions o) {
    // Kept aside because the next assignment replaces it. The earlier hook still runs, and runs
    // first, so the offline address wins even if that hook sets another.
    auto before = o.beforeStartUp;
    o.beforeStartUp = [before](game::Game& g) {
        if (before) before(g);
        g.newGameNotification.noticeURL = "offline:";
    };
    return o;
}

// ---------------------------------------------------------------- moving about

void enterSettled(GameHarness& h, const std::string& scene, double ms) {
    h.enter(scene);
    h.advance(ms);
}

void selectItem(GameHarness& h, const std::string& id, double openMs) {
    auto& inv = h.game().inventory;
    if (!inv.itemsHolderOpen) {
        // The HUD comes in once the scene has shown: the player waits for the satchel's button,
        // and for a fast-travel notice on its way in, which swallows a tap until it rests.
        const engine::ObjRef button = h.game().hud.satchelClosed;
        engine::Point at;
        auto reachable = [&] { return button && h.isShown(button) && tapPoint(h, button, at); };
        letTooltipIn(h);
        // Tries again frame by frame and stops as soon as the button can be tapped, so the full
        // limit is spent only on a failure.
        for (double t = 0; t < kHudInMs && !reachable(); t += h.engine().frameMs()) h.frame();
        ASSERT_TRUE(reachable()) << "to select " << id << ", the satchel's button must show and take a tap within "
                                 << kHudInMs << " ms: " << whatTakesTheTap(h, button);
        // Taps the point found by the last reachable() call, which need not be the button's
        // centre.
        h.tap(at.x, at.y);
        ASSERT_TRUE(inv.itemsHolderOpen) << "to select " << id << ": the tap on the satchel's button did not open it";
    }
    h.advance(openMs);
    const Json& items = h.game().items;
    const auto found = std::find(items.begin(), items.end(), id);
    ASSERT_NE(found, items.end()) << id << " is not in the satchel";
    // Pages hold 5 items and are known by their first item, counted from 1: index 7 lies on the
    // page that starts at 5 * (7 / 5) + 1 = 6.
    const int page = 5 * (static_cast<int>(found - items.begin()) / 5) + 1;
    while (inv.startItemNumber != page) {
        // Remembered so that a tap that turns no page fails the test instead of looping forever.
        const int before = inv.startItemNumber;
        ASSERT_TRUE(h.tap(inv.startItemNumber < page ? "btnItemsRight" : "btnItemsLeft"));
        ASSERT_NE(inv.startItemNumber, before) << "the page did not turn toward " << id;
        h.advance(250);  // the new page fades in
    }
    ASSERT_TRUE(h.tap("thumb_" + id)) << id;
    // The tap above returns true even when something else took it, so the selection itself is
    // checked.
    ASSERT_EQ(h.game().currentSelectedItem, id);
}

void useItem(GameHarness& h, const std::string& id, double x, double y, double thenMs) {
    // Stops when the item could not be selected; the tap below would otherwise touch the scene
    // without it.
    ASSERT_NO_FATAL_FAILURE(selectItem(h, id));
    h.tap(x, y);
    if (thenMs > 0) h.advance(thenMs);
}

// ---------------------------------------------------------------- what the game shows

std::string messageText(GameHarness& h) { return h.game().message.userDisplayMessageText->text(); }

bool messageShown(GameHarness& h) { return h.game().message.groupUserDisplayMessage->alpha > 0; }

bool wrongItemText(const std::string& text) {
    return text == "That doesn't work here" || text == "I can't use that here" || text == "Nothing happens";
}

double alphaOf(GameHarness& h, const std::string& name) {
    auto o = h.find(name);
    // -1 is no real alpha, so a missing object can be told from one faded to 0.
    return o ? o->alpha : -1;
}

double rotationOf(GameHarness& h, const std::string& name) {
    auto o = h.find(name);
    // NaN equals nothing, so a missing object fails a comparison with any angle, 0 included.
    return o ? o->rotation : std::nan("");
}

engine::ObjRef inScene(GameHarness& h, const std::string& scene, const std::string& name) {
    auto* s = h.engine().scenes.getScene(scene);
    // Searches this scene's view alone, so the same name in another scene is not picked up. An
    // unknown scene, or one without a view, gives null.
    return s && s->hasView() ? s->view().find(name) : nullptr;
}

bool tapInScene(GameHarness& h, const std::string& scene, const std::string& name) {
    auto o = inScene(h, scene, name);
    return o && h.tap(o);
}

engine::ObjRef inMenu(GameHarness& h, const std::string& name) { return inScene(h, "ui.main_menu", name); }

std::string langText(GameHarness& h, const std::string& key) { return h.game().core.getLangText(key); }

double reelStripY(GameHarness& h, int reel) { return h.find("reelStrip" + std::to_string(reel))->y; }

std::string pageOf(GameHarness& h, const std::string& key) {
    // The list keeps earlier pages, so its growth is what shows that this key opened one.
    const size_t before = h.openedURLs().size();
    h.game().urls.openGameURL(key);
    return h.openedURLs().size() > before ? h.openedURLs().back() : "";
}

bool takesTouches(GameHarness& h, const std::string& name) {
    auto o = h.find(name);
    // A hit-testable object counts even when invisible. Only the object's own state is looked at,
    // not its parents' as in isShown.
    return o && (o->isHitTestable || (o->isVisible && o->alpha > 0));
}

int curtainChanges(GameHarness& h) {
    // Counts since the last clearConsole, and only lines with exactly this text.
    return static_cast<int>(std::count(h.console().begin(), h.console().end(), "Increasing count for postcard feature overlay"));
}

void expectZoom(GameHarness& h, const std::string& scene, double x, double y, double factor) {
    auto view = h.engine().scenes.getScene(scene)->viewRef();
    // p is how far the zoom has come, worked out from the scale: 0 at scale 1 and 1 at the full
    // factor. With factor 3 and scale 2, p is 0.5, so for x 200 the view must stand near (512 -
    // 600) * 0.5 = -44. At p 1 the point (x, y) would lie at (512, 384).
    const double p = (view->xScale - 1) / (factor - 1);
    // The bounds make sure the zoom is caught midway, where both scale and position are on the
    // move.
    EXPECT_GT(p, 0.3);
    EXPECT_LT(p, 0.7);
    EXPECT_NEAR(view->x, (512 - x * factor) * p, 0.5);
    EXPECT_NEAR(view->y, (384 - y * factor) * p, 0.5);
}

void expectFade(GameHarness& h, const std::string& from, const std::string& to) {
    // Brackets the change of scene: still the old one after 300 ms, the new one by 500 ms.
    h.advance(300);
    EXPECT_EQ(h.currentScene(), from);
    h.advance(200);
    EXPECT_EQ(h.currentScene(), to);
}

void expectZoomTo(GameHarness& h, const std::string& from, const std::string& to, double x, double y, double factor) {
    // The zoom is measured at 600 ms, while the old scene is still current; the new one must be in
    // by 900 ms.
    h.advance(600);
    EXPECT_EQ(h.currentScene(), from);
    expectZoom(h, from, x, y, factor);
    h.advance(300);
    EXPECT_EQ(h.currentScene(), to);
}

namespace {
// Points of a grid over the middle of the stage, where the HUD draws nothing.
int litPoints(GameHarness& h, int& total) {
    // 12 rows of 17 columns make 204 points. They are read from the last rendered frame, so a
    // render must come first.
    int lit = 0;
    total = 0;
    for (double y = 160; y <= 600; y += 40)
        for (double x = 160; x <= 864; x += 44) {
            const engine::Color c = h.pixelAt(x, y);
            ++total;
            lit += c.r > 0 || c.g > 0 || c.b > 0;
        }
    return lit;
}
}  // namespace

void expectEveryScenePaints(const std::vector<std::string>& scenes) {
    TempDir shots;
    const char* keep = std::getenv("EMBERWAKE_SHOTS");
    // Pictures go to the folder in the environment variable if it is set, and stay there;
    // otherwise they vanish with the temporary folder.
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : shots.path();
    for (const auto& id : scenes) {
        SCOPED_TRACE(id);
        // A new game for each scene, so nothing one scene changes can carry over to the next.
        GameHarness h;
        ASSERT_TRUE(h.engine().scenes.isRegistered(id));
        enterSettled(h, id, 1000);
        ASSERT_EQ(h.currentScene(), id);
        const auto png = dir / (id + ".png");
        ASSERT_TRUE(h.screenshot(png));
        EXPECT_GT(std::filesystem::file_size(png), 0u);
        int total = 0;
        const int lit = litPoints(h, total);
        // More than half must be lit: at least 103 of the 204 points.
        EXPECT_GT(lit, total / 2) << lit << " of " << total << " points differ from black";
    }
}

// ---------------------------------------------------------------- what the game plays

std::string effectFile(const std::string& key) {
    for (const auto& [k, file] : game::Core::soundFXFiles())
        if (k == key) return std::filesystem::path(file).filename().string();
    return "";
}

double effectVolume(GameHarness& h, const std::string& key) {
    const int ch = effectChannel(h, key);
    // Channels count from 1, so 0 means that the effect is not playing, and the -1 given then
    // matches no volume.
    return ch ? h.audio().getVolume(ch) : -1;
}

int effectChannel(GameHarness& h, const std::string& key) {
    const std::string name = effectFile(key);
    // Starts at channel 1, while GameHarness::effectPlaying starts at 5. When several channels
    // play the file, the lowest is returned.
    for (int ch = 1; ch <= engine::Audio::kChannels; ++ch)
        if (h.audio().isChannelPlaying(ch) && h.playingOn(ch) == name) return ch;
    return 0;
}

int effectCount(GameHarness& h, const std::string& key) {
    const std::string name = effectFile(key);
    int n = 0;
    for (int ch = 1; ch <= engine::Audio::kChannels; ++ch) n += h.audio().isChannelPlaying(ch) && h.playingOn(ch) == name;
    return n;
}

void expectEffect(GameHarness& h, const std::string& key, double factor) {
    // A factor of 1 expects 0.75, and a factor of 2 expects 1.0, as 1.5 is capped. An effect that
    // is not playing reads -1 and fails.
    EXPECT_NEAR(effectVolume(h, key), std::min(1.0, kDefaultSoundVolume * factor), 1e-9) << key;
}

int mainStarts(GameHarness& h, double ms) {
    int starts = 0;
    bool was = h.audio().isChannelPlaying(2);
    double before = h.audio().effectiveVolume(2);
    for (double t = 0; t < ms; t += kFrame) {
        h.frame();
        const bool now = h.audio().isChannelPlaying(2);
        const double v = h.audio().effectiveVolume(2);
        // A start is either silence turning into sound, or a volume that falls by more than half
        // within one frame, as when a new sound replaces the old one and fades in. From 0.6 to 0.1
        // counts, from 0.6 to 0.5 does not; volumes of 0.02 or less are too faint to judge a fall
        // by.
        if (now && (!was || (before > 0.02 && v < before / 2))) ++starts;
        was = now;
        before = v;
    }
    return starts;
}

}  // namespace testing_support
