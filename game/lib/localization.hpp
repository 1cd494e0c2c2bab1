#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/display/fonts.hpp"
#include "engine/time/timers.hpp"

namespace game {

class Game;

// A font a text asks for: the game's font name, its pixel size, and the letters and region it draws.
struct FontUse {
    std::string font;
    int pixelSize = 0;
    engine::Script script = engine::Script::Latin;
    std::string language;  // BCP 47, "" for the language of texts now
};

// Repairs old stored language names and, once, adopts the device's language. Keeps the fonts of
// the language's texts open before a screen asks for them.
class Localization {
public:
    explicit Localization(Game& g) : g_(g) {}
    void load();          // when the module loads: "portuguese" becomes "brazil"
    void loadLanguage();  // the language choice of start-up
    // The language key for a device language value, or "" when no rule matches.
    static std::string languageForDevice(const std::string& value);
    // A language key's own code (BCP 47, "zh-Hant"), or "" for none.
    static std::string codeOf(const std::string& key);

    // The fonts the screens draw a language's texts in (its menu, message line, HUD, dialogs).
    std::vector<FontUse> screenFonts(const std::string& key) const;
    // Opens the fonts one a frame, after any still waiting, and keeps them for the run: a CJK
    // face costs about a frame's budget to open.
    void warm(const std::vector<FontUse>& fonts);
    // The screen fonts of the language the texts are read in, warmed the same way; those of the
    // language warmed before are let go (a player trying every language keeps only one).
    void warmReadingLanguage();

private:
    void warm(const std::vector<FontUse>& fonts, bool ofTheLanguage);
    void warmNext();
    Game& g_;
    struct Waiting {
        FontUse use;
        bool ofTheLanguage;
        bool faceFound = false;
    };
    std::deque<Waiting> waiting_;
    engine::TimerId warming_ = 0;
    std::string warmedLanguage_;
    std::vector<FontUse> languageKept_;
};

}  // namespace game
