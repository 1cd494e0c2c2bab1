/*
 * Turns UTF-8 text into capitals by decoding one- and two-byte sequences, mapping each code point
 * by its range and encoding it again; other bytes are copied unchanged.
 */
#include "game/lib/text_case.hpp"

namespace game {
namespace {

char32_t upperLetter(char32_t c, bool turkish) {
    if (c == U'i' && turkish) return 0x130;
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1, without the division sign
    if (c == 0xFF) return 0x178;
    // Has to precede the next range, which would turn 0x131 into 0x130, the dotted capital.
    if (c == 0x131) return U'I';                               // dotless i
    // Capitals and small letters alternate. Here capitals are even, so 0x101 becomes 0x100; in the
    // ranges of the next test they are odd, so 0x13A becomes 0x139.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c >= 0x430 && c <= 0x44F) return c - 32;               // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

// Writes at most two bytes, enough up to 0x7FF: 0xC9 becomes C3 89.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string upperText(const std::string& s, bool turkish) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            appendUtf8(out, upperLetter(b, turkish));
            ++i;
        } else if ((b >> 5) == 6 && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            // Every letter with a case here is written in two bytes; longer sequences pass byte by byte.
            appendUtf8(out, upperLetter(((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F), turkish));
            i += 2;
        } else {
            out += s[i++];
        }
    }
    return out;
}

}  // namespace game
