// Every scene of the forest trail drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

const char* const kScenes[] = {
    "scenes.trail_1",
    "scenes.trail_1_totem_1_puzzle",
    "scenes.trail_1_totem_2_puzzle",
    "scenes.trail_2",
    "scenes.trail_3",
    "scenes.trail_3_tablet_puzzle",
    "scenes.trail_3_tablet_slot",
    "scenes.trail_4",
    "scenes.trail_4_door_puzzle",
    "scenes.trail_5",
    "scenes.trail_6",
    "scenes.trail_6_clue",
    "scenes.trail_7",
    "scenes.trail_7_wall_puzzle",
    "scenes.trail_8",
    "scenes.trail_9",
    "scenes.trail_10",
    "scenes.trail_10_cave",
    "scenes.trail_10_cave_clue",
    "scenes.trail_11",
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

TEST(TrailsScreens, EverySceneOfTheTrailPaintsAPicture) {
    TempDir shots;
    // EMBERWAKE_SHOTS keeps the pictures for a look by eye.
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
