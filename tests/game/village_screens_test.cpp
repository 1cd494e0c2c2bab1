// Every scene of the village and the tree huts drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// Scenes are drawn only if they are named here, so a scene added to the area needs a line in this
// list. Puzzles, clues and the cut scene stand beside the places that lead to them.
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

// The argument is built from the two ends of the array, so its length follows the list and no
// count has to be kept in step.
TEST(VillageScreens, EverySceneOfTheAreaPaintsAPicture) { expectEveryScenePaints({std::begin(kScenes), std::end(kScenes)}); }

}  // namespace
