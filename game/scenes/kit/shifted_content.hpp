#pragma once
// A location whose picture moves on a wide screen: one group of its own holds what it draws,
// moved (and scaled about its own origin) when the screen is wide.
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

inline engine::Group* shiftedContent(WorldScene& s, double wideDy, double wideScale = 1, double wideDx = 0) {
    auto group = s.display().newGroup(&s.view());
    group->name = "content";
    if (s.isWide()) {
        group->x = wideDx;
        group->y = wideDy;
        group->setScale(wideScale);
    }
    return group.get();
}

}  // namespace game::kit
