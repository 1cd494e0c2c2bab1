#pragma once
// The default tables: what a new game starts from. Each call builds a fresh copy, so a reset
// never shares an instance that play has changed.
#include <string>
#include <vector>

#include "game/tables/state.hpp"

namespace game::tables {

Json settings();
// Every puzzle-state key with its default (a subset of settings()).
Json puzzleStates();
Json steps();  // every progress flag of the game, false
Json items();      // []
Json slideshow();  // []
Json map();        // {}
Json postcards();  // []
// The 67 item ids of the game, sorted.
const std::vector<std::string>& allItems();

}  // namespace game::tables
