#pragma once
// Right-to-left paragraphs that carry runs read left to right (numbers, Latin words), ordered
// by the Unicode bidirectional algorithm.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::bidi {

// A paragraph of a right-to-left text, its characters' levels resolved once for all its lines.
class Paragraph {
public:
    explicit Paragraph(std::u32string logical);
    size_t size() const { return text_.size(); }
    const std::u32string& text() const { return text_; }
    // Whether any of it reads left to right.
    bool mixed() const { return mixed_; }
    // The characters [from, to) of the paragraph as one line for a shaper that sets a whole line
    // right to left: its left-to-right runs reversed (and their mirrored signs swapped back), so
    // that the shaper, reversing the line, sets every run in reading order.
    std::string lineForRightToLeft(size_t from, size_t to) const;

private:
    std::u32string text_;
    std::vector<std::uint32_t> types_;
    std::vector<std::int8_t> levels_;
    bool mixed_ = false;
};

std::u32string decodeUtf8(const std::string& utf8);
void appendUtf8(std::string& out, char32_t cp);

// Whether a right-to-left text holds a run that reads left to right.
bool hasLeftToRightRuns(const std::string& utf8);

}  // namespace engine::bidi
