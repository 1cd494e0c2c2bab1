#pragma once
// Playing time of a sound file read from its headers, without decoding it, so the silent model
// can keep real lengths without an audio device.
#include <optional>
#include <string>

namespace engine {

// WAV (PCM, float, or anything with a fact chunk or byte rate), Ogg Vorbis/Opus and MPEG audio
// (layers I-III, Xing/Info/VBRI or frame by frame). nullopt when missing or not understood.
std::optional<double> measureSoundLengthMs(const std::string& path);

}  // namespace engine
