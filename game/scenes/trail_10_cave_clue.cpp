// The mark on the wall of the tenth trail's cave: its photo explains the second lock of the
// cabinet in the second shanty.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class Trail10CaveClue : public kit::ClueView {
public:
    explicit Trail10CaveClue(Game& g)
        : ClueView(g, {.place = "trail_10_cave_clue", .parent = "scenes.trail_10_cave", .photo = "trail_10_cave",
                       .foundFlag = flag::trail10CaveClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_10_cave_clue", Trail10CaveClue);

}  // namespace game
