#pragma once
// The game reset: the player's progress goes, their options and postcards stay. This is the
// whole contract on the tables in one place; the settings screen only asks for it and shows it.
#include <string>
#include <vector>

namespace game {

class Game;

// The settings entries that a reset empties ("").
const std::vector<std::string>& resetClearedSettings();
// The files a reset deletes from the documents directory.
const std::vector<std::string>& resetDeletedFiles();

// Clears the progress entries of the settings and puts every puzzle back to its default, saves
// the settings, deletes the progress files and puts fresh default tables in place of steps,
// items, slideshow and map. Everything else in the settings, and the postcards, stay as they are.
void resetGame(Game& g);

}  // namespace game
