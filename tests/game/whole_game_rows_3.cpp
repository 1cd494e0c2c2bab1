#include "tests/game/whole_game_rows.hpp"

namespace whole_game {

std::vector<Row> lateRows() { return {}; }

}  // namespace whole_game
