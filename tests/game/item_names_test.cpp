// An item has one name in each language: the satchel's label names it as its take message does,
// the words inflected as the sentence needs but not swapped for others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <vector>

#include "game/lib/text_case.hpp"
#include "game/tables/languages.hpp"
#include "tests/support/harness.hpp"

using Json = nlohmann::json;

namespace {

// Parsing is told not to throw, so a missing or malformed file gives a discarded value. That is
// not an object, which is what the tests assert before they look anything up.
Json languageTable(const std::string& key) {
    std::ifstream in(testing_support::sourceDir() / "data" / "lang" / (key + ".json"));
    return Json::parse(in, nullptr, false);
}

// The message each item is taken with.
struct Take {
    // The key of the message in a language table, not the wording itself.
    const char* text;
    // Ids under "items" in the same table. Several can share one message, as the four mirrors do.
    std::vector<const char*> items;
};

// Both the keys and the ids are looked up with at(), which throws on an unknown one, so an entry
// has to match the language tables exactly. An item that is not listed here is not compared with
// any message.
const Take kTakes[] = {
    {"takeRope", {"rope"}}, {"takeRustyKey", {"rusty_key"}}, {"takeShanty1Floor1Tablet", {"clue_shanty_1_floor_1_cabinet_tablet"}},
    {"takeFlag", {"flag"}}, {"takeSmallCarvedTile", {"small_carved_tile", "small_carved_tile_2"}}, {"takeWoodDisc", {"clue_wood_disc"}},
    {"takeFlint", {"flint"}}, {"takeLadder", {"ladder"}}, {"takePaddle", {"paddle"}}, {"takeBoards", {"boards"}},
    {"takeLargePryBar", {"large_pry_bar"}}, {"takeGaff", {"gaff"}}, {"takeMirror", {"mirror_1", "mirror_2", "mirror_3", "mirror_4"}},
    {"takeParchment", {"clue_well_cave_2_parchment", "clue_temple_top_altar_parchment"}}, {"takeZKey", {"z_key"}},
    {"takeSilverAmulet", {"silver_amulet"}}, {"takeCrank", {"crank"}},
    {"takeStoneCarving", {"stone_carving_1", "stone_carving_2", "stone_carving_3", "stone_carving_4", "stone_carving_5"}},
    {"takeWoodTablet", {"clue_trail_1_wood_tablet"}}, {"takeTorch", {"unlit_torch"}}, {"takeLitTorch", {"lit_torch"}},
    {"takeBrassCube", {"brass_cube"}}, {"takeMagnet", {"magnet"}}, {"takeCork", {"cork"}},
    {"takeStoneTablet", {"clue_beach_1_tunnel_2_tablet"}}, {"takeDiamond", {"diamond"}}, {"takeScrewdriver", {"screwdriver"}},
    {"takeHatchet", {"hatchet"}}, {"takeGrappling", {"grappling"}}, {"takeBrassStar", {"brass_star"}},
    {"takeBrassHexagon", {"brass_hexagon"}},
    {"takeClayTablet", {"clue_clay_tablet_part_1", "clue_clay_tablet_part_2", "clue_clay_tablet_both"}},
    {"takeValveHandle", {"valve_handle"}}, {"takeMallet", {"mallet"}}, {"takeGoldFigure", {"gold_figure"}},
    {"takeBrassKey", {"brass_key"}}, {"takeSmallBrassTile", {"small_brass_tile"}}, {"takeWoodBoard", {"clue_wood_board"}},
    {"takePewterKey", {"pewter_key"}}, {"takeHacksaw", {"hacksaw"}}, {"takeWeight", {"weight"}}, {"takeCoal", {"coal"}},
    {"takeObsidianFigure", {"obsidian_figure"}}, {"takeFirewood", {"firewood"}},
    {"takeTotemAmulet", {"totem_1_amulet", "totem_2_amulet"}}, {"takeGoldKey", {"gold_key"}},
    {"takeSilverFigure", {"silver_figure"}}, {"takeStaff", {"staff"}}, {"takeTHandle", {"t_handle"}},
    {"takeSkullMedallion", {"skull_medallion"}}, {"takeWaterStone", {"water_stone"}}, {"takeWindStone", {"wind_stone"}},
    {"takeFireStone", {"fire_stone"}}, {"takeItemGear", {"gear"}}, {"takeItemIronKey", {"iron_key"}},
};

// Stems that the general rule cannot see, where a word changes inside itself.
const std::map<std::string, std::map<std::string, std::string>> kInnerChanges = {
    {"danish", {{"FAKKEL", "FAKL"}}},    // faklen
    {"norwegian", {{"LITEN", "LILL"}}},  // den lille
    {"swedish", {{"LITEN", "LILL"}}},    // den lilla
    {"russian", {{"УГОЛЬ", "УГЛ"}}},     // кусок угля
};

// These languages give no spaces to split at, so names() looks for the name as a run of characters
// instead of comparing word by word.
bool writtenWithoutSpaces(const std::string& language) {
    return language == "japanese" || language == "chineseSimplified" || language == "chineseTraditional";
}

// Counts UTF-8 characters, not bytes, by skipping the continuation bytes (binary 10xxxxxx). A
// Cyrillic word of three letters takes six bytes and counts as 3.
size_t letters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string dropLast(std::string s, size_t n) {
    for (; n > 0 && !s.empty(); --n) {
        s.pop_back();
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    }
    return s;
}

// Capitals without the Arabic vowel marks: the same word however it is written.
std::string folded(const std::string& text, const std::string& language) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // At the end of the text the next byte reads as 0, which is outside the range of marks, so
        // nothing is read past the string.
        const auto b = static_cast<unsigned char>(text[i]), next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
        if (b == 0xD9 && next >= 0x8B && next <= 0x92) {  // U+064B to U+0652
            // The mark takes two bytes: this skips the second and the loop's own step has the
            // first.
            ++i;
            continue;
        }
        out += text[i];
    }
    // Turkish is passed on because its small i has a dotted capital, unlike the other languages
    // written in Latin letters.
    return game::upperText(out, language == "turkish");
}

// The words of a text: letters, digits and hyphens (a hyphened compound is one word).
std::vector<std::string> words(const std::string& text) {
    // Separators longer than one byte, compared as whole sequences because the character test
    // below covers ASCII only. They all begin with a lead byte, so none can match in the middle of
    // another character.
    static const std::vector<std::string> breaks = {"\xC2\xA0", "\xE2\x80\x99", "\xC2\xAB", "\xC2\xBB", "\xD8\x8C"};
    // Starts with one empty word to write into, so the loop can append without asking whether a
    // word is open.
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Length in bytes of the separator at this place, or 0 where the byte belongs to a word.
        size_t brk = 0;
        // isalnum is asked about ASCII bytes only; any other byte counts as part of a word unless
        // it begins one of the separators.
        if (c < 0x80 && !std::isalnum(c) && c != '-') brk = 1;
        for (const auto& b : breaks)
            if (text.compare(i, b.size(), b) == 0) brk = b.size();
        if (brk) {
            // A run of separators, such as a comma and a space, opens just one new word.
            if (!out.back().empty()) out.emplace_back();
            i += brk;
        } else {
            out.back() += text[i++];
        }
    }
    // Text that ends in a separator leaves an empty word behind, and so does empty text, which
    // therefore gives an empty list.
    if (out.back().empty()) out.pop_back();
    return out;
}

// One word of a name in one word of a text: the name's word, less up to two letters of its
// ending, then up to three letters of the text's own ending; in Arabic after the article.
bool sameWord(const std::string& name, const std::string& word, const std::string& language) {
    std::vector<std::string> stems;
    // Bounds the number of cuts by the length: a name of two letters is tried only whole, one of
    // three with at most one cut. Otherwise a very short name would match almost anything.
    const size_t length = letters(name), keep = std::min<size_t>(length, 2);
    for (size_t cut = 0; cut <= 2 && cut + keep <= length; ++cut) stems.push_back(dropLast(name, cut));
    // Adds the stem from the table next to the general ones. The Russian УГОЛЬ gets УГЛ this way,
    // which begins УГЛЯ with one letter left over.
    if (auto lang = kInnerChanges.find(language); lang != kInnerChanges.end())
        if (auto inner = lang->second.find(name); inner != lang->second.end()) stems.push_back(inner->second);
    std::vector<std::string> starts = {""};
    // The empty start stays in the list, so an Arabic word without the article is still compared
    // as it is.
    if (language == "arabic") starts = {"", "\xD8\xA7\xD9\x84", "\xD9\x88\xD8\xA7\xD9\x84"};  // ال, وال
    for (const auto& start : starts)
        for (const auto& stem : stems)
            if (word.size() >= start.size() + stem.size() && word.compare(0, start.size(), start) == 0 &&
                word.compare(start.size(), stem.size(), stem) == 0 && letters(word.substr(start.size() + stem.size())) <= 3)
                return true;
    return false;
}

// Whether a text names the item: every word of the name, in order and side by side.
bool names(const std::string& text, const std::string& name, const std::string& language) {
    // Both sides are folded alike before anything is compared, so capitals in the satchel's label
    // make no difference.
    const std::string t = folded(text, language), n = folded(name, language);
    if (writtenWithoutSpaces(language)) {
        auto joined = [](const std::string& s) {
            std::string out;
            for (const auto& w : words(s)) out += w;
            return out;
        };
        // Punctuation and stray spaces are dropped by words() first, so they cannot split a name
        // that the sentence writes in one piece.
        return joined(t).find(joined(n)) != std::string::npos;
    }
    const auto tw = words(t), nw = words(n);
    // Tries the name at each place in the text. The sum on the left avoids a subtraction of
    // unsigned sizes, which would wrap round when the name has more words than the text; then the
    // loop simply does not run.
    for (size_t at = 0; at + nw.size() <= tw.size(); ++at) {
        size_t k = 0;
        while (k < nw.size() && sameWord(nw[k], tw[at + k], language)) ++k;
        // All words have to match side by side. Z Anahtar fails in its Turkish message because the
        // word after Z is a different one.
        if (k == nw.size()) return true;
    }
    return false;
}

// Tests the comparison itself on fixed sentences, so that a failure in the next test points to the
// language tables. The rows with false matter as much as the others, since a rule that accepted
// everything would pass the rest.
TEST(ItemNames, TheRuleAllowsAnInflectionAndFindsAnotherWord) {
    struct Case {
        const char* language;
        const char* text;
        const char* name;
        bool named;
    };
    const Case cases[] = {
        {"english", "You take the grappling hook", "Grappling Hook", true},
        {"russian", "Вы взяли верёвку", "Верёвка", true},
        {"russian", "Вы взяли кошку-крюк", "Кошка", false},  // a second word joined to the name
        {"russian", "Вы взяли кусок угля", "Уголь", true},
        {"german", "Du nimmst den rostigen Schlüssel", "Rostiger Schlüssel", true},
        {"german", "Du nimmst Feuerstein und Stahl", "Feuerstahl", false},
        {"turkish", "Paslı anahtarı aldın", "Paslı Anahtar", true},
        {"turkish", "Z biçimli anahtarı aldın", "Z Anahtar", false},  // a word between the name's words
        {"turkish", "İpi aldın", "İp", true},
        {"arabic", "أخذتَ تمثال السَّبَج", "تمثال سبج", true},
        {"norwegian", "Du tar den lille utskårne flisen", "Liten utskåret flis", true},
        {"japanese", "ロープを手に入れた", "ロープ", true},
        {"chineseSimplified", "你拿起了一块煤", "煤块", false},
    };
    for (const auto& c : cases) EXPECT_EQ(names(c.text, c.name, c.language), c.named) << c.language << ": " << c.text;
}

TEST(ItemNames, EveryLanguageNamesAnItemInItsTakeMessageAsTheSatchelDoes) {
    const Json english = languageTable("english");
    // Without the English table there is nothing to compare with, so the test stops here before
    // at() is called on it.
    ASSERT_TRUE(english.is_object());
    for (const auto& language : game::tables::languageKeys()) {
        const Json table = languageTable(language);
        ASSERT_TRUE(table.is_object()) << language;
        for (const auto& take : kTakes)
            for (const char* item : take.items) {
                // Where English says the item's name in its take message, every language does.
                if (!names(english.at(take.text), english.at("items").at(item), "english")) continue;
                // An absent key throws and fails the test, so a language has to carry both the
                // message and the item's name.
                const std::string text = table.at(take.text), name = table.at("items").at(item);
                EXPECT_TRUE(names(text, name, language)) << language << ": " << item << " is \"" << name << "\" in the satchel but "
                                                         << take.text << " says \"" << text << "\"";
            }
    }
}

TEST(ItemNames, ItemsThatShareANameInEnglishShareItInEveryLanguage) {
    const Json english = languageTable("english");
    for (const auto& language : game::tables::languageKeys()) {
        // Copied by value, because the whole table is a temporary that is gone after this line.
        const Json items = languageTable(language).at("items");
        std::map<std::string, std::pair<std::string, std::string>> first;  // English name -> item, its name here
        for (const auto& [item, englishName] : english.at("items").items()) {
            // Any item named in English must exist here too, or at() throws.
            const std::string name = items.at(item);
            // emplace keeps the entry already present, so later items with the same English name
            // are compared with the first one. The check runs one way: items with different
            // English names may still share a name in another language.
            auto [it, added] = first.emplace(englishName.get<std::string>(), std::make_pair(item, name));
            EXPECT_TRUE(added || it->second.second == name)
                << language << ": " << item << " is \"" << name << "\" but " << it->second.first << " \"" << it->second.second << "\"";
        }
    }
}

}  // namespace
