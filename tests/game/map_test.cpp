// The map: covers from the marked keys, the marker, clamped panning, zoom in whole steps, the
// tap test, fast travel with its white fade and music, and the close button.
#include <gtest/gtest.h>

#include <set>

#include "game/scene_registry.hpp"
#include "game/tables/defaults.hpp"
#include "game/ui/map_tiles.hpp"
#include "tests/game/framework_fixtures.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;
namespace map = game::map;

namespace {

// The scale goes to disk before the game starts, so the map reads it as a player's saved zoom. The
// default 0.6 leaves room to zoom both ways in the range 0.2 to 1.0.
Json settingsAt(const std::string& scene, double mapScale = 0.6) {
    auto s = framework_test::settingsInGame(scene);
    s["mapScale"] = mapScale;
    return s;
}

// Builds the saved map table with boolean true for each key. The type matters: the covers test
// below shows that false, the string "true" and the number 1 uncover nothing.
Json marked(std::initializer_list<const char*> keys) {
    Json m = Json::object();
    for (const char* k : keys) m[k] = true;
    return m;
}

// A game on the map, opened from `scene`, with the close button grown.
struct OnTheMap {
    std::shared_ptr<framework_test::Probes> probes;
    std::unique_ptr<GameHarness> h;

    explicit OnTheMap(const std::string& scene, Json mapScenes = Json::object(), double mapScale = 0.6,
                      GameOptions o = {}) {
        // Saves and probes must be in the options before the harness is built from them; the game
        // then finds them when it starts.
        o.save("table_settings.json", settingsAt(scene, mapScale));
        o.save("table_map.json", mapScenes);
        probes = framework_test::addProbes(o, {"test.room"});
        h = std::make_unique<GameHarness>(o);
        h->enter("ui.map");
        // Close ignores taps while it grows (it still does at 200 ms), so the fixture waits 450
        // ms. Tests that time the glows count from this point.
        h->advance(450);
    }
    // Read afresh on each call, because panning and zooming change it. It dereferences the result
    // of find, so call it only while the map is on screen.
    engine::DisplayObject& group() { return *h->find("mapGroup"); }
    double alphaOf(const std::string& name) { return h->find(name)->alpha; }
    // Where a point of the map lies on the stage now.
    engine::Point onStage(double mx, double my) {
        auto& g = group();
        return {g.x + mx * g.xScale, g.y + my * g.yScale};
    }
    // The offsets are map units and shrink with the zoom: dx 110 at scale 0.6 lands 66 stage units
    // from the centre. The tile must be in view for the tap to reach it.
    void tapTile(int tile, double dx = 0, double dy = 0) {
        const engine::Point c = map::tileCentre(tile);
        auto& g = group();
        h->tap(g.x + (c.x + dx) * g.xScale, g.y + (c.y + dy) * g.yScale);
    }
};

// Only an alpha of exactly 0 counts as open; a plain tile dimmed to 0.6 is still covered. Tile
// numbers start at 1.
std::set<int> uncovered(OnTheMap& m) {
    std::set<int> out;
    for (int n = 1; n <= map::kTileCount; ++n)
        if (m.alphaOf("mapTile" + std::to_string(n)) == 0) out.insert(n);
    return out;
}

}  // namespace

TEST(MapTiles, EverySceneHasItsPlaceAndEveryKeyItsTiles) {
    std::set<std::string> keys(map::mapKeys().begin(), map::mapKeys().end());
    // The set drops duplicates and the list does not, so equal sizes prove that no key is listed
    // twice.
    EXPECT_EQ(keys.size(), 73u);
    EXPECT_EQ(map::mapKeys().size(), 73u);
    for (const auto& k : keys) EXPECT_FALSE(map::tilesUncoveredBy(k).empty()) << k;
    int locations = 0;
    for (const auto& t : map::tiles()) locations += t.location;
    EXPECT_EQ(locations, 71);
    // The table is indexed from 0 while tiles are numbered from 1, hence index 123 for tile 124.
    EXPECT_FALSE(map::tiles()[123].location);  // tile 124
    for (const auto& id : game::knownSceneIds()) {
        // Searching back from position 0 makes rfind a prefix test, so only ids that begin with
        // "scenes." need a tile. The cut scene is the one exception, checked below.
        if (id.rfind("scenes.", 0) != 0 || id == "scenes.hut_2_outside_bridge_cut_scene") continue;
        EXPECT_NE(map::markerTile(id), 0) << id;
    }
    // Tile 0 means that the scene has no place on the map.
    EXPECT_EQ(map::markerTile("scenes.hut_2_outside_bridge_cut_scene"), 0);
    EXPECT_EQ(map::markerTile("ui.camera"), 0);
    // Each travel point must use a known key, and its target's marker must be on the tile that was
    // tapped, so that a reopened map shows the player where they tapped.
    for (const auto& p : map::fastTravelPoints()) {
        EXPECT_TRUE(keys.count(p.key)) << p.key;
        EXPECT_EQ(map::markerTile(p.target), p.tile) << p.target;
    }
}

TEST(Map, CoversFollowTheMarkedKeys) {
    struct Case {
        Json mapScenes;
        std::set<int> open;
    };
    // A key may open several tiles, plain ones included: trail1 opens 123 and the plain 124.
    // Several keys open the union of their tiles. The last row pins down what is ignored: values
    // other than boolean true, and unknown keys.
    const Case cases[] = {
        {Json::object(), {}},
        {marked({"trail1"}), {123, 124}},
        {marked({"wellTunnel1"}), {161, 149, 137}},
        {marked({"shanty1Outside"}), {125}},
        {marked({"shantyCourtyard", "bow", "hut3Inside1"}), {125, 138, 59, 58, 70}},
        {Json{{"trail1", false}, {"bow", "true"}, {"beach1", 1}, {"unknownPlace", true}}, {}},
    };
    for (const auto& c : cases) {
        // A new game for each case, so no tile opened by an earlier one can carry over.
        OnTheMap m("scenes.bow", c.mapScenes);
        EXPECT_EQ(uncovered(m), c.open) << c.mapScenes.dump();
    }
}

TEST(Map, EveryKeyMarkedLeavesOnlyTheFarPlainTilesDimmed) {
    Json all = Json::object();
    for (const auto& k : map::mapKeys()) all[k] = true;
    OnTheMap m("scenes.bow", all);
    // 81 open and 87 dimmed tiles make 168. As no dimmed tile is a location, the open ones are the
    // 71 locations and ten plain tiles.
    EXPECT_EQ(uncovered(m).size(), 81u);
    int dimmed = 0;
    for (const auto& t : map::tiles()) {
        auto cover = m.h->find("mapTile" + std::to_string(t.number));
        if (cover->alpha == 0) continue;
        EXPECT_FALSE(t.location) << t.number;
        EXPECT_DOUBLE_EQ(cover->alpha, 0.6);
        ++dimmed;
    }
    EXPECT_EQ(dimmed, 87);
}

TEST(Map, ANewGameMasksEveryLocationAndDimsEveryPlainTile) {
    OnTheMap m("scenes.bow");
    for (const auto& t : map::tiles()) {
        auto cover = m.h->find("mapTile" + std::to_string(t.number));
        if (t.location) {
            // The cast both checks that a location's cover is an image and gives access to its
            // path. The assert must come before the path is read, since a failed cast gives null.
            auto img = std::dynamic_pointer_cast<engine::Image>(cover);
            ASSERT_TRUE(img) << t.number;
            EXPECT_EQ(img->path(), "images/map/mask.png");
            EXPECT_EQ(cover->alpha, 1);
        } else {
            EXPECT_DOUBLE_EQ(cover->alpha, 0.6) << t.number;
        }
        const engine::Point c = map::tileCentre(t.number);
        EXPECT_EQ(cover->x, c.x);
        EXPECT_EQ(cover->y, c.y);
    }
}

TEST(Map, TheMarkerSitsAtTheStageCentreOnTheTileOfTheCurrentScene) {
    OnTheMap m("scenes.well");  // a close-up of the courtyard: tile 125
    auto marker = m.h->find("mapMarker");
    EXPECT_EQ(marker->x, 1296);
    EXPECT_EQ(marker->y, 2499);
    // Checks the result on the stage, through the group's offset and scale. Centring needs the
    // group at x 512 - 1296 * 0.6 = -265.6 and y 384 - 2499 * 0.6 = -1115.4; both lie inside the
    // pan bounds, so no clamping disturbs it.
    const engine::Point p = marker->localToContent(0, 0);
    EXPECT_NEAR(p.x, 512, 1e-9);
    EXPECT_NEAR(p.y, 384, 1e-9);
    EXPECT_DOUBLE_EQ(m.group().xScale, 0.6);

    // The glows pulse on a 2000 ms cycle.
    EXPECT_GT(m.alphaOf("mapGlow2"), 0.3);
    m.h->advance(560);  // 1010 ms from the start: just past the top
    EXPECT_GT(m.alphaOf("mapGlow2"), 0.95);
    m.h->advance(1000);  // just past the bottom
    EXPECT_LT(m.alphaOf("mapGlow2"), 0.05);
    // 2510 ms from the start, past one whole cycle: the other glow must still be pulsing.
    m.h->advance(500);
    EXPECT_GT(m.alphaOf("mapGlow"), 0.3);
}

TEST(Map, WithoutAPlaceForTheSceneTheMarkerStaysAtTheMapCornerAndTheViewIsClamped) {
    OnTheMap m("test.room");
    auto marker = m.h->find("mapMarker");
    EXPECT_EQ(marker->x, 0);
    EXPECT_EQ(marker->y, 0);
    // Centring on the corner would put the group at 512, 384. The upper bounds cut that to 172.8
    // and 142.8, one tile of 288 by 238 at this scale.
    EXPECT_NEAR(m.group().x, 288 * 0.6, 1e-9);
    EXPECT_NEAR(m.group().y, 238 * 0.6, 1e-9);
}

TEST(Map, AtTheSmallestScaleBothBoundsCrossAndTheMapRestsOneTileIn) {
    // At 0.2 the lower x bound, 1024 - 3744 * 0.2 = 275.2, lies above the upper one, 57.6; for y
    // it is 54 against 47.6. The upper bound has to be applied last, so that it wins and the map
    // cannot be dragged.
    OnTheMap m("scenes.well", Json::object(), 0.2);
    EXPECT_NEAR(m.group().x, 57.6, 1e-9);
    EXPECT_NEAR(m.group().y, 47.6, 1e-9);
    m.h->drag(500, 300, 100, 100);
    EXPECT_NEAR(m.group().x, 57.6, 1e-9);
    EXPECT_NEAR(m.group().y, 47.6, 1e-9);
}

TEST(Map, PanningFollowsTheFingerAndStopsAtTheBounds) {
    OnTheMap m("scenes.well");
    const double x0 = m.group().x, y0 = m.group().y;
    // A drag moves the group by stage units, whatever the zoom: 100 left and 50 up, with no
    // division by the scale.
    m.h->drag(500, 400, 400, 350);
    EXPECT_NEAR(m.group().x, x0 - 100, 1e-9);
    EXPECT_NEAR(m.group().y, y0 - 50, 1e-9);
    // Drags that begin on the map, pulling it as far as it goes each way.
    for (int i = 0; i < 5; ++i) m.h->drag(712, 534, 312, 234);
    EXPECT_NEAR(m.group().x, 1024 - 3744 * 0.6, 1e-9);
    EXPECT_NEAR(m.group().y, 768 - 3570 * 0.6, 1e-9);
    // The way back is 1395.2 units across and 1516.8 down. At 400 by 300 a drag that takes four
    // and six drags, so seven reach both bounds.
    for (int i = 0; i < 7; ++i) m.h->drag(312, 234, 712, 534);
    EXPECT_NEAR(m.group().x, 288 * 0.6, 1e-9);
    EXPECT_NEAR(m.group().y, 238 * 0.6, 1e-9);
}

TEST(Map, TheFocusPointFollowsTheWholeDragAndTheNextZoomCentresOnIt) {
    OnTheMap m("scenes.well");
    // The drag runs past the right and the bottom bounds; the focus point still moves by all of it.
    m.h->drag(50, 500, 950, 200);
    EXPECT_NEAR(m.group().x, 288 * 0.6, 1e-9);
    ASSERT_TRUE(m.h->tap("mapBtnZoomIn"));
    m.h->advance(250);
    const double s = 0.7;
    // Stage distances are divided by the old scale to give map units, so the focus is at x -204
    // and y 2999, outside the bounds of the view in x.
    const double focusX = 1296 - 900 / 0.6, focusY = 2499 + 300 / 0.6;
    // For x the centred position is 512 + 204 * 0.7 = 654.8, clamped to 201.6. For y it is
    // -1715.3, just inside the lower bound of -1731, so it needs no clamp. A focus that had
    // stopped with the map would give about -1667 and fail here.
    EXPECT_NEAR(m.group().x, std::min(std::max(512 - focusX * s, 1024 - 3744 * s), 288 * s), 1e-9);
    EXPECT_NEAR(m.group().y, 384 - focusY * s, 1e-9);
    EXPECT_DOUBLE_EQ(m.group().xScale, s);
}

TEST(Map, ZoomGoesInWholeStepsAndStopsAtBothEnds) {
    OnTheMap m("scenes.well", Json::object(), 0.2);
    EXPECT_DOUBLE_EQ(m.alphaOf("mapBtnZoomOut"), 0.3);
    EXPECT_DOUBLE_EQ(m.alphaOf("mapBtnZoomIn"), 0.8);

    // At the end of the range nothing happens and nothing is saved.
    std::filesystem::remove(m.h->documents() / "table_settings.json");
    ASSERT_TRUE(m.h->tap("mapBtnZoomOut"));
    m.h->advance(250);
    EXPECT_FALSE(m.h->savedExists("table_settings.json"));
    EXPECT_DOUBLE_EQ(m.group().xScale, 0.2);

    for (int i = 3; i <= 10; ++i) {
        ASSERT_TRUE(m.h->tap("mapBtnZoomIn"));
        m.h->advance(250);
        // Compared exactly on purpose. Adding 0.1 again and again drifts (0.2 + 0.1 is not the
        // double 0.3), so the scale has to come from a whole step divided by ten.
        EXPECT_EQ(m.h->settings()["mapScale"].get<double>(), i / 10.0);
        EXPECT_EQ(m.h->saved("table_settings.json")["mapScale"].get<double>(), i / 10.0);
    }
    EXPECT_EQ(m.group().xScale, 1.0);
    EXPECT_DOUBLE_EQ(m.alphaOf("mapBtnZoomIn"), 0.3);
    EXPECT_DOUBLE_EQ(m.alphaOf("mapBtnZoomOut"), 0.8);
    ASSERT_TRUE(m.h->tap("mapBtnZoomIn"));
    m.h->advance(250);
    EXPECT_EQ(m.h->settings()["mapScale"].get<double>(), 1.0);

    // Back down, step by step, landing exactly on the smallest scale again.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(m.h->tap("mapBtnZoomOut"));
        m.h->advance(250);
    }
    EXPECT_EQ(m.h->settings()["mapScale"].get<double>(), 0.2);
    EXPECT_EQ(m.group().xScale, 0.2);
    EXPECT_DOUBLE_EQ(m.alphaOf("mapBtnZoomOut"), 0.3);
    EXPECT_DOUBLE_EQ(m.alphaOf("mapBtnZoomIn"), 0.8);
}

TEST(Map, ASavedScaleOffTheStepsOpensAtTheNearestStep) {
    struct Case {
        Json saved;
        double scale;
    };
    // 0.34 rounds to the nearest step, 0.3. Numbers outside the range go to its nearer end, so 7
    // gives 1.0 and -1 gives 0.2. Values that are not numbers fall back to 0.6.
    const Case cases[] = {{0.6, 0.6}, {1.0, 1.0}, {0.34, 0.3}, {7, 1.0}, {-1, 0.2}, {"big", 0.6}, {nullptr, 0.6}};
    for (const auto& c : cases) {
        // The harness is set up by hand because OnTheMap takes the scale as a double and could not
        // save a string or null.
        GameOptions o;
        auto s = framework_test::settingsInGame("scenes.well");
        s["mapScale"] = c.saved;
        o.save("table_settings.json", s);
        GameHarness h(o);
        h.enter("ui.map");
        h.advance(50);
        EXPECT_EQ(h.find("mapGroup")->xScale, c.scale) << c.saved.dump();
    }
}

TEST(Map, TwoZoomTapsWithin200msGiveOneStep) {
    OnTheMap m("scenes.well");
    ASSERT_TRUE(m.h->tap("mapBtnZoomIn"));
    m.h->advance(100);
    // This tap comes 100 ms after the first and is dropped, not queued: 300 ms later the scale is
    // still 0.7. The third tap, 400 ms after the first, counts again.
    ASSERT_TRUE(m.h->tap("mapBtnZoomIn"));
    m.h->advance(300);
    EXPECT_DOUBLE_EQ(m.group().xScale, 0.7);
    EXPECT_EQ(m.h->settings()["mapScale"].get<double>(), 0.7);
    ASSERT_TRUE(m.h->tap("mapBtnZoomIn"));
    m.h->advance(250);
    EXPECT_DOUBLE_EQ(m.group().xScale, 0.8);
}

TEST(Map, OnlyMarkedFastTravelPointsTravel) {
    struct Case {
        const char* from;  // the marker's scene, so the tile is in view
        Json mapScenes;
        int tile;
        double dx, dy;  // map units from the tile centre
        const char* arrives;  // "" : the map stays
    };
    // An open tile is not enough: shanty1Outside uncovers 125 but only shantyCourtyard travels
    // there, and trail1 opens 123 without any travel. The active area reaches 110 map units
    // sideways and 84 up and down from the centre, both included, so 111 and -85 miss.
    const Case cases[] = {
        {"scenes.well", marked({"shantyCourtyard"}), 125, 0, 0, "scenes.shanty_courtyard"},
        {"scenes.well", marked({"shanty1Outside"}), 125, 0, 0, ""},
        {"scenes.trail_1", marked({"trail1"}), 123, 0, 0, ""},
        {"scenes.hut_outside", Json::object(), 98, 0, 0, ""},
        {"scenes.hut_outside", marked({"hutOutside"}), 98, 110, 84, "scenes.hut_outside"},
        {"scenes.hut_outside", marked({"hutOutside"}), 98, -110, -84, "scenes.hut_outside"},
        {"scenes.hut_outside", marked({"hutOutside"}), 98, 111, 0, ""},
        {"scenes.hut_outside", marked({"hutOutside"}), 98, 0, -85, ""},
        {"scenes.temple_pool_room_2", marked({"templePoolRoom2", "lagoon2"}), 40, 0, 0, "scenes.temple_pool_room_2"},
        {"scenes.hut_3_outside", marked({"hut3Outside"}), 82, 0, 0, "scenes.hut_3_outside"},
    };
    for (const auto& c : cases) {
        OnTheMap m(c.from, c.mapScenes);
        m.tapTile(c.tile, c.dx, c.dy);
        // Longer than the whole journey, whose white has cleared by 1640 ms, so a map still
        // showing means that no travel began.
        m.h->advance(1700);
        const std::string expected = *c.arrives ? c.arrives : "ui.map";
        EXPECT_EQ(m.h->currentScene(), expected) << c.tile << " " << c.mapScenes.dump() << " " << c.dx << "," << c.dy;
    }
}

TEST(Map, FastTravelHidesTheButtonsAndGoesThroughWhiteWithTheMainMusic) {
    OnTheMap m("scenes.well", marked({"shantyCourtyard"}));
    // Starts the menu music on channel 1, so that the later check for silence there proves a fade.
    m.h->game().core.playAudioMenu();
    m.h->advance(100);
    m.tapTile(125);
    EXPECT_EQ(m.alphaOf("mapBtnZoomIn"), 0);
    EXPECT_EQ(m.alphaOf("mapBtnZoomOut"), 0);
    EXPECT_EQ(m.alphaOf("mapBtnClose"), 0);
    EXPECT_TRUE(m.h->effectPlaying("button3"));
    EXPECT_TRUE(m.h->effectPlaying("mapOpen"));
    // The flash starts about 200 ms after the tap: not yet at 180 ms, playing at 220 ms.
    m.h->advance(180);
    EXPECT_FALSE(m.h->effectPlaying("flash1"));
    m.h->advance(40);
    EXPECT_TRUE(m.h->effectPlaying("flash1"));
    const auto& core = m.h->game().core;
    EXPECT_GT(core.fadeWhiteRect->alpha, 0.2);
    EXPECT_EQ(core.fadeRect->alpha, 0);
    m.h->advance(400);  // 620 ms: the menu music has faded, the main music has started
    EXPECT_FALSE(m.h->audio().isChannelPlaying(1));
    EXPECT_EQ(m.h->playingOn(2), "soundtrack_main.mp3");
    EXPECT_EQ(m.h->currentScene(), "ui.map");
    // The scene changes between 620 and 820 ms, while the white is nearly opaque, which hides the
    // switch.
    m.h->advance(200);
    EXPECT_EQ(m.h->currentScene(), "scenes.shanty_courtyard");
    EXPECT_GT(core.fadeWhiteRect->alpha, 0.9);
    m.h->advance(820);
    EXPECT_EQ(core.fadeWhiteRect->alpha, 0);
}

TEST(Map, ATapIsATouchThatEndsWithin5UnitsOfItsStart) {
    struct Case {
        double endDx, endDy;
        bool travels;
    };
    // The limit includes 5 and applies to each axis by itself: 5, -5 is about 7.07 away in a
    // straight line and still travels.
    const Case cases[] = {{5, -5, true}, {-5, 5, true}, {6, 0, false}, {0, -6, false}};
    for (const auto& c : cases) {
        OnTheMap m("scenes.well", marked({"shantyCourtyard"}), 0.6);
        const engine::Point p = m.onStage(1296, 2499);
        m.h->press(p.x, p.y);
        m.h->frame();
        // Only the start and end points decide, so the long detour must not turn the touch into a
        // drag.
        m.h->move(p.x + 200, p.y - 150);  // wander far...
        m.h->frame();
        m.h->move(p.x + c.endDx, p.y + c.endDy);  // ...and come back
        m.h->frame();
        m.h->release(p.x + c.endDx, p.y + c.endDy);
        m.h->advance(1700);
        EXPECT_EQ(m.h->currentScene(), c.travels ? "scenes.shanty_courtyard" : "ui.map") << c.endDx << "," << c.endDy;
    }
}

TEST(Map, CloseActsOnlyAtFullSizeAndReturnsToTheCurrentScene) {
    // Does not use OnTheMap, whose 450 ms wait would let the button finish growing before the
    // first tap.
    GameOptions o;
    o.save("table_settings.json", settingsAt("test.room"));
    auto probes = framework_test::addProbes(o, {"test.room"});
    GameHarness h(o);
    h.enter("ui.map");
    h.advance(200);  // still growing
    ASSERT_TRUE(h.tap("mapBtnClose"));
    h.advance(700);
    EXPECT_EQ(h.currentScene(), "ui.map");
    EXPECT_EQ(h.find("mapBtnClose")->xScale, 1);

    ASSERT_TRUE(h.tap("mapBtnClose"));
    EXPECT_TRUE(h.effectPlaying("mapOpen"));
    // Leaving takes about 400 ms after the tap: still the map at 380 ms, gone at 420 ms.
    h.advance(380);
    EXPECT_EQ(h.currentScene(), "ui.map");
    h.advance(40);
    EXPECT_EQ(h.currentScene(), "test.room");
    EXPECT_EQ(h.settings()["mapScale"].get<double>(), 0.6);
}

TEST(Map, TheBackKeysDoNotCloseIt) {
    OnTheMap m("test.room");
    m.h->key("back");
    m.h->key("escape");
    // More than twice the time a close needs, so a slow exit would be noticed.
    m.h->advance(900);
    EXPECT_EQ(m.h->currentScene(), "ui.map");
}

TEST(Map, EveryOpeningCentresOnTheMarkerAgain) {
    OnTheMap m("scenes.well");
    const double x0 = m.group().x, y0 = m.group().y;
    m.h->drag(500, 400, 300, 300);
    // Entering the map again must drop the pan of the earlier visit.
    m.h->enter("ui.map");
    m.h->advance(50);
    EXPECT_NEAR(m.group().x, x0, 1e-9);
    EXPECT_NEAR(m.group().y, y0, 1e-9);
}

TEST(Map, AResizePlacesTheButtonsAtTheNewEdgesAndMovesTheVerticalBounds) {
    OnTheMap m("scenes.well");
    // The width sets the scale, 1024 / 1280 = 0.8, so 720 pixels show 576 units, and the 192 units
    // lost are split evenly into 96 at the top and bottom.
    m.h->resize(1280, 720);  // the visible area becomes 1024 x 576, from y 96 to 672
    m.h->advance(20);
    EXPECT_EQ(m.h->find("mapBtnClose")->x, 1024 - 45);
    EXPECT_EQ(m.h->find("mapBtnClose")->y, 672 - 50);
    EXPECT_EQ(m.h->find("mapCloseShadow")->y, 672 - 50);
    EXPECT_EQ(m.h->find("mapBtnZoomIn")->x, 55);
    EXPECT_EQ(m.h->find("mapBtnZoomOut")->x, 130);
    EXPECT_EQ(m.h->find("mapBtnZoomOut")->y, 672 - 55);
    // From y -1115.4 to the new upper bound, 238.8, is 1354.2 units; six drags of 250 are just
    // enough.
    for (int i = 0; i < 6; ++i) m.h->drag(400, 300, 600, 550);
    EXPECT_NEAR(m.group().y, 96 + 238 * 0.6, 1e-9);
    for (int i = 0; i < 8; ++i) m.h->drag(600, 550, 400, 200);
    // The lower bound rises by 96, as the visible bottom edge does, to -1470. The map can
    // therefore move further each way than in the full view.
    EXPECT_NEAR(m.group().y, 768 - 3570 * 0.6 - 96, 1e-9);
}
