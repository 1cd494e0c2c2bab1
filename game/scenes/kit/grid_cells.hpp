#pragma once
// Cell centres of a board laid out in columns and rows, numbered row by row from the top left.
#include <vector>

#include "engine/engine.hpp"

namespace game::kit {

std::vector<engine::Point> gridCells(const std::vector<double>& columnsX, const std::vector<double>& rowsY);

}  // namespace game::kit
