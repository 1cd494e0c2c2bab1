/*
 * Converts between UTF-8 and code points, and reorders right-to-left lines with FriBidi for a
 * shaper that reverses whole lines. A Paragraph resolves its levels once in the constructor;
 * lineForRightToLeft then works from them for each line without changing them. Odd levels read
 * right to left and even ones left to right, and mixed_ records whether an even one occurs.
 */
#include "engine/display/bidi.hpp"

#include <fribidi.h>

#include <numeric>

namespace engine::bidi {

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: D7 90 has c >> 5 == 6, so two bytes, and 0x17 << 6 |
        // 0x10 makes U+05D0. A stray continuation byte counts as one character, so the loop moves
        // on.
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// text_ is declared before types_ and levels_, so both are sized from the text after it has moved
// in.
Paragraph::Paragraph(std::u32string logical) : text_(std::move(logical)), types_(text_.size()), levels_(text_.size()) {
    if (text_.empty()) return;
    const std::vector<FriBidiChar> chars(text_.begin(), text_.end());
    const auto n = static_cast<FriBidiStrIndex>(chars.size());
    fribidi_get_bidi_types(chars.data(), n, types_.data());
    std::vector<FriBidiBracketType> brackets(chars.size());
    fribidi_get_bracket_types(chars.data(), n, types_.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), n, &base, levels_.data())) {
        levels_.assign(levels_.size(), 1);  // out of memory: read it all right to left, as before
        // mixed_ stays false here, in keeping with levels that are all 1.
        return;
    }
    for (auto level : levels_) mixed_ = mixed_ || level % 2 == 0;
}

std::string Paragraph::lineForRightToLeft(size_t from, size_t to) const {
    std::string out;
    if (to <= from) return out;
    const auto len = static_cast<FriBidiStrIndex>(to - from);
    // Reordering resets the levels of the line's trailing spaces: a copy per line.
    std::vector<FriBidiLevel> levels(levels_.begin(), levels_.end());
    std::vector<FriBidiStrIndex> map(text_.size());
    std::iota(map.begin(), map.end(), 0);
    // No flags: marks keep their place after their letter in logical order, which the shaper needs.
    if (!fribidi_reorder_line(0, types_.data(), len, static_cast<FriBidiStrIndex>(from), FRIBIDI_PAR_RTL,
                              levels.data(), nullptr, map.data())) {
        for (size_t i = from; i < to; ++i) appendUtf8(out, text_[i]);
        return out;
    }
    out.reserve((to - from) * 2);
    // map gives the character at each place from left to right, and it is read from the right end.
    // For two Hebrew letters and then 12, map is 2 3 1 0, so the letters come out first and then
    // 21; the shaper's reversal shows 12 again.
    for (size_t v = to; v-- > from;) {
        const auto i = static_cast<size_t>(map[v]);
        char32_t cp = text_[i];
        if (levels[i] % 2 == 0) {
            FriBidiChar mirrored = 0;
            if (fribidi_get_mirror_char(cp, &mirrored)) cp = mirrored;
        }
        appendUtf8(out, cp);
    }
    return out;
}

bool hasLeftToRightRuns(const std::string& utf8) {
    const std::u32string all = decodeUtf8(utf8);
    size_t start = 0;
    // With <=, the empty piece after a final newline is looked at too; an empty paragraph is not
    // mixed.
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        if (Paragraph(all.substr(start, end - start)).mixed()) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace engine::bidi
