#pragma once
#include <string>
#include <vector>

#include "engine/io/files.hpp"
#include "game/tables/state.hpp"

namespace game::tables {

// The 18 language keys, in the order the settings screen offers them.
const std::vector<std::string>& languageKeys();

// The words that "{Tap}", "{tap}" and "{tapping}" become in one language.
struct GestureWords {
    std::string tap, tapLower, tapping;
};

// A language's words from its own "gestures" table: the touch words, or the desktop words when
// `onDesktop`; a word the table lacks is taken from English's table.
GestureWords gestureWords(const Json& table, const Json& english, bool onDesktop);

// Puts the language's gesture words into every text of `table` (sub-tables included).
void fillGestureWords(Json& table, const Json& english, bool onDesktop);

// Where a language's texts are kept in the resource directory: "data/lang/<key>.json".
std::string languageFile(const std::string& key);

// Every language file that reads whole (texts, plus the "items" and "hints" sub-tables), with
// each language's own gesture words in its texts. A file that is missing, cut short, not UTF-8
// or not an object gives no table: a language half read would show every text empty.
Json loadLanguages(const engine::Files& files, bool onDesktop);

// The language whose table the lookups read while `stored` is the chosen one: itself when its
// table loaded, English otherwise (a name the game does not have, a file that did not read).
std::string readingLanguage(const Json& languages, const std::string& stored);
// That language's table; an empty one when not even English's loaded.
const Json& readingTable(const Json& languages, const std::string& stored);

}  // namespace game::tables
