// Pool cell 1: the gold figure, the water stone and a drawing.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/pool_cell.hpp"

namespace game {
namespace {

class TemplePoolCell1 : public kit::PoolCell {
public:
    explicit TemplePoolCell1(Game& g)
        : PoolCell(g, {.number = 1,
                       .figure = "gold_figure",
                       .figureFlag = flag::goldFigurePlaced,
                       .items = {
                       {.item = "water_stone", .x = 841, .y = 530, .takeText = "takeWaterStone", .takenFlag = flag::itemWaterStoneTaken}},
                       .clue = true}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_cell_1", TemplePoolCell1);

}  // namespace game
