/*
 * Checks the audio interface in three ways: the silent model on a clock stepped by hand, the
 * length reader on small files written for the purpose, and the SDL_mixer backend in real time on
 * a dummy device. The builders at the top make WAV, MP3 and Ogg bytes with just enough real
 * structure for their length to be read. Completion callbacks arrive from update(), so a test must
 * move or repeat the clock before it looks at the recorded calls. A sound whose file can't be read
 * lasts a nominal 1000 ms, which most of the model's timings build on.
 */
#include "engine/audio/audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using engine::Audio;
using engine::PlayOptions;

namespace {

// A fresh folder per test for the sound files the tests write.
class TempDir {
public:
    // The process id keeps test programs that run side by side apart, and the counter does the
    // same for folders within one process.
    TempDir() {
        static int n = 0;
        dir_ = fs::temp_directory_path() /
               ("emberwake_audio_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::create_directories(dir_);
    }
    ~TempDir() {
        // The overload with an error code does not throw on a failed removal, which would end the
        // program if it came out of a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        fs::path p = dir_ / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return p.string();
    }

private:
    fs::path dir_;
};

// Writes the low byte first whatever the host's byte order, and drops bits above the sixteenth.
void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
// Low half first: 0x1234 becomes the bytes 34 12 00 00.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Byte by byte: a range insert here sets off a false overflow warning in GCC 12.
void putTag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

// PCM WAV with a quiet tone. `claimedData` overrides the data size in the header, as streaming
// writers leave it.
std::vector<uint8_t> wav(int rate, int channels, int bits, double ms, uint32_t claimedData = 0) {
    // For 16000 Hz and 250 ms this gives 4000 frames; in 16-bit mono a block is 2 bytes, so the
    // data takes 8000.
    uint32_t frames = static_cast<uint32_t>(std::lround(rate * ms / 1000));
    uint32_t block = channels * bits / 8;
    uint32_t data = frames * block;
    std::vector<uint8_t> b;
    putTag(b, "RIFF");
    // The 36 are 4 for the WAVE tag, 24 for the fmt chunk and 8 for the data chunk's header; the
    // 12 are the LIST chunk. The size stays true even when claimedData is given.
    put32(b, 36 + 12 + data);
    putTag(b, "WAVE");
    putTag(b, "LIST");  // a chunk before fmt/data that a reader must step over
    put32(b, 4);
    putTag(b, "INFO");
    putTag(b, "fmt ");
    put32(b, 16);
    // Format 1 is plain PCM.
    put16(b, 1);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * block);
    put16(b, block);
    put16(b, bits);
    putTag(b, "data");
    // 0 means no override, so a claimed size of zero can't be asked for.
    put32(b, claimedData ? claimedData : data);
    for (uint32_t i = 0; i < frames; ++i) {
        double v = 0.2 * std::sin(i * 2 * M_PI * 440 / rate);
        for (int c = 0; c < channels; ++c) {
            // 8-bit WAV samples are unsigned around 128 and 16-bit ones signed around 0. With the
            // tone at 0.2 of full scale the bytes stay between 102 and 153, well clear of wrapping
            // round.
            if (bits == 8) b.push_back(static_cast<uint8_t>(128 + v * 127));
            else put16(b, static_cast<uint16_t>(static_cast<int16_t>(v * 32767)));
        }
    }
    return b;
}

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz frames (417 bytes, 1152 samples each) behind an ID3v2
// tag; with `xingFrames` the first frame carries a VBR tag stating that many frames.
std::vector<uint8_t> mp3(int frames, uint32_t xingFrames = 0) {
    // The last four bytes of the ID3v2 header give the size of the tag's body, 20, without the 10
    // bytes of the header itself. The first frame therefore starts at byte 30.
    std::vector<uint8_t> b = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
    b.resize(b.size() + 20, 0);
    for (int f = 0; f < frames; ++f) {
        size_t start = b.size();
        b.insert(b.end(), {0xFF, 0xFB, 0x90, 0x00});
        // 144 * 128000 / 44100 is 417.96, cut to 417 for a frame without padding; the frame after
        // it must begin exactly there.
        b.resize(start + 417, 0);
        if (f == 0 && xingFrames) {
            // The VBR tag sits after the 4-byte frame header and the 32 bytes of side information
            // that an MPEG-1 stereo frame has.
            size_t x = start + 4 + 32;
            // The flag value 1 says that a frame count follows. The count is big-endian, unlike
            // the numbers in WAV and Ogg: 1000 is 00 00 03 E8.
            std::vector<uint8_t> tag = {'X', 'i', 'n', 'g', 0, 0, 0, 1,
                                        uint8_t(xingFrames >> 24), uint8_t(xingFrames >> 16),
                                        uint8_t(xingFrames >> 8), uint8_t(xingFrames)};
            // Copied over the zeros already there, so the frame keeps its 417 bytes.
            std::copy(tag.begin(), tag.end(), b.begin() + x);
        }
    }
    // An ID3v1 trailer of 128 bytes in all, which is no frame and must not add to the length.
    b.insert(b.end(), {'T', 'A', 'G'});
    b.resize(b.size() + 125, 0);
    return b;
}

// Wraps one packet in one page. Type 2 marks the first page of a stream, 4 the last and 0 one in
// between. The packet must stay below 255 bytes, because its size is written as a single segment
// and 255 would mean that the packet goes on.
std::vector<uint8_t> oggPage(uint8_t type, uint64_t granule, const std::vector<uint8_t>& packet) {
    std::vector<uint8_t> b;
    putTag(b, "OggS");
    b.push_back(0);
    b.push_back(type);
    put32(b, static_cast<uint32_t>(granule));
    put32(b, static_cast<uint32_t>(granule >> 32));
    put32(b, 0x1234);  // serial
    put32(b, 0);       // sequence
    put32(b, 0);       // checksum (not checked by the length reader)
    b.push_back(packet.empty() ? 0 : 1);
    if (!packet.empty()) b.push_back(static_cast<uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}

// Ogg Vorbis: identification header on the first page, the sample count on the last.
std::vector<uint8_t> ogg(uint32_t rate, uint64_t samples) {
    // Packet type 1, the codec's name, a four-byte version of 0 and two channels make 12 bytes;
    // the sample rate follows them, and the rest of the 30-byte header is left zero.
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    put32(id, rate);
    id.resize(30, 0);
    std::vector<uint8_t> b = oggPage(2, 0, id);
    // Carries half the sample count, so a reader that stopped at this page would report half the
    // length.
    auto middle = oggPage(0, samples / 2, std::vector<uint8_t>(200, 7));
    auto last = oggPage(4, samples, std::vector<uint8_t>(100, 9));
    b.insert(b.end(), middle.begin(), middle.end());
    b.insert(b.end(), last.begin(), last.end());
    return b;
}

// Records every completion callback with the clock time it came at.
struct Completions {
    struct Call {
        int channel;
        bool completed;
        double at;
    };
    std::vector<Call> calls;
    double* clock = nullptr;
    // The callback points back to this object, so the object must still exist whenever the audio
    // calls. The clock is read at the moment of the call; without one the time is recorded as 0.
    std::function<void(int, bool)> recorder() {
        return [this](int ch, bool done) { calls.push_back({ch, done, clock ? *clock : 0}); };
    }
};

class AudioModel : public ::testing::Test {
protected:
    void SetUp() override {
        // One test calls SetUp() again for each of its cases, so everything a former case leaves
        // behind has to be replaced or cleared here.
        audio = engine::makeSilentAudio();
        now = 0;
        done.calls.clear();
        done.clock = &now;
        // The first update sets the clock's base, so it has to come before a test starts to count
        // time.
        audio->update(now);
        sound = audio->loadSound("no/such/sound.mp3");  // nominal 1000 ms
    }
    // Frame steps, as the engine clock drives it.
    void advanceTo(double t, double step = 16) {
        while (now < t) {
            // The last step is cut short to land exactly on t: 992 is followed by 1000, not 1008.
            // A smaller step is needed where the exact time of an end between two targets matters.
            now = std::min(now + step, t);
            audio->update(now);
        }
    }
    // Channel 0 leaves the choice to the audio, which takes the lowest free one; the return value
    // tells which.
    int playOn(int channel, int loops = 0, double fadeInMs = 0) {
        PlayOptions o;
        o.channel = channel;
        o.loops = loops;
        o.fadeInMs = fadeInMs;
        o.onComplete = done.recorder();
        return audio->play(sound, o);
    }

    std::unique_ptr<Audio> audio;
    engine::SoundHandle sound = 0;
    double now = 0;
    Completions done;
};

TEST_F(AudioModel, FreeChannelSearchSkipsReservedAndBusyChannels) {
    audio->reserveChannels(4);
    EXPECT_EQ(audio->reservedChannels(), 4);
    EXPECT_EQ(audio->findFreeChannel(), 5);
    // A minimum inside the reserved range is raised to the first channel after it.
    EXPECT_EQ(audio->findFreeChannel(2), 5);

    std::vector<int> got;
    // Four more plays than there are free channels: the first ones get 5, 6 and so on, and the
    // last four get 0.
    for (int i = 0; i < Audio::kChannels; ++i) got.push_back(audio->play(sound));
    for (int i = 0; i < Audio::kChannels - 4; ++i) EXPECT_EQ(got[i], i + 5);
    for (int i = Audio::kChannels - 4; i < Audio::kChannels; ++i) EXPECT_EQ(got[i], 0) << "all free channels taken";
    EXPECT_EQ(audio->findFreeChannel(), 0);
    for (int ch = 1; ch <= 4; ++ch) EXPECT_FALSE(audio->isChannelPlaying(ch));

    // Reserved channels are still playable when named.
    EXPECT_EQ(playOn(1), 1);
    EXPECT_TRUE(audio->isChannelPlaying(1));
    EXPECT_EQ(audio->findFreeChannel(), 0);

    audio->stop(7);
    EXPECT_EQ(audio->findFreeChannel(), 7);
    // Channel 7 is the only one free, and it lies below the minimum asked for.
    EXPECT_EQ(audio->findFreeChannel(8), 0);
}

TEST_F(AudioModel, FreeChannelSearchFromAMinimum) {
    // The search starts at the larger of `from` and the first unreserved channel. With 4 reserved,
    // 9, 10 and 12 busy and a start at 9, it passes 9 and 10 and gives 11. A negative reservation
    // counts as none, and one above the number of channels leaves nothing to find.
    struct Case {
        int reserved;
        std::vector<int> busy;
        int from;
        int expected;
    } cases[] = {
        {4, {}, 9, 9},         {4, {}, 0, 5},   {4, {}, -3, 5},  {4, {9, 10, 12}, 9, 11},
        {4, {5, 6}, 1, 7},     {0, {}, 1, 1},   {4, {}, 32, 32}, {4, {32}, 32, 0},
        {4, {}, 33, 0},        {32, {}, 1, 0},  {40, {}, 1, 0},  {-2, {1}, 1, 2},
    };
    for (const Case& c : cases) {
        // Reservations and busy channels last as long as the audio object, so each case gets its
        // own.
        auto a = engine::makeSilentAudio();
        a->update(0);
        auto s = a->loadSound("missing.wav");
        a->reserveChannels(c.reserved);
        for (int ch : c.busy) {
            PlayOptions o;
            o.channel = ch;
            ASSERT_EQ(a->play(s, o), ch);
        }
        EXPECT_EQ(a->findFreeChannel(c.from), c.expected)
            << "reserved " << c.reserved << ", from " << c.from << ", " << c.busy.size() << " busy";
    }
}

TEST_F(AudioModel, PausedChannelIsBusyButNotPlaying) {
    int ch = playOn(0);
    ASSERT_EQ(ch, 1);
    audio->pause(ch);
    EXPECT_FALSE(audio->isChannelPlaying(ch));
    EXPECT_TRUE(audio->isChannelPaused(ch));
    // The paused sound holds on to channel 1, so the search gives 2.
    EXPECT_EQ(audio->findFreeChannel(), 2);
    EXPECT_EQ(audio->channelSoundPath(ch), "no/such/sound.mp3");
}

TEST_F(AudioModel, LoopCountsSetWhenTheSoundEnds) {
    // `loops` counts the repeats after the first run: 2 means three runs of 1000 ms. Any negative
    // number plays without end.
    struct Case {
        int loops;
        double endsAt;  // < 0: never
    } cases[] = {{0, 1000}, {1, 2000}, {2, 3000}, {-1, -1}, {-5, -1}};
    for (const Case& c : cases) {
        SetUp();
        int ch = playOn(0, c.loops);
        ASSERT_EQ(ch, 1);
        if (c.endsAt < 0) {
            advanceTo(600000, 1000);
            EXPECT_TRUE(audio->isChannelPlaying(ch)) << "loops " << c.loops;
            EXPECT_TRUE(done.calls.empty());
            continue;
        }
        // Stops 1 ms before the expected end, so that both an early and a late end are caught.
        advanceTo(c.endsAt - 1, 1);
        EXPECT_TRUE(audio->isChannelPlaying(ch)) << "loops " << c.loops;
        EXPECT_TRUE(done.calls.empty());
        advanceTo(c.endsAt, 1);
        EXPECT_FALSE(audio->isChannelPlaying(ch)) << "loops " << c.loops;
        ASSERT_EQ(done.calls.size(), 1u) << "loops " << c.loops;
        EXPECT_EQ(done.calls[0].channel, ch);
        EXPECT_TRUE(done.calls[0].completed);
        EXPECT_EQ(done.calls[0].at, c.endsAt);
        EXPECT_EQ(audio->channelSoundPath(ch), "");
        advanceTo(c.endsAt + 5000);
        EXPECT_EQ(done.calls.size(), 1u) << "called once only";
    }
}

TEST_F(AudioModel, PlayUsesTheLastClockTimeAndTheFirstUpdateSetsTheBase) {
    auto a = engine::makeSilentAudio();
    auto s = a->loadSound("missing.ogg");
    int ch = a->play(s);  // before any frame
    // Had the 50000 ms counted as elapsed time, the sound would already be over.
    a->update(50000);     // the base: nothing has played yet
    EXPECT_TRUE(a->isChannelPlaying(ch));
    a->update(50999);
    EXPECT_TRUE(a->isChannelPlaying(ch));
    a->update(51000);
    EXPECT_FALSE(a->isChannelPlaying(ch));

    // A clock that steps back does not count time backwards or forwards.
    ch = a->play(s);
    // The clock falls from 51000 to 40000, which becomes the new base, so the 1000 ms sound ends
    // at 41000.
    a->update(40000);
    a->update(40999);
    EXPECT_TRUE(a->isChannelPlaying(ch));
    a->update(41000);
    EXPECT_FALSE(a->isChannelPlaying(ch));
}

TEST_F(AudioModel, FadeInRampsFromSilenceToTheSetVolume) {
    audio->setVolume(2, 0.5);
    // Looped without end, so the sound outlasts the fade and the level can still be read at 4000.
    int ch = playOn(2, -1, 1000);
    ASSERT_EQ(ch, 2);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0);
    EXPECT_DOUBLE_EQ(audio->getVolume(ch), 0.5);
    advanceTo(250);
    // The effective level is the set volume times the progress of the fade: 0.5 * 250 / 1000 =
    // 0.125.
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.125);
    advanceTo(500);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.25);
    advanceTo(1000);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.5);
    advanceTo(4000);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.5);
    EXPECT_DOUBLE_EQ(audio->getVolume(ch), 0.5);
}

TEST_F(AudioModel, FadeOutRampsDownStopsAndKeepsTheSetVolume) {
    audio->setVolume(5, 0.8);
    int ch = playOn(5, -1);
    advanceTo(3000);
    audio->fadeOut(ch, 400);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.8);
    advanceTo(3100);
    // A quarter of the 400 ms fade has passed, which leaves 0.8 * 3/4 = 0.6; after 300 ms it is
    // 0.8 * 1/4 = 0.2.
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.6);
    advanceTo(3300);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.2);
    EXPECT_TRUE(audio->isChannelPlaying(ch));
    EXPECT_TRUE(done.calls.empty());
    advanceTo(3400);
    EXPECT_FALSE(audio->isChannelPlaying(ch));
    ASSERT_EQ(done.calls.size(), 1u);
    EXPECT_EQ(done.calls[0].channel, ch);
    // A fade that reaches silence counts as a stop, not as a completed sound.
    EXPECT_FALSE(done.calls[0].completed);
    EXPECT_EQ(done.calls[0].at, 3400);
    EXPECT_DOUBLE_EQ(audio->getVolume(ch), 0.8);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.8);

    // The next play on that channel starts at full set volume, not at the faded level.
    playOn(ch, -1);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.8);
}

TEST_F(AudioModel, FadeOutDuringFadeInStartsFromTheCurrentLevel) {
    audio->setVolume(3, 1);
    int ch = playOn(3, -1, 2000);
    advanceTo(1000);  // half way up
    audio->fadeOut(ch, 500);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.5);
    advanceTo(1250);
    // Half of the fade from 0.5 is over. A fade that started from the set volume would stand at
    // 0.5 here.
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), 0.25);
    advanceTo(1500);
    EXPECT_FALSE(audio->isChannelPlaying(ch));
    EXPECT_DOUBLE_EQ(audio->getVolume(ch), 1);
}

TEST_F(AudioModel, SoundThatEndsDuringItsFadeOutCompletes) {
    int ch = playOn(0);  // ends at 1000
    advanceTo(900);
    audio->fadeOut(ch, 400);
    // The fade would run until 1300, but the sound is over at 1000 and counts as completed. Steps
    // of 1 ms let the callback's time be checked exactly.
    advanceTo(2000, 1);
    ASSERT_EQ(done.calls.size(), 1u);
    EXPECT_TRUE(done.calls[0].completed);
    EXPECT_EQ(done.calls[0].at, 1000);
}

TEST_F(AudioModel, FadeOutOfZeroOrOfASilentChannelIsImmediateOrNothing) {
    int ch = playOn(0, -1);
    // Works like stop(): the channel is silent at once, while the callback waits for the next
    // update.
    audio->fadeOut(ch, 0);
    EXPECT_FALSE(audio->isChannelPlaying(ch));
    audio->fadeOut(9, 300);  // never played
    advanceTo(1000);
    ASSERT_EQ(done.calls.size(), 1u);
    EXPECT_EQ(done.calls[0].channel, ch);
    EXPECT_FALSE(done.calls[0].completed);
}

TEST_F(AudioModel, StopCallsBackWithCompletedFalseFromTheNextUpdate) {
    int a = playOn(0, -1), b = playOn(0, -1), c = playOn(0, -1);
    audio->stop(b);
    EXPECT_FALSE(audio->isChannelPlaying(b));
    EXPECT_TRUE(done.calls.empty()) << "callbacks only come from update()";
    // The time has not moved; the call alone delivers what is pending.
    audio->update(now);
    ASSERT_EQ(done.calls.size(), 1u);
    EXPECT_EQ(done.calls[0].channel, b);
    EXPECT_FALSE(done.calls[0].completed);

    audio->pause(c);
    // Channel 0 stands for every channel and reaches the paused one too. b is already silent, so
    // only a and c add a call, in the order of their channels.
    audio->stop(0);
    EXPECT_FALSE(audio->isChannelPlaying(0));
    EXPECT_FALSE(audio->isChannelPaused(c));
    audio->update(now);
    ASSERT_EQ(done.calls.size(), 3u);
    EXPECT_EQ(done.calls[1].channel, a);
    EXPECT_EQ(done.calls[2].channel, c);
    EXPECT_FALSE(done.calls[1].completed || done.calls[2].completed);

    audio->stop(a);  // already silent: no second call
    audio->update(now);
    EXPECT_EQ(done.calls.size(), 3u);
}

TEST_F(AudioModel, PauseFreezesPlayAndFadesUntilResumed) {
    audio->setVolume(6, 1);
    int ch = playOn(6, 0, 800);  // ends at 1000
    advanceTo(400);
    audio->pause(ch);
    double level = audio->effectiveVolume(ch);
    EXPECT_DOUBLE_EQ(level, 0.5);
    // The 5000 ms spent in pause move the end from 1000 to 6000, and the fade stays at the 400/800
    // it had reached.
    advanceTo(5400);
    EXPECT_TRUE(audio->isChannelPaused(ch));
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(ch), level);
    EXPECT_TRUE(done.calls.empty());
    audio->resume(ch);
    EXPECT_TRUE(audio->isChannelPlaying(ch));
    advanceTo(5999, 1);
    EXPECT_TRUE(audio->isChannelPlaying(ch));
    advanceTo(6000, 1);
    EXPECT_FALSE(audio->isChannelPlaying(ch));
    ASSERT_EQ(done.calls.size(), 1u);
    EXPECT_TRUE(done.calls[0].completed);

    // Pause and resume of every channel at once.
    int x = playOn(0, -1), y = playOn(0, -1);
    audio->pause(0);
    EXPECT_TRUE(audio->isChannelPaused(x) && audio->isChannelPaused(y));
    audio->resume(0);
    EXPECT_TRUE(audio->isChannelPlaying(x) && audio->isChannelPlaying(y));
}

TEST_F(AudioModel, PlayOnABusyChannelReplacesItsSound) {
    auto other = audio->loadSound("other.wav");
    int ch = playOn(8, -1);
    ASSERT_EQ(ch, 8);
    advanceTo(500);
    PlayOptions o;
    o.channel = 8;
    o.onComplete = done.recorder();
    EXPECT_EQ(audio->play(other, o), 8);
    EXPECT_EQ(audio->channelSoundPath(8), "other.wav");
    // The new sound started at 500 and lasts 1000 ms, so its end is due at 1500.
    advanceTo(1499);
    EXPECT_TRUE(audio->isChannelPlaying(8)) << "the new sound runs its own full length";
    advanceTo(1500, 1);
    ASSERT_EQ(done.calls.size(), 2u);
    EXPECT_FALSE(done.calls[0].completed);  // the old sound, cut off
    EXPECT_TRUE(done.calls[1].completed);   // the new one, ended
}

TEST_F(AudioModel, CallbackMayStartTheNextSoundOnItsChannel) {
    int starts = 0;
    PlayOptions o;
    o.channel = 2;
    o.onComplete = [&](int ch, bool completed) {
        // Uses the same options again, so each new sound carries this callback. The counter rises
        // with each completed sound: the first two ends start another one and the third does not,
        // which makes three plays in all.
        if (completed && ++starts < 3) audio->play(sound, o);
    };
    audio->play(sound, o);
    advanceTo(1000);
    // The first sound's callback has already started the second on the same channel within this
    // update, so the channel must be free before callbacks run.
    EXPECT_TRUE(audio->isChannelPlaying(2));
    advanceTo(10000);
    EXPECT_EQ(starts, 3);
    EXPECT_FALSE(audio->isChannelPlaying(2));
}

TEST_F(AudioModel, VolumesAreClampedAndChannelZeroSetsAll) {
    audio->setVolume(5, 1.7);
    EXPECT_DOUBLE_EQ(audio->getVolume(5), 1);
    audio->setVolume(5, -0.2);
    EXPECT_DOUBLE_EQ(audio->getVolume(5), 0);
    // NaN passes simple comparisons with 0 and 1 unchanged, so it is tested apart from the values
    // out of range.
    audio->setVolume(5, std::nan(""));
    EXPECT_DOUBLE_EQ(audio->getVolume(5), 0);
    audio->setVolume(0, 0.3);
    for (int ch = 1; ch <= Audio::kChannels; ++ch) EXPECT_DOUBLE_EQ(audio->getVolume(ch), 0.3);
    EXPECT_DOUBLE_EQ(audio->getVolume(0), 0.3);
    audio->setVolume(33, 0.9);  // no such channel: ignored
    EXPECT_DOUBLE_EQ(audio->getVolume(33), 0);
}

TEST_F(AudioModel, BadChannelsAndHandlesPlayNothing) {
    // 0 and 999 are sound handles here, not channels, and neither was given out by a load.
    EXPECT_EQ(audio->play(0), 0);
    EXPECT_EQ(audio->play(999), 0);
    PlayOptions o;
    o.channel = 33;
    EXPECT_EQ(audio->play(sound, o), 0);
    o.channel = -1;
    EXPECT_EQ(audio->play(sound, o), 0);
    EXPECT_FALSE(audio->isChannelPlaying(0));
    EXPECT_EQ(audio->durationMs(999), 0);
}

TEST(AudioLength, MeasuredFromTheFileOrNominal) {
    TempDir dir;
    // Lengths come from the content: 100 MP3 frames of 1152 samples last about 2612 ms, and 264600
    // Ogg samples at 44100 Hz last 6000. vbr.mp3 holds only 5 frames, yet the 1000 stated in its
    // tag decide. Files that can't be measured fall back to the nominal 1000 ms.
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        double ms;
    } cases[] = {
        {"tone.wav", wav(16000, 1, 16, 250), 250},
        {"stereo.wav", wav(44100, 2, 16, 1500), 1500},
        {"byte.wav", wav(8000, 1, 8, 3000), 3000},
        {"truncated.wav", wav(8000, 1, 16, 500, 0xFFFFFFFF), 500},
        {"frames.mp3", mp3(100), 100 * 1152 * 1000.0 / 44100},
        {"vbr.mp3", mp3(5, 1000), 1000 * 1152 * 1000.0 / 44100},
        {"music.ogg", ogg(44100, 88200 * 3), 6000},
        {"garbage.mp3", std::vector<uint8_t>(5000, 'x'), 1000},
        {"empty.wav", {}, 1000},
        {"headless.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, 1000},
    };
    auto audio = engine::makeSilentAudio();
    for (const Case& c : cases) {
        std::string path = dir.write(c.name, c.bytes);
        EXPECT_NEAR(audio->durationMs(audio->loadSound(path)), c.ms, 0.01) << c.name;
        EXPECT_NEAR(audio->durationMs(audio->loadStream(path)), c.ms, 0.01) << c.name << " as a stream";
    }
    EXPECT_EQ(audio->durationMs(audio->loadSound(dir.path("gone.mp3"))), 1000);
}

TEST(AudioLength, MeasuredSoundEndsOnTime) {
    TempDir dir;
    auto audio = engine::makeSilentAudio();
    auto s = audio->loadSound(dir.write("tone.wav", wav(16000, 1, 16, 250)));
    audio->update(0);
    PlayOptions o;
    o.loops = 1;
    int ch = audio->play(s, o);
    // One repeat of a 250 ms sound ends at 500, so the measured length and not the nominal one
    // drives the clock.
    audio->update(499);
    EXPECT_TRUE(audio->isChannelPlaying(ch));
    audio->update(500);
    EXPECT_FALSE(audio->isChannelPlaying(ch));
}

TEST(AudioLength, SameFileGivesTheSameHandle) {
    auto audio = engine::makeSilentAudio();
    auto a = audio->loadSound("a.mp3");
    EXPECT_NE(a, 0);
    EXPECT_EQ(audio->loadSound("a.mp3"), a);
    EXPECT_NE(audio->loadSound("b.mp3"), a);
    // A sound and a stream of the same file are kept apart, each with its own handle.
    EXPECT_NE(audio->loadStream("a.mp3"), a);
    EXPECT_EQ(audio->loadStream("a.mp3"), audio->loadStream("a.mp3"));
}

// The real backend on SDL's dummy device, which consumes audio in real time without hardware.
class AudioMixer : public ::testing::Test {
protected:
    // Set before a test makes its audio, because SDL reads the variable when its audio starts.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // Runs frames on the real clock until `done` or a generous deadline.
    template <class F>
    bool runUntil(Audio& audio, F done, double deadlineMs = 5000) {
        // Returns false at the deadline, so a sound that never ends fails the test instead of
        // hanging it. The updates inside the loop are what delivers the callbacks that `done`
        // waits for.
        double start = SDL_GetTicks();
        while (!done()) {
            if (SDL_GetTicks() - start > deadlineMs) return false;
            SDL_Delay(5);
            audio.update(SDL_GetTicks());
        }
        return true;
    }
};

TEST_F(AudioMixer, PlaysAWavOnTheDummyDevice) {
    TempDir dir;
    auto audio = engine::makeMixerAudio();
    // makeMixerAudio() may fall back to the silent model, so the test stops here if it did not get
    // the real backend.
    ASSERT_STREQ(audio->backendName(), "SDL_mixer");
    audio->update(SDL_GetTicks());
    audio->reserveChannels(4);

    std::string tonePath = dir.write("tone.wav", wav(16000, 1, 16, 150));
    auto tone = audio->loadSound(tonePath);
    EXPECT_NEAR(audio->durationMs(tone), 150, 1);
    Completions done;
    PlayOptions o;
    o.onComplete = done.recorder();
    int ch = audio->play(tone, o);
    EXPECT_EQ(ch, 5);
    EXPECT_TRUE(audio->isChannelPlaying(ch));
    EXPECT_EQ(audio->channelSoundPath(ch), tonePath);
    ASSERT_TRUE(runUntil(*audio, [&] { return !done.calls.empty(); })) << "the sound never ended";
    EXPECT_EQ(done.calls[0].channel, ch);
    EXPECT_TRUE(done.calls[0].completed);
    EXPECT_FALSE(audio->isChannelPlaying(ch));

    // A looping stream on a music channel, faded in, then stopped.
    auto music = audio->loadStream(dir.write("music.wav", wav(44100, 2, 16, 400)));
    audio->setVolume(1, 0.5);
    // The options are reused with their callback, so stopping this stream adds the second recorded
    // call.
    o.channel = 1;
    o.loops = -1;
    o.fadeInMs = 200;
    EXPECT_EQ(audio->play(music, o), 1);
    EXPECT_DOUBLE_EQ(audio->effectiveVolume(1), 0);
    ASSERT_TRUE(runUntil(*audio, [&] { return audio->effectiveVolume(1) == 0.5; }));
    EXPECT_TRUE(audio->isChannelPlaying(1));
    audio->pause(1);
    EXPECT_TRUE(audio->isChannelPaused(1));
    audio->resume(1);
    audio->stop(1);
    audio->update(SDL_GetTicks());
    ASSERT_EQ(done.calls.size(), 2u);
    EXPECT_EQ(done.calls[1].channel, 1);
    EXPECT_FALSE(done.calls[1].completed);

    // An MP3 stream is decoded on its first play.
    auto track = audio->loadStream(dir.write("track.mp3", mp3(100)));
    // Clears the endless loop, the fade and the callback left from the music, so the plays below
    // add no recorded calls.
    o = PlayOptions{};
    o.channel = 2;
    EXPECT_EQ(audio->play(track, o), 2);
    EXPECT_TRUE(audio->isChannelPlaying(2));
    EXPECT_NEAR(audio->durationMs(track), 100 * 1152 * 1000.0 / 44100, 1);
    audio->stop(2);

    // More streams than are kept decoded: the oldest idle one is dropped and decoded again.
    std::vector<engine::SoundHandle> streams;
    for (int i = 0; i < 6; ++i)
        streams.push_back(audio->loadStream(dir.write("s" + std::to_string(i) + ".wav", wav(16000, 1, 16, 100))));
    for (auto s : streams) {
        EXPECT_EQ(audio->play(s, o), 2);
        audio->stop(2);
    }
    EXPECT_EQ(audio->play(streams[0], o), 2);
    EXPECT_TRUE(audio->isChannelPlaying(2));
    audio->stop(2);

    // A missing file is silent but still takes its nominal time.
    auto missing = audio->loadSound(dir.path("missing.mp3"));
    EXPECT_EQ(audio->durationMs(missing), 1000);
    // From here the clock is stepped by hand; going back to 0 sets a new base, so the missing
    // sound is due to end at exactly 1000.
    audio->update(0);
    ch = audio->play(missing);
    audio->update(999);
    EXPECT_TRUE(audio->isChannelPlaying(ch));
    audio->update(1000);
    EXPECT_FALSE(audio->isChannelPlaying(ch));
}

TEST_F(AudioMixer, FallsBackToTheSilentModelWithoutADevice) {
    // Replaces the driver set by SetUp(); TearDown() removes it again.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto audio = engine::makeMixerAudio();
    EXPECT_STREQ(audio->backendName(), "silent");
    audio->update(0);
    int ch = audio->play(audio->loadSound("missing.wav"));
    EXPECT_EQ(ch, 1);
    audio->update(1000);
    EXPECT_FALSE(audio->isChannelPlaying(ch));
}

TEST_F(AudioMixer, OnlyOneBackendHoldsTheMixer) {
    auto first = engine::makeMixerAudio();
    ASSERT_STREQ(first->backendName(), "SDL_mixer");
    auto second = engine::makeMixerAudio();
    EXPECT_STREQ(second->backendName(), "silent");
    // Destroying the first audio gives the mixer back, so the next one made can take it.
    first.reset();
    EXPECT_STREQ(engine::makeMixerAudio()->backendName(), "SDL_mixer");
}

}  // namespace
