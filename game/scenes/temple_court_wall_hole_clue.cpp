// The carving in the wall hole: its photo explains the piano of the first tree hut.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class TempleCourtWallHoleClue : public kit::ClueView {
public:
    explicit TempleCourtWallHoleClue(Game& g)
        : ClueView(g, {.place = "temple_court_wall_hole_clue", .parent = "scenes.temple_court_wall_hole",
                       .photo = "temple_court_wall_hole", .foundFlag = flag::templeCourtWallHoleClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_court_wall_hole_clue", TempleCourtWallHoleClue);

}  // namespace game
