#pragma once
// The door that opens on a first tap and is walked through on later taps.
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct Door {
    Flag flag;                              // set when the door opens
    std::shared_ptr<engine::Image> open;    // the overlay of the door standing open (overlay(..., flag))
    double x = 0, y = 0, w = 0, h = 0;      // the hotspot over the closed door
    Exit through;                           // the way through once it is open (its place is the door's)
};

// The doorway of the door; no item is needed or tested.
void openThenEnterDoor(WorldScene& s, const Door& d);

}  // namespace game::kit
