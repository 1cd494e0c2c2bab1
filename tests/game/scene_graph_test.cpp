// The ways between scenes, found as a player finds them: every hotspot a scene shows is tapped in
// a late game and the scene change it starts is recorded. Every way leads to a scene with its
// own module, every world scene can be reached from the bow, and the map travels to each of its
// points once that point's key is marked.
// Held back (DISABLED_) until it has had its first run: it compiles, but no one has seen it pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"
#include "game/tables/defaults.hpp"
#include "game/ui/map_tiles.hpp"
#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

struct Way {
    std::string from, to;
    std::string how;  // the tapped object's name, or "by itself"
};

bool known(const std::string& id) {
    const auto& ids = game::knownSceneIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::string> worldSceneIds() {
    std::vector<std::string> out;
    for (const auto& e : game::sceneRegistry())
        if (e.id.rfind("scenes.", 0) == 0) out.push_back(e.id);
    return out;
}

// Late in the game: every door, lift and crossing a player opens is open, every puzzle solved,
// every piece placed (all of them are progress flags). The game's end is left unset, so the
// last scenes still lead on instead of closing the game.
Json lateGameSteps() {
    Json steps = game::tables::steps();
    for (auto& [flag, value] : steps.items()) value = true;
    steps["completedGame"] = false;
    return steps;
}

// What a scene offers to the finger: objects that take touches, in drawing order.
void collectTouchable(const engine::ObjRef& o, std::vector<engine::ObjRef>& out) {
    if (!o || o->isRemoved()) return;
    if (o->isHitTestable || (o->hasTouchListeners() && Harness::isShown(o))) out.push_back(o);
    if (o->isGroup())
        for (const auto& c : static_cast<engine::Group&>(*o).children()) collectTouchable(c, out);
}

std::vector<engine::ObjRef> touchable(GameHarness& h, const std::string& scene) {
    std::vector<engine::ObjRef> out;
    auto* s = h.engine().scenes.getScene(scene);
    if (s && s->hasView()) collectTouchable(s->viewRef(), out);
    return out;
}

// Frame by frame until the scene changes (a fade's half, a zoom, a close-up's entry), or not.
std::string nextScene(GameHarness& h, const std::string& from, double ms) {
    for (double t = 0; t < ms; t += h.engine().frameMs())
        if (h.frame(), h.currentScene() != from) return h.currentScene();
    return "";
}

struct Graph {
    std::vector<Way> ways;
    std::vector<std::string> failures;  // ways that throw instead of leading somewhere
};

// Enters each world scene afresh for each of its hotspots, so a tap starts from the scene as
// the player finds it, and records where it leads.
Graph explore() {
    Graph g;
    GameHarness h(seeded(lateGameSteps(), Json::array(), nullptr));
    for (const auto& id : worldSceneIds()) {
        try {
            h.enter(id);
            const std::string by = nextScene(h, id, 1500);
            if (!by.empty()) g.ways.push_back({id, by, "by itself"});
            h.enter(id);
            h.advance(50);
            const size_t n = touchable(h, id).size();
            for (size_t i = 0; i < n; ++i) {
                h.enter(id);
                h.advance(50);
                auto objects = touchable(h, id);
                if (i >= objects.size()) break;
                const std::string name = objects[i]->name.empty() ? "#" + std::to_string(i) : objects[i]->name;
                if (!h.tap(objects[i])) continue;
                const std::string to = nextScene(h, id, 1000);
                if (!to.empty()) g.ways.push_back({id, to, name});
            }
        } catch (const std::exception& e) {
            g.failures.push_back(id + ": " + e.what());
            h.engine().scenes.removeHidden();
        }
    }
    return g;
}

const Graph& graph() {
    static const Graph g = explore();
    return g;
}

TEST(SceneGraph, DISABLED_EveryWayLeadsToASceneWithItsOwnModule) {
    const auto& g = graph();
    for (const auto& f : g.failures) ADD_FAILURE() << "a way leads nowhere: " << f;
    ASSERT_FALSE(g.ways.empty());
    for (const auto& w : g.ways) EXPECT_TRUE(known(w.to)) << w.from << " (" << w.how << ") -> " << w.to;
}

// Declared exits and back buttons are ways the taps must find too: otherwise the tap pass
// missed a hotspot and the reach below proves less than it says.
TEST(SceneGraph, DISABLED_TheTapsFindEveryBackButtonAndDeclaredExit) {
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& w : graph().ways) found.insert({w.from, w.to});
    GameHarness h(seeded(lateGameSteps(), Json::array(), nullptr));
    for (const auto& id : worldSceneIds()) {
        h.enter(id);
        h.advance(50);
        auto* s = dynamic_cast<game::kit::WorldScene*>(h.engine().scenes.getScene(id));
        if (!s) continue;
        if (s->hasBackButton()) {
            EXPECT_TRUE(found.count({id, s->spec().parent})) << id << " back to " << s->spec().parent;
        }
        for (const auto& exit : s->exits()) EXPECT_TRUE(found.count({id, exit.target})) << id << " to " << exit.target;
    }
}

TEST(SceneGraph, DISABLED_EveryWorldSceneCanBeReachedFromTheBow) {
    std::map<std::string, std::set<std::string>> next;
    for (const auto& w : graph().ways) next[w.from].insert(w.to);
    std::set<std::string> reached{"scenes.bow"};
    std::deque<std::string> queue{"scenes.bow"};
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        for (const auto& to : next[at])
            if (reached.insert(to).second) queue.push_back(to);
    }
    for (const auto& id : worldSceneIds()) EXPECT_TRUE(reached.count(id)) << id << " cannot be reached from scenes.bow";
}

TEST(SceneGraph, DISABLED_TheMapTravelsToEachPointOnceItsKeyIsMarked) {
    for (const auto& p : game::map::fastTravelPoints()) {
        SCOPED_TRACE(p.key + " -> " + p.target);
        EXPECT_TRUE(known(p.target));
        GameOptions o;
        // Opened from the point's own scene, so its tile is in view.
        o.save("table_settings.json", framework_test::settingsInGame(p.target));
        o.save("table_map.json", Json{{p.key, true}});
        GameHarness h(o);
        h.enter("ui.map");
        h.advance(450);
        auto& group = *h.find("mapGroup");
        const engine::Point c = game::map::tileCentre(p.tile);
        h.tap(group.x + c.x * group.xScale, group.y + c.y * group.yScale);
        h.advance(1700);
        EXPECT_EQ(h.currentScene(), p.target);
    }
}

}  // namespace
