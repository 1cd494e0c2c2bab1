// Every language file against English: the same keys and sub-tables, no empty text, the same
// placeholders, so no language shows a blank button or message.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "engine/display/fonts.hpp"
#include "game/lib/localization.hpp"
#include "game/tables/languages.hpp"
#include "tests/support/harness.hpp"

using Json = nlohmann::json;

namespace {

std::filesystem::path languageFile(const std::string& key) {
    return testing_support::sourceDir() / "data" / "lang" / (key + ".json");
}

Json readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return Json::parse(in, nullptr, false);
}

// The "{...}" placeholders of a text, as a set of their names.
std::multiset<std::string> placeholders(const std::string& text) {
    std::multiset<std::string> out;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        out.insert(text.substr(open, close - open + 1));
    }
    return out;
}

// The placeholders as a text must keep them: a gesture word may be written in either case, as
// where a language puts the verb at the end of the sentence.
std::multiset<std::string> placeholdersToKeep(const std::string& text) {
    std::multiset<std::string> out;
    for (const auto& p : placeholders(text)) out.insert(p == "{Tap}" ? "{tap}" : p);
    return out;
}

// Compares one table with English's, key by key, sub-tables included; `where` names the path.
void compareTables(const Json& english, const Json& other, const std::string& where, std::vector<std::string>& faults) {
    for (const auto& [key, value] : english.items()) {
        const std::string path = where + key;
        auto it = other.find(key);
        if (it == other.end()) {
            faults.push_back("missing " + path);
        } else if (value.is_object()) {
            if (!it->is_object()) faults.push_back(path + " is not a sub-table");
            else compareTables(value, *it, path + ".", faults);
        } else if (!it->is_string()) {
            faults.push_back(path + " is not a text");
        } else if (it->get<std::string>().empty()) {
            faults.push_back("empty " + path);
        } else if (value.is_string() && placeholdersToKeep(value.get<std::string>()) != placeholdersToKeep(it->get<std::string>())) {
            faults.push_back("placeholders differ in " + path + ": \"" + it->get<std::string>() + "\"");
        }
    }
    for (const auto& [key, value] : other.items())
        if (!english.contains(key)) faults.push_back("extra " + where + key);
}

TEST(Languages, ThePlaceholdersOfATextAreFoundWithTheirRepeats) {
    EXPECT_EQ(placeholders("{Tap} a {thing}, then {tap} the {thing}"),
              (std::multiset<std::string>{"{Tap}", "{tap}", "{thing}", "{thing}"}));
    EXPECT_TRUE(placeholders("no braces, or an open { only").empty());
}

TEST(Languages, TheComparisonFindsEveryKindOfFault) {
    const Json english = {{"a", "{Tap} here"}, {"b", "two"}, {"d", "{Tap} the map"}, {"e", "{Tap} it, then {tap} there"},
                          {"items", {{"rope", "Rope"}, {"key", "Key"}}}};
    const Json other = {{"a", "hier tippen"}, {"c", "extra"}, {"d", "haritaya {tap}"}, {"e", "{tap} x"},
                        {"items", {{"rope", ""}, {"key", "Schlüssel"}, {"gaff", "x"}}}};
    std::vector<std::string> faults;
    compareTables(english, other, "", faults);
    const std::set<std::string> found(faults.begin(), faults.end());
    EXPECT_EQ(found, (std::set<std::string>{"placeholders differ in a: \"hier tippen\"", "placeholders differ in e: \"{tap} x\"",
                                            "missing b", "empty items.rope", "extra items.gaff", "extra c"}));
}

TEST(Languages, EveryLanguageFileHasExactlyTheTextsOfEnglish) {
    const Json english = readFile(languageFile("english"));
    ASSERT_TRUE(english.is_object()) << "english.json is not a JSON object";
    for (const char* sub : {"items", "hints", "gestures"}) EXPECT_TRUE(english.value(sub, Json()).is_object()) << sub;
    // English itself: no empty text.
    std::vector<std::string> englishFaults;
    compareTables(english, english, "", englishFaults);
    EXPECT_TRUE(englishFaults.empty()) << englishFaults.front();

    for (const auto& key : game::tables::languageKeys()) {
        if (key == "english") continue;
        SCOPED_TRACE(key);
        const auto path = languageFile(key);
        if (!std::filesystem::exists(path)) {
            ADD_FAILURE() << path << " does not exist";
            continue;
        }
        const Json table = readFile(path);
        if (!table.is_object()) {
            ADD_FAILURE() << path << " is not a JSON object";
            continue;
        }
        std::vector<std::string> faults;
        compareTables(english, table, "", faults);
        std::string list;
        for (size_t i = 0; i < faults.size() && i < 40; ++i) list += "\n  " + faults[i];
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << key << ".json:" << list;
    }
}

// ---------------------------------------------------------------- glyphs

std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

void everyText(const Json& node, const std::string& where, const std::function<void(const std::string&, const std::string&)>& f) {
    if (node.is_string()) f(where, node.get<std::string>());
    else if (node.is_object())
        for (const auto& [k, v] : node.items()) everyText(v, where.empty() ? k : where + "." + k, f);
}

// The game's named fonts (a scene may draw any text in any of them).
const char* const kGameFonts[] = {"", "system", "systemBold", "Georgia", "GeorgiaBold.ttf", "Phosphate.ttc"};

// Finds, for each text, the characters that the font the game draws it with lacks.
class GlyphCheck {
public:
    GlyphCheck() : files_(testing_support::sourceDir(), documents_.path()), fonts_(files_) { TTF_Init(); }
    ~GlyphCheck() {
        for (auto& [file, font] : opened_)
            if (font) TTF_CloseFont(font);
        TTF_Quit();
    }
    // One line per missing character and font ("" when every glyph is there), in the face of
    // the text's language (a BCP 47 tag).
    std::vector<std::string> missing(const std::string& text, const std::string& language) {
        std::vector<std::string> out;
        const engine::Script script = engine::detectScript(text);
        for (const char* name : kGameFonts) {
            const engine::FontFace& face = fonts_.faceFor(name, script, language);
            const std::string& file = face.file;
            TTF_Font* font = open(face);
            if (!font) {
                out.push_back(std::string("no font file for '") + name + "'");
                continue;
            }
            for (char32_t cp : codePoints(text)) {
                if (cp < 0x20 || TTF_GlyphIsProvided32(font, cp)) continue;
                std::ostringstream line;
                line << file << " (font '" << name << "') lacks U+" << std::hex << std::uppercase << unsigned(cp);
                out.push_back(line.str());
            }
        }
        return out;
    }

private:
    TTF_Font* open(const engine::FontFace& face) {
        if (face.file.empty()) return nullptr;
        const auto key = std::make_pair(face.file, face.index);
        auto it = opened_.find(key);
        if (it == opened_.end()) it = opened_.emplace(key, TTF_OpenFontIndex(face.file.c_str(), 20, face.index)).first;
        return it->second;
    }
    testing_support::TempDir documents_;
    engine::Files files_;
    engine::Fonts fonts_;
    std::map<std::pair<std::string, int>, TTF_Font*> opened_;
};

TEST(Languages, EveryScriptOfTheLanguagesDrawsInEveryGameFont) {
    // What translations carry: accented and Nordic letters, Turkish dotted and dotless i,
    // Cyrillic, the three East Asian scripts with their punctuation, and Arabic, alone and
    // with a name kept in Latin letters.
    const std::pair<const char*, const char*> samples[] = {
        {"Français: œuvre, à l'île; Ça", "fr"}, {"Æble, øre, Åse; Größe, straße", "da"}, {"İğne, ışık, Şeker, çöp, Ü", "tr"},
        {"Português: ação, lâmpada", "pt-PT"}, {"Возьмите верёвку, Ёж", "ru"}, {"你拿起了绳子。「钥匙」！", "zh-Hans"},
        {"繁體中文：鑰匙、繩子", "zh-Hant"}, {"ロープを手に入れた。", "ja"}, {"밧줄을 얻었습니다.", "ko"},
        {"أخذت الحبل، ؟", "ar"}, {"مرحبا بكم في Emberwake", "ar"},
    };
    GlyphCheck check;
    for (const auto& [text, language] : samples) {
        const auto missing = check.missing(text, language);
        EXPECT_TRUE(missing.empty()) << text << ": " << missing.front();
    }
}

TEST(Languages, EveryCharacterOfEveryLanguageHasAGlyphInTheFontItIsDrawnWith) {
    GlyphCheck check;
    int languagesSeen = 0;
    for (const auto& key : game::tables::languageKeys()) {
        const auto path = languageFile(key);
        if (!std::filesystem::exists(path)) continue;
        const Json table = readFile(path);
        if (!table.is_object()) continue;  // the completeness test reports it
        ++languagesSeen;
        std::set<std::string> reported;  // each missing glyph once per language
        everyText(table, "", [&](const std::string& where, const std::string& text) {
            for (const auto& line : check.missing(text, game::Localization::codeOf(key)))
                if (reported.insert(line).second) ADD_FAILURE() << key << "." << where << " \"" << text << "\": " << line;
        });
    }
    EXPECT_GE(languagesSeen, 1) << "not even english.json was read";
}

}  // namespace
