#include <gtest/gtest.h>

#include "game/scenes/kit/world_scene.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

TEST(SceneKit, CamelCaseMapKeys) {
    EXPECT_EQ(game::kit::camelCase("shanty_1_floor_1"), "shanty1Floor1");
    EXPECT_EQ(game::kit::camelCase("bow"), "bow");
    EXPECT_EQ(game::kit::camelCase("trail_10_cave"), "trail10Cave");
}

TEST(ShantyCourtyard, DoorOpensOnTheFirstTapAndLeadsInOnTheSecond) {
    GameHarness h;
    h.enter("scenes.shanty_courtyard");
    EXPECT_EQ(h.settings()["currentScene"], "scenes.shanty_courtyard");
    EXPECT_EQ(h.saved("table_map.json")["shantyCourtyard"], true);
    h.advance(1300);  // the fast-travel tooltip swallows touches while it comes up
    h.tap(10, 10);    // dismiss it
    h.tap(680, 293);
    EXPECT_TRUE(h.game().step("shanty1DoorOpen"));
    EXPECT_EQ(h.saved("table_steps.json")["shanty1DoorOpen"], true);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_courtyard");
    h.tap(680, 293);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_1_floor_1");
}

TEST(ShantyCourtyard, WellLeadsDownTheRopeOnceItIsTied) {
    GameHarness h(seeded({{"wellRopePlaced", true}, {"shantyCourtyardFastTravelClosed", true}}));
    h.enter("scenes.shanty_courtyard");
    h.tap(336, 455);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.well_tunnel_1");
}

}  // namespace
