// Under the lifted table of the third tree hut: its photo explains the ring door of the beach tunnel.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class Hut3Inside1TableClue : public kit::ClueView {
public:
    explicit Hut3Inside1TableClue(Game& g)
        : ClueView(g, {.place = "hut_3_inside_1_table_clue", .parent = "scenes.hut_3_inside_1", .photo = "hut_3_inside_1_table",
                       .foundFlag = flag::hut3Inside1ClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_3_inside_1_table_clue", Hut3Inside1TableClue);

}  // namespace game
