// Every scene of the trail hut and the waterfall caves drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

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

TEST(HutScreens, EverySceneOfTheHutAndTheCavesPaintsAPicture) { expectEveryScenePaints({std::begin(kScenes), std::end(kScenes)}); }

}  // namespace
