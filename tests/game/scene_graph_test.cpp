// The ways between scenes, found as a player finds them: every way out of every world scene
// leads to a scene with its own module, every world scene can be reached from the bow, the map
// travels to each of its points once that point's key is marked, and the route finder walks the
// island by taps.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "game/scene_registry.hpp"
#include "game/tables/defaults.hpp"
#include "game/ui/map_tiles.hpp"
#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"
#include "tests/support/scene_ways.hpp"
#include "tests/support/walk.hpp"

using namespace testing_support;

namespace {

bool hasModule(const std::string& id) {
    const auto& ids = game::knownSceneIds();
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) return false;
    const auto& reg = game::sceneRegistry();
    return std::any_of(reg.begin(), reg.end(), [&](const game::SceneEntry& e) { return e.id == id; });
}

// The failures of the search: an entry or a tap that threw, an error the engine caught in a
// handler while a way was tried, a declared way that led elsewhere.
TEST(SceneGraph, EveryWayLeadsToASceneWithItsOwnModule) {
    const auto& found = island();
    for (const auto& f : found.failures) ADD_FAILURE() << f;
    ASSERT_GT(found.ways.size(), 300u);
    for (const auto& w : found.ways) EXPECT_TRUE(hasModule(w.to)) << describe(w);
}

// Declared exits and back buttons are ways the taps must find too, where they show: an exit
// covered by another hotspot is a way the player cannot take. (An exit open only between a new
// game and a late one is not judged here.)
TEST(SceneGraph, TheTapsFindEveryBackButtonAndDeclaredExit) {
    const Json newGame = game::tables::steps(), late = lateGameSteps();
    for (const auto& w : sceneWays())
        if ((w.kind == WayKind::Exit || w.kind == WayKind::Back) && (isOpen(w, newGame) || isOpen(w, late))) {
            EXPECT_TRUE(w.tappedTo) << describe(w);
        }
}

// A door that leads on in one game and not in another, or an exit that its own flags call open
// where no tap takes it, opens with the game's progress: its condition must be in the table, or
// the route finder cannot use it.
TEST(SceneGraph, EveryWayThatOpensWithTheGameHasItsConditionNamed) {
    for (const auto& w : sceneWays()) EXPECT_TRUE(w.known) << describe(w) << " opens in one of the two games only";
}

// Each named condition, against the game: each of its ways leads on in a new game with exactly
// the flags it names set, and stays shut without any one of them or with any flag that closes it.
TEST(SceneGraph, EachNamedConditionOpensItsWayAndEachOfItsFlagsCounts) {
    GameOptions o = seeded(game::tables::steps(), Json::array(), framework_test::settingsInGame("scenes.bow"));
    GameHarness h(o);
    h.skipSplash();
    auto leadsOn = [&](const Way& w, const Json& steps) {
        const size_t errors = h.caughtErrors().size();
        const bool on = tryWay(h, w, steps) == w.to;
        EXPECT_EQ(h.caughtErrorsSince(errors), "") << "the engine caught an error in a handler";
        return on;
    };
    for (const auto& c : doorConditions()) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        Json open = game::tables::steps();
        for (const auto& f : c.onlyWhen) open[f] = true;
        int doors = 0;
        for (const auto& w : sceneWays()) {
            const bool its = w.from == c.from && w.to == c.to &&
                             ((w.kind == WayKind::Door && (c.name.empty() || w.name == c.name)) ||
                              (w.kind == WayKind::Exit && w.name == c.name));
            if (!its) continue;
            ++doors;
            SCOPED_TRACE(describe(w));
            EXPECT_TRUE(leadsOn(w, open)) << "with the flags it names";
            for (const auto& f : c.onlyWhen) {
                Json without = open;
                without[f] = false;
                EXPECT_FALSE(leadsOn(w, without)) << "without " << f;
            }
            for (const auto& f : c.offWhen) {
                Json with = open;
                with[f] = true;
                EXPECT_FALSE(leadsOn(w, with)) << "with " << f;
            }
        }
        EXPECT_GT(doors, 0) << "no way of this condition was found";
    }
}

// Late in the game (every progress flag set, see lateGameSteps), a way that closes once its work
// is done (a puzzle solved, a door opened) still counts: the player took it before that.
TEST(SceneGraph, EveryWorldSceneIsReachedFromTheBow) {
    const Json late = lateGameSteps();
    std::map<std::string, std::set<std::string>> next;
    for (const auto& w : sceneWays()) {
        const bool opensLate = std::all_of(w.onlyWhen.begin(), w.onlyWhen.end(), [&](const std::string& f) { return late.value(f, false); });
        if (opensLate || !w.known) next[w.from].insert(w.to);
    }
    std::set<std::string> reached{"scenes.bow"};
    std::deque<std::string> queue{"scenes.bow"};
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        for (const auto& to : next[at])
            if (reached.insert(to).second) queue.push_back(to);
    }
    // Scenes no way leads to by design: the two shanty outsides are entered only as a resumed
    // scene, and the bridge's cut scene plays when the crank in the second hut lowers the bridge.
    const std::set<std::string> notByAWay = {"scenes.shanty_1_outside", "scenes.shanty_3_outside",
                                             "scenes.hut_2_outside_bridge_cut_scene"};
    std::string unreached;
    for (const auto& id : worldSceneIds())
        if (!reached.count(id) && !notByAWay.count(id)) unreached += " " + id;
    EXPECT_TRUE(unreached.empty()) << "not reached from scenes.bow:" << unreached;
}

// Opened from the point's own scene (so its tile is in view), the map travels there on a tap on
// the point's box once its key is marked, and not before.
TEST(SceneGraph, TheMapTravelsToEachPointOnceItsKeyIsMarked) {
    auto travel = [](const game::map::FastTravelPoint& p, bool marked) {
        GameOptions o;
        o.save("table_settings.json", framework_test::settingsInGame(p.target));
        o.save("table_map.json", marked ? Json{{p.key, true}} : Json::object());
        GameHarness h(o);
        h.enter("ui.map");
        h.advance(450);
        auto& group = *h.find("mapGroup");
        const engine::Point c = game::map::tileCentre(p.tile);
        h.tap(group.x + c.x * group.xScale, group.y + c.y * group.yScale);
        h.advance(1700);
        return h.currentScene();
    };
    for (const auto& p : game::map::fastTravelPoints()) {
        SCOPED_TRACE(p.key + " -> " + p.target);
        EXPECT_TRUE(hasModule(p.target));
        EXPECT_EQ(travel(p, true), p.target);
        EXPECT_EQ(travel(p, false), "ui.map");
    }
}

// ---------------------------------------------------------------- the route finder

// A late game whose promotional overlays are already answered, unless `overlays`.
GameOptions lateGame(bool overlays = false, Json steps = lateGameSteps()) {
    Json settings = framework_test::settingsInGame("scenes.bow");
    if (!overlays) settings["overlayPostcardsFeatureClosed"] = settings["overlayRateAppClosed"] = true;
    return seeded(std::move(steps), Json::array(), settings);
}

// One tap on the hotspot of a way out of the scene shown now: whether it leads there.
bool tapLeadsOut(GameHarness& h, const std::string& to) {
    const std::string from = h.currentScene();
    for (const Way* w : waysFrom(from)) {
        engine::Point at;
        auto spot = w->to == to ? liveHotspot(h, *w) : nullptr;
        if (!spot || !tapPoint(h, spot, at)) continue;
        h.tap(at.x, at.y);
        h.advance(3000);
        return h.currentScene() == to;
    }
    ADD_FAILURE() << "no hotspot of " << from << " leads to " << to;
    return false;
}

TEST(WalkTo, TakesLongRoutesAcrossTheIslandInALateGame) {
    struct Route {
        const char* from;
        const char* to;
    };
    // Between them: doors, slides, zooms, back keys, both basket lifts and the platform lift
    // (ridden back at once, while the cabin still settles), the canoe both ways, both hooks and a
    // white fade.
    const Route routes[] = {
        {"scenes.bow", "scenes.temple_top_altar"},
        {"scenes.temple_top_altar", "scenes.well_cave_2"},
        {"scenes.shanty_2_floor_2_clue", "scenes.hut_3_top"},
        {"scenes.hut_3_top", "scenes.bow"},
        {"scenes.bow", "scenes.lagoon_2_tree_trunk_inside"},
        {"scenes.lagoon_2_tree_trunk_inside", "scenes.waterfall_cave_4"},
    };
    GameHarness h(lateGame());
    h.skipSplash();
    enterSettled(h, routes[0].from, 1000);
    for (const auto& r : routes) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
        if (h.currentScene() != r.from) {
            ASSERT_NO_FATAL_FAILURE(walkTo(h, r.from));
        }
        ASSERT_NO_FATAL_FAILURE(walkTo(h, r.to));
        EXPECT_EQ(h.currentScene(), r.to);
        EXPECT_EQ(h.settings()["currentScene"], r.to);
    }
}

TEST(WalkTo, ArrivesOnceWhatSwallowsTouchesOnAFirstVisitHasPassedSoTheNextTapCounts) {
    struct FirstVisit {
        const char* what;
        const char* flag;  // unset: the visit is the first; set by the visit
        const char* from;
        const char* to;
    };
    const FirstVisit visits[] = {
        // The fast-travel notice swallows touches until it rests.
        {"a fast-travel point", "hutOutsideFastTravelClosed", "scenes.hut_inside_1", "scenes.hut_outside"},
        // The camera's blocker covers the stage until the photo has flashed.
        {"a clue", "hutInside2ClueFound", "scenes.hut_inside_2", "scenes.hut_inside_2_clue"},
    };
    for (const auto& v : visits) {
        SCOPED_TRACE(v.what);
        Json steps = lateGameSteps();
        steps[v.flag] = false;
        GameHarness h(lateGame(false, steps));
        h.skipSplash();
        enterSettled(h, v.from, 1000);
        ASSERT_NO_FATAL_FAILURE(walkTo(h, v.to));
        ASSERT_TRUE(h.game().step(game::flag::named(v.flag).value())) << "the visit was not a first one";
        EXPECT_TRUE(tapLeadsOut(h, v.from));
    }
}

TEST(WalkTo, ClosesAnOpenSatchelFirst) {
    GameHarness h(lateGame());
    h.skipSplash();
    enterSettled(h, "scenes.shanty_courtyard", 1000);
    ASSERT_TRUE(h.tap("satchelClosed"));
    h.advance(400);
    ASSERT_TRUE(h.game().inventory.itemsHolderOpen);
    ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.shanty_1_floor_2"));
    EXPECT_FALSE(h.game().inventory.itemsHolderOpen);
}

TEST(WalkTo, HandsAnOverlayThatComesUpOnTheWayToItsAnswerAndWalksOn) {
    GameHarness h(lateGame(true));
    h.skipSplash();
    enterSettled(h, "scenes.shanty_1_floor_1_cabinet", 1000);
    // The next curtain's scene change (the back button's fade) brings the postcards' introduction.
    h.settings()["overlayPostcardSceneCount"] = 20;
    std::vector<std::string> answered;
    const auto before = setOverlayAnswer([&](GameHarness& g, const std::string& overlay) {
        answered.push_back(overlay);
        g.advance(600);
        ASSERT_TRUE(g.tap("btnOkay"));
        g.advance(600);
    });
    walkTo(h, "scenes.shanty_1_floor_2");
    setOverlayAnswer(before);
    EXPECT_EQ(answered, std::vector<std::string>{"overlays.postcards_introduction"});
    EXPECT_EQ(h.currentScene(), "scenes.shanty_1_floor_2");
    EXPECT_TRUE(h.engine().scenes.overlayName().empty());
}

TEST(WalkTo, OnAShutRouteFailsNamingWhatKeepsItShut) {
    GameHarness h(seeded(game::tables::steps(), Json::array(), framework_test::settingsInGame("scenes.bow")));
    h.skipSplash();
    enterSettled(h, "scenes.shanty_beach", 1000);
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                           &failures);
        walkTo(h, "scenes.trail_11");
    }
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_TRUE(failures.GetTestPartResult(0).fatally_failed());
    EXPECT_NE(message.find("no open route from scenes.shanty_beach to scenes.trail_11"), std::string::npos) << message;
    EXPECT_EQ(h.currentScene(), "scenes.shanty_beach");
}

}  // namespace
