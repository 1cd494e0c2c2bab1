#pragma once
// Named fonts of the game mapped to free fonts, with a per-script fallback so Arabic, Chinese,
// Japanese and Korean texts draw real glyphs.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/io/files.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// ArabicWithLatin: Arabic text that also carries Latin letters (a name kept in its own spelling),
// which the Arabic font has no glyphs for.
enum class Script { Latin, Arabic, ArabicWithLatin, Cjk };
// The script that decides the font of a whole text (the first non-Latin letter wins).
Script detectScript(const std::string& utf8);

class Fonts {
public:
    explicit Fonts(const Files& files);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // `name` is the game's font name ("Phosphate.ttc", "GeorgiaBold.ttf", "Georgia", "" or
    // "system" for the system font, "systemBold"); nullptr only when no font file exists at all.
    // Each size is a font of its own, and texts drawn at every scale of a long game ask for
    // many: at most kFontsKept stay open, the least recently asked for closed first. A font
    // given stays open until that many others have been asked for since, so use it before then.
    TTF_Font* get(const std::string& name, int pixelSize, Script script);
    static constexpr size_t kFontsKept = 32;
    // The file chosen for a name (for tests and tools).
    std::string fileFor(const std::string& name, Script script) const;
    // How many fonts are open now.
    size_t openCount() const { return open_.size(); }

private:
    const Files& files_;
    struct Open {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<std::tuple<std::string, int, int>, Open> open_;
    std::uint64_t uses_ = 0;
};

}  // namespace engine
