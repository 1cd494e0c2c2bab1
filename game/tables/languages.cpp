/*
 * Loads one text table per language, puts gesture words in place of the marks in its texts, and
 * picks the table to read. loadLanguages() skips files that give no object and fills the rest only
 * after all are read, because any of them may borrow words from English. readingLanguage() and
 * readingTable() then work on that result.
 */
#include "game/tables/languages.hpp"

namespace game::tables {
namespace {

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: it would match everywhere and the loop would never
// end.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) s.replace(pos, from.size(), to);
}

// Descends through objects only; arrays, numbers and nulls stay as they are.
void replaceGestureWords(Json& node, const GestureWords& words) {
    if (node.is_string()) {
        std::string s = node.get<std::string>();
        replaceAll(s, "{Tap}", words.tap);
        replaceAll(s, "{tapping}", words.tapping);
        replaceAll(s, "{tap}", words.tapLower);
        node = s;
    } else if (node.is_object()) {
        for (auto& [k, v] : node.items()) replaceGestureWords(v, words);
    }
}

// One word of a language's own "gestures" table, or the English word where the file lacks it.
std::string gestureWord(const Json& table, const Json& english, const char* key) {
    for (const Json* t : {&table, &english}) {
        auto g = t->find("gestures");
        if (g == t->end() || !g->is_object()) continue;
        auto w = g->find(key);
        // An empty word counts as missing and falls through to English.
        if (w != g->end() && w->is_string() && !w->get<std::string>().empty()) return w->get<std::string>();
    }
    return key;  // English's own words are their keys
}

}  // namespace

const std::vector<std::string>& languageKeys() {
    static const std::vector<std::string> keys = {"english", "arabic", "chineseSimplified", "chineseTraditional", "danish",
                                                  "dutch", "french", "german", "italian", "japanese", "korean", "norwegian",
                                                  "portugal", "brazil", "russian", "spanish", "swedish", "turkish"};
    return keys;
}

GestureWords gestureWords(const Json& table, const Json& english, bool onDesktop) {
    // The order is that of the struct's fields: capitalised, lower case, then the -ing form. On
    // desktop "{Tap}" becomes the word under "Click".
    if (onDesktop)
        return {gestureWord(table, english, "Click"), gestureWord(table, english, "click"), gestureWord(table, english, "clicking")};
    return {gestureWord(table, english, "Tap"), gestureWord(table, english, "tap"), gestureWord(table, english, "tapping")};
}

void fillGestureWords(Json& table, const Json& english, bool onDesktop) {
    const GestureWords words = gestureWords(table, english, onDesktop);
    for (auto& [key, value] : table.items())
        if (key != "gestures") replaceGestureWords(value, words);
}

std::string languageFile(const std::string& key) { return "data/lang/" + key + ".json"; }

Json loadLanguages(const engine::Files& files, bool onDesktop) {
    Json all = Json::object();
    for (const auto& key : languageKeys()) {
        auto table = files.readJson(languageFile(key), engine::Directory::Resource);
        if (!table || !table->is_object()) continue;
        // Gives every loaded table both sub-tables, replacing one of the wrong type with an empty
        // object.
        for (const char* sub : {"items", "hints"})
            if (!table->contains(sub) || !(*table)[sub].is_object()) (*table)[sub] = Json::object();
        all[key] = std::move(*table);
    }
    // English keeps its raw words until every language has taken its fall-backs from it.
    const auto en = all.find("english");
    // A copy, because the loop below rewrites English's own entry too. Without English it is
    // empty, and gestureWord() ends at the key itself.
    const Json english = en != all.end() ? *en : Json::object();
    for (auto& [key, table] : all.items()) fillGestureWords(table, english, onDesktop);
    return all;
}

// Can answer "english" even when that table did not load, which is why readingTable() checks
// again.
std::string readingLanguage(const Json& languages, const std::string& stored) {
    const auto it = languages.find(stored);
    return it != languages.end() && it->is_object() ? stored : "english";
}

// The reference points into `languages` or to a static empty object, so the caller must keep
// `languages` alive and unchanged while using it.
const Json& readingTable(const Json& languages, const std::string& stored) {
    static const Json none = Json::object();
    const auto it = languages.find(readingLanguage(languages, stored));
    return it != languages.end() && it->is_object() ? *it : none;
}

}  // namespace game::tables
