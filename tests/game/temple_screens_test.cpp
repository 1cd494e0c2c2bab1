// Every scene of the lagoon and the temple drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/scenes/kit/world_scene.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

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
    EXPECT_EQ(std::size(kScenes), 36u);
    TempDir shots;
    // TEMPLE_SHOTS keeps the pictures for a look.
    const char* keep = std::getenv("TEMPLE_SHOTS");
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : shots.path();
    std::filesystem::create_directories(dir);
    for (const char* id : kScenes) {
        SCOPED_TRACE(id);
        GameHarness h;
        enterSettled(h, id, 1000);
        ASSERT_EQ(h.currentScene(), id);
        EXPECT_TRUE(dynamic_cast<game::kit::WorldScene*>(h.engine().scenes.getScene(id))) << "a stand-in";
        const auto png = dir / (std::string(id) + ".png");
        ASSERT_TRUE(h.screenshot(png));
        EXPECT_GT(std::filesystem::file_size(png), 0u);
        int lit = 0, total = 0;
        for (double y = 200; y <= 560; y += 90)
            for (double x = 200; x <= 824; x += 104, ++total) {
                const engine::Color c = h.pixelAt(x, y);
                lit += c.r > 0 || c.g > 0 || c.b > 0;
            }
        EXPECT_GT(lit, total / 2);
    }
}

}  // namespace
