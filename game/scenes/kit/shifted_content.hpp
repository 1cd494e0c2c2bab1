#pragma once
// A location whose whole picture moves on a wide screen: one group of its own holds everything
// it draws, shifted by `wideDy` when the screen is wide.
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

inline engine::Group* shiftedContent(WorldScene& s, double wideDy) {
    auto group = s.display().newGroup(&s.view());
    group->name = "content";
    if (s.g.device.isWide) group->y = wideDy;
    return group.get();
}

}  // namespace game::kit
