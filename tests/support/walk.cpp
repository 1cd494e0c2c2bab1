#include "tests/support/walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>

#include "game/scenes/kit/world_scene.hpp"

namespace testing_support {

namespace {

// A way whose tap has not begun a move by then is tapped again (a cabin or canoe still settling).
constexpr double kRetapMs = 1500;
constexpr double kStartWithinMs = 10000;  // a cabin that rests after 3 s, then rides 3 s
constexpr int kMaxReplans = 3;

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
