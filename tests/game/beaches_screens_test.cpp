// Every scene of the beaches and the ponds drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include <iterator>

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

TEST(BeachesScreens, EverySceneOfTheAreaPaintsAPicture) { expectEveryScenePaints({std::begin(kScenes), std::end(kScenes)}); }

}  // namespace
