#pragma once
// Mixer channels numbered from 1. The game talks only to this interface; the SDL_mixer backend
// plays for real, the silent model keeps the same channel state in virtual time.
#include <functional>
#include <memory>
#include <string>

namespace engine {

using SoundHandle = int;  // 0 = none

struct PlayOptions {
    int channel = 0;        // 0: the first free channel
    int loops = 0;          // 0 once, -1 for ever, n: n more times after the first play
    double fadeInMs = 0;    // the channel volume rises from 0 to its set value
    std::function<void(int channel, bool completed)> onComplete;  // completed=false when stopped
};

class Audio {
public:
    static constexpr int kChannels = 32;
    virtual ~Audio() = default;

    // Sounds loaded whole vs. streamed; a missing file still gives a handle, silent, with a
    // nominal length, so the game never has to care.
    virtual SoundHandle loadSound(const std::string& path) = 0;
    virtual SoundHandle loadStream(const std::string& path) = 0;
    virtual double durationMs(SoundHandle sound) const = 0;

    // Returns the channel played on, 0 if none was free.
    virtual int play(SoundHandle sound, const PlayOptions& options = {}) = 0;
    virtual void stop(int channel) = 0;  // 0: every channel
    virtual void fadeOut(int channel, double ms) = 0;  // ramps to 0, then stops
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    // A paused channel is not playing, but it stays taken: findFreeChannel skips it.
    virtual bool isChannelPlaying(int channel) const = 0;
    virtual bool isChannelPaused(int channel) const = 0;

    // Channels 1..count are reserved: findFreeChannel never returns them.
    virtual void reserveChannels(int count) = 0;
    virtual int reservedChannels() const = 0;
    // The lowest channel at or above `from` that is neither reserved nor in use (playing or
    // paused); 0 if none.
    virtual int findFreeChannel(int from = 1) const = 0;

    // Channel 0: setVolume sets every channel; the getters give the mean of all channels and
    // isChannelPlaying/isChannelPaused whether any channel is.
    virtual void setVolume(int channel, double volume) = 0;  // clamped to 0..1
    virtual double getVolume(int channel) const = 0;        // the set volume
    virtual double effectiveVolume(int channel) const = 0;  // set volume with fades applied

    // What is playing on a channel, for tests and tools ("" when silent).
    virtual std::string channelSoundPath(int channel) const = 0;

    // Called once per frame with the engine clock; drives fades, ends and completion callbacks.
    // Every onComplete is called from here, on the caller's thread, never from play/stop.
    virtual void update(double nowMs) = 0;

    // "silent" or "SDL_mixer": lets tests and tools tell whether sound really comes out.
    virtual const char* backendName() const { return ""; }
};

// Silent model: a sound "plays" for its nominal length (a missing or unreadable file: 1000 ms;
// a readable WAV/OGG/MP3 is measured when possible). Loops and fades follow the virtual clock.
std::unique_ptr<Audio> makeSilentAudio();
// SDL_mixer backend; falls back to the silent model when no audio device opens. SDL_mixer is
// one per process, so while one backend holds it a second call also gets the silent model.
std::unique_ptr<Audio> makeMixerAudio();

}  // namespace engine
