// The drawing in the first pool cell: its photo explains the second pond's jigsaw.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class TemplePoolCell1Clue : public kit::ClueView {
public:
    explicit TemplePoolCell1Clue(Game& g)
        : ClueView(g, {.place = "temple_pool_cell_1_clue", .parent = "scenes.temple_pool_cell_1", .photo = "temple_pool_cell_1",
                       .foundFlag = flag::templePoolCell1ClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_cell_1_clue", TemplePoolCell1Clue);

}  // namespace game
