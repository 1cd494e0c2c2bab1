#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

GameOptions caves(Json steps = Json::object(), Json items = Json::array()) {
    return seeded(steps, items, framework_test::settingsInGame("scenes.waterfall_cave_outside"));
}

// ---------------------------------------------------------------- outside the cave mouth

TEST(WaterfallCaveOutside, TheWaterfallTheRopeAndTheCaveMouth) {
    GameHarness h(caves());
    enterSettled(h, "scenes.waterfall_cave_outside");
    EXPECT_EQ(h.saved("table_map.json")["waterfallCaveOutside"], true);
    h.tap(150, 384);
    EXPECT_EQ(messageText(h), "The waterfall is too strong to pass through");
    h.tap(480, 340);
    expectZoomTo(h, "scenes.waterfall_cave_outside", "scenes.waterfall_cave_1", 492, 319, 4);

    GameHarness rope(caves());
    enterSettled(rope, "scenes.waterfall_cave_outside");
    rope.tap(830, 380);
    expectEffect(rope, "climbUpRope", 0.6);
    expectFade(rope, "scenes.waterfall_cave_outside", "scenes.trail_5");
}

TEST(WaterfallCaveOutside, TheWaterFallsInFourFramesAndRoarsOnItsOwnChannelUntilLeft) {
    GameHarness h(caves());
    enterSettled(h, "scenes.waterfall_cave_outside", 0);
    const int ch = effectChannel(h, "waterfall");
    ASSERT_GE(ch, 5);
    EXPECT_NEAR(h.audio().getVolume(ch), 0.75 * 0.4, 1e-9);
    auto frame = [&h](int i) { return alphaOf(h, "obj_waterfall_cave_outside_water_" + std::to_string(i)); };
    h.advance(225 + 20);
    EXPECT_EQ(frame(1), 1);
    EXPECT_LT(frame(2), 0.2);
    h.advance(3 * 225 + 20);
    EXPECT_NEAR(frame(4), 1, 0.1);
    h.advance(5 * 225 * 4);
    h.enter("scenes.trail_5");
    h.advance(450);
    EXPECT_FALSE(h.audio().isChannelPlaying(ch));
}

// ---------------------------------------------------------------- the clue of the first cave

TEST(WaterfallCave1Clue, FilesItsPhotoOnTheFirstVisitOnly) {
    GameHarness h(caves());
    enterSettled(h, "scenes.waterfall_cave_1_clue", 300);
    EXPECT_TRUE(savedFlag(h, "waterfallCave1ClueFound"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"waterfall_cave_1"}));
    EXPECT_EQ(alphaOf(h, "cameraBubble"), -1);
    h.advance(6000);
    h.key("back");
    expectEffect(h, "menuButtonClick", 1);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_1");
}

}  // namespace
