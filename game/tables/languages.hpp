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

// Every language file "data/lang/<key>.json" (texts, plus the "items" and "hints" sub-tables),
// with each language's own gesture words in its texts.
Json loadLanguages(const engine::Files& files, bool onDesktop);

}  // namespace game::tables
