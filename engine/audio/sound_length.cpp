/*
 * Finds how long a sound file plays, in milliseconds, from its header fields and its size.
 * measureSoundLengthMs opens the file, reads the first 64 KiB and picks a parser by the leading
 * tags; whatever is neither RIFF/WAVE nor OggS is tried as MPEG audio. The WAV parser needs just
 * that head and the file size, the Ogg parser also reads the end of the file, and the MPEG parser
 * reads again from the start. A parser that can't work out a length returns nullopt.
 */
#include "engine/audio/sound_length.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Headers sit near the start; the body of a WAV or Ogg file never needs reading.
constexpr uint64_t kHeadBytes = 64 * 1024;
// MPEG audio has no total in its header unless it carries a VBR tag, so its frames are walked.
constexpr uint64_t kMaxMpegBytes = 64ull * 1024 * 1024;

struct File {
    std::ifstream in;
    uint64_t size = 0;

    bool open(const std::string& path) {
        in.open(path, std::ios::binary);
        if (!in) return false;
        in.seekg(0, std::ios::end);
        auto end = in.tellg();
        if (end < 0) return false;
        size = static_cast<uint64_t>(end);
        return true;
    }
    // Returns at most what the file holds: 64 bytes asked for at offset 100 of a 120-byte file
    // give 20, and an offset at or past the end gives none. Callers must check the size they got.
    Bytes read(uint64_t offset, uint64_t count) {
        Bytes out;
        if (offset >= size) return out;
        count = std::min(count, size - offset);
        out.resize(count);
        // A read that came up short leaves the stream failed, and seeking on a failed stream does
        // nothing.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
        out.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        return out;
    }
};

uint32_t le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is widened before the shift, since 128 or more shifted by 24 would not fit a signed
// int. None of these readers checks bounds; the caller does.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint64_t le64(const uint8_t* p) { return le32(p) | (uint64_t(le32(p + 4)) << 32); }
uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
// Checks bounds itself, so any offset may be passed.
bool tag(const Bytes& b, size_t at, const char* t) {
    size_t n = std::strlen(t);
    return at + n <= b.size() && std::memcmp(b.data() + at, t, n) == 0;
}

// Walks the chunks until "data", which must come after "fmt ". For example, 176400 bytes of 16-bit
// stereo at 44100 Hz make 44100 blocks of 4 bytes, so 1000 ms.
std::optional<double> wavLength(File& f, const Bytes& head) {
    uint32_t format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, factFrames = 0;
    bool haveFmt = false, haveFact = false;
    size_t pos = 12;
    while (pos + 8 <= head.size()) {
        uint32_t size = le32(&head[pos + 4]);
        size_t body = pos + 8;
        if (tag(head, pos, "fmt ") && body + 16 <= head.size()) {
            format = le16(&head[body]);
            channels = le16(&head[body + 2]);
            rate = le32(&head[body + 4]);
            byteRate = le32(&head[body + 8]);
            blockAlign = le16(&head[body + 12]);
            if (format == 0xFFFE && size >= 40 && body + 26 <= head.size())
                format = le16(&head[body + 24]);  // extensible: the sub-format's code
            haveFmt = true;
        } else if (tag(head, pos, "fact") && body + 4 <= head.size()) {
            factFrames = le32(&head[body]);
            haveFact = true;
        } else if (tag(head, pos, "data")) {
            if (!haveFmt || rate == 0 || channels == 0) return std::nullopt;
            // Writers that stream often leave the size unset or too large: trust the file.
            uint64_t bytes = std::min<uint64_t>(size, f.size - body);
            // PCM and float blocks hold one sample per channel, so dividing counts samples exactly
            // and drops a partial last block. Compressed formats need the fact count or, failing
            // that, the average byte rate.
            bool plain = format == 1 || format == 3;
            if (plain && blockAlign > 0) return double(bytes / blockAlign) * 1000.0 / rate;
            if (haveFact) return double(factFrames) * 1000.0 / rate;
            if (byteRate > 0) return double(bytes) * 1000.0 / byteRate;
            return std::nullopt;
        }
        // Chunks are padded to an even length: a body of 5 bytes takes up 6.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<double> oggLength(File& f, const Bytes& head) {
    // First page: the identification header gives the granule rate.
    if (head.size() < 27) return std::nullopt;
    // The segment table has one byte per segment, so a first page with one segment has its packet
    // at 28.
    size_t segments = head[26];
    size_t packet = 27 + segments;
    double rate = 0;
    uint64_t preSkip = 0;
    if (tag(head, packet, "\x01vorbis") && packet + 16 <= head.size()) {
        rate = le32(&head[packet + 12]);
    } else if (tag(head, packet, "OpusHead") && packet + 12 <= head.size()) {
        rate = 48000;  // Opus granules always count 48 kHz samples
        // These samples are decoded but not played, yet granules count them. A last granule of
        // 96312 with 312 to skip gives 96000 samples, or 2000 ms.
        preSkip = le16(&head[packet + 10]);
    }
    if (rate <= 0) return std::nullopt;
    // Pages of other streams in the same file carry another serial and must not supply the length.
    uint32_t serial = le32(&head[14]);

    // Last page of that stream: its granule position is the sample count.
    uint64_t tailStart = f.size > kHeadBytes ? f.size - kHeadBytes : 0;
    Bytes tail = f.read(tailStart, kHeadBytes);
    if (tail.size() < 27) return std::nullopt;
    // Starts where a whole 27-byte page header still fits, which keeps the reads below in bounds.
    // The index is unsigned, so the loop ends by the break at 0.
    for (size_t i = tail.size() - 27;; --i) {
        if (tag(tail, i, "OggS") && tail[i + 4] == 0 && le32(&tail[i + 14]) == serial) {
            uint64_t granule = le64(&tail[i + 6]);
            // All ones means that no packet ends on this page, so the search goes on to an earlier
            // one.
            if (granule != ~0ull) return double(granule > preSkip ? granule - preSkip : 0) * 1000.0 / rate;
        }
        if (i == 0) break;
    }
    return std::nullopt;
}

struct MpegFrame {
    int version = 0;  // 1, 2, or 25 for 2.5
    int layer = 0;
    int rate = 0;
    int samples = 0;
    int bytes = 0;
    bool mono = false;
};

// Needs 4 readable bytes. Reserved values are refused, and so is bitrate index 0, which gives no
// bitrate to compute a frame size from.
std::optional<MpegFrame> mpegFrame(const uint8_t* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
    static const int kRates[3] = {44100, 48000, 32000};
    static const int kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // v1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // v1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // v1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // v2 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // v2 layers II, III
    };
    int versionBits = (p[1] >> 3) & 3, layerBits = (p[1] >> 1) & 3;
    int bitrateIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    MpegFrame fr;
    fr.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    fr.layer = 4 - layerBits;
    // Versions 2 and 2.5 halve and quarter the rate: 44100 becomes 22050 or 11025.
    fr.rate = kRates[rateIndex] / (fr.version == 1 ? 1 : fr.version == 2 ? 2 : 4);
    fr.mono = (p[3] >> 6) == 3;
    int table = fr.version == 1 ? fr.layer - 1 : (fr.layer == 1 ? 3 : 4);
    int bitrate = kBitrates[table][bitrateIndex] * 1000;
    if (fr.layer == 1) {
        fr.samples = 384;
        fr.bytes = (12 * bitrate / fr.rate + padding) * 4;
    } else {
        bool half = fr.layer == 3 && fr.version != 1;
        fr.samples = half ? 576 : 1152;
        // At 128 kbit/s and 44100 Hz, version 1 layer III gives 417 bytes, or 418 with padding.
        fr.bytes = (half ? 72 : 144) * bitrate / fr.rate + padding;
    }
    return fr;
}

std::optional<double> mpegLength(File& f) {
    Bytes b = f.read(0, kMaxMpegBytes);
    size_t pos = 0;
    // ID3v2 tags (there may be more than one) come before the first frame.
    while (tag(b, pos, "ID3") && pos + 10 <= b.size()) {
        // Each size byte carries 7 bits: 0, 0, 2, 1 means 257. The size leaves out the 10-byte
        // header and the optional 10-byte footer, both added below.
        size_t size = (b[pos + 6] & 0x7F) << 21 | (b[pos + 7] & 0x7F) << 14 | (b[pos + 8] & 0x7F) << 7 | (b[pos + 9] & 0x7F);
        pos += 10 + size + ((b[pos + 5] & 0x10) ? 10 : 0);
    }
    // A real frame start is one whose successor starts where it says (or the file ends there).
    auto frameAt = [&](size_t at) -> std::optional<MpegFrame> {
        if (at + 4 > b.size()) return std::nullopt;
        auto fr = mpegFrame(&b[at]);
        if (!fr) return std::nullopt;
        size_t next = at + fr->bytes;
        if (next + 4 <= b.size() && !mpegFrame(&b[next])) return std::nullopt;
        return fr;
    };
    std::optional<MpegFrame> first;
    // Bounds the search, so a file that isn't audio is given up early.
    size_t scanEnd = std::min(b.size(), pos + size_t(kHeadBytes));
    for (; pos < scanEnd; ++pos)
        if ((first = frameAt(pos))) break;
    if (!first) return std::nullopt;

    // A VBR tag in the first frame states the frame count outright.
    size_t side = first->version == 1 ? (first->mono ? 17 : 32) : (first->mono ? 9 : 17);
    size_t xing = pos + 4 + side, vbri = pos + 4 + 32;
    // The lowest flag bit says that the frame count is present.
    if ((tag(b, xing, "Xing") || tag(b, xing, "Info")) && xing + 12 <= b.size() && (be32(&b[xing + 4]) & 1)) {
        uint32_t frames = be32(&b[xing + 8]);
        // 1000 frames of 1152 samples at 44100 Hz last about 26122 ms.
        if (frames > 0) return double(frames) * first->samples * 1000.0 / first->rate;
    }
    if (tag(b, vbri, "VBRI") && vbri + 18 <= b.size()) {
        uint32_t frames = be32(&b[vbri + 14]);
        if (frames > 0) return double(frames) * first->samples * 1000.0 / first->rate;
    }

    double ms = 0;
    while (pos + 4 <= b.size()) {
        auto fr = mpegFrame(&b[pos]);
        if (!fr) {
            // A trailing tag ends the audio, so its bytes are not searched for frames.
            if (tag(b, pos, "TAG") || tag(b, pos, "APETAGEX")) break;
            ++pos;  // damaged stretch: look for the next frame
            while (pos + 4 <= b.size() && !frameAt(pos)) ++pos;
            continue;
        }
        if (pos + fr->bytes > b.size()) break;  // cut-off last frame
        // Summed frame by frame, so bitrate or sample rate may change along the way.
        ms += fr->samples * 1000.0 / fr->rate;
        pos += fr->bytes;
    }
    return ms > 0 ? std::optional<double>(ms) : std::nullopt;
}

}  // namespace

std::optional<double> measureSoundLengthMs(const std::string& path) {
    File f;
    if (path.empty() || !f.open(path)) return std::nullopt;
    Bytes head = f.read(0, kHeadBytes);
    if (tag(head, 0, "RIFF") && tag(head, 8, "WAVE")) return wavLength(f, head);
    if (tag(head, 0, "OggS")) return oggLength(f, head);
    return mpegLength(f);
}

}  // namespace engine
