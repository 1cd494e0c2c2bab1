/*
 * Keeps the state of the numbered channels and moves it on by the time passed to update. play
 * fills a channel and offers the sound to the backend through startVoice; if the backend takes it,
 * its natural end comes from finishedVoices, otherwise from its length and loop count. Stops,
 * replacements, fades and natural ends all go through finish, which empties the channel and queues
 * its callback; update runs that queue last.
 */
#include "engine/audio/channel_model.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/audio/sound_length.hpp"

namespace engine {

SoundHandle ChannelModel::loadSound(const std::string& path) { return load(path, false); }
SoundHandle ChannelModel::loadStream(const std::string& path) { return load(path, true); }

// There is no unload, so the same file asked for again gets the same handle rather than a copy.
SoundHandle ChannelModel::load(const std::string& path, bool stream) {
    // The prefix gives a path loaded both as a sound and as a stream two separate handles.
    std::string key = (stream ? "stream:" : "sound:") + path;
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    Sound s;
    s.path = path;
    s.stream = stream;
    std::error_code ec;
    // With the error_code overload a failing file query counts as a missing file instead of
    // throwing.
    s.exists = !path.empty() && std::filesystem::is_regular_file(path, ec);
    if (s.exists)
        if (auto ms = measureSoundLengthMs(path)) s.lengthMs = *ms;
    sounds_.push_back(std::move(s));
    // Taken after the push, so the first sound gets handle 1 and 0 stays free for "none".
    SoundHandle handle = static_cast<SoundHandle>(sounds_.size());
    byKey_.emplace(std::move(key), handle);
    // The stored element is passed, not the moved-from local, so a length the backend corrects is
    // kept.
    soundLoaded(handle, sounds_.back());
    return handle;
}

double ChannelModel::durationMs(SoundHandle sound) const {
    if (sound < 1 || sound > static_cast<int>(sounds_.size())) return 0;
    return sounds_[sound - 1].lengthMs;
}

int ChannelModel::play(SoundHandle sound, const PlayOptions& options) {
    if (sound < 1 || sound > static_cast<int>(sounds_.size())) return 0;
    int ch = options.channel == 0 ? findFreeChannel(1) : options.channel;
    // Also catches the 0 that findFreeChannel returns when nothing is free.
    if (!valid(ch)) return 0;
    finish(ch, false, false);  // an explicit channel may still be busy: its sound gives way

    Channel& c = at(ch);
    Sound& s = sounds_[sound - 1];
    c.active = true;
    c.paused = false;
    c.sound = sound;
    c.position = 0;
    c.loops = options.loops < 0 ? -1 : options.loops;
    // An infinite fade-in would hold the level at 0 for ever, so a non-finite value means no fade.
    c.fadeInMs = std::isfinite(options.fadeInMs) ? std::max(0.0, options.fadeInMs) : 0;
    c.fadingOut = false;
    c.onComplete = options.onComplete;
    applyVolume(ch, effectiveVolume(ch));  // a fade-in starts silent, before the first sample
    c.voice = startVoice(ch, sound, s, c.loops);
    c.lengthMs = s.lengthMs;  // read after the backend, which may have measured it by decoding
    return ch;
}

// Frees a channel and queues its callback without calling it, so play and stop never re-enter game
// code. Pass voiceEnded when the backend has already finished the voice, which then needs no halt.
void ChannelModel::finish(int ch, bool completed, bool voiceEnded) {
    Channel& c = at(ch);
    if (!c.active) return;
    if (c.voice && !voiceEnded) stopVoice(ch);
    SoundHandle sound = c.sound;
    // Moved out before the reset below wipes it.
    auto fn = std::move(c.onComplete);
    double volume = c.volume;
    c = Channel{};
    c.volume = volume;  // a fade never changes the set volume
    applyVolume(ch, volume);
    if (fn) pending_.push_back({std::move(fn), ch, completed});
    // Comes after the reset, so soundInUse no longer counts this channel when the backend decides
    // what to free.
    soundReleased(sound);
}

template <class F>
void ChannelModel::forChannels(int channel, F&& f) {
    if (channel == 0) {
        for (int ch = 1; ch <= kChannels; ++ch) f(ch);
    } else if (valid(channel)) {
        f(channel);
    }
}

void ChannelModel::stop(int channel) {
    forChannels(channel, [&](int ch) { finish(ch, false, false); });
}

void ChannelModel::fadeOut(int channel, double ms) {
    forChannels(channel, [&](int ch) {
        Channel& c = at(ch);
        if (!c.active) return;
        // Written as a negation so that NaN stops at once too; fadeOutMs is therefore above 0
        // wherever fadeFactor divides by it.
        if (!(ms > 0)) return finish(ch, false, false);
        // From wherever the level is now, also in the middle of a fade-in or an earlier fade-out.
        c.fadeOutFrom = fadeFactor(c);
        // Set only after fadeFactor was read: with the flag already on, it would compute from the
        // old fade-out fields.
        c.fadingOut = true;
        c.fadeOutMs = ms;
        c.fadeOutElapsed = 0;
    });
}

void ChannelModel::pause(int channel) {
    forChannels(channel, [&](int ch) {
        Channel& c = at(ch);
        if (!c.active || c.paused) return;
        c.paused = true;
        if (c.voice) pauseVoice(ch);
    });
}

void ChannelModel::resume(int channel) {
    forChannels(channel, [&](int ch) {
        Channel& c = at(ch);
        if (!c.active || !c.paused) return;
        c.paused = false;
        if (c.voice) resumeVoice(ch);
    });
}

bool ChannelModel::isChannelPlaying(int channel) const {
    if (channel == 0)
        return std::any_of(channels_.begin(), channels_.end(), [](const Channel& c) { return c.active && !c.paused; });
    return valid(channel) && at(channel).active && !at(channel).paused;
}

bool ChannelModel::isChannelPaused(int channel) const {
    if (channel == 0)
        return std::any_of(channels_.begin(), channels_.end(), [](const Channel& c) { return c.active && c.paused; });
    return valid(channel) && at(channel).active && at(channel).paused;
}

void ChannelModel::reserveChannels(int count) { reserved_ = std::clamp(count, 0, kChannels); }

int ChannelModel::findFreeChannel(int from) const {
    // With 4 channels reserved and from = 1 the search starts at 5; a zero or negative from is
    // harmless for the same reason.
    for (int ch = std::max(from, reserved_ + 1); ch <= kChannels; ++ch)
        if (!at(ch).active) return ch;
    return 0;
}

void ChannelModel::setVolume(int channel, double volume) {
    volume = volume > 0 ? std::min(volume, 1.0) : 0;  // NaN reads as 0
    forChannels(channel, [&](int ch) {
        at(ch).volume = volume;
        applyVolume(ch, effectiveVolume(ch));
    });
}

double ChannelModel::getVolume(int channel) const {
    if (channel == 0) {
        double sum = 0;
        for (const Channel& c : channels_) sum += c.volume;
        return sum / kChannels;
    }
    return valid(channel) ? at(channel).volume : 0;
}

double ChannelModel::fadeFactor(const Channel& c) const {
    if (!c.active) return 1;
    // A 200 ms fade-out begun at level 0.4 gives 0.4 * (1 - 100 / 200) = 0.2 after 100 ms.
    if (c.fadingOut) return c.fadeOutFrom * std::clamp(1 - c.fadeOutElapsed / c.fadeOutMs, 0.0, 1.0);
    if (c.fadeInMs > 0 && c.position < c.fadeInMs) return c.position / c.fadeInMs;
    return 1;
}

double ChannelModel::effectiveVolume(int channel) const {
    if (channel == 0) {
        double sum = 0;
        for (int ch = 1; ch <= kChannels; ++ch) sum += effectiveVolume(ch);
        return sum / kChannels;
    }
    if (!valid(channel)) return 0;
    const Channel& c = at(channel);
    return c.volume * fadeFactor(c);
}

std::string ChannelModel::channelSoundPath(int channel) const {
    if (!valid(channel) || !at(channel).active) return "";
    return sounds_[at(channel).sound - 1].path;
}

bool ChannelModel::soundInUse(SoundHandle handle) const {
    // A paused channel still counts, since it stays active.
    return std::any_of(channels_.begin(), channels_.end(),
                       [&](const Channel& c) { return c.active && c.sound == handle; });
}

void ChannelModel::update(double nowMs) {
    double dt = 0;
    if (!hasTime_) {
        hasTime_ = true;  // the first frame only sets the time base
    } else if (nowMs > now_) {
        // If time stands still or runs backwards dt stays 0, and now_ below becomes the new base.
        dt = nowMs - now_;
    }
    now_ = nowMs;

    struct End {
        double at;  // ms into this step
        int channel;
        bool completed;
    };
    std::vector<End> ends;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    for (int ch = 1; ch <= kChannels; ++ch) {
        Channel& c = at(ch);
        if (!c.active || c.paused) continue;
        // Read before position advances, so the frame in which a fade-in completes still sends the
        // full volume to the backend.
        bool wasFading = c.fadingOut || (c.fadeInMs > 0 && c.position < c.fadeInMs);
        double untilEnd = kNever, untilFade = kNever;
        // A 1000 ms sound with loops = 2 at position 2900 has 1000 * 3 - 2900 = 100 ms left.
        // Backend voices and endless loops keep kNever here.
        if (!c.voice && c.loops >= 0) untilEnd = c.lengthMs * (c.loops + 1) - c.position;
        if (c.fadingOut) untilFade = c.fadeOutMs - c.fadeOutElapsed;
        c.position += dt;
        if (c.fadingOut) c.fadeOutElapsed += dt;
        // With dt = 16, an end due in 10 ms and a fade due in 6, the entry is 6 ms and not
        // completed; a tie counts as completed.
        if (untilEnd <= dt || untilFade <= dt) {
            // Whichever comes first: the sound's own end, or the fade reaching silence.
            ends.push_back({std::min(untilEnd, untilFade), ch, untilEnd <= untilFade});
        } else if (wasFading) {
            applyVolume(ch, effectiveVolume(ch));
        }
    }
    std::vector<int> finished;
    finishedVoices(finished);
    for (int ch : finished) {
        bool listed = std::any_of(ends.begin(), ends.end(), [&](const End& e) { return e.channel == ch; });
        // The poll gives no exact moment, so the end is placed at the close of the step. A channel
        // already listed keeps its entry, and with it the verdict of a fade that ran out.
        if (valid(ch) && at(ch).active && at(ch).voice && !listed) ends.push_back({dt, ch, true});
    }
    // Callbacks are queued in the order the sounds ended within the step, not by channel number;
    // equal times keep their collected order.
    std::stable_sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.at < b.at; });
    for (const End& e : ends) {
        bool voiceEnded = std::find(finished.begin(), finished.end(), e.channel) != finished.end();
        finish(e.channel, e.completed, voiceEnded);
    }

    // Callbacks queued so far; any they cause themselves wait for the next frame.
    std::vector<Pending> due;
    // A callback may call play or stop, which can push to pending_; looping over that vector
    // itself could then leave the iterators dangling.
    due.swap(pending_);
    for (Pending& p : due) p.fn(p.channel, p.completed);
}

}  // namespace engine

namespace engine {

// The base class serves unchanged: its startVoice returns false, so the clock times every sound.
std::unique_ptr<Audio> makeSilentAudio() { return std::make_unique<ChannelModel>(); }

}  // namespace engine
