// Door 1 of the second pool room: the brass cube frees its dial.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/pool_door.hpp"

namespace game {
namespace {

class TemplePoolRoom2Door1 : public kit::PoolDoor {
public:
    explicit TemplePoolRoom2Door1(Game& g)
        : PoolDoor(g, {.number = 1,
                       .item = "brass_cube",
                       .emblem = "images/objects/obj_temple_pool_room_2_door_1_cube.jpg",
                       .placedFlag = flag::templePoolRoom2Door1CubePlaced,
                       .solvedFlag = flag::templePoolRoom2Door1PuzzleSolved}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_room_2_door_1", TemplePoolRoom2Door1);

}  // namespace game
