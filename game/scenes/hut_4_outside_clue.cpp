// The carving beside the fourth tree hut: its photo explains the tablet of the third trail.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class Hut4OutsideClue : public kit::ClueView {
public:
    explicit Hut4OutsideClue(Game& g)
        : ClueView(g, {.place = "hut_4_outside_clue", .parent = "scenes.hut_4_outside", .photo = "hut_4_outside",
                       .foundFlag = flag::hut4OutsideClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_4_outside_clue", Hut4OutsideClue);

}  // namespace game
