#pragma once
// The wooden door in the face of a trail totem: it opens only when its amulet is laid into it,
// then drops away behind its frame and uncovers the puzzle board. Until then its rectangle
// covers the whole board; afterwards that rectangle is the board's blocker.
#include <memory>
#include <string>

#include "game/scenes/kit/board_drop.hpp"
#include "game/scenes/kit/item_gate.hpp"

namespace game::kit {

struct AmuletDoorSpec {
    std::string dir;     // the totem's puzzle folder: dir + "door.jpg", dir + "amulet.jpg"
    std::string amulet;  // the item laid into it
    Flag flag;           // set once it lies in the door
};

class AmuletDoor {
public:
    // Built above the board: the door group, the frame, then the door's rectangle.
    AmuletDoor(WorldScene& s, AmuletDoorSpec spec);

    // The door's rectangle, which blocks the whole board when switched on.
    const std::shared_ptr<engine::Rect>& blocker() const { return gate_->blocker(); }
    void block() { gate_->block(); }

private:
    std::unique_ptr<ItemGate> gate_;
    std::unique_ptr<BoardDrop> drop_;
};

}  // namespace game::kit
