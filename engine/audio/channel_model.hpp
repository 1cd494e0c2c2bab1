#pragma once
// The channel state machine behind both audio backends. The silent model is this class as it is;
// the SDL_mixer backend adds sound output through the hooks, so both follow the same rules for
// channels, loops, fades and callbacks.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.hpp"

namespace engine {

class ChannelModel : public Audio {
public:
    static constexpr double kNominalMs = 1000;  // length of a sound that cannot be read

    SoundHandle loadSound(const std::string& path) override;
    SoundHandle loadStream(const std::string& path) override;
    double durationMs(SoundHandle sound) const override;

    int play(SoundHandle sound, const PlayOptions& options = {}) override;
    void stop(int channel) override;
    void fadeOut(int channel, double ms) override;
    void pause(int channel) override;
    void resume(int channel) override;
    bool isChannelPlaying(int channel) const override;
    bool isChannelPaused(int channel) const override;

    void reserveChannels(int count) override;
    int reservedChannels() const override { return reserved_; }
    int findFreeChannel(int from = 1) const override;

    void setVolume(int channel, double volume) override;
    double getVolume(int channel) const override;
    double effectiveVolume(int channel) const override;

    std::string channelSoundPath(int channel) const override;
    void update(double nowMs) override;
    const char* backendName() const override { return "silent"; }

protected:
    struct Sound {
        std::string path;
        bool stream = false;
        bool exists = false;
        double lengthMs = kNominalMs;
    };

    // Backend hooks. startVoice returns true when the backend really plays the sound; its end
    // then comes from finishedVoices instead of the clock. The others are only called for such
    // voices, except applyVolume, which follows every change of a channel's effective volume.
    virtual void soundLoaded(SoundHandle handle, Sound& sound) {}
    virtual bool startVoice(int channel, SoundHandle handle, Sound& sound, int loops) { return false; }
    virtual void stopVoice(int channel) {}
    virtual void pauseVoice(int channel) {}
    virtual void resumeVoice(int channel) {}
    virtual void applyVolume(int channel, double volume) {}
    virtual void finishedVoices(std::vector<int>& channels) {}  // voices that ended by themselves
    virtual void soundReleased(SoundHandle handle) {}           // a channel stopped using it

    bool soundInUse(SoundHandle handle) const;

private:
    struct Channel {
        bool active = false;
        bool paused = false;
        bool voice = false;  // the backend plays it and reports its end
        SoundHandle sound = 0;
        double volume = 1;
        double position = 0;  // ms played since the start, pauses excluded
        double lengthMs = 0;
        int loops = 0;
        double fadeInMs = 0;
        bool fadingOut = false;
        double fadeOutMs = 0;
        double fadeOutElapsed = 0;
        double fadeOutFrom = 1;
        std::function<void(int, bool)> onComplete;
    };
    struct Pending {
        std::function<void(int, bool)> fn;
        int channel;
        bool completed;
    };

    SoundHandle load(const std::string& path, bool stream);
    static bool valid(int channel) { return channel >= 1 && channel <= kChannels; }
    Channel& at(int channel) { return channels_[channel - 1]; }
    const Channel& at(int channel) const { return channels_[channel - 1]; }
    double fadeFactor(const Channel& c) const;
    void finish(int channel, bool completed, bool voiceEnded);
    template <class F> void forChannels(int channel, F&& f);

    std::vector<Sound> sounds_;  // handle n is sounds_[n - 1]
    std::unordered_map<std::string, SoundHandle> byKey_;
    std::array<Channel, kChannels> channels_{};
    std::vector<Pending> pending_;
    int reserved_ = 0;
    bool hasTime_ = false;
    double now_ = 0;
};

}  // namespace engine
