// Every scene of the lagoon and the temple drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/scenes/kit/world_scene.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// The ids double as the file names of the pictures.
const char* const kScenes[] = {
    "scenes.lagoon_1", "scenes.lagoon_1_canoe", "scenes.lagoon_2", "scenes.lagoon_2_clue", "scenes.lagoon_2_tree",
    "scenes.lagoon_2_tree_clue", "scenes.lagoon_2_tree_trunk_inside", "scenes.temple_trail_1", "scenes.temple_trail_1_puzzle",
    "scenes.temple_trail_2", "scenes.temple_court", "scenes.temple_court_wall_hole", "scenes.temple_court_wall_hole_clue",
    "scenes.temple_court_floor_puzzle", "scenes.temple_court_floor_clue", "scenes.temple_outside", "scenes.temple_outside_door",
    "scenes.temple_outside_door_puzzle", "scenes.temple_inside_1", "scenes.temple_inside_2", "scenes.temple_inside_2_clue",
    "scenes.temple_inside_2_platform_slot", "scenes.temple_pool_room_1", "scenes.temple_pool_room_1_puzzle",
    "scenes.temple_pool_room_2", "scenes.temple_pool_room_2_clue", "scenes.temple_pool_room_2_door_1",
    "scenes.temple_pool_room_2_door_2", "scenes.temple_pool_room_2_door_3", "scenes.temple_pool_cell_1",
    "scenes.temple_pool_cell_1_clue", "scenes.temple_pool_cell_2", "scenes.temple_pool_cell_3", "scenes.temple_top",
    "scenes.temple_top_altar", "scenes.temple_top_altar_puzzle",
};

TEST(TempleScreens, EverySceneOfTheAreaIsBuiltAndPaintsAPicture) {
    // The loop below cannot notice a scene that has dropped out of the list, so the count is held
    // here.
    EXPECT_EQ(std::size(kScenes), 36u);
    TempDir shots;
    // TEMPLE_SHOTS keeps the pictures for a look.
    const char* keep = std::getenv("TEMPLE_SHOTS");
    // An unset variable gives null, and the pictures then go to the temporary directory. A named
    // directory is made if it does not exist.
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : shots.path();
    std::filesystem::create_directories(dir);
    for (const char* id : kScenes) {
        SCOPED_TRACE(id);
        // A new game for each scene, with nothing seeded, so no scene sees what another one saved.
        GameHarness h;
        enterSettled(h, id, 1000);
        ASSERT_EQ(h.currentScene(), id);
        // The cast gives null for a scene of any other class, so an id that is merely registered
        // does not pass.
        EXPECT_TRUE(dynamic_cast<game::kit::WorldScene*>(h.engine().scenes.getScene(id))) << "a stand-in";
        const auto png = dir / (std::string(id) + ".png");
        ASSERT_TRUE(h.screenshot(png));
        // The picture must have been written with some content; what it shows is judged by the
        // pixels below.
        EXPECT_GT(std::filesystem::file_size(png), 0u);
        // A grid of 5 rows and 7 columns gives 35 points. Half of that, rounded down, is 17, so at
        // least 18 must be other than pure black.
        int lit = 0, total = 0;
        for (double y = 200; y <= 560; y += 90)
            for (double x = 200; x <= 824; x += 104, ++total) {
                const engine::Color c = h.pixelAt(x, y);
                lit += c.r > 0 || c.g > 0 || c.b > 0;
            }
        EXPECT_GT(lit, total / 2);
    }
}

// On a wide screen these scenes move their whole picture; the others keep it in place.
TEST(TempleScreens, OnAWideScreenTheShiftedScenesMoveTheirPicture) {
    // Where the content group stands on a wide screen, and its scale. On the usual shape the
    // values are 0, 0 and 1 for all the cases.
    struct Case {
        const char* scene;
        double dx, dy, scale;
    };
    // In the puzzle the offsets make up for the scale, which pulls the picture towards the top
    // left: the middle, (512, 384), comes to 0.8 * 512 + 102 = 511.6 and 0.8 * 384 + 77 = 384.2.
    const Case cases[] = {
        {"scenes.lagoon_2_tree", 0, 30, 1},
        {"scenes.temple_trail_1", 0, -30, 1},
        {"scenes.temple_inside_2", 0, 20, 1},
        {"scenes.temple_trail_1_puzzle", 102, 77, 0.8},
    };
    for (const bool isWide : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + (isWide ? " wide" : ""));
            GameOptions o = seeded();
            if (isWide) {
                // Twice as wide as high. The size has to be set before the harness is built from
                // the options.
                o.width = 2048;
                o.height = 1024;
            }
            GameHarness h(o);
            enterSettled(h, c.scene);
            auto content = h.find("content");
            // Fatal, because the lines below read through the pointer.
            ASSERT_TRUE(content);
            EXPECT_EQ(content->x, isWide ? c.dx : 0);
            EXPECT_EQ(content->y, isWide ? c.dy : 0);
            EXPECT_EQ(content->xScale, isWide ? c.scale : 1);
            // The group's numbers alone do not show that the picture moves; for that the
            // background has to hang directly in the group.
            EXPECT_TRUE(h.find("background")->parent() == content.get());
        }
}

// Each clue view: the way in from its scene, its photo and found flag, the way back.
TEST(TempleClueViews, EachFilesItsPhotoOnceAndLeadsBack) {
    // The scene and the flags it needs, the tap, the clue view with the zoom that leads to it,
    // then the photo's name and the flag saved with it.
    struct Case {
        const char* from;
        Json steps;
        double x, y;
        const char* clue;
        double zoomX, zoomY, factor;
        const char* photo;
        const char* foundFlag;
    };
    // The seeded steps clear the way to the tap: two scenes have a fast travel offer to be out of
    // the way, and the wall hole is entered with its court puzzle solved.
    const Case cases[] = {
        {"scenes.lagoon_2", {{"lagoon2FastTravelClosed", true}}, 640, 450, "scenes.lagoon_2_clue", 636, 435, 4, "lagoon_2_stone",
         "lagoon2ClueFound"},
        {"scenes.lagoon_2_tree", Json::object(), 176, 473, "scenes.lagoon_2_tree_clue", 172, 474, 4, "lagoon_2_tree",
         "lagoon2TreeClueFound"},
        {"scenes.temple_court_wall_hole", {{"templeCourtPuzzle1Solved", true}}, 340, 530, "scenes.temple_court_wall_hole_clue", 343,
         529, 3, "temple_court_wall_hole", "templeCourtWallHoleClueFound"},
        {"scenes.temple_inside_2", Json::object(), 60, 250, "scenes.temple_inside_2_clue", 130, 255, 4, "temple_inside_2",
         "templeInside2ClueFound"},
        {"scenes.temple_pool_room_2", {{"templePoolRoom2FastTravelClosed", true}}, 980, 290, "scenes.temple_pool_room_2_clue", 890, 293,
         4, "temple_pool_room_2", "templePoolRoom2ClueFound"},
        {"scenes.temple_pool_cell_1", Json::object(), 90, 440, "scenes.temple_pool_cell_1_clue", 130, 452, 4, "temple_pool_cell_1",
         "templePoolCell1ClueFound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clue);
        // A new game per clue, so the slideshow starts empty and can be compared as a whole.
        GameHarness h(seeded(c.steps));
        enterSettled(h, c.from);
        h.tap(c.x, c.y);
        expectZoomTo(h, c.from, c.clue, c.zoomX, c.zoomY, c.factor);
        h.advance(300);
        // Comparing the whole array catches a photo filed twice as well as a wrong one. It is on
        // file soon after the zoom, well before the 5000 ms below have passed.
        EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({c.photo}));
        EXPECT_TRUE(savedFlag(h, c.foundFlag));
        h.advance(5000);  // the photo is taken
        h.key("escape");
        h.advance(900);
        EXPECT_EQ(h.currentScene(), c.from);
        // A second visit files nothing more.
        h.advance(1000);
        // The same tap again, with time enough for the zoom and for a second filing, if there were
        // one.
        h.tap(c.x, c.y);
        h.advance(2000);
        EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({c.photo}));
    }
}

}  // namespace
