#pragma once
// Named fonts of the game mapped to free fonts, with a per-script fallback so Arabic, Chinese,
// Japanese and Korean texts draw real glyphs.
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
    TTF_Font* get(const std::string& name, int pixelSize, Script script);
    // The file chosen for a name (for tests and tools).
    std::string fileFor(const std::string& name, Script script) const;
    // How many fonts are open now.
    size_t openCount() const { return open_.size(); }

private:
    const Files& files_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

}  // namespace engine
