#include "tests/support/walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>

#include "game/scenes/kit/world_scene.hpp"

namespace testing_support {

namespace {

OverlayAnswer& overlayAnswer() {
    static OverlayAnswer answer;
    return answer;
}

// Once a scene change has landed, a promotional overlay is called up this long after its curtain
// has cleared (at most), so an arrival waits this much more before it counts.
constexpr double kOverlayCallUpMs = 150;
constexpr double kSatchelCloseMs = 400;
// A way whose tap has not begun a move by then is tapped again (a cabin or canoe still settling).
constexpr double kRetapMs = 1500;
constexpr double kStartWithinMs = 10000;  // a cabin that rests after 3 s, then rides 3 s
constexpr int kMaxReplans = 3;
constexpr double kCameraMs = 6000;
constexpr double kTipInMs = 3000;

bool curtainsClear(GameHarness& h) {
    auto& core = h.game().core;
    return (!core.fadeRect || core.fadeRect->alpha == 0) && (!core.fadeWhiteRect || core.fadeWhiteRect->alpha == 0);
}

bool settled(GameHarness& h, const std::string& scene) {
    if (h.currentScene() != scene || h.engine().scenes.isTransitioning() || !curtainsClear(h)) return false;
    auto* s = dynamic_cast<game::kit::WorldScene*>(h.engine().scenes.getScene(scene));
    return !s || s->shown();
}

// A move has begun: a curtain is rising, a slide runs, or the scene has changed.
bool moving(GameHarness& h, const std::string& from) {
    return h.currentScene() != from || h.engine().scenes.isTransitioning() || !curtainsClear(h);
}

std::string listRoute(const std::vector<const Way*>& route) {
    std::string out;
    for (const auto* w : route) out += "\n  " + describe(*w);
    return out;
}

std::string flagsOf(const Way& w, const nlohmann::json& steps) {
    std::string out;
    for (const auto& f : w.onlyWhen)
        if (!steps.value(f, false)) out += " needs " + f + ";";
    for (const auto& f : w.offWhen)
        if (steps.value(f, false)) out += " closed by " + f + ";";
    if (!w.known) out += " its condition is not known;";
    if (!w.walks) out += " its tap is a step of the game;";
    return out;
}

// Breadth first over the ways that `usable` lets through.
template <class Usable>
std::vector<const Way*> search(const std::string& from, const std::string& to, Usable usable) {
    if (from == to) return {};
    std::map<std::string, const Way*> cameBy{{from, nullptr}};
    std::deque<std::string> queue{from};
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        for (const Way* w : waysFrom(at)) {
            if (w->kind == WayKind::ByItself || !usable(*w) || cameBy.count(w->to)) continue;
            cameBy[w->to] = w;
            if (w->to == to) {
                std::vector<const Way*> route;
                for (const Way* s = w; s; s = cameBy[s->from]) route.push_back(s);
                std::reverse(route.begin(), route.end());
                return route;
            }
            queue.push_back(w->to);
        }
    }
    return {};
}

void answerOverlay(GameHarness& h) {
    const std::string overlay = h.engine().scenes.overlayName();
    if (overlay.empty() || !overlayAnswer()) return;
    overlayAnswer()(h, overlay);
}

// The camera takes every touch while it takes a photo: the player waits for it.
void waitForCamera(GameHarness& h) {
    auto& core = h.game().core;
    for (double t = 0; t < kCameraMs && core.cameraPreventTouch && core.cameraPreventTouch->isHitTestable;
         t += h.engine().frameMs())
        h.frame();
}

// A first visit to a fast-travel point brings its notice in, which swallows touches until it
// rests (a tap then dismisses it and goes on to the scene).
void waitForFastTravelTip(GameHarness& h) {
    auto& hud = h.game().hud;
    auto resting = [&] { return hud.fastTravelTooltip->alpha == 1 && hud.fastTravelTooltip->y == 30; };
    for (double t = 0; t < kTipInMs && hud.fastTravelTooltipToucharea->isHitTestable && !resting();
         t += h.engine().frameMs())
        h.frame();
}

void closeSatchel(GameHarness& h) {
    if (!h.game().inventory.itemsHolderOpen) return;
    ASSERT_TRUE(h.tap("satchelOpen")) << "the open satchel's button is not on the stage";
    h.advance(kSatchelCloseMs);
    ASSERT_FALSE(h.game().inventory.itemsHolderOpen) << "the satchel did not close";
}

// The tap (or key) of one way, then its arrival.
void take(GameHarness& h, const Way& w, bool& tapMissed) {
    tapMissed = false;
    if (w.kind == WayKind::Back) {
        h.key("back");
    } else {
        letTooltipIn(h);
        engine::Point at;
        auto spot = liveHotspot(h, w);
        if (!spot || !tapPoint(h, spot, at)) {
            tapMissed = true;
            return;
        }
        h.tap(at.x, at.y);
        // A ride or a crossing starts its move a while after the tap; a cabin still settling from
        // its arrival takes the tap only once it rests.
        double sinceTap = 0;
        for (double t = 0; t < kStartWithinMs && !moving(h, w.from); t += h.engine().frameMs()) {
            h.frame();
            sinceTap += h.engine().frameMs();
            if (sinceTap >= kRetapMs && !moving(h, w.from)) {
                sinceTap = 0;
                if (auto again = liveHotspot(h, w); again && tapPoint(h, again, at)) h.tap(at.x, at.y);
            }
        }
        if (!moving(h, w.from)) {
            tapMissed = true;
            return;
        }
    }
    arrive(h, w.to);
}

}  // namespace

OverlayAnswer setOverlayAnswer(OverlayAnswer answer) {
    std::swap(overlayAnswer(), answer);
    return answer;
}

void arrive(GameHarness& h, const std::string& scene, double maxMs) {
    double t = 0;
    for (; t < maxMs && !settled(h, scene); t += h.engine().frameMs()) h.frame();
    ASSERT_TRUE(settled(h, scene)) << "did not arrive at " << scene << " within " << maxMs << " ms; showing "
                                   << h.currentScene();
    h.advance(kOverlayCallUpMs);
    answerOverlay(h);
    waitForCamera(h);
    waitForFastTravelTip(h);
}

std::vector<const Way*> routeTo(const std::string& from, const std::string& to, const nlohmann::json& steps,
                                const std::vector<const Way*>& avoid) {
    return search(from, to, [&](const Way& w) {
        return w.known && w.walks && isOpen(w, steps) && std::find(avoid.begin(), avoid.end(), &w) == avoid.end();
    });
}

void walkTo(GameHarness& h, const std::string& scene) {
    ASSERT_NO_FATAL_FAILURE(closeSatchel(h));
    // Whatever move is under way ends first.
    for (double t = 0; t < 4000 && moving(h, h.currentScene()) && !settled(h, h.currentScene()); t += h.engine().frameMs())
        h.frame();
    std::vector<const Way*> avoid;
    std::vector<const Way*> taken;
    while (h.currentScene() != scene) {
        const std::string at = h.currentScene();
        ASSERT_TRUE(h.engine().scenes.overlayName().empty())
            << "the overlay " << h.engine().scenes.overlayName() << " is up at " << at << " on the way to " << scene
            << ": answer it first (setOverlayAnswer)";
        const auto route = routeTo(at, scene, h.steps(), avoid);
        if (route.empty()) {
            // The route a player would take once its ways open, and what keeps each one shut.
            const auto closed = search(at, scene, [](const Way& w) { return w.kind != WayKind::ByItself; });
            std::ostringstream why;
            for (const auto* w : closed) {
                const std::string f = flagsOf(*w, h.steps());
                const bool avoided = std::find(avoid.begin(), avoid.end(), w) != avoid.end();
                if (!f.empty() || avoided)
                    why << "\n  " << describe(*w) << ":" << f << (avoided ? " its hotspot did not take the tap;" : "");
            }
            FAIL() << "no open route from " << at << " to " << scene
                   << (closed.empty() ? std::string(" (no ways at all lead there)") : ":" + why.str())
                   << (taken.empty() ? "" : "\nwalked so far:" + listRoute(taken));
        }
        const Way& next = *route.front();
        waitForCamera(h);
        bool missed = false;
        const size_t errors = h.caughtErrors().size();
        ASSERT_NO_FATAL_FAILURE(take(h, next, missed)) << "on the route" << listRoute(route);
        ASSERT_EQ(h.caughtErrorsSince(errors), "")
            << "the engine caught an error in a handler on the way " << describe(next);
        if (missed) {
            avoid.push_back(&next);
            ASSERT_LE(static_cast<int>(avoid.size()), kMaxReplans)
                << "the hotspots of " << at << " do not take their taps; last: " << describe(next);
            continue;
        }
        taken.push_back(&next);
    }
}

}  // namespace testing_support
