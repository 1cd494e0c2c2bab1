#include "game/lib/localization.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "game/game.hpp"
#include "game/tables/languages.hpp"

namespace game {
namespace {

// Each language's own code (BCP 47): the device's language is recognised by it, and texts are
// drawn in the letters of its region.
const std::pair<const char*, const char*> kCodes[] = {
    {"english", "en"},   {"arabic", "ar"},    {"chineseSimplified", "zh-Hans"}, {"chineseTraditional", "zh-Hant"},
    {"danish", "da"},    {"dutch", "nl"},     {"french", "fr"},                 {"german", "de"},
    {"italian", "it"},   {"japanese", "ja"},  {"korean", "ko"},                 {"norwegian", "no"},
    {"portugal", "pt-PT"}, {"brazil", "pt-BR"}, {"russian", "ru"},              {"spanish", "es"},
    {"swedish", "sv"},   {"turkish", "tr"}};

// The letters a language's texts are written in.
engine::Script scriptOf(const std::string& key) {
    if (key == "arabic") return engine::Script::Arabic;
    if (key == "chineseSimplified" || key == "chineseTraditional" || key == "japanese" || key == "korean")
        return engine::Script::Cjk;
    return engine::Script::Latin;
}

constexpr const char* kLatinLetters =
    "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz .,:;!?'\"()-+&/%";

void collectTexts(const Json& j, std::vector<const std::string*>& into) {
    if (j.is_string()) into.push_back(&j.get_ref<const std::string&>());
    else if (j.is_structured())
        for (const auto& v : j) collectTexts(v, into);
}

size_t utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1; }

}  // namespace

std::string Localization::lettersOf(const std::string& key) const {
    const auto table = g_.languages.find(key);
    if (table == g_.languages.end()) return "";
    std::vector<const std::string*> texts;
    collectTexts(*table, texts);
    // Arabic letters take a shape by their place in a word: its words hold every shape it draws.
    const bool words = scriptOf(key) == engine::Script::Arabic;
    std::map<std::string, int> count;
    for (const std::string* t : texts)
        for (size_t i = 0; i < t->size();) {
            size_t n = words ? t->find_first_of(" \n", i) : i + utf8Length(static_cast<unsigned char>((*t)[i]));
            if (n == std::string::npos || n > t->size()) n = t->size();
            if (n > i && (*t)[i] != ' ' && (*t)[i] != '\n') ++count[t->substr(i, n - i)];
            i = words && n < t->size() ? n + 1 : n;
        }
    // The commonest last: a font keeps only so many shapes, and the last drawn stay.
    std::vector<std::pair<int, std::string>> order;
    for (auto& [piece, n] : count) order.emplace_back(n, piece);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A CJK language writes more letters than a font keeps shapes of (256): its commonest.
    constexpr size_t kCjkLettersKept = 240;
    if (scriptOf(key) == engine::Script::Cjk && order.size() > kCjkLettersKept)
        order.erase(order.begin(), order.end() - kCjkLettersKept);
    std::string letters;
    for (const auto& [n, piece] : order) {
        if (words && !letters.empty()) letters += ' ';
        letters += piece;
    }
    return letters;
}

std::vector<FontUse> Localization::screenFonts(const std::string& key) const {
    // The sizes the screens set their texts in, by font: the menu and the story letter in the
    // title font, the titles, HUD, postcards and notices in the bold one, the message line,
    // dialogs and buttons in the plain ones.
    const std::pair<std::string, std::vector<int>> sizes[] = {
        {g_.fontNamePhosphate, {22, 38, 50, 60}},
        {g_.fontNameGeorgiaBold, {16, 20, 26, 28, 45, 47, 50}},
        {"Georgia", {18, 22, 24, 26, 30, 36}},
        {"system", {18, 20, 28}},
    };
    std::vector<FontUse> uses;
    const engine::Script script = scriptOf(key);
    const std::string letters = lettersOf(key);
    for (const auto& [font, each] : sizes)
        for (int size : each) {
            uses.push_back({font, size, script, codeOf(key), letters});
            // Arabic texts that keep a name in Latin letters draw in a face of both.
            if (script == engine::Script::Arabic)
                uses.push_back({font, size, engine::Script::ArabicWithLatin, codeOf(key), letters});
            // Names and numbers in Latin letters still show among the other scripts' texts.
            if (script != engine::Script::Latin) uses.push_back({font, size, engine::Script::Latin, "", kLatinLetters});
        }
    return uses;
}

void Localization::warm(const std::vector<FontUse>& fonts) { warm(fonts, false); }

void Localization::warm(const std::vector<FontUse>& fonts, bool ofTheLanguage) {
    auto& open = g_.engine.assets.fonts();
    for (const FontUse& f : fonts) {
        // One open already (a language of the same letters) is only kept, at once.
        if (open.knowsFaceFor(f.font, f.script, f.language) && open.isOpen(f.font, f.pixelSize, f.script, f.language)) {
            open.keepForTheRun(f.font, f.pixelSize, f.script, f.language);
            if (ofTheLanguage) languageKept_.push_back(f);
            continue;
        }
        waiting_.push_back({f, ofTheLanguage});
    }
    keepWarming();
}

void Localization::layOutForTheRun(const std::vector<std::pair<std::string, engine::TextStyle>>& texts) {
    toLayOut_.insert(toLayOut_.end(), texts.begin(), texts.end());
    keepWarming();
}

void Localization::keepWarming() {
    if ((waiting_.empty() && toLayOut_.empty()) || g_.engine.timers.isActive(warming_)) return;
    // The game, not a scene, holds the steps: a game reset may discard the scene that asked.
    Game& g = g_;
    warming_ = g_.engine.timers.performWithDelay(g_.engine.frameMs(), [&g] { g.localization.warmNext(); }, 0);
}

bool Localization::layOutNext() {
    const auto& [text, style] = toLayOut_.front();
    auto& fonts = g_.engine.assets.fonts();
    const engine::Script script = engine::detectScript(text);
    // Set before its font is open, a text would wait for the worker opening it.
    if (fonts.preparing() > 0 && !fonts.isOpen(style.font, static_cast<int>(std::lround(style.fontSize)), script, style.language))
        return false;
    engine::Text(fonts, text, style).keepLaidOutForTheRun();
    toLayOut_.pop_front();
    return true;
}

void Localization::warmNext() {
    auto& fonts = g_.engine.assets.fonts();
    // Finding a face through fontconfig takes a good part of a frame's budget, and so does
    // opening a font where no worker opens it: a frame for each. A font handed to the worker
    // costs next to nothing, so as many go in a frame as have their face found.
    while (!waiting_.empty()) {
        const Waiting next = waiting_.front();
        const FontUse& f = next.use;
        if (!fonts.knowsFaceFor(f.font, f.script, f.language)) {
            fonts.faceFor(f.font, f.script, f.language);
            return;
        }
        waiting_.pop_front();
        fonts.prepareForTheRun(f.font, f.pixelSize, f.script, f.language, f.letters);
        if (next.ofTheLanguage) languageKept_.push_back(f);
        if (!fonts.preparesOnWorkers()) break;
    }
    // Then the texts, a few a frame (each costs some tens of microseconds in its open font).
    constexpr int kTextsPerFrame = 4;
    for (int n = 0; waiting_.empty() && !toLayOut_.empty() && n < kTextsPerFrame; ++n)
        if (!layOutNext()) break;
    if (waiting_.empty() && toLayOut_.empty()) {
        g_.engine.timers.cancel(warming_);
        warming_ = 0;
    }
}

void Localization::warmReadingLanguage() {
    const std::string key = g_.core.readingLanguage();
    if (key == warmedLanguage_) return;
    warmedLanguage_ = key;
    std::erase_if(waiting_, [](const Waiting& w) { return w.ofTheLanguage; });
    auto& fonts = g_.engine.assets.fonts();
    for (const FontUse& f : languageKept_) fonts.letGo(f.font, f.pixelSize, f.script, f.language);
    languageKept_.clear();
    warm(screenFonts(key), true);
}

bool Localization::readingLanguageReady() const {
    if (std::any_of(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return w.ofTheLanguage; })) return false;
    const auto& fonts = g_.engine.assets.fonts();
    return std::all_of(languageKept_.begin(), languageKept_.end(),
                       [&](const FontUse& f) { return fonts.isOpen(f.font, f.pixelSize, f.script, f.language); });
}

std::string Localization::codeOf(const std::string& key) {
    for (const auto& [k, code] : kCodes)
        if (key == k) return code;
    return "";
}

void Localization::load() {
    if (g_.setting("language") == "portuguese") {
        g_.settings["language"] = "brazil";
        g_.core.saveSettings();
    }
}

std::string Localization::languageForDevice(const std::string& raw) {
    std::string v = raw;
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (v == "zh-hans" || v == "zh_hans") return "chineseSimplified";
    if (v == "zh-hant" || v == "zh_hant" || v == "zh") return "chineseTraditional";
    if (v == "pt-br") return "brazil";
    // By the first two letters, of every language but English (which changes nothing), Chinese
    // (whose values are whole) and Brazilian Portuguese (whose "pt" is Portugal's).
    for (const auto& [key, code] : kCodes) {
        const std::string k = key;
        if (k == "english" || k == "chineseSimplified" || k == "chineseTraditional" || k == "brazil") continue;
        if (v.compare(0, 2, code, 2) == 0) return k;
    }
    return "";
}

void Localization::loadLanguage() {
    if (g_.setting("language") == "itailian") {
        g_.settings["language"] = "italian";
        g_.core.saveSettings();
    }
    if (!g_.settings.contains("checkDeviceLanguage") || boolean(g_.settings, "checkDeviceLanguage", true)) {
        // The Apple edition asks the user interface's language, the others the locale's.
        const auto& sys = g_.engine.system;
        const std::string device = g_.flags.publishForAppStore == 1 ? sys.preferredLanguage : sys.locale;
        const std::string chosen = languageForDevice(device);
        if (!chosen.empty() && !g_.languages.contains(chosen)) {
            // Not applied, and the device is asked again at the next start, when the file may be whole.
            g_.engine.print("Could not read " + tables::languageFile(chosen) + ": the language stays " + g_.setting("language"));
            return;
        }
        if (!chosen.empty()) {
            g_.settings["language"] = chosen;
            g_.core.saveSettings();
        }
        g_.settings["checkDeviceLanguage"] = false;
        g_.core.saveSettings();
    }
}

}  // namespace game
