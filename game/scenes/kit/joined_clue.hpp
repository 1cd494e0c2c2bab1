#pragma once
// A clue found in two halves in two scenes: whichever half is taken second joins them, so the
// satchel ends with the single joined item and the first half leaves it.
#include <memory>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct ClueHalf {
    std::string picture;
    double x = 0, y = 0;
    std::string ownId;               // the half alone
    Flag ownFlag;                    // and its taken flag
    std::string otherId;             // the half that lies in the other scene
    Flag otherFlag;
    std::string joinedId;            // what the second half taken becomes
    std::string takeText;
};

// The clay tablet: half 1 in the second tree hut, half 2 in the pond cave's drawer.
const ClueHalf& clayTabletHalf(int n);

// The half's picture, named by its own id; its item id is fixed when the view is made.
std::shared_ptr<engine::Image> clueHalf(WorldScene& s, const ClueHalf& half, engine::Group* parent = nullptr);

}  // namespace game::kit
