// The game's sound: the channel set-up of start-up, effects at the sound option times their
// factor, the three soundtracks on their channels, delayed starts and fade-outs.
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;

namespace {

// The volumes go into a saved settings table, so start-up itself reads them; a test that needs
// other volumes at start-up needs a new harness.
GameOptions withVolumes(double music = 0.25, double sound = 0.75) {
    auto s = game::tables::settings();
    s["musicVolume"] = music;
    s["soundVolume"] = sound;
    s["checkDeviceLanguage"] = false;
    GameOptions o;
    o.save("table_settings.json", s);
    framework_test::addProbes(o, {"scenes.probe_quiet"});
    return o;
}

// Start-up without the splash's menu music, so every channel starts silent.
void leaveSplash(GameHarness& h) {
    h.enter("scenes.probe_quiet");
    // Channel 0 stands for all channels at once.
    h.audio().stop(0);
}

TEST(GameAudio, StartUpReservesFourChannelsAndSetsTheirVolumes) {
    GameHarness h(withVolumes(0.4, 0.6));
    EXPECT_EQ(h.audio().reservedChannels(), 4);
    EXPECT_EQ(h.audio().findFreeChannel(), 5);
    // Channels 1 to 3 carry the music option. Channel 4 is reserved as well but takes the sound
    // option, like the free channels after it.
    for (int ch = 1; ch <= 3; ++ch) EXPECT_DOUBLE_EQ(h.audio().getVolume(ch), 0.4) << ch;
    for (int ch = 4; ch <= 19; ++ch) EXPECT_DOUBLE_EQ(h.audio().getVolume(ch), 0.6) << ch;
}

TEST(GameAudio, AnEffectPlaysAtTheSoundOptionTimesItsFactorCappedAtOne) {
    struct Case {
        double sound, factor, volume;
    };
    // 0.5 x 2 reaches the cap exactly, 0.4 x 3 = 1.2 is cut to 1, and 0.3 x 3 = 0.9 stays under
    // it.
    const Case cases[] = {{0.75, 1, 0.75}, {0.75, 0.1, 0.075}, {0.5, 2, 1},  {0.4, 3, 1},
                          {0.3, 3, 0.9},    {1.0 / 3, 3, 1},     {0, 2, 0},    {1, 0.6, 0.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sound) + " x " + std::to_string(c.factor));
        GameHarness h(withVolumes(0.25, c.sound));
        leaveSplash(h);
        const int ch = h.game().core.playSoundFX("introLetter", 0, c.factor);
        EXPECT_GE(ch, 5);
        // Products such as 0.75 x 0.1 are not exact in binary, hence the tolerance.
        EXPECT_NEAR(h.audio().getVolume(ch), c.volume, 1e-9);
        EXPECT_EQ(h.playingOn(ch), "intro_letter.mp3");
    }
}

TEST(GameAudio, TheSoundOptionIsReadAtEveryPlay) {
    GameHarness h(withVolumes(0.25, 0.8));
    leaveSplash(h);
    auto& core = h.game().core;
    const int first = core.playSoundFX("takeItem");
    h.settings()["soundVolume"] = 0.2;
    // No time has passed, so the first effect still holds its channel and the second must get
    // another. The first then keeps 0.8, which shows that a changed option leaves running effects
    // alone.
    const int second = core.playSoundFX("takeItem");
    EXPECT_NE(first, second);
    EXPECT_DOUBLE_EQ(h.audio().getVolume(first), 0.8);
    EXPECT_DOUBLE_EQ(h.audio().getVolume(second), 0.2);
}

TEST(GameAudio, EffectsNeverTakeAReservedChannelAndLoopAsAsked) {
    GameHarness h(withVolumes());
    leaveSplash(h);
    auto& core = h.game().core;
    const int once = core.playSoundFX("doorOpen");
    const int forever = core.playSoundFX("fire", -1, 0.5);
    EXPECT_GE(once, 5);
    EXPECT_GE(forever, 5);
    h.advance(5000);  // a missing sound lasts 1000 ms
    EXPECT_FALSE(h.audio().isChannelPlaying(once));
    EXPECT_TRUE(h.audio().isChannelPlaying(forever));
    core.fadeOutAudioChannel(forever);  // 400 ms by default
    // 380 ms and then 420 ms lie on either side of the 400 ms fade, so both a cut that comes too
    // early and one that comes too late are caught.
    h.advance(380);
    EXPECT_TRUE(h.audio().isChannelPlaying(forever));
    h.advance(40);
    EXPECT_FALSE(h.audio().isChannelPlaying(forever));
    // With every free channel busy an effect is left out, and nothing breaks.
    for (int ch = 5; ch <= engine::Audio::kChannels; ++ch) core.playSoundFX("fire", -1);
    // Both earlier effects have ended, so the loop has filled each channel from 5 up with an
    // endless sound. The result 0 means that no channel was given.
    EXPECT_EQ(core.playSoundFX("takeItem"), 0);
    for (int ch = 1; ch <= 4; ++ch) EXPECT_FALSE(h.audio().isChannelPlaying(ch)) << ch;
}

TEST(GameAudio, EffectKeysPlayTheirOwnFiles) {
    // Keys are matched as they are spelled here, and two keys may share one file, as flash1 and
    // flashSound1 do.
    const std::pair<const char*, const char*> cases[] = {
        {"menuButtonClick", "button_light_switch_02_stereo.wav"},
        {"cutBush", "cutting_bush.mp3"},
        {"flash1", "SFX_Trail_4_Puzzle_Amulet_Flash.mp3"},
        {"flashSound1", "SFX_Trail_4_Puzzle_Amulet_Flash.mp3"},
        {"abmienceWaterStream", "SFX_Ambience_Water_Stream.mp3"},
        {"electricSparks", "SFX_Trail_7_Bomb_Fuse.mp3"},
        {"footstepsGravel5", "footsteps_gravel_5.mp3"},
        {"ambienceBirds3", "ambience_birds_3.mp3"},
    };
    GameHarness h(withVolumes());
    leaveSplash(h);
    for (const auto& [key, file] : cases) {
        const int ch = h.game().core.playSoundFX(key);
        EXPECT_EQ(h.playingOn(ch), file) << key;
    }
    // The size of the whole table is pinned, so adding or removing an effect key means changing
    // this number too.
    EXPECT_EQ(game::Core::soundFXFiles().size(), 117u);
}

TEST(GameAudio, SoundtracksPlayOnTheirChannelsAtTheMusicOption) {
    struct Case {
        void (game::Core::*play)();
        int channel;
        const char* file;
        double factor, fadeInMs;
    };
    const Case cases[] = {{&game::Core::playAudioMenu, 1, "soundtrack_menu.mp3", 1, 2000},
                          {&game::Core::playAudioMain, 2, "soundtrack_main.mp3", 0.9, 1000},
                          {&game::Core::playAudioPuzzle, 3, "soundtrack_puzzle.mp3", 0.9, 2000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        GameHarness h(withVolumes(0.5, 0.75));
        leaveSplash(h);
        // Start-up sets the plain option; the track's own factor comes in only when it is played,
        // turning 0.5 into 0.45 for the main track.
        EXPECT_DOUBLE_EQ(h.audio().getVolume(c.channel), 0.5);  // as start-up left it
        (h.game().core.*c.play)();
        EXPECT_EQ(h.playingOn(c.channel), c.file);
        EXPECT_DOUBLE_EQ(h.audio().getVolume(c.channel), 0.5 * c.factor);
        h.advance(c.fadeInMs / 2);
        // getVolume already gives the target while the fade-in runs; effectiveVolume follows the
        // fade. Halfway through, the main track should be near 0.25 x 0.9 = 0.225.
        EXPECT_NEAR(h.audio().effectiveVolume(c.channel), 0.25 * c.factor, 0.02);
        h.advance(c.fadeInMs / 2 + 20);
        EXPECT_DOUBLE_EQ(h.audio().effectiveVolume(c.channel), 0.5 * c.factor);
        h.advance(60000);  // for ever
        EXPECT_TRUE(h.audio().isChannelPlaying(c.channel));
        // The option is read when a track starts, not while it plays.
        h.settings()["musicVolume"] = 0.1;
        EXPECT_DOUBLE_EQ(h.audio().getVolume(c.channel), 0.5 * c.factor);
        (h.game().core.*c.play)();
        // Playing the track again takes the same channel and reads the option afresh: 0.1 x 0.9 =
        // 0.09 for the main track.
        EXPECT_DOUBLE_EQ(h.audio().getVolume(c.channel), 0.1 * c.factor);
    }
}

TEST(GameAudio, MusicAtNoughtAndSoundAtNoughtAreSilent) {
    GameHarness h(withVolumes(0, 0));
    leaveSplash(h);
    auto& core = h.game().core;
    core.playAudioMain();
    const int fx = core.playSoundFX("ambienceBirds2", 0, 2);
    // Longer than the main track's 1000 ms fade-in, so the silence comes from the option and not
    // from a fade that has barely begun.
    h.advance(1500);
    EXPECT_DOUBLE_EQ(h.audio().effectiveVolume(2), 0);
    EXPECT_DOUBLE_EQ(h.audio().getVolume(fx), 0);
}

TEST(GameAudio, DelayedStartsAndFadeOuts) {
    struct Case {
        void (game::Core::*delayed)(double);
        void (game::Core::*fadeOut)(double);
        int channel;
    };
    const Case cases[] = {{&game::Core::playAudioMenuDelay, &game::Core::fadeOutAudioMenu, 1},
                          {&game::Core::playAudioMainDelay, &game::Core::fadeOutAudioMain, 2},
                          {&game::Core::playAudioPuzzleDelay, &game::Core::fadeOutAudioPuzzle, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        GameHarness h(withVolumes());
        leaveSplash(h);
        auto& core = h.game().core;
        (core.*c.delayed)(600);
        // The checks at 580 and 620 ms enclose the 600 ms delay.
        h.advance(580);
        EXPECT_FALSE(h.audio().isChannelPlaying(c.channel));
        h.advance(40);
        EXPECT_TRUE(h.audio().isChannelPlaying(c.channel));
        // Lets the longest fade-in, 2000 ms, finish, so that the fade-out starts from a track at
        // full volume. Its checks at 480 and 520 ms enclose the 500 ms asked for.
        h.advance(3000);
        (core.*c.fadeOut)(500);
        h.advance(480);
        EXPECT_TRUE(h.audio().isChannelPlaying(c.channel));
        h.advance(40);
        EXPECT_FALSE(h.audio().isChannelPlaying(c.channel));
    }
}

TEST(GameAudio, TheUsualSwitchEndsTheOldTrackBeforeTheNewOneStarts) {
    GameHarness h(withVolumes());
    leaveSplash(h);
    auto& core = h.game().core;
    core.playAudioPuzzle();
    h.advance(3000);
    core.fadeOutAudioPuzzle();
    core.playAudioMainDelay();
    // With the default times there is a gap: by 520 ms the puzzle track has ended and the main
    // track has not begun, and by 620 ms it plays. Changing either default can make the tracks
    // overlap or move the start out of this window.
    h.advance(520);
    EXPECT_FALSE(h.audio().isChannelPlaying(3));
    EXPECT_FALSE(h.audio().isChannelPlaying(2));
    h.advance(100);
    EXPECT_TRUE(h.audio().isChannelPlaying(2));
}

TEST(GameAudio, AFadeOutDoesNotStopAPendingDelayedStart) {
    GameHarness h(withVolumes());
    leaveSplash(h);
    auto& core = h.game().core;
    // The order matters: the fade-out is called while the start is still pending and channel 2 is
    // silent.
    core.playAudioMainDelay();
    core.fadeOutAudioMain();
    h.advance(700);
    EXPECT_TRUE(h.audio().isChannelPlaying(2));
    // A second look much later shows that the earlier fade-out does not end the track after it has
    // started either.
    h.advance(5000);
    EXPECT_TRUE(h.audio().isChannelPlaying(2));
}

}  // namespace
