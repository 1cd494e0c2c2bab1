#pragma once
#include <string>
#include <vector>

#include "engine/io/files.hpp"
#include "game/tables/state.hpp"

namespace game::tables {

// The 18 language keys, in the order the settings screen offers them.
const std::vector<std::string>& languageKeys();

// Every language file "data/lang/<key>.json" (texts, plus the "items" and "hints" sub-tables).
// The words "{Tap}", "{tap}" and "{tapping}" in texts become the build's gesture words.
Json loadLanguages(const engine::Files& files, const std::string& tap, const std::string& tapLower,
                   const std::string& tapping);

}  // namespace game::tables
