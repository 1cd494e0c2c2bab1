/*
 * Checks the fifth trail's waterfall, in sound, animation and description, and the grappling hook,
 * which can be thrown to the cave entrance and taken back from the post.
 */
#include <gtest/gtest.h>

#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

TEST(Trail5, TheWaterfallRunsOnItsOwnChannelAndDescribesItself) {
    GameHarness h(seeded({{"trail5FastTravelClosed", true}}));
    enterSettled(h, "scenes.trail_5", 500);
    const int ch = effectChannel(h, "waterfall");
    EXPECT_GE(ch, 5);
    // The expected volume is the product 0.75 * 0.3 = 0.225.
    EXPECT_NEAR(h.audio().getVolume(ch), 0.75 * 0.3, 1e-9);
    // The four frames fade in turn, 225 ms a step.
    EXPECT_EQ(alphaOf(h, "obj_trail_5_water_2"), 1);
    // After 500 ms two steps of 225 are complete and the third is under way, so picture 2 is full
    // and picture 3 still partly faded.
    EXPECT_LT(alphaOf(h, "obj_trail_5_water_3"), 1);
    h.tap(320, 280);
    EXPECT_EQ(messageText(h), "The waterfall is far too strong to climb");
    h.tap(90, 420);
    h.advance(1400);
    // Asks the channel number noted at the start, since that very channel has to fall silent.
    EXPECT_FALSE(h.audio().isChannelPlaying(ch));
}

TEST(Trail5, TheCaveEntranceAndThePostDescribeThemselvesUntilTheHookIsThrown) {
    GameHarness h(seeded({{"trail5FastTravelClosed", true}}, {"grappling"}));
    enterSettled(h, "scenes.trail_5", 500);
    h.tap(560, 250);
    EXPECT_EQ(messageText(h), "The cave entrance is too high to climb");
    h.tap(725, 400);
    EXPECT_EQ(messageText(h), "A sturdy wooden post");
    // The same spot answers differently with the hook selected: the tap now throws it, which moves
    // it from the inventory to the placed flag.
    selectItem(h, "grappling");
    h.tap(560, 250);
    expectEffect(h, "throwGrappling", 0.5);
    EXPECT_TRUE(savedFlag(h, "trail5GrapplingPlaced"));
    EXPECT_FALSE(holds(h, "grappling"));
    h.advance(600);
    EXPECT_EQ(alphaOf(h, "rope"), 1);
    EXPECT_EQ(h.currentScene(), "scenes.trail_5");  // a throw does not climb
    // The post's tap now undoes the throw: the hook is held again and the flag is cleared, so it
    // is never both placed and carried.
    h.tap(725, 400);
    EXPECT_EQ(messageText(h), "You take the grappling hook");
    EXPECT_TRUE(holds(h, "grappling"));
    EXPECT_FALSE(savedFlag(h, "trail5GrapplingPlaced"));
}

}  // namespace
