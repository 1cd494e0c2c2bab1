#pragma once
// The kit's own way to the game behind a world scene: the families and the kit's scene bases
// reach the services through it. Scene files never include it (the kit's tests keep them so);
// they go through the verbs of the kit.
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

class Reach {
public:
    static Game& game(WorldScene& s) { return s.g; }
    static const Game& game(const WorldScene& s) { return s.g; }
};

inline Game& reach(WorldScene& s) { return Reach::game(s); }
inline const Game& reach(const WorldScene& s) { return Reach::game(s); }

}  // namespace game::kit
