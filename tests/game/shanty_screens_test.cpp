// Every scene of the shanty town and the well drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// Each name is a scene id as the game knows it, close-up and puzzle scenes included. A scene is
// checked only if it is listed here, so a new scene of this area needs its own entry.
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

// The two pointers bound the whole array, so its length is written nowhere and a name added above
// is covered without a change here.
TEST(ShantyScreens, EverySceneOfTheAreaPaintsAPicture) { expectEveryScenePaints({std::begin(kScenes), std::end(kScenes)}); }

}  // namespace
