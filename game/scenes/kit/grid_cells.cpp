/*
 * Goes through the rows outermost: columns 10, 20 and rows 5, 6 give (10,5), (20,5), (10,6),
 * (20,6).
 */
#include "game/scenes/kit/grid_cells.hpp"

namespace game::kit {

std::vector<engine::Point> gridCells(const std::vector<double>& columnsX, const std::vector<double>& rowsY) {
    std::vector<engine::Point> out;
    for (double y : rowsY)
        for (double x : columnsX) out.push_back({x, y});
    return out;
}

}  // namespace game::kit
