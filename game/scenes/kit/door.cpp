/*
 * Makes one doorway whose first tap, while the flag is unset, fades in the open door and sets the
 * flag, which then clears the way through.
 */
#include "game/scenes/kit/door.hpp"

namespace game::kit {

void openThenEnterDoor(WorldScene& s, const Door& d) {
    std::weak_ptr<engine::Image> weak = d.open;
    Exit through = d.through;
    // Added to the exit's own conditions, not put in their place.
    through.openWhen.push_back(d.flag);
    s.doorway({.x = d.x, .y = d.y, .w = d.w, .h = d.h, .ways = {through}, .whenShut = [&s, flag = d.flag, weak] {
                   s.sfx("doorOpen", 0.5);
                   if (auto o = weak.lock()) s.tween(o, {.time = 400, .alpha = 1});
                   s.setStep(flag);
               }});
}

}  // namespace game::kit
