// The carving beside the doors of the second pool room: its photo explains the second beach's tablet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class TemplePoolRoom2Clue : public kit::ClueView {
public:
    explicit TemplePoolRoom2Clue(Game& g)
        : ClueView(g, {.place = "temple_pool_room_2_clue", .parent = "scenes.temple_pool_room_2", .photo = "temple_pool_room_2",
                       .foundFlag = flag::templePoolRoom2ClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_room_2_clue", TemplePoolRoom2Clue);

}  // namespace game
