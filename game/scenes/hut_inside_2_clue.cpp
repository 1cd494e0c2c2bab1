// The barrel in the hut's upper room: its photo explains the carved door of the fourth trail.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class HutInside2Clue : public kit::ClueView {
public:
    explicit HutInside2Clue(Game& g)
        : ClueView(g, {.place = "hut_inside_2_clue", .parent = "scenes.hut_inside_2", .photo = "hut_inside_2_barrel",
                       .foundFlag = flag::hutInside2ClueFound, .cameraBubble = true}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_inside_2_clue", HutInside2Clue);

}  // namespace game
