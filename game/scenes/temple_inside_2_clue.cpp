// The carving in the second hall: its photo explains the first pond's tablet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class TempleInside2Clue : public kit::ClueView {
public:
    explicit TempleInside2Clue(Game& g)
        : ClueView(g, {.place = "temple_inside_2_clue", .parent = "scenes.temple_inside_2", .photo = "temple_inside_2",
                       .foundFlag = flag::templeInside2ClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_inside_2_clue", TempleInside2Clue);

}  // namespace game
