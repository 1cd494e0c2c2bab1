#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/fonts.hpp"
#include "engine/display/text.hpp"
#include "engine/time/timers.hpp"

namespace game {

class Game;

// A font a text asks for: the game's font name, its pixel size, and the letters and region it draws.
struct FontUse {
    std::string font;
    int pixelSize = 0;
    engine::Script script = engine::Script::Latin;
    std::string language;  // BCP 47, "" for the language of texts now
    // Letters the font will draw, drawn once when it is opened ahead so that texts find their shapes.
    std::string letters;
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

    // The fonts the screens draw a language's texts in (its menu, message line, HUD, dialogs),
    // each with the letters of the language's texts.
    std::vector<FontUse> screenFonts(const std::string& key) const;
    // Asks for the fonts one a frame, after any still waiting, to be opened and their letters
    // drawn on a worker, and keeps them for the run: a CJK face costs about a frame's budget to
    // open, and a face's first letters as much again.
    void warm(const std::vector<FontUse>& fonts);
    // Lays the texts out, each in its style, once the fonts above are open (a few a frame), and
    // keeps them for the run: a screen that shows the same texts whenever it is made (the
    // language list) finds them laid out.
    void layOutForTheRun(const std::vector<std::pair<std::string, engine::TextStyle>>& texts);
    // The screen fonts of the language the texts are read in, warmed the same way; those of the
    // language warmed before are let go (a player trying every language keeps only one).
    void warmReadingLanguage();
    // Whether every screen font of the language warmed last is open, none waiting for its turn
    // or for the worker.
    bool readingLanguageReady() const;

private:
    void warm(const std::vector<FontUse>& fonts, bool ofTheLanguage);
    void warmNext();
    void keepWarming();  // the frame steps of warmNext, while anything waits
    // The letters of a language's texts: each word of a script that joins its letters, else each letter.
    std::string lettersOf(const std::string& key) const;
    Game& g_;
    struct Waiting {
        FontUse use;
        bool ofTheLanguage;
    };
    std::deque<Waiting> waiting_;
    std::deque<std::pair<std::string, engine::TextStyle>> toLayOut_;
    bool layOutNext();  // false while the next text's font is not open yet
    engine::TimerId warming_ = 0;
    std::string warmedLanguage_;
    std::vector<FontUse> languageKept_;
};

}  // namespace game
