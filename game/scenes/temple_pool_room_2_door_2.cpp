// Door 2 of the second pool room: the brass star frees its dial.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/pool_door.hpp"

namespace game {
namespace {

class TemplePoolRoom2Door2 : public kit::PoolDoor {
public:
    explicit TemplePoolRoom2Door2(Game& g)
        : PoolDoor(g, {.number = 2,
                       .item = "brass_star",
                       .emblem = "images/objects/obj_temple_pool_room_2_door_2_star.jpg",
                       .placedFlag = flag::templePoolRoom2Door2StarPlaced,
                       .solvedFlag = flag::templePoolRoom2Door2PuzzleSolved}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_room_2_door_2", TemplePoolRoom2Door2);

}  // namespace game
