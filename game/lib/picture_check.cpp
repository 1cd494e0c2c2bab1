/*
 * Tells whether bytes are a whole PNG or JPEG by unpacking the picture data, and gives an empty
 * string for yes or a short reason for no. pictureProblem chooses the path by the first bytes, not
 * by a file name. For PNG the chunks are walked, their data joined, inflated with zlib and
 * measured against the rows the header promises; for JPEG libjpeg decodes row by row and a warning
 * counts as damage. Both paths compare the sides with maxSide before they decode, which limits the
 * memory a small file can ask for.
 */
#include "game/lib/picture_check.hpp"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace game {

namespace {

// The caller must have made sure that four bytes follow at `at`.
uint32_t bigEndian(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Bits per pixel of a PNG colour type and depth; 0 for a combination the format does not have.
int pngBitsPerPixel(int colourType, int depth) {
    auto oneOf = [&](std::initializer_list<int> depths) {
        for (int d : depths)
            if (d == depth) return true;
        return false;
    };
    // Grey and palette pixels have one sample, grey with alpha two, RGB three and RGBA four: type
    // 6 at depth 8 gives 4 * 8 = 32 bits.
    switch (colourType) {
        case 0: return oneOf({1, 2, 4, 8, 16}) ? depth : 0;
        case 2: return oneOf({8, 16}) ? 3 * depth : 0;
        case 3: return oneOf({1, 2, 4, 8}) ? depth : 0;
        case 4: return oneOf({8, 16}) ? 2 * depth : 0;
        case 6: return oneOf({8, 16}) ? 4 * depth : 0;
    }
    return 0;
}

// The rows of the filtered picture data: per pass of the interlacing, row count and row bytes.
std::vector<std::pair<uint64_t, uint64_t>> pngRows(uint32_t w, uint32_t h, int bits, bool interlaced) {
    // Rows fill whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes.
    auto rowBytes = [&](uint64_t width) { return (width * bits + 7) / 8; };
    if (!interlaced) return {{h, rowBytes(w)}};
    // The seven Adam7 passes, each as x and y of its first pixel and the steps between its pixels.
    static const int start[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
    static const int step[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
    std::vector<std::pair<uint64_t, uint64_t>> passes;
    for (int p = 0; p < 7; ++p) {
        // Rounds up the pixels a pass has in a row: at width 10 the second pass starts at 4 with
        // step 8, (10 - 4 + 7) / 8 = 1. The comparison keeps the unsigned subtraction from
        // wrapping in pictures narrower than the start.
        const uint64_t pw = w > static_cast<uint32_t>(start[p][0]) ? (w - start[p][0] + step[p][0] - 1) / step[p][0] : 0;
        const uint64_t ph = h > static_cast<uint32_t>(start[p][1]) ? (h - start[p][1] + step[p][1] - 1) / step[p][1] : 0;
        // A pass without pixels has no rows at all, not even their filter bytes, so it must not be
        // counted.
        if (pw && ph) passes.push_back({ph, rowBytes(pw)});
    }
    return passes;
}

std::string pngProblem(const std::string& b, int maxSide) {
    // Starts behind the eight signature bytes, which pictureProblem has already compared.
    size_t at = 8;
    bool header = false, palette = false, ended = false;
    uint32_t w = 0, h = 0;
    int colourType = 0, bits = 0;
    bool interlaced = false;
    std::string data;
    while (!ended) {
        // A chunk has 12 bytes besides its body: length, type and checksum, four each.
        if (at + 12 > b.size()) return "cut short";
        const uint32_t length = bigEndian(b, at);
        // The test above keeps this subtraction from going below zero; adding a huge length to
        // `at` instead could overflow a 32-bit size_t.
        if (length > b.size() - at - 12) return "cut short";
        const std::string type = b.substr(at + 4, 4);
        // The checksum covers the type and the body but not the length field, hence the start at +
        // 4 and the four extra bytes.
        const uint32_t crc = static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(b.data() + at + 4), static_cast<uInt>(length + 4)));
        if (crc != bigEndian(b, at + 8 + length)) return "bad checksum in " + type;
        const size_t body = at + 8;
        if (!header && type != "IHDR") return "no header";
        if (type == "IHDR") {
            if (header || length != 13) return "bad header";
            header = true;
            w = bigEndian(b, body);
            h = bigEndian(b, body + 4);
            const int depth = static_cast<unsigned char>(b[body + 8]);
            colourType = static_cast<unsigned char>(b[body + 9]);
            if (b[body + 10] != 0 || b[body + 11] != 0 || static_cast<unsigned char>(b[body + 12]) > 1)
                return "unknown compression, filter or interlacing";
            interlaced = b[body + 12] == 1;
            bits = pngBitsPerPixel(colourType, depth);
            if (!bits) return "bad colour type or depth";
            if (w == 0 || h == 0 || w > static_cast<uint32_t>(maxSide) || h > static_cast<uint32_t>(maxSide))
                return "larger than " + std::to_string(maxSide) + " pixels a side";
        } else if (type == "PLTE") {
            palette = true;
        } else if (type == "IDAT") {
            // The picture may be split over several IDAT chunks; together they form one zlib
            // stream, so they are joined before inflating.
            data.append(b, body, length);
        } else if (type == "IEND") {
            ended = true;
        } else if (!(type[0] & 0x20)) {
            // A capital first letter (bit 0x20 clear) marks a chunk that a decoder has to
            // understand. Others, such as tEXt, are skipped once their checksum fits.
            return "unknown critical chunk";
        }
        at += 12 + length;
    }
    if (colourType == 3 && !palette) return "no palette";
    if (data.empty()) return "no picture data";

    // Inflate into a buffer of exactly the picture's size; one byte more is too much data.
    const auto rows = pngRows(w, h, bits, interlaced);
    uint64_t expected = 0;
    // Each row has a filter byte in front: 3 by 2 pixels of 8-bit RGB make 2 * (1 + 9) = 20 bytes.
    for (const auto& [count, bytes] : rows) expected += count * (1 + bytes);
    std::vector<unsigned char> out(static_cast<size_t>(expected) + 1);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return "cannot inflate";
    z.next_in = reinterpret_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // Z_STREAM_END comes only when the stream is complete and its own checksum fits; a full buffer
    // or missing input ends otherwise.
    const int result = inflate(&z, Z_FINISH);
    const uint64_t produced = z.total_out;
    inflateEnd(&z);
    if (result != Z_STREAM_END) return produced > expected ? "more data than the picture holds" : "picture data cut short or damaged";
    // A stream can end properly and still be too short, or fill the one spare byte.
    if (produced != expected) return "picture data of the wrong size";
    // Steps over the filter bytes, whose valid values are 0 to 4. The size test above keeps each
    // of them within the buffer.
    size_t row = 0;
    for (const auto& [count, bytes] : rows)
        for (uint64_t r = 0; r < count; ++r, row += 1 + bytes)
            if (out[row] > 4) return "bad row filter";
    return "";
}

// mgr must stay the first member: libjpeg hands back a pointer to it, which the handlers cast to
// the whole struct.
struct JpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool warned = false;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process; the jump
// leads back into jpegProblem instead.
void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

void jpegMessage(j_common_ptr info, int level) {
    // Level -1 is a warning about damaged data (a picture cut short decodes as grey): not whole.
    if (level < 0) reinterpret_cast<JpegErrors*>(info->err)->warned = true;
}

std::string jpegProblem(const std::string& b, int maxSide) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = jpegFail;
    errors.mgr.emit_message = jpegMessage;
    // Nothing with a destructor lives between here and a jump back; the row is the decoder's own.
    const char* problem = nullptr;
    // Set before the decoder is created, so that an error there lands here too. The zeroed info
    // lets the destroy call cope with a decoder that was never fully set up.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return "damaged JPEG";
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(b.data()), static_cast<unsigned long>(b.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) problem = "no JPEG header";
    else if (info.image_width == 0 || info.image_height == 0 || info.image_width > static_cast<unsigned>(maxSide) ||
             info.image_height > static_cast<unsigned>(maxSide))
        problem = "larger than the largest icon";
    if (!problem) {
        jpeg_start_decompress(&info);
        JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                     info.output_width * info.output_components, 1);
        while (info.output_scanline < info.output_height && !errors.warned) jpeg_read_scanlines(&info, rows, 1);
        // Finishing reads on to the end of the picture and can itself warn, so the flag is tested
        // once more afterwards.
        if (!errors.warned) jpeg_finish_decompress(&info);
        if (errors.warned) problem = "damaged or cut-short JPEG";
    }
    jpeg_destroy_decompress(&info);
    return problem ? problem : "";
}

}  // namespace

std::string pictureProblem(const std::string& bytes, int maxSide) {
    static const std::string pngSignature = "\x89PNG\r\n\x1a\n";
    // Input shorter than eight bytes simply compares unequal, so empty bytes fall through to the
    // last answer.
    if (bytes.compare(0, 8, pngSignature) == 0) return pngProblem(bytes, maxSide);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF)
        return jpegProblem(bytes, maxSide);
    return "not a PNG or JPEG picture";
}

}  // namespace game
