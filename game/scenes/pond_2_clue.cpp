// The clue uncovered by the slab behind the pond's jigsaw: its photo explains the temple court.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class Pond2Clue : public kit::ClueView {
public:
    explicit Pond2Clue(Game& g)
        : ClueView(g, {.place = "pond_2_clue", .parent = "scenes.pond_2", .photo = "pond_2", .foundFlag = flag::pond2PuzzleClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_2_clue", Pond2Clue);

}  // namespace game
