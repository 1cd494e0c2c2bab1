// The floor under the altar hut's cover: its photo explains a wall of the waterfall caves.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class HutAltarFloorClue : public kit::ClueView {
public:
    explicit HutAltarFloorClue(Game& g)
        : ClueView(g, {.place = "hut_altar_floor_clue", .parent = "scenes.hut_altar", .photo = "hut_altar_floor",
                       .foundFlag = flag::hutAltarFloorClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_altar_floor_clue", HutAltarFloorClue);

}  // namespace game
