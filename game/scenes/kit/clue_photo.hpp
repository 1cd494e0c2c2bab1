#pragma once
// A clue photo that a puzzle files itself, some time after its solve: the found flag is saved
// first and the photo follows 200 ms later, also when the player has left by then. An entry of
// the solved puzzle whose photo never came files it at once (delay 0).
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

void fileCluePhoto(WorldScene& s, Flag foundFlag, const std::string& photo, double delay);

}  // namespace game::kit
