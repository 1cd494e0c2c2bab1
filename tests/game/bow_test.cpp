/*
 * Drives the scene scenes.bow through a GameHarness and checks what the player would see, hear and
 * find saved. Each test builds its own harness, enters the scene and moves the clock on with
 * advance(), so delays, fades and sound are read at chosen moments. What has to outlast a visit is
 * looked up in the saved tables as well as in the live settings.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

TEST(Bow, PathBubbleShowsOncePerInstallationAndThePathZoomsToTheCourtyard) {
    GameHarness h;
    h.enter("scenes.bow");
    EXPECT_EQ(h.settings()["tooltipTouchPathShown"], true);
    EXPECT_EQ(h.saved("table_settings.json")["tooltipTouchPathShown"], true);
    EXPECT_EQ(h.saved("table_map.json")["bow"], true);
    auto bubble = h.find("pathBubble");
    h.advance(580);
    EXPECT_EQ(bubble->alpha, 0);
    h.advance(1300);
    EXPECT_EQ(bubble->alpha, 1);
    EXPECT_NEAR(bubble->x, -30, 1e-9);
    h.tap(250, 290);
    EXPECT_EQ(bubble->alpha, 0);
    h.advance(820);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_courtyard");
    // Second visit: no bubble.
    h.enter("scenes.bow");
    h.advance(2000);
    EXPECT_EQ(h.find("pathBubble")->alpha, 0);
}

// The shown flag is written on entry, not when the bubble appears, so a visit of 300 ms already
// uses up its one showing.
TEST(Bow, LeavingWithinTheBubbleDelayMeansItNeverShows) {
    GameHarness h;
    h.enter("scenes.bow");
    h.advance(300);
    h.enter("scenes.shanty_courtyard");
    h.advance(1000);
    h.enter("scenes.bow");
    h.advance(2000);
    EXPECT_EQ(h.find("pathBubble")->alpha, 0);
}

TEST(Bow, StreamPlaysOnItsOwnChannelAtATenthOfTheSoundVolumeAndFadesOnLeaving) {
    GameOptions o;
    o.save("table_settings.json", {{"soundVolume", 0.5}, {"tooltipTouchPathShown", true}});
    GameHarness h(o);
    h.enter("scenes.bow");
    int channel = 0;
    for (int ch = 5; ch <= 32; ++ch)
        if (h.playingOn(ch) == "SFX_Ambience_Water_Stream.mp3") channel = ch;
    ASSERT_NE(channel, 0);
    // 0.5 of sound volume times a tenth gives 0.05.
    EXPECT_NEAR(h.audio().getVolume(channel), 0.05, 1e-9);
    h.enter("scenes.shanty_courtyard");
    h.advance(420);
    EXPECT_FALSE(h.audio().isChannelPlaying(channel));
}

TEST(Bow, OverlaysFollowTheDoorsOfTheShanties) {
    GameHarness h(seeded({{"shanty1DoorOpen", true}}));
    h.enter("scenes.bow");
    EXPECT_EQ(h.find("obj_bow_shanty_1_door_open")->alpha, 1);
    EXPECT_EQ(h.find("obj_bow_shanty_2_door_open")->alpha, 0);
}

}  // namespace
