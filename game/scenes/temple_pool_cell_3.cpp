// Pool cell 3: the silver figure and the fire stone.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/pool_cell.hpp"

namespace game {
namespace {

class TemplePoolCell3 : public kit::PoolCell {
public:
    explicit TemplePoolCell3(Game& g)
        : PoolCell(g, {.number = 3,
                       .figure = "silver_figure",
                       .figureFlag = flag::silverFigurePlaced,
                       .items = {
                       {.item = "fire_stone", .x = 170, .y = 537, .takeText = "takeFireStone", .takenFlag = flag::itemFireStoneTaken}}}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_cell_3", TemplePoolCell3);

}  // namespace game
