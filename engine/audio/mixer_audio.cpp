// SDL_mixer backend. Channel state, fades and timing live in ChannelModel; this file only moves
// sound. Fades are our own volume ramps (not Mix_FadeOutChannel) so the backend and the silent
// model agree to the frame.
//
// Streams: SDL_mixer streams only one Mix_Music at a time, but the game runs three soundtracks on
// three channels with overlapping fades. So a stream is decoded into a chunk when it is first
// played and kept while idle for its next start; beyond kIdleStreams idle decoded streams the
// least recently played is freed. Memory stays bounded by (playing + kIdleStreams) decoded tracks.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/channel_model.hpp"

namespace engine {
namespace {

// SDL_mixer's channels belong to the process: only one backend may drive them at a time.
std::atomic<bool> g_mixerTaken{false};

class MixerAudio final : public ChannelModel {
public:
    static constexpr size_t kIdleStreams = 3;

    static std::unique_ptr<Audio> open() {
        if (g_mixerTaken.exchange(true)) return nullptr;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
            SDL_Log("audio: no audio device (%s), sound is off", SDL_GetError());
            g_mixerTaken = false;
            return nullptr;
        }
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // what is missing just fails to load later
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
            SDL_Log("audio: cannot open the mixer (%s), sound is off", Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            g_mixerTaken = false;
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        return std::unique_ptr<Audio>(new MixerAudio());
    }

    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        for (auto& [handle, chunk] : chunks_) Mix_FreeChunk(chunk);
        for (auto& [handle, stream] : streams_) Mix_FreeChunk(stream.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_mixerTaken = false;
    }

    const char* backendName() const override { return "SDL_mixer"; }

protected:
    void soundLoaded(SoundHandle handle, Sound& sound) override {
        if (sound.stream || !sound.exists) return;
        if (Mix_Chunk* chunk = Mix_LoadWAV(sound.path.c_str())) {
            chunks_[handle] = chunk;
            sound.lengthMs = chunkMs(chunk);
        } else {
            SDL_Log("audio: cannot load %s (%s)", sound.path.c_str(), Mix_GetError());
        }
    }

    bool startVoice(int channel, SoundHandle handle, Sound& sound, int loops) override {
        Mix_Chunk* chunk = chunkFor(handle, sound);
        if (!chunk) return false;  // silent, timed by the clock like the model
        return Mix_PlayChannel(channel - 1, chunk, loops) >= 0;
    }

    void stopVoice(int channel) override { Mix_HaltChannel(channel - 1); }
    void pauseVoice(int channel) override { Mix_Pause(channel - 1); }
    void resumeVoice(int channel) override { Mix_Resume(channel - 1); }

    void applyVolume(int channel, double volume) override {
        Mix_Volume(channel - 1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    // Polled rather than taken from Mix_ChannelFinished: that runs on the audio thread, also for
    // our own halts, and a poll on the main thread cannot confuse a finished sound with the one
    // started after it on the same channel.
    void finishedVoices(std::vector<int>& channels) override {
        for (int ch = 1; ch <= kChannels; ++ch)
            if (isChannelPlaying(ch) && !Mix_Playing(ch - 1)) channels.push_back(ch);
    }

    void soundReleased(SoundHandle handle) override {
        if (streams_.count(handle)) trimStreams();
    }

private:
    struct Stream {
        Mix_Chunk* chunk = nullptr;
        uint64_t lastPlay = 0;
    };

    MixerAudio() { Mix_QuerySpec(&rate_, &format_, &outChannels_); }

    double chunkMs(const Mix_Chunk* chunk) const {
        int frameBytes = (SDL_AUDIO_BITSIZE(format_) / 8) * outChannels_;
        if (frameBytes <= 0 || rate_ <= 0) return kNominalMs;
        return double(chunk->alen / frameBytes) * 1000.0 / rate_;
    }

    Mix_Chunk* chunkFor(SoundHandle handle, Sound& sound) {
        if (!sound.stream) {
            auto it = chunks_.find(handle);
            return it == chunks_.end() ? nullptr : it->second;
        }
        if (!sound.exists || failedStreams_.count(handle)) return nullptr;
        Stream& s = streams_[handle];
        if (!s.chunk) {
            s.chunk = Mix_LoadWAV(sound.path.c_str());
            if (!s.chunk) {
                SDL_Log("audio: cannot decode %s (%s)", sound.path.c_str(), Mix_GetError());
                streams_.erase(handle);
                failedStreams_.insert(handle);
                return nullptr;
            }
            sound.lengthMs = chunkMs(s.chunk);
        }
        s.lastPlay = ++playCounter_;
        return s.chunk;
    }

    void trimStreams() {
        for (;;) {
            size_t idle = 0;
            SoundHandle oldest = 0;
            uint64_t oldestPlay = UINT64_MAX;
            for (auto& [handle, s] : streams_) {
                if (soundInUse(handle)) continue;
                ++idle;
                if (s.lastPlay < oldestPlay) oldestPlay = s.lastPlay, oldest = handle;
            }
            if (idle <= kIdleStreams) return;
            Mix_FreeChunk(streams_[oldest].chunk);
            streams_.erase(oldest);
        }
    }

    int rate_ = 0;
    Uint16 format_ = 0;
    int outChannels_ = 0;
    std::unordered_map<SoundHandle, Mix_Chunk*> chunks_;
    std::unordered_map<SoundHandle, Stream> streams_;
    std::unordered_set<SoundHandle> failedStreams_;
    uint64_t playCounter_ = 0;
};

}  // namespace

std::unique_ptr<Audio> makeMixerAudio() {
    if (auto mixer = MixerAudio::open()) return mixer;
    return makeSilentAudio();
}

}  // namespace engine
