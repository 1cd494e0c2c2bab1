#include "game/scenes/kit/amulet_door.hpp"

namespace game::kit {

AmuletDoor::AmuletDoor(WorldScene& s, AmuletDoorSpec spec) {
    const double cx = s.screen().centerX, cy = s.screen().centerY;
    auto door = s.group();
    door->name = "door";
    door->x = cx;
    door->y = cy;
    s.picture(spec.dir + "door.jpg", 0, 5, door.get());
    auto amulet = s.picture(spec.dir + "amulet.jpg", 2, 18, door.get());
    amulet->alpha = 0;
    // Both totems share the first one's frame; the door slides down behind it.
    s.picture("images/puzzles/trail_1_totem_1/door_mask.png", cx, cy)->name = "doorMask";
    drop_ = std::make_unique<BoardDrop>(s, door, BoardDropSpec{.goneWhen = spec.flag, .delay = 500, .sound = "slideWoodDoors",
                                                               .soundFactor = 0.5, .giveY = cy + 10, .endY = cy + 505});
    auto* drop = drop_.get();
    // One slot over the whole door: the board can be played at once, also while the door moves.
    gate_ = std::make_unique<ItemGate>(
        s, ItemGateSpec{.accepts = {spec.amulet},
                        .slots = {{cx, cy, 700, 700, spec.flag, [amulet, drop] {
                                       amulet->alpha = 1;
                                       drop->start();
                                   }}},
                        .text = "trail1TotemSlot",
                        .x = cx,
                        .y = cy,
                        .w = 700,
                        .h = 700});
}

}  // namespace game::kit
