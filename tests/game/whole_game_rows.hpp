#pragma once
// The whole game in the order of the hints: each row names the hint the engine must give before
// it is played, then plays it by taps, drags and waits on the virtual clock. A hook detour (fetch
// the hook, hang it) is a row of its own with the number of the row it serves.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/game_harness.hpp"

namespace whole_game {

struct Row {
    int number;            // the row of the hint order it plays
    std::string category;  // the hint's category key ("itemCanBeFound", ...)
    std::string location;  // its location number ("13 or 14"; "" after the game is completed)
    std::function<void(testing_support::GameHarness&)> play;
};

// From the first rope to the second clay tablet's way (rows 1 to 66).
std::vector<Row> openingRows();
// From the second clay tablet to the fire stone's cube (rows 67 to 130).
std::vector<Row> middleRows();
// From the waterfall wall to the thank-you screen (rows 131 to 198).
std::vector<Row> lateRows();

}  // namespace whole_game
