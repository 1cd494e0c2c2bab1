// Every scene of the shanty town and the well drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

const char* const kScenes[] = {
    "scenes.bow",
    "scenes.shanty_courtyard",
    "scenes.shanty_1_outside",
    "scenes.shanty_1_floor_1",
    "scenes.shanty_1_floor_1_cabinet",
    "scenes.shanty_1_floor_2",
    "scenes.shanty_1_floor_2_hooks",
    "scenes.shanty_2_outside",
    "scenes.shanty_2_window",
    "scenes.shanty_2_floor_1",
    "scenes.shanty_2_floor_1_cabinet",
    "scenes.shanty_2_floor_1_piano_puzzle",
    "scenes.shanty_2_floor_2",
    "scenes.shanty_2_floor_2_table",
    "scenes.shanty_2_floor_2_clue",
    "scenes.shanty_3_outside",
    "scenes.shanty_3_inside_1",
    "scenes.shanty_3_inside_1_shoes",
    "scenes.shanty_3_inside_2",
    "scenes.shanty_beach",
    "scenes.shanty_beach_chest",
    "scenes.well",
    "scenes.well_tunnel_1",
    "scenes.well_tunnel_2",
    "scenes.well_cave_1",
    "scenes.well_cave_2",
    "scenes.well_cave_2_box_puzzle",
};

// Points of a grid over the middle of the stage, where the HUD draws nothing.
int litPoints(GameHarness& h, int& total) {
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

TEST(ShantyScreens, EverySceneOfTheAreaPaintsAPicture) {
    TempDir shots;
    for (const char* id : kScenes) {
        SCOPED_TRACE(id);
        GameHarness h;
        ASSERT_TRUE(h.engine().scenes.isRegistered(id));
        enterSettled(h, id, 1000);
        ASSERT_EQ(h.currentScene(), id);
        const auto png = shots.path() / (std::string(id) + ".png");
        ASSERT_TRUE(h.screenshot(png));
        EXPECT_GT(std::filesystem::file_size(png), 0u);
        int total = 0;
        const int lit = litPoints(h, total);
        EXPECT_GT(lit, total / 2) << lit << " of " << total << " points differ from black";
    }
}

}  // namespace
