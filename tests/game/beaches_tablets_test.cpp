// The stone tablets of the second beach and the first pond, through their scenes: the tablet's
// own pattern solves it and lifts it in its location, whose slot then takes its stone.
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

struct Tablet {
    const char* place;
    const char* pattern;  // row by row from the top left
    const char* photo;
    const char* stone;
    const char* flagStem;
    double slotX, slotY;  // the slot hotspot in the location
};

const Tablet kTablets[] = {
    {"beach_2", "RLRLLRLRRLRLLRLR", "temple_pool_room_2", "fire_stone", "beach2", 240, 460},
    {"pond_1", "LLRRLLRRRRLLRRLL", "temple_inside_2", "water_stone", "pond1", 485, 365},
};

TEST(BeachAndPondTablets, TheTabletsOwnPatternSolvesItAndTheStoneGlowsInTheLiftedSlot) {
    for (const auto& t : kTablets) {
        SCOPED_TRACE(t.place);
        const std::string location = std::string("scenes.") + t.place;
        auto s = framework_test::settingsInGame(location + "_tablet_puzzle");
        s["currentSceneMusicType"] = "puzzle";
        GameHarness h(seeded(Json::object(), {t.stone}, s));
        h.game().slideshow = Json::array({t.photo});
        enterSettled(h, location + "_tablet_puzzle");
        for (int i = 0; i < 16; ++i) {
            const double x = 362 + 100 * (i % 4), y = 227 + 100 * (i / 4);
            h.tap(x, y);
            if (t.pattern[i] == 'R') h.tap(x, y);
        }
        h.advance(700);
        const std::string stem = t.flagStem;
        EXPECT_TRUE(savedFlag(h, stem + "TabletPuzzleSolved"));
        EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
        h.advance(1400);
        ASSERT_EQ(h.currentScene(), location);
        EXPECT_TRUE(savedFlag(h, stem + "TabletPuzzleLifted"));

        h.advance(3500);  // the lift has played
        h.tap(t.slotX, t.slotY);
        h.advance(2100);
        ASSERT_EQ(h.currentScene(), location + "_tablet_slot");
        selectItem(h, t.stone);
        h.tap(512, 420);
        EXPECT_TRUE(savedFlag(h, stem + "TabletCubePlaced"));
        EXPECT_FALSE(holds(h, t.stone));
        h.advance(600);
        h.key("back");
        h.advance(900);
        ASSERT_EQ(h.currentScene(), location);
        const std::string objects = std::string("obj_") + t.place;
        EXPECT_EQ(alphaOf(h, objects + "_slot_cube"), 1);
        EXPECT_GE(alphaOf(h, objects + "_slot_glow"), 0.5);
        EXPECT_FALSE(h.game().step(game::flag::villageStreamLiftingRocks));  // the trail's stone is still missing
    }
}

TEST(BeachAndPondTablets, ATabletPuzzleResumesItsCellsAfterARestart) {
    GameHarness first(seeded());
    enterSettled(first, "scenes.pond_1_tablet_puzzle");
    first.tap(362, 227);
    first.tap(462, 227);
    first.tap(462, 227);
    first.advance(700);
    GameHarness h(restartFrom(first));
    enterSettled(h, "scenes.pond_1_tablet_puzzle");
    EXPECT_EQ(alphaOf(h, "left1"), 1);
    EXPECT_EQ(alphaOf(h, "right2"), 1);
    EXPECT_EQ(alphaOf(h, "left2"), 0);
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.pond_1");
}

}  // namespace
