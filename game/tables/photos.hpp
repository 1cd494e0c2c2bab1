#pragma once
// The game's clue photos: the ids its clue views, and the two puzzles that uncover a clue, file
// in the camera album. Each id names the album's and the viewfinder's picture.
#include <string>
#include <vector>

#include "game/tables/state.hpp"

namespace game::tables {

// The 19 photo ids, sorted.
const std::vector<std::string>& photoIds();
bool isPhotoId(const std::string& id);
// The photo ids of a saved album, each once, in the order filed: anything else in the file
// names no photo the game can show.
Json knownPhotos(const Json& list);

}  // namespace game::tables
