// Every scene of the trail hut and the waterfall caves drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

const char* const kScenes[] = {
    "scenes.hut_outside",
    "scenes.hut_outside_pot",
    "scenes.hut_inside_1",
    "scenes.hut_inside_1_hatch",
    "scenes.hut_inside_1_table_puzzle",
    "scenes.hut_inside_2",
    "scenes.hut_inside_2_clue",
    "scenes.hut_inside_2_crate",
    "scenes.hut_inside_2_crate_puzzle",
    "scenes.waterfall_cave_outside",
    "scenes.waterfall_cave_1",
    "scenes.waterfall_cave_1_clue",
    "scenes.waterfall_cave_1_wall_puzzle",
    "scenes.waterfall_cave_2",
    "scenes.waterfall_cave_3",
    "scenes.waterfall_cave_3_door_puzzle",
    "scenes.waterfall_cave_4",
};

TEST(HutScreens, EverySceneOfTheHutAndTheCavesPaintsAPicture) {
    TempDir shots;
    // EMBERWAKE_SHOTS keeps the pictures for a look.
    const char* keep = std::getenv("EMBERWAKE_SHOTS");
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : shots.path();
    for (const char* id : kScenes) {
        SCOPED_TRACE(id);
        GameHarness h;
        ASSERT_TRUE(h.engine().scenes.isRegistered(id));
        enterSettled(h, id, 5000);
        ASSERT_EQ(h.currentScene(), id);
        const auto png = dir / (std::string(id) + ".png");
        ASSERT_TRUE(h.screenshot(png));
        int lit = 0, total = 0;
        for (double y = 160; y <= 600; y += 40)
            for (double x = 160; x <= 864; x += 44) {
                const engine::Color c = h.pixelAt(x, y);
                ++total;
                lit += c.r > 0 || c.g > 0 || c.b > 0;
            }
        EXPECT_GT(lit, total / 2) << lit << " of " << total << " points differ from black";
    }
}

}  // namespace
