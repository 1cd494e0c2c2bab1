#include "game/scenes/kit/door.hpp"

namespace game::kit {

void openThenEnterDoor(WorldScene& s, const Door& d) {
    std::weak_ptr<engine::Image> weak = d.open;
    s.hotspot(d.x, d.y, d.w, d.h, [&s, d = Door{d.flag, nullptr, d.x, d.y, d.w, d.h, d.goThrough}, weak] {
        if (s.step(d.flag)) {
            if (d.goThrough) d.goThrough();
            return;
        }
        s.sfx("doorOpen", 0.5);
        if (auto o = weak.lock()) s.tween(o, {.time = 400, .alpha = 1});
        s.setStep(d.flag);
    });
}

}  // namespace game::kit
