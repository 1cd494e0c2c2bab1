// Door 3 of the second pool room: the brass hexagon frees its dial.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/pool_door.hpp"

namespace game {
namespace {

class TemplePoolRoom2Door3 : public kit::PoolDoor {
public:
    explicit TemplePoolRoom2Door3(Game& g)
        : PoolDoor(g, {.number = 3,
                       .item = "brass_hexagon",
                       .emblem = "images/objects/obj_temple_pool_room_2_door_3_hexagon.jpg",
                       .placedFlag = flag::templePoolRoom2Door3HexagonPlaced,
                       .solvedFlag = flag::templePoolRoom2Door3PuzzleSolved}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_room_2_door_3", TemplePoolRoom2Door3);

}  // namespace game
