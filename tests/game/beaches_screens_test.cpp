// Every scene of the beaches and the ponds drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

const char* const kScenes[] = {
    "scenes.beach_1",
    "scenes.beach_1_tunnel_entrance_puzzle",
    "scenes.beach_1_tunnel_1",
    "scenes.beach_1_tunnel_1_door_puzzle",
    "scenes.beach_1_tunnel_2",
    "scenes.beach_1_tunnel_2_clue",
    "scenes.beach_2",
    "scenes.beach_2_tablet_puzzle",
    "scenes.beach_2_tablet_slot",
    "scenes.pond_1",
    "scenes.pond_1_tablet_puzzle",
    "scenes.pond_1_tablet_slot",
    "scenes.pond_2",
    "scenes.pond_2_clue",
    "scenes.pond_2_puzzle",
    "scenes.pond_2_cave",
    "scenes.pond_2_cave_trunk_lock",
    "scenes.pond_2_cave_drawer",
};

TEST(BeachesScreens, EverySceneOfTheAreaPaintsAPicture) {
    TempDir shots;
    // EMBERWAKE_SHOTS keeps the pictures for a look by eye.
    const char* keep = std::getenv("EMBERWAKE_SHOTS");
    for (const char* id : kScenes) {
        SCOPED_TRACE(id);
        GameHarness h;
        enterSettled(h, id, 1000);
        ASSERT_EQ(h.currentScene(), id);
        const auto png = (keep ? std::filesystem::path(keep) : shots.path()) / (std::string(id) + ".png");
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
