#pragma once
// What both save fuzzers ask of the game after it read a damaged file: the six tables in their
// shapes, lists of ids only. A broken promise aborts, which the fuzzer reports as a find.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game.hpp"

namespace fuzz_checks {

inline const char* const kFiles[] = {"table_settings.json", "table_steps.json", "table_items.json",
                                     "table_slideshow.json", "table_map.json", "table_postcards.json"};

[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "save fuzz: %s\n", what.c_str());
    std::abort();
}

inline void expectStrings(const nlohmann::json& list, const char* name) {
    if (!list.is_array()) fail(std::string(name) + " is not a list");
    for (const auto& v : list)
        if (!v.is_string()) fail(std::string(name) + " holds a value that is not an id");
}

inline void expectTablesInShape(const game::Game& g) {
    if (!g.settings.is_object()) fail("settings is not an object");
    if (!g.steps.is_object()) fail("steps is not an object");
    if (!g.mapScenes.is_object()) fail("mapScenes is not an object");
    expectStrings(g.items, "items");
    expectStrings(g.slideshow, "slideshow");
    expectStrings(g.postcards, "postcards");
}

}  // namespace fuzz_checks
