// Every scene and screen under a seeded stream of taps, drags, keys, wheel turns, resizes and
// waits, from three saved games. Play must never throw, hold an item twice, clear a progress
// flag the game does not clear itself, end where a player cannot go on by a tap (an overlay
// answered, a world scene left by its way out, a screen by its way back, the main menu by its
// main button), leave behind timers, tweens or listeners once the scene is left and discarded,
// or leave saved tables that differ from the game's own.
//
// A failure names its seed. To replay one case:
//   EMBERWAKE_RANDOM_SEED=<seed> game_tests --gtest_filter='RandomInput/RandomInput.Plays/<case>'
// EMBERWAKE_RANDOM_STEPS sets the stream's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "game/lib/walkthrough.hpp"
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"
#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"
#include "tests/support/scene_ways.hpp"

using namespace testing_support;

namespace {

// Long enough to reach past the first screen of most puzzles, short enough that every case
// together stays within the CPU budget of the sanitizer build.
constexpr int kDefaultSteps = 40;
constexpr double kFrame = 1000.0 / 60;
// What the stream may leave running (fades, messages, late steps) has ended by then.
constexpr double kDrainMs = 15000;
// A way out's fade, zoom or closing letter has changed the scene by then.
constexpr double kLeaveMs = 5000;
const char* const kBlank = "test.blank";
const char* const kDeveloperTools = "ui.settings_developer_tools";

enum class SavedGame { New, Mid, Done };

struct Case {
    std::string scene;
    SavedGame game;
};

const char* gameName(SavedGame g) {
    switch (g) {
        case SavedGame::New: return "new";
        case SavedGame::Mid: return "mid";
        case SavedGame::Done: return "done";
    }
    return "";
}

// ---------------------------------------------------------------- the saved games

// Flags the game clears by design: where the hook hangs, a canoe crossing, a cut scene under
// way, the cabinet's ropes, and the baskets' place and motion.
bool clearedByDesign(const std::string& flag) {
    static const std::set<std::string> exact = {
        "trail5GrapplingPlaced", "lagoon2GrapplingPlaced", "movingToLagoon1", "movingToLagoon2",
        "villageStreamLiftingRocks", "templeTopAltarShowingCutScene",
    };
    if (exact.count(flag)) return true;
    if (flag.rfind("hut1InsideCabinetPuzzleRope", 0) == 0) return true;
    for (const char* end : {"BasketUp", "BasketDown", "BasketMovingUp", "BasketMovingDown"}) {
        const std::string e = end;
        if (flag.size() > e.size() && flag.compare(flag.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

// "valve_handle" -> "ValveHandle".
std::string pascal(const std::string& id) {
    std::string out;
    bool upper = true;
    for (char c : id) {
        if (c == '_') { upper = true; continue; }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

// The satchel after the hint order's first `rows` rows: what was taken by then and not yet
// used at a row whose goal names it.
Json satchelAfter(std::size_t rows) {
    const auto& order = game::walkthrough::order();
    Json items = Json::array();
    for (const auto& id : game::tables::allItems()) {
        const std::string name = pascal(id);
        std::size_t taken = rows;
        for (std::size_t r = 0; r < rows; ++r)
            if (order[r].goal.name() == "item" + name + "Taken") taken = r;
        if (taken == rows) continue;
        bool used = false;
        for (std::size_t r = taken + 1; r < rows; ++r)
            used = used || (order[r].category == "itemCanBeUsed" && std::string(order[r].goal.name()).find(name) != std::string::npos);
        if (!used) items.push_back(id);
    }
    return items;
}

GameOptions savedGame(SavedGame which) {
    if (which == SavedGame::New) return {};
    Json steps = game::tables::steps();
    const auto& order = game::walkthrough::order();
    std::size_t rows = order.size();
    if (which == SavedGame::Mid) {
        // Half way through the hint order, with only the goals of the rows played.
        rows = order.size() / 2;
        for (std::size_t r = 0; r < rows; ++r)
            if (order[r].test == game::walkthrough::Test::Flag) steps[std::string(order[r].goal.name())] = true;
    } else {
        // Everything but the last step; nothing under way, the hook at trail 5.
        for (auto& [flag, value] : steps.items()) value = !clearedByDesign(flag);
        steps["completedGame"] = false;
        steps["trail5GrapplingPlaced"] = true;
    }
    return seeded(steps, satchelAfter(rows));
}

// ---------------------------------------------------------------- the stream

std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end && *end == 0 ? n : fallback;
}

// Dice of our own over the engine's generator, so a seed replays the same stream everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : rng_(seed) {}
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    double between(double lo, double hi) { return lo + (hi - lo) * (rng_() / 4294967296.0); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937 rng_;
};

struct Spot {
    engine::ObjRef object;
    engine::Bounds area;  // the part of it on screen, in content units
};

// The objects a touch can reach that have a listener on them or on a group that holds them.
void reachable(const engine::Group& g, bool heard, std::vector<engine::ObjRef>& out) {
    for (const auto& c : g.children()) {
        if (!c->isHitTestable && !(c->isVisible && c->alpha > 0)) continue;
        const bool h = heard || c->hasTouchListeners();
        if (c->isGroup()) reachable(static_cast<const engine::Group&>(*c), h, out);
        else if (h) out.push_back(c);
    }
}

struct Visible {
    double left, top, right, bottom;
};

class Stream {
public:
    Stream(GameHarness& h, std::uint32_t seed) : h_(h), dice_(seed) {}

    // One action of the stream, described for the failure message.
    std::string next() {
        const int roll = dice_.below(100);
        if (roll < 45) return tapSpot();
        if (roll < 55) return tapAnywhere();
        if (roll < 70) return drag();
        if (roll < 75) return key();
        if (roll < 78) return wheel();
        if (roll < 81) return resize();
        return wait();
    }

    static constexpr int kNormal[2] = {1024, 768};
    static constexpr int kWide[2] = {2048, 1080};  // visible height 540: the wide layout

private:
    Visible visible() {
        const auto& vp = h_.engine().viewport();
        return {vp.screenLeft(), vp.screenTop(), vp.screenRight(), vp.screenBottom()};
    }

    std::vector<Spot> spots() {
        std::vector<engine::ObjRef> objects;
        reachable(h_.engine().display.systemLayer(), false, objects);
        reachable(h_.engine().display.stage(), false, objects);
        const Visible v = visible();
        std::vector<Spot> out;
        for (auto& o : objects) {
            engine::Bounds b = o->contentBounds();
            b = {std::max(b.xMin, v.left), std::max(b.yMin, v.top), std::min(b.xMax, v.right), std::min(b.yMax, v.bottom)};
            if (!b.empty()) out.push_back({o, b});
        }
        return out;
    }

    engine::Point pointIn(const engine::Bounds& b) {
        if (dice_.chance(60)) return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        return {dice_.between(b.xMin, b.xMax), dice_.between(b.yMin, b.yMax)};
    }

    engine::Point anywhere() {
        const Visible v = visible();
        return {dice_.between(v.left, v.right), dice_.between(v.top, v.bottom)};
    }

    // A point on something that listens, or anywhere when nothing does.
    std::pair<engine::Point, std::string> target() {
        auto s = spots();
        if (s.empty()) return {anywhere(), "anywhere"};
        const Spot& spot = s[dice_.below(static_cast<int>(s.size()))];
        return {pointIn(spot.area), spot.object->name.empty() ? "(unnamed)" : spot.object->name};
    }

    static std::string at(engine::Point p) {
        std::ostringstream o;
        o << "(" << static_cast<int>(p.x) << ", " << static_cast<int>(p.y) << ")";
        return o.str();
    }

    void settle() { h_.advance(kFrame * (1 + dice_.below(3))); }

    std::string tapSpot() {
        auto [p, name] = target();
        h_.tap(p.x, p.y);
        settle();
        return "tap " + name + " at " + at(p);
    }

    std::string tapAnywhere() {
        const auto p = anywhere();
        h_.tap(p.x, p.y);
        settle();
        return "tap at " + at(p);
    }

    std::string drag() {
        auto [from, name] = dice_.chance(80) ? target() : std::pair{anywhere(), std::string("anywhere")};
        const int steps = 2 + dice_.below(9);
        h_.press(from.x, from.y);
        std::vector<engine::Point> path;
        if (dice_.chance(40)) {
            // Round a centre a little off the press, as a dial or a knob is turned.
            const double r = dice_.between(30, 160), a0 = dice_.between(0, 6.283), sweep = dice_.between(-4.7, 4.7);
            const engine::Point c{from.x - r * std::cos(a0), from.y - r * std::sin(a0)};
            for (int i = 1; i <= steps; ++i) {
                const double a = a0 + sweep * i / steps;
                path.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
            }
        } else {
            const auto to = dice_.chance(50) ? anywhere() : target().first;
            for (int i = 1; i <= steps; ++i)
                path.push_back({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        }
        for (const auto& p : path) {
            h_.frame();
            h_.move(p.x, p.y);
        }
        h_.release(path.back().x, path.back().y);
        settle();
        return "drag " + name + " from " + at(from) + " to " + at(path.back());
    }

    std::string key() {
        const std::string k = dice_.chance(50) ? "back" : "escape";
        h_.key(k);
        settle();
        return "key " + k;
    }

    std::string wheel() {
        const double dy = (dice_.chance(50) ? 1 : -1) * (1 + dice_.below(3));
        h_.wheel(dy);
        settle();
        return "wheel " + std::to_string(static_cast<int>(dy));
    }

    std::string resize() {
        wide_ = !wide_;
        const int* size = wide_ ? kWide : kNormal;
        h_.resize(size[0], size[1]);
        settle();
        return std::string("resize to ") + (wide_ ? "wide" : "normal");
    }

    std::string wait() {
        const int roll = dice_.below(10);
        const double ms = roll < 6 ? dice_.between(50, 400) : roll < 9 ? dice_.between(400, 1500) : dice_.between(1500, 4000);
        h_.advance(ms);
        return "wait " + std::to_string(static_cast<int>(ms)) + " ms";
    }

    GameHarness& h_;
    Dice dice_;
    bool wide_ = false;

public:
    void startedWide(bool wide) { wide_ = wide; }
};

// ---------------------------------------------------------------- the checks

class Blank : public engine::Scene {};

// What outlives a visit when it should not. The satchel's thumbnails are left out: they are
// rebuilt, one listener each, whenever the satchel changes; so is the hint cooldown, which runs
// for ten minutes on purpose.
struct Live {
    std::size_t timers = 0, tweens = 0, listeners = 0, touches = 0;
    bool within(const Live& o) const {
        return timers <= o.timers && tweens <= o.tweens && listeners <= o.listeners && touches <= o.touches;
    }
};

Live live(GameHarness& h) {
    auto& e = h.engine();
    Live l;
    l.timers = e.timers.count() - (h.game().hints.isCounting() ? 1 : 0);
    l.tweens = e.tweens.count();
    // The game's own listeners for suspend and resume come once per game, some of them lazily.
    l.listeners = e.events.count() - e.events.count("system");
    l.touches = e.display.systemLayer().touchListenersInTree() + e.display.stage().touchListenersInTree();
    // An alert still open waits for its answer, whoever asked; the postcards' loading indicator
    // is made once, the first time it is needed.
    auto leaveOut = [&l](const engine::Group& layer, const char* name) {
        for (const auto& o : layer.children())
            if (o->name == name && o->isGroup()) l.touches -= static_cast<const engine::Group&>(*o).touchListenersInTree();
    };
    leaveOut(e.display.systemLayer(), "alert");
    leaveOut(e.display.stage(), "postcardLoadingIndicator");
    if (const auto& thumbs = h.game().inventory.thumbnailGroup; thumbs && thumbs->isOnStage())
        l.touches -= thumbs->touchListenersInTree();
    return l;
}

// Where the touch listeners are, by the names of the objects that hold them, for the message.
void listenerPlaces(const engine::Group& g, const std::string& path, std::multiset<std::string>& out) {
    for (const auto& c : g.children()) {
        const std::string here = path + "/" + (c->name.empty() ? "?" : c->name);
        for (std::size_t i = 0; i < c->touchListenerCount(); ++i) out.insert(here);
        if (c->isGroup()) listenerPlaces(static_cast<const engine::Group&>(*c), here, out);
    }
}

std::multiset<std::string> listenerPlaces(GameHarness& h) {
    std::multiset<std::string> out;
    listenerPlaces(h.engine().display.systemLayer(), "system", out);
    listenerPlaces(h.engine().display.stage(), "stage", out);
    return out;
}

std::string added(const std::multiset<std::string>& before, const std::multiset<std::string>& after) {
    std::vector<std::string> more;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(more));
    std::string out;
    for (const auto& m : more) out += "\n  new touch listener on " + m;
    return out;
}

std::ostream& operator<<(std::ostream& o, const Live& l) {
    return o << l.timers << " timers, " << l.tweens << " tweens, " << l.listeners << " runtime listeners, " << l.touches
             << " touch listeners";
}

bool busy(GameHarness& h) {
    auto& e = h.engine();
    const auto& core = h.game().core;
    return e.scenes.isTransitioning() || e.tweens.countFor(core.fadeRect.get()) || e.tweens.countFor(core.fadeWhiteRect.get());
}

// Waits, a little at a time, until no more is live than at the start (or the drain is over).
Live drain(GameHarness& h, const Live& before) {
    Live now = live(h);
    for (double t = 0; t < kDrainMs && !now.within(before); t += 250) {
        h.advance(250);
        now = live(h);
    }
    return now;
}

std::set<std::string> setFlags(const Json& steps) {
    std::set<std::string> out;
    if (steps.is_object())
        for (const auto& [flag, value] : steps.items())
            if (value.is_boolean() && value.get<bool>()) out.insert(flag);
    return out;
}

std::string twice(const Json& items) {
    std::set<std::string> seen;
    if (items.is_array())
        for (const auto& i : items)
            if (i.is_string() && !seen.insert(i.get<std::string>()).second) return i.get<std::string>();
    return "";
}

// ---- still a way out ----

// A tap the way a player makes it: on the object once it shows and a tap reaches it (it may
// still be fading or sliding in). Not made when it never does, or when the scene moved on by
// itself meanwhile (a Continue or a reset the stream had already asked for).
struct Tapped {
    bool made = false, movedOn = false;
    std::string why;
};

Tapped tapWhenItTakes(GameHarness& h, const engine::ObjRef& object, const std::string& what) {
    const std::string from = h.currentScene();
    engine::Point at;
    for (double t = 0; t < kDrainMs && h.currentScene() == from; t += 250) {
        if (object && (GameHarness::isShown(object) || object->isHitTestable) && tapPoint(h, object, at)) {
            h.tap(at.x, at.y);
            return {true, false, ""};
        }
        h.advance(250);
    }
    if (h.currentScene() != from) return {false, true, ""};
    if (!object || !object->isOnStage()) return {false, false, what + " is not there"};
    if (!GameHarness::isShown(object) && !object->isHitTestable) return {false, false, what + " does not show"};
    return {false, false, "no tap reaches " + what};
}

// Lets the change a tap began run until the scene is another; "" when that is `to`.
std::string leftFor(GameHarness& h, const std::string& from, const std::string& what, const std::string& to) {
    for (double t = 0; t < kLeaveMs && h.currentScene() == from; t += kFrame) h.frame();
    if (h.currentScene() == to) return "";
    if (h.currentScene() == from) return what + " did not leave " + from + " for " + to;
    return what + " left " + from + " for \"" + h.currentScene() + "\", not " + to;
}

// The tap on `what`, then where it led; a scene that moved on by itself must have gone there too.
std::string tapToLeave(GameHarness& h, const engine::ObjRef& object, const std::string& what, const std::string& to) {
    const std::string from = h.currentScene();
    const Tapped t = tapWhenItTakes(h, object, what);
    if (t.movedOn) return leftFor(h, from, "moving on by itself, it", to);
    if (!t.made) return "no way on from " + from + ": " + t.why;
    return leftFor(h, from, "a tap on " + what, to);
}

// Closes what a player closes before he walks on: the help and postcard dialogs, which cover the
// stage (over a screen too, when opened as its fade began), and the satchel, whose drawer covers
// the bottom of a wide screen; and waits out the camera's hold on every touch while it takes a
// photo. "" when the way is clear; otherwise what stays in it.
std::string clearTheWay(GameHarness& h) {
    auto& hud = h.game().hud;
    const std::tuple<engine::GroupRef, engine::ObjRef, const char*> dialogs[] = {
        {hud.groupHelpDialog, hud.btnHelpClose, "the help dialog"},
        {hud.groupPostcardDialog, hud.btnPostcardDialogClose, "the postcard dialog"}};
    for (const auto& [dialog, close, what] : dialogs) {
        if (!dialog || !GameHarness::isShown(dialog)) continue;
        const Tapped t = tapWhenItTakes(h, close, std::string("the close button of ") + what);
        if (!t.made) return t.why;
        h.advance(600);
        if (GameHarness::isShown(dialog)) return std::string(what) + " stays after a tap on its close button";
    }
    if (h.game().inventory.itemsHolderOpen) {
        h.tap("satchelOpen");
        h.advance(400);
    }
    const auto& blocker = h.game().core.cameraPreventTouch;
    for (double t = 0; t < kDrainMs && blocker && blocker->isHitTestable; t += 250) h.advance(250);
    return "";
}

struct WayOut {
    engine::ObjRef object;
    std::string to, what;
};

void named(const engine::Group& g, const std::string& name, std::vector<engine::ObjRef>& out) {
    for (const auto& c : g.children()) {
        if (c->name == name) out.push_back(c);
        if (c->isGroup()) named(static_cast<const engine::Group&>(*c), name, out);
    }
}

// The ways out that the scene shown now declares and that its steps call open: its back button,
// then its declared exits (two exits of one name are its objects of that name in drawing order).
std::vector<WayOut> declaredWaysOut(GameHarness& h) {
    auto* scene = dynamic_cast<game::kit::WorldScene*>(h.engine().scenes.getScene(h.currentScene()));
    if (!scene || !scene->hasView()) return {};
    std::vector<WayOut> out;
    if (scene->hasBackButton() && scene->backButton()) out.push_back({scene->backButton(), scene->spec().parent, "its back button"});
    auto set = [&](game::Flag f) { return !f.empty() && h.game().step(f); };
    std::map<std::string, std::size_t> seen;
    for (const auto& e : scene->exits()) {
        const std::string name = !e.name.empty() ? e.name : "to " + (e.target.rfind("scenes.", 0) == 0 ? e.target.substr(7) : e.target);
        const std::size_t nth = seen[name]++;
        if (set(e.offWhen) || (!e.onlyWhen.empty() && !set(e.onlyWhen))) continue;
        std::vector<engine::ObjRef> objects;
        named(scene->view(), name, objects);
        out.push_back({nth < objects.size() ? objects[nth] : nullptr, e.target, "its exit " + name});
    }
    return out;
}

// Leaves the world scene shown now the player's way, by the first of its open ways out that a
// tap reaches. "" when it left (or declares no open way out); otherwise why it is stuck.
std::string leaveByItsWayOut(GameHarness& h) {
    const std::string from = h.currentScene();
    const auto ways = declaredWaysOut(h);
    if (ways.empty()) return "";
    letTooltipIn(h);
    std::string why;
    for (const auto& w : ways) {
        engine::Point at;
        if (!w.object || (!GameHarness::isShown(w.object) && !w.object->isHitTestable)) {
            why += "\n  " + w.what + " does not show";
            continue;
        }
        if (!tapPoint(h, w.object, at)) {
            why += "\n  no tap reaches " + w.what;
            continue;
        }
        h.tap(at.x, at.y);
        return leftFor(h, from, "a tap on " + w.what, w.to);
    }
    return "no way out of " + from + " takes a tap:" + why;
}

engine::ObjRef inView(GameHarness& h, const std::string& scene, const std::string& name) {
    auto* s = h.engine().scenes.getScene(scene);
    return s && s->hasView() ? s->view().find(name) : nullptr;
}

// An overlay is answered by its no or close button; then the scene under it is the one met.
std::string answerTheOverlay(GameHarness& h) {
    static const std::map<std::string, std::string> answers = {
        {"overlays.rate_app", "btnNoThanks"},
        {"overlays.postcards_introduction", "btnOkay"},
    };
    const std::string overlay = h.engine().scenes.overlayName();
    if (overlay.empty()) return "";
    const auto a = answers.find(overlay);
    if (a == answers.end()) return "overlay " + overlay + " has no answer known to this test";
    const Tapped t = tapWhenItTakes(h, inView(h, overlay, a->second), "its " + a->second);
    if (!t.made) return "overlay " + overlay + " cannot be answered: " + t.why;
    for (double ms = 0; ms < kLeaveMs && !h.engine().scenes.overlayName().empty(); ms += kFrame) h.frame();
    if (!h.engine().scenes.overlayName().empty()) return "a tap on its " + a->second + " did not close overlay " + overlay;
    for (double ms = 0; ms < kDrainMs && busy(h); ms += 250) h.advance(250);
    return "";
}

// A screen opened from a game goes back to it; without one, to the main menu.
std::string gameToReturnTo(GameHarness& h) {
    const std::string scene = h.game().setting("currentScene");
    return scene.empty() ? "ui.main_menu" : scene;
}

// More games goes back to the screen that led there.
std::string cameFrom(GameHarness& h) {
    std::string from = h.engine().scenes.previousName();
    if (from.empty() || from == "ui.more_games") from = h.game().setting("currentScene");
    return from.empty() ? "ui.main_menu" : from;
}

struct ScreenWayBack {
    std::string button;  // in the screen's view
    std::function<std::string(GameHarness&)> to;
    std::string dialog, dialogAnswer;  // a dialog of the screen's own, answered first when it shows
    bool pagesFirst = false;           // the back closes an open page of the screen first
};

std::function<std::string(GameHarness&)> to(const char* scene) {
    return [scene](GameHarness&) { return std::string(scene); };
}

// Each screen's way back, or on where it has none, as its player finds it on the screen.
const std::map<std::string, ScreenWayBack>& screenWaysBack() {
    static const std::map<std::string, ScreenWayBack> ways = {
        {"ui.map", {"mapBtnClose", gameToReturnTo}},
        {"ui.camera", {"cameraBtnClose", gameToReturnTo}},
        {"ui.clues", {"cluesBtnClose", gameToReturnTo}},
        {"ui.postcards", {"btnBack", gameToReturnTo}},
        {"ui.settings", {"btnBack", to("ui.main_menu"), "resetConfirmation", "btnCancel"}},
        {"ui.settings_more_settings", {"btnBack", to("ui.settings")}},
        {"ui.settings_credits", {"btnBack", to("ui.settings_more_settings")}},
        {"ui.settings_how_to_play", {"btnBack", to("ui.main_menu")}},
        {"ui.settings_developer_tools", {"btnDevToolsBack", to("ui.settings_more_settings"), "", "", true}},
        {"ui.more_games", {"btnBack", cameFrom}},
        {"ui.story_intro", {"btnContinue", to("scenes.bow")}},
        {"ui.story_exit", {"btnContinue", to("ui.related_games")}},
        {"ui.related_games", {"btnNoThanks", to("ui.thank_you")}},
        {"ui.thank_you", {"btnMainMenu", to("ui.main_menu")}},
    };
    return ways;
}

std::string leaveTheScreen(GameHarness& h, const ScreenWayBack& way) {
    const std::string from = h.currentScene();
    const std::string target = way.to(h);
    if (!way.dialog.empty() && GameHarness::isShown(inView(h, from, way.dialog))) {
        const Tapped t = tapWhenItTakes(h, inView(h, from, way.dialogAnswer), "its " + way.dialogAnswer);
        if (t.movedOn) return leftFor(h, from, "moving on by itself, it", target);
        if (!t.made) return "the dialog of " + from + " cannot be answered: " + t.why;
        h.advance(500);
    }
    const engine::ObjRef back = inView(h, from, way.button);
    if (way.pagesFirst) {
        const Tapped t = tapWhenItTakes(h, back, "its " + way.button);
        if (!t.made) return t.movedOn ? leftFor(h, from, "moving on by itself, it", target) : "no way back from " + from + ": " + t.why;
        h.advance(600);
        if (h.currentScene() != from) return leftFor(h, from, "a tap on its " + way.button, target);
    }
    return tapToLeave(h, back, "its " + way.button, target);
}

// The main menu has no way back: its main button (Start, Continue, or Reset once the game is
// done) must take a tap and lead on; Start's offer to learn first is answered "no thanks".
std::string goOnFromTheMenu(GameHarness& h) {
    const std::string from = h.currentScene();
    auto& g = h.game();
    std::string button = "btnStart", target = "ui.story_intro";
    if (g.step(game::flag::completedGame)) {
        button = "btnResetGame";
        target = "ui.settings";
    } else if (const std::string resume = g.setting("currentScene"); !resume.empty()) {
        button = "btnContinue";
        target = h.engine().scenes.isRegistered(resume) ? resume : "scenes.bow";
    }
    const bool offered = button == "btnStart" && !game::flag(g.settings, "overlayHowToPlayClosed");
    if (!offered || !GameHarness::isShown(inView(h, from, "learnToPlayOverlay"))) {
        if (!offered) return tapToLeave(h, inView(h, from, button), "its " + button, target);
        const Tapped t = tapWhenItTakes(h, inView(h, from, button), "its " + button);
        if (!t.made) return "the main menu does not lead on: " + t.why;
    }
    return tapToLeave(h, inView(h, from, "btnNoThanks"), "the offer's btnNoThanks", target);
}

// Leaves what the stream ended in as a player would: an overlay answered first and the dialogs
// over the stage closed, then a world scene by its way out, a screen by its way back, the main
// menu by its main button. "" when it left; otherwise why it is stuck.
std::string leaveAsThePlayerWould(GameHarness& h) {
    if (std::string why = answerTheOverlay(h); !why.empty()) return why;
    const std::string at = h.currentScene();
    // The stream took the way back to where the visit began.
    if (at == kBlank) return "";
    if (std::string why = clearTheWay(h); !why.empty()) return "in " + at + ": " + why;
    if (h.currentScene() != at) return leaveAsThePlayerWould(h);
    if (at == "ui.main_menu") return goOnFromTheMenu(h);
    if (const auto s = screenWaysBack().find(at); s != screenWaysBack().end()) return leaveTheScreen(h, s->second);
    if (dynamic_cast<game::kit::WorldScene*>(h.engine().scenes.getScene(at))) return leaveByItsWayOut(h);
    return "the stream ended in " + at + ", which this test has no way out of";
}

// ---- the saved tables ----

// Every saved table, once the writer has written all it was handed, against the game's own: a
// table the game never saved is its default.
std::string savedApart(GameHarness& h) {
    h.engine().files.flush();
    auto& g = h.game();
    // The cooldown's seconds count down in memory and are saved now and then, by design.
    Json settings = g.settings;
    settings.erase("hintsCooldownSecondsLeft");
    const std::tuple<const char*, Json, Json> tables[] = {
        {"table_settings.json", settings, game::tables::settings()}, {"table_steps.json", g.steps, game::tables::steps()},
        {"table_items.json", g.items, game::tables::items()},       {"table_slideshow.json", g.slideshow, game::tables::slideshow()},
        {"table_map.json", g.mapScenes, game::tables::map()},        {"table_postcards.json", g.postcards, game::tables::postcards()},
    };
    std::string out;
    for (const auto& [file, played, fallback] : tables) {
        Json saved = h.savedExists(file) ? h.saved(file) : fallback;
        if (saved.is_object() && std::string(file) == "table_settings.json") saved.erase("hintsCooldownSecondsLeft");
        if (saved != played) out += std::string("\n  ") + file + " differs: " + Json::diff(saved, played).dump();
    }
    return out;
}

// ---------------------------------------------------------------- the cases

std::vector<Case> cases() {
    std::vector<std::string> ids;
    for (const auto& e : game::sceneRegistry()) ids.push_back(e.id);
    std::sort(ids.begin(), ids.end());
    std::vector<Case> out;
    for (const auto& id : ids)
        for (SavedGame g : {SavedGame::New, SavedGame::Mid, SavedGame::Done}) out.push_back({id, g});
    return out;
}

void PrintTo(const Case& c, std::ostream* o) { *o << c.scene << " from a " << gameName(c.game) << " game"; }

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string n = info.param.scene + "_" + gameName(info.param.game);
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

class RandomInput : public ::testing::TestWithParam<Case> {};

TEST_P(RandomInput, Plays) {
    const Case& c = GetParam();
    const std::uint32_t seed = static_cast<std::uint32_t>(
        envNumber("EMBERWAKE_RANDOM_SEED", fnv1a(c.scene + "/" + gameName(c.game))));
    const int length = static_cast<int>(envNumber("EMBERWAKE_RANDOM_STEPS", kDefaultSteps));
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Also before anything runs, for a crash that ends the process.
    std::cout << "EMBERWAKE_RANDOM_SEED=" << seed << "\n" << std::flush;

    GameOptions options = savedGame(c.game);
    options.seed = seed;
    const bool wide = seed % 4 == 0;
    options.width = wide ? Stream::kWide[0] : Stream::kNormal[0];
    options.height = wide ? Stream::kWide[1] : Stream::kNormal[1];
    options.beforeStartUp = [](game::Game& g) {
        g.engine.scenes.registerScene(kBlank, [] { return std::make_unique<Blank>(); });
    };
    GameHarness h(options);

    // What stands with nothing shown: the baseline for whatever the visits leave behind.
    h.enter(kBlank);
    h.advance(500);
    const Live before = live(h);
    const auto placesBefore = listenerPlaces(h);

    if (c.scene.rfind("overlays.", 0) == 0) {
        enterSettled(h, "scenes.bow", 500);
        h.engine().scenes.showOverlay(c.scene, {.effect = engine::SceneEffect::Fade, .time = 500, .isModal = true});
    } else {
        h.enter(c.scene);
    }
    h.advance(50);

    Stream stream(h, seed);
    stream.startedWide(wide);
    std::deque<std::string> recent;
    auto trail = [&recent] {
        std::string t;
        for (const auto& a : recent) t += "\n  " + a;
        return t;
    };
    const Json fresh = game::tables::steps();
    std::set<std::string> flags = setFlags(h.steps());
    const std::size_t errors = h.engine().unhandledErrors.size();
    for (int i = 0; i < length; ++i) {
        const std::string from = h.currentScene();
        recent.push_back("in " + from + ": " + stream.next());
        if (recent.size() > 12) recent.pop_front();
        const std::string in = h.currentScene();

        ASSERT_EQ(h.engine().unhandledErrors.size(), errors)
            << "unhandled error: " << h.engine().unhandledErrors.back() << trail();
        const std::string held = twice(h.game().items);
        ASSERT_EQ(held, "") << "held twice in the satchel" << trail();

        std::set<std::string> now = setFlags(h.steps());
        // A game reset starts the steps afresh; the developer tools set flags by hand.
        const bool reset = h.steps() == fresh;
        if (!reset && from != kDeveloperTools && in != kDeveloperTools) {
            for (const auto& f : flags)
                ASSERT_TRUE(now.count(f) || clearedByDesign(f)) << f << " cleared itself" << trail();
        }
        flags = std::move(now);
    }

    // Left and discarded: only what the game keeps for itself remains.
    // The player answers an alert and closes a postcard still being written (nothing else ends
    // either), and a fade the game has begun runs its course: it is the game's, not the visit's.
    for (int i = 0; i < 4 && h.engine().native.isAlertShowing(); ++i) {
        h.tap("alertButton1");
        h.advance(100);
    }
    if (h.isShown("postcardEditor")) {
        h.advance(300);  // its buttons come in
        h.tap("postcardBtnBack");
    }
    h.advance(1000);
    for (double t = 0; t < kDrainMs && busy(h); t += 250) h.advance(250);
    // The player can still walk on.
    EXPECT_EQ(leaveAsThePlayerWould(h), "") << trail();
    for (double t = 0; t < kDrainMs && busy(h); t += 250) h.advance(250);
    h.enter(kBlank);
    h.engine().scenes.removeHidden();
    const Live after = drain(h, before);
    EXPECT_EQ(h.engine().unhandledErrors.size(), errors) << trail();
    EXPECT_EQ(savedApart(h), "") << "a restart would not load the game as played" << trail();
    EXPECT_EQ(h.currentScene(), kBlank) << "a visit moved the game on after it was left" << trail();
    EXPECT_TRUE(after.within(before)) << "left behind by the visits: " << after << "; at the start: " << before
                                     << added(placesBefore, listenerPlaces(h)) << trail();
    EXPECT_EQ(twice(h.saved("table_items.json")), "") << "saved twice in the satchel";
}

INSTANTIATE_TEST_SUITE_P(RandomInput, RandomInput, ::testing::ValuesIn(cases()), caseName);

}  // namespace
