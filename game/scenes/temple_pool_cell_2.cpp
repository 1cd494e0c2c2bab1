// Pool cell 2: the obsidian figure, the wind stone and a totem amulet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/pool_cell.hpp"

namespace game {
namespace {

class TemplePoolCell2 : public kit::PoolCell {
public:
    explicit TemplePoolCell2(Game& g)
        : PoolCell(g, {.number = 2,
                       .figure = "obsidian_figure",
                       .figureFlag = flag::obsidianFigurePlaced,
                       .items = {
                       {.item = "wind_stone", .x = 661, .y = 516, .takeText = "takeWindStone", .takenFlag = flag::itemWindStoneTaken},
                       {.item = "totem_2_amulet", .x = 173, .y = 537, .takeText = "takeTotemAmulet", .takenFlag = flag::itemTotem2AmuletTaken}}}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_cell_2", TemplePoolCell2);

}  // namespace game
