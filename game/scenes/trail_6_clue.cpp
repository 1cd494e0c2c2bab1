// The inside of the niche on the sixth trail: its photo explains the first lock of the cabinet
// in the second shanty.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class Trail6Clue : public kit::ClueView {
public:
    explicit Trail6Clue(Game& g)
        : ClueView(g, {.place = "trail_6_clue", .parent = "scenes.trail_6", .photo = "trail_6", .foundFlag = flag::trail6ClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_6_clue", Trail6Clue);

}  // namespace game
