// Every scene of the village and the tree huts drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

const char* const kScenes[] = {
    "scenes.village_trail",
    "scenes.village_stream",
    "scenes.village_dial",
    "scenes.village_dial_puzzle",
    "scenes.hut_1_outside",
    "scenes.hut_1_inside",
    "scenes.hut_1_inside_piano_puzzle",
    "scenes.hut_2_outside",
    "scenes.hut_2_inside",
    "scenes.hut_2_inside_drawer",
    "scenes.hut_2_inside_table_puzzle",
    "scenes.hut_2_outside_bridge_cut_scene",
    "scenes.hut_3_outside",
    "scenes.hut_3_inside_1",
    "scenes.hut_3_inside_1_table_clue",
    "scenes.hut_3_inside_1_table_puzzle",
    "scenes.hut_3_inside_2",
    "scenes.hut_3_inside_2_tree_puzzle",
    "scenes.hut_3_top",
    "scenes.hut_3_top_tree_puzzle",
    "scenes.hut_4_outside",
    "scenes.hut_4_outside_clue",
    "scenes.hut_4_inside",
    "scenes.hut_4_inside_chair_puzzle",
    "scenes.hut_altar",
    "scenes.hut_altar_floor_clue",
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

TEST(VillageScreens, EverySceneOfTheAreaPaintsAPicture) {
    TempDir shots;
    // EMBERWAKE_SHOTS keeps the pictures for a look.
    const char* keep = std::getenv("EMBERWAKE_SHOTS");
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : shots.path();
    for (const char* id : kScenes) {
        SCOPED_TRACE(id);
        GameHarness h;
        ASSERT_TRUE(h.engine().scenes.isRegistered(id));
        enterSettled(h, id, 1000);
        ASSERT_EQ(h.currentScene(), id);
        const auto png = dir / (std::string(id) + ".png");
        ASSERT_TRUE(h.screenshot(png));
        EXPECT_GT(std::filesystem::file_size(png), 0u);
        int total = 0;
        const int lit = litPoints(h, total);
        EXPECT_GT(lit, total / 2) << lit << " of " << total << " points differ from black";
    }
}

}  // namespace
