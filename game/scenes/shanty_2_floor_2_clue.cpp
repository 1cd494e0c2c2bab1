// The clue on the upper floor's wall: its photo explains the chest on the shanty beach.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class Shanty2Floor2Clue : public kit::ClueView {
public:
    explicit Shanty2Floor2Clue(Game& g)
        : ClueView(g, {.place = "shanty_2_floor_2_clue", .parent = "scenes.shanty_2_floor_2", .photo = "shanty_2_floor_2",
                       .foundFlag = flag::shanty2Floor2ClueFound, .cameraBubble = true}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_2_floor_2_clue", Shanty2Floor2Clue);

}  // namespace game
