// Every scene of the forest trail drawn headless, as a new game first finds it.
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// Kept by hand, close-ups and clue views included: a scene added to the trail is not drawn by this
// test until its name stands here.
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

// The two pointers turn the array into the list the helper takes, so its length never has to be
// written down.
TEST(TrailsScreens, EverySceneOfTheTrailPaintsAPicture) { expectEveryScenePaints({std::begin(kScenes), std::end(kScenes)}); }

}  // namespace
