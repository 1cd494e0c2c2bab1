// The carved stone on the far shore: its photo explains the shafts of the temple door.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class Lagoon2Clue : public kit::ClueView {
public:
    explicit Lagoon2Clue(Game& g)
        : ClueView(g, {.place = "lagoon_2_clue", .parent = "scenes.lagoon_2", .photo = "lagoon_2_stone",
                       .foundFlag = flag::lagoon2ClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.lagoon_2_clue", Lagoon2Clue);

}  // namespace game
