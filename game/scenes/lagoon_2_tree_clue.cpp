// The marks inside the hollow tree: their photo explains the buttons of the first pool room.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class Lagoon2TreeClue : public kit::ClueView {
public:
    explicit Lagoon2TreeClue(Game& g)
        : ClueView(g, {.place = "lagoon_2_tree_clue", .parent = "scenes.lagoon_2_tree", .photo = "lagoon_2_tree",
                       .foundFlag = flag::lagoon2TreeClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.lagoon_2_tree_clue", Lagoon2TreeClue);

}  // namespace game
