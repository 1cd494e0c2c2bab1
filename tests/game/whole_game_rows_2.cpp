#include "tests/game/whole_game_rows.hpp"

namespace whole_game {

std::vector<Row> middleRows() { return {}; }

}  // namespace whole_game
