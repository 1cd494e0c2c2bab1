#pragma once
// A cell behind a door of the second pool room: a figure slot between two statues where one of
// the altar figures is laid and glows, and things to take. The cell that makes the last of the
// four altar placements sends the altar light cut scene.
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/cut_scene.hpp"
#include "game/scenes/kit/glowing_socket.hpp"

namespace game::kit {

struct PoolCellSpec {
    int number = 1;              // the place is "temple_pool_cell_" + number
    std::string figure;          // the item its slot takes
    Flag figureFlag;
    std::vector<Pickup> items;
    bool clue = false;           // the first cell's drawing and its clue view
};

class PoolCell : public WorldScene {
public:
    PoolCell(Game& g, PoolCellSpec spec);

protected:
    void build() override;

private:
    void tapSlot();
    PoolCellSpec cell_;
    std::unique_ptr<GlowingSocket> socket_;
    std::unique_ptr<CutSceneSender> sender_;
};

}  // namespace game::kit
