#include "tests/support/scene_ways.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/cut_scene.hpp"
#include "game/scenes/kit/grappling_hook.hpp"
#include "game/scenes/kit/lift.hpp"
#include "game/scenes/kit/world_scene.hpp"
#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

namespace testing_support {

namespace {

using Flags = std::vector<std::string>;

// The lifts: a ride leaves from an end while the cabin rests there.
void addLiftRides(std::vector<DoorCondition>& out) {
    for (const auto* m : {&game::kit::waterfallBasketLift(), &game::kit::villageBasketLift(), &game::kit::platformLift()}) {
        for (const bool top : {true, false}) {
            const auto& here = top ? m->top : m->bottom;
            const auto& there = top ? m->bottom : m->top;
            Flags only;
            using game::kit::Settle;
            if (here.settle == Settle::Never) only.push_back((top ? m->up() : m->down()).name());
            else if (here.settle == Settle::WhenStarted && !m->startFlag.empty()) only.push_back(m->startFlag.name());
            if (here.rideNeedsStart && !m->startFlag.empty() &&
                std::find(only.begin(), only.end(), m->startFlag.name()) == only.end())
                only.push_back(m->startFlag.name());
            out.push_back({here.scene, there.scene, only, {}, "the lift's cabin rests here", "cabin"});
        }
    }
}

// The grappling hook: climbed while it hangs at its place.
void addHookClimbs(std::vector<DoorCondition>& out) {
    const std::pair<const char*, const game::kit::HookPlace*> places[] = {{"scenes.trail_5", &game::kit::trail5Hook()},
                                                                           {"scenes.lagoon_2", &game::kit::lagoon2Hook()}};
    for (const auto& [scene, place] : places)
        out.push_back({scene, place->leadsTo, {place->flag.name()}, {}, "the grappling hook hangs here", "hookTarget"});
}

}  // namespace

const std::vector<DoorCondition>& modelConditions() {
    static const std::vector<DoorCondition> table = [] {
        std::vector<DoorCondition> t;
        addLiftRides(t);
        addHookClimbs(t);
        return t;
    }();
    return table;
}

std::vector<std::string> worldSceneIds() {
    std::vector<std::string> out;
    for (const auto& e : game::sceneRegistry())
        if (e.id.rfind("scenes.", 0) == 0) out.push_back(e.id);
    return out;
}

nlohmann::json lateGameSteps() {
    nlohmann::json steps = game::tables::steps();
    for (auto& [flag, value] : steps.items()) {
        // A ride or a crossing under way would move the player on by itself.
        const bool underWay = flag.find("Moving") != std::string::npos || flag.rfind("moving", 0) == 0;
        value = !underWay;
    }
    // The remote cut scenes have played: none is still pending.
    for (const auto* p : {&game::kit::streamCutScene(), &game::kit::altarLightCutScene()}) steps[p->pendingFlag.name()] = false;
    steps["completedGame"] = false;
    return steps;
}

bool isOpen(const Way& w, const nlohmann::json& steps) {
    auto set = [&](const std::string& f) { return steps.is_object() && steps.value(f, false); };
    return std::all_of(w.onlyWhen.begin(), w.onlyWhen.end(), set) && std::none_of(w.offWhen.begin(), w.offWhen.end(), set);
}

namespace {
std::string pointText(engine::Point p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }
}  // namespace

std::string describe(const Way& w) {
    switch (w.kind) {
        case WayKind::Back: return w.from + " -(back)-> " + w.to;
        case WayKind::ByItself: return w.from + " -(by itself)-> " + w.to;
        default: {
            const std::string how = !w.name.empty() ? w.name : "the hotspot at " + pointText(w.tapAt);
            return w.from + " -(" + how + ")-> " + w.to;
        }
    }
}

// ---------------------------------------------------------------- finding things on the stage

namespace {

engine::ObjRef sceneView(GameHarness& h, const std::string& scene) {
    auto* s = h.engine().scenes.getScene(scene);
    return s && s->hasView() ? s->viewRef() : nullptr;
}

engine::ObjRef atPath(const engine::ObjRef& root, const std::vector<size_t>& path) {
    engine::ObjRef o = root;
    for (size_t i : path) {
        if (!o || !o->isGroup()) return nullptr;
        o = static_cast<engine::Group&>(*o).child(i);
    }
    return o;
}

bool pathOf(const engine::ObjRef& root, const engine::DisplayObject* target, std::vector<size_t>& path) {
    if (root.get() == target) return true;
    if (!root->isGroup()) return false;
    const auto& kids = static_cast<engine::Group&>(*root).children();
    for (size_t i = 0; i < kids.size(); ++i) {
        path.push_back(i);
        if (pathOf(kids[i], target, path)) return true;
        path.pop_back();
    }
    return false;
}

// What a scene offers to the finger: its objects with a touch handler, in drawing order.
void collectTouchable(const engine::ObjRef& o, std::vector<engine::ObjRef>& out) {
    if (!o || o->isRemoved() || !o->isVisible) return;
    if (o->hasTouchListeners() && !o->isGroup()) out.push_back(o);
    if (o->isGroup())
        for (const auto& c : static_cast<engine::Group&>(*o).children()) collectTouchable(c, out);
}

}  // namespace

engine::ObjRef liveHotspot(GameHarness& h, const Way& w) {
    auto view = sceneView(h, w.from);
    if (!view || w.path.empty()) return nullptr;
    auto o = atPath(view, w.path);
    if (o && (w.name.empty() || o->name == w.name)) return o;
    // Built in another order this time: by name, when it has one.
    if (w.name.empty()) return nullptr;
    return static_cast<engine::Group&>(*view).find(w.name);
}

bool tapPoint(GameHarness& h, const engine::ObjRef& object, engine::Point& at) {
    if (!object || !object->isOnStage()) return false;
    const auto b = object->contentBounds();
    const auto& screen = h.game().screen;
    const double x0 = std::max(b.xMin, screen.screenLeft + 1), x1 = std::min(b.xMax, screen.screenRight - 1);
    const double y0 = std::max(b.yMin, screen.screenTop + 1), y1 = std::min(b.yMax, screen.screenBottom - 1);
    if (x1 <= x0 || y1 <= y0) return false;
    // From the middle outward, the first point where this object is the first to take the touch.
    constexpr int kSteps = 8;
    std::vector<engine::Point> points;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j)
            points.push_back({x0 + (x1 - x0) * (0.05 + 0.9 * i / kSteps), y0 + (y1 - y0) * (0.05 + 0.9 * j / kSteps)});
    const engine::Point mid{(x0 + x1) / 2, (y0 + y1) / 2};
    std::stable_sort(points.begin(), points.end(), [&](const engine::Point& p, const engine::Point& q) {
        return std::hypot(p.x - mid.x, p.y - mid.y) < std::hypot(q.x - mid.x, q.y - mid.y);
    });
    points.insert(points.begin(), mid);
    const engine::ObjRef tooltip = h.game().hud.fastTravelTooltipToucharea;
    for (const auto& p : points) {
        for (const auto& o : h.engine().touch.hitObjects(p.x, p.y)) {
            if (!o->hasTouchListeners() || o->isRemoved() || o == tooltip) continue;
            if (o == object) {
                at = p;
                return true;
            }
            break;
        }
    }
    return false;
}

void letTooltipIn(GameHarness& h) {
    auto& hud = h.game().hud;
    if (!hud.fastTravelTooltipToucharea || !hud.fastTravelTooltip) return;
    for (double t = 0; t < 2000 && hud.fastTravelTooltipToucharea->isHitTestable &&
                       !(hud.fastTravelTooltip->alpha == 1 && hud.fastTravelTooltip->y == 30);
         t += h.engine().frameMs())
        h.frame();
}

// ---------------------------------------------------------------- finding the ways

namespace {

struct Profile {
    const char* name;
    nlohmann::json steps;
};

constexpr double kWatchMs = 1400;       // a fade, zoom or slide under way has changed the scene by then
constexpr double kQuietMs = 300;        // nothing moving and nothing scheduled: the tap leads nowhere
constexpr double kCutSceneMs = 6000;    // a cut scene has moved on by then
constexpr double kLongWatchMs = 3800;   // a ride or a crossing (its own wait, then a fade)
constexpr double kChunkMs = 100;

struct TapResult {
    std::string to;     // "" : the scene stayed
    bool acts = false;  // the tap changed the tables before the scene changed
};

// Taps the object where it shows and watches for the scene change it starts.
TapResult tapAndWatch(GameHarness& h, const std::string& from, const engine::ObjRef& object, engine::Point* tappedAt = nullptr) {
    TapResult r;
    letTooltipIn(h);
    engine::Point at;
    if (!object || !tapPoint(h, object, at)) return r;
    if (tappedAt) *tappedAt = at;
    const nlohmann::json stepsBefore = h.steps(), itemsBefore = h.game().items;
    const size_t timersBefore = h.engine().timers.count();
    h.tap(at.x, at.y);
    const bool scheduled = h.engine().timers.count() > timersBefore;
    // What the tap itself changed in the tables: read at the tap and when the move begins (the
    // next scene may set its own flags as it shows).
    auto& core = h.game().core;
    auto moving = [&] { return core.fadeRect->alpha > 0 || core.fadeWhiteRect->alpha > 0 || h.engine().scenes.isTransitioning(); };
    auto changed = [&] { return h.steps() != stepsBefore || h.game().items != itemsBefore; };
    r.acts = changed();
    bool began = false;
    for (double t = 0; t < (scheduled ? kLongWatchMs : kWatchMs) && r.to.empty(); t += h.engine().frameMs()) {
        if (!scheduled && t >= kQuietMs && !moving()) break;
        if (!began && moving()) {
            began = true;
            r.acts = r.acts || changed();
        }
        h.frame();
        if (h.currentScene() != from) r.to = h.currentScene();
    }
    return r;
}

}  // namespace

bool enterSceneAfresh(GameHarness& h, const std::string& id, const nlohmann::json& steps) {
    const std::string away = id == "scenes.bow" ? "scenes.shanty_courtyard" : "scenes.bow";
    // The last probe's move is dropped: its curtain (which takes every touch while it shows) and
    // the scene change it would make.
    auto& core = h.game().core;
    for (const auto& curtain : {core.fadeRect, core.fadeWhiteRect}) {
        h.engine().tweens.cancel(curtain);
        curtain->alpha = 0;
    }
    // So are the camera's hold on every touch while it takes a photo, and a fast-travel tooltip
    // left up by the last probe's scene.
    if (core.cameraPreventTouch) core.cameraPreventTouch->isHitTestable = false;
    auto& hud = h.game().hud;
    h.engine().tweens.cancel(hud.fastTravelTooltip);
    hud.fastTravelTooltip->alpha = 0;
    hud.fastTravelTooltipToucharea->isHitTestable = false;
    h.enter(away);
    h.frame();
    h.engine().scenes.removeHidden();
    h.steps() = steps;
    h.game().items = nlohmann::json::array();
    h.game().currentSelectedItem = "";
    h.enter(id);
    h.advance(50);
    return h.currentScene() == id;
}

std::string tryWay(GameHarness& h, const Way& w, const nlohmann::json& steps) {
    if (!enterSceneAfresh(h, w.from, steps)) return "";
    const TapResult first = tapAndWatch(h, w.from, liveHotspot(h, w));
    if (!first.to.empty() || first.acts) return first.to;
    // Once more, when a cabin that was still arriving has come to rest.
    h.advance(2500);
    return tapAndWatch(h, w.from, liveHotspot(h, w)).to;
}

namespace {

class Explorer {
public:
    Explorer() : h_(options()) { h_.skipSplash(); }

    Island run() {
        for (size_t p = 0; p < std::size(profiles_); ++p)
            for (const auto& id : worldSceneIds()) explore(id, profiles_[p], static_cast<int>(p));
        // A door open only between the two (a lock that is lit but not yet opened) is found in a
        // new game with just the flags its condition names.
        std::set<std::pair<std::string, Flags>> probed;
        auto probe = [&](const std::string& from, const Flags& flags) {
            if (flags.empty() || !probed.insert({from, flags}).second) return;
            Profile named{"a new game with its condition's flags", game::tables::steps()};
            for (const auto& f : flags) named.steps[f] = true;
            explore(from, named, 2);
        };
        for (const auto& c : modelConditions()) probe(c.from, c.onlyWhen);
        std::vector<std::pair<std::string, Flags>> doors;
        for (const auto& f : found_)
            if (f.way.declaredDoor) doors.push_back({f.way.from, f.way.onlyWhen});
        for (const auto& [from, flags] : doors) probe(from, flags);
        return finish();
    }

private:
    static GameOptions options() {
        auto settings = game::tables::settings();
        settings["currentScene"] = "scenes.bow";
        settings["currentSceneMusicType"] = "main";
        settings["checkDeviceLanguage"] = false;
        // No promotional overlay comes up between the probes.
        settings["overlayPostcardsFeatureClosed"] = true;
        settings["overlayRateAppClosed"] = true;
        return seeded(game::tables::steps(), nlohmann::json::array(), settings);
    }

    struct Found {
        Way way;
        int profiles = 0;   // bit p: found in profile p (2: a door's own probe)
        int tappedIn = 0;   // a declared way: bit p when a tap in profile p led to its target
        bool acts = false;  // the tap also changed the tables
    };

    bool enterAfresh(const std::string& id, const Profile& p) { return enterSceneAfresh(h_, id, p.steps); }

    // Frame chunks until the scene changes; "" when it stays.
    std::string watch(const std::string& from, double ms) {
        for (double t = 0; t < ms; t += kChunkMs) {
            h_.advance(kChunkMs);
            if (h_.currentScene() != from) return h_.currentScene();
        }
        return "";
    }

    // An error that the engine's guard caught during a probe is a failure of the scene.
    void noteCaught(size_t from, const std::string& during) {
        if (const std::string caught = h_.caughtErrorsSince(from); !caught.empty()) failures_.push_back(during + caught);
    }

    void explore(const std::string& id, const Profile& p, int pi) {
        const size_t errors = h_.caughtErrors().size();
        try {
            if (!enterAfresh(id, p)) return noteCaught(errors, id + " in " + p.name + ", entered");
            auto* scene = dynamic_cast<game::kit::WorldScene*>(h_.engine().scenes.getScene(id));
            auto view = sceneView(h_, id);
            if (!view) return;
            // The back button and the declared exits, as the scene declares them.
            std::vector<const engine::DisplayObject*> declared;
            if (scene) {
                if (scene->hasBackButton() && scene->backButton()) {
                    Way w{.from = id, .to = scene->spec().parent, .kind = WayKind::Back, .name = "btnBack"};
                    pathOf(view, scene->backButton().get(), w.path);
                    w.area = scene->backButton()->contentBounds();
                    add(w, pi, false);
                    declared.push_back(scene->backButton().get());
                }
                for (const auto& e : scene->exits()) {
                    Way w{.from = id, .to = e.target, .kind = WayKind::Exit};
                    if (!e.offWhen.empty()) w.offWhen.push_back(e.offWhen.name());
                    if (!e.onlyWhen.empty()) w.onlyWhen.push_back(e.onlyWhen.name());
                    if (auto o = findDeclared(view, e, declared)) {
                        w.name = o->name;
                        pathOf(view, o.get(), w.path);
                        w.area = o->contentBounds();
                        declared.push_back(o.get());
                    }
                    add(w, pi, false);
                }
                // The doors, with the flags that open and close them.
                for (const auto& d : scene->doorWays()) {
                    Way w{.from = id, .to = d.way.target, .kind = WayKind::Exit, .walks = !d.step, .declaredDoor = true};
                    for (const auto f : d.way.openWhen) w.onlyWhen.push_back(f.name());
                    for (const auto f : d.way.closedWhen) w.offWhen.push_back(f.name());
                    if (auto o = d.hotspot.lock()) {
                        w.name = o->name;
                        pathOf(view, o.get(), w.path);
                        w.area = o->contentBounds();
                        declared.push_back(o.get());
                    }
                    add(w, pi, false);
                }
            }
            // A scene that moves on by itself.
            if (const std::string by = scene && scene->spec().kind == game::kit::Kind::CutScene ? watch(id, kCutSceneMs) : "";
                !by.empty()) {
                add({.from = id, .to = by, .kind = WayKind::ByItself}, pi, false);
                return noteCaught(errors, id + " in " + p.name + ", played");  // its hotspots are gone with it
            }
            noteCaught(errors, id + " in " + p.name + ", entered");
            // Every object that takes a touch, each tapped in a scene entered afresh.
            enterAfresh(id, p);
            std::vector<std::vector<size_t>> paths;
            {
                std::vector<engine::ObjRef> objects;
                collectTouchable(sceneView(h_, id), objects);
                for (const auto& o : objects) {
                    std::vector<size_t> path;
                    if (pathOf(sceneView(h_, id), o.get(), path)) paths.push_back(path);
                }
            }
            for (const auto& path : paths) tapOne(id, p, pi, path);
        } catch (const std::exception& e) {
            failures_.push_back(id + " in " + p.name + ": " + e.what());
        }
    }

    // The rectangle the exit made: its place and size (a scene may rename it), not yet claimed
    // by an earlier exit.
    static engine::ObjRef findDeclared(const engine::ObjRef& view, const game::kit::Exit& e,
                                       const std::vector<const engine::DisplayObject*>& claimed) {
        std::vector<engine::ObjRef> all;
        collectTouchable(view, all);
        auto near = [](double a, double b) { return std::abs(a - b) < 0.5; };
        for (const auto& o : all)
            if (near(o->x, e.x) && near(o->y, e.y) && near(o->width, e.w) && near(o->height, e.h) &&
                std::find(claimed.begin(), claimed.end(), o.get()) == claimed.end())
                return o;
        return nullptr;
    }

    void tapOne(const std::string& id, const Profile& p, int pi, const std::vector<size_t>& path) {
        const size_t errors = h_.caughtErrors().size();
        if (!enterAfresh(id, p)) return;
        auto object = atPath(sceneView(h_, id), path);
        engine::Point at;
        const TapResult r = tapAndWatch(h_, id, object, &at);
        noteCaught(errors, id + " in " + p.name + ", a tap on " +
                               (object && !object->name.empty() ? object->name : "the hotspot at " + pointText(at)));
        if (r.to.empty()) return;
        // A declared way: the tap found it (a doorway's hotspot has a way for each place it leads).
        const Found* declaredHere = nullptr;
        for (auto& f : found_)
            if (f.way.from == id && f.way.path == path && (f.way.kind == WayKind::Exit || f.way.kind == WayKind::Back)) {
                if (f.way.to == r.to) {
                    f.way.tapAt = at;
                    tapped_.insert(key(f.way));
                    f.tappedIn |= 1 << pi;
                    return;
                }
                if (!declaredHere) declaredHere = &f;
            }
        if (declaredHere) return failures_.push_back(describe(declaredHere->way) + " led to " + r.to + " in " + p.name);
        Way w{.from = id, .to = r.to, .kind = WayKind::Door, .name = object->name, .path = path,
              .area = object->contentBounds(), .tapAt = at};
        add(w, pi, r.acts);
    }

    static std::string key(const Way& w) {
        std::string k = w.from + ">" + w.to + "#" + std::to_string(static_cast<int>(w.kind));
        for (size_t i : w.path) k += "." + std::to_string(i);
        return k;
    }

    void add(Way w, int pi, bool acts) {
        for (auto& f : found_)
            if (key(f.way) == key(w)) {
                f.profiles |= 1 << pi;
                f.acts = f.acts || acts;
                return;
            }
        found_.push_back({std::move(w), 1 << pi, acts});
    }

    Island finish() {
        Island out;
        for (auto& f : found_) {
            Way w = f.way;
            if (w.kind == WayKind::Door) resolve(w, f);
            if (w.kind == WayKind::Exit) resolveExit(w, f);
            if (w.kind == WayKind::Exit || w.kind == WayKind::Back) w.tappedTo = tapped_.count(key(f.way)) > 0;
            out.ways.push_back(std::move(w));
        }
        out.failures = failures_;
        return out;
    }

    // A door's entry may leave out the hotspot's name; an exit's names it (a scene's door and its
    // exit may lead to the same place).
    static const DoorCondition* conditionOf(const Way& w) {
        for (const auto& c : modelConditions())
            if (c.from == w.from && c.to == w.to && (c.name == w.name || (c.name.empty() && w.kind == WayKind::Door))) return &c;
        return nullptr;
    }

    // A declared exit that the scene also turns off by its own lines: its flags say open in a
    // game where no tap took it. The table names what else it needs.
    void resolveExit(Way& w, const Found& f) {
        if (const auto* c = conditionOf(w)) {
            w.onlyWhen.insert(w.onlyWhen.end(), c->onlyWhen.begin(), c->onlyWhen.end());
            w.offWhen.insert(w.offWhen.end(), c->offWhen.begin(), c->offWhen.end());
            w.why = c->why;
            return;
        }
        for (int p = 0; p < 2; ++p)
            if (isOpen(w, profiles_[p].steps) && !(f.tappedIn & (1 << p))) w.known = false;
    }

    void resolve(Way& w, const Found& f) {
        if (const auto* found = conditionOf(w)) {
            const auto& c = *found;
            {
                w.onlyWhen = c.onlyWhen;
                w.offWhen = c.offWhen;
                w.why = c.why;
                w.walks = c.walks;
                return;
            }
        }
        // Found in every profile: open whatever the tables say.
        w.known = (f.profiles & 3) == 3;
        w.walks = !f.acts;
        if (f.acts) w.why = "the tap is a step of the game";
    }

    GameHarness h_;
    const Profile profiles_[2] = {{"a new game", game::tables::steps()}, {"a late game", lateGameSteps()}};
    std::vector<Found> found_;
    std::set<std::string> tapped_;
    std::vector<std::string> failures_;
};

}  // namespace

const Island& island() {
    static const Island found = Explorer().run();
    return found;
}

const std::vector<Way>& sceneWays() { return island().ways; }

const std::vector<DoorCondition>& doorConditions() {
    static const std::vector<DoorCondition> all = [] {
        std::vector<DoorCondition> out = modelConditions();
        for (const auto& w : sceneWays())
            if (w.declaredDoor) out.push_back({w.from, w.to, w.onlyWhen, w.offWhen, "declared by the scene", w.name, w.walks});
        return out;
    }();
    return all;
}

std::vector<const Way*> waysFrom(const std::string& scene) {
    std::vector<const Way*> out;
    for (const auto& w : sceneWays())
        if (w.from == scene) out.push_back(&w);
    return out;
}

}  // namespace testing_support
