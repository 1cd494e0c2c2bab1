#pragma once
// A board that cannot be played until items from the satchel are laid into it: until then an
// invisible blocker over the board takes every tap, and only the slots that want the items answer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct GateSlot {
    double x = 0, y = 0, w = 0, h = 0;  // the slot hotspot
    Flag flag;                          // set when the slot is filled
    std::function<void()> onFilled;     // the member's own lines (the piece shows)
};

struct ItemGateSpec {
    std::vector<std::string> accepts;   // any of these fills any slot
    std::vector<GateSlot> slots;
    std::string text;                   // the slots' text with nothing selected
    double x = 0, y = 0, w = 0, h = 0;  // the blocker
    std::string sound = "puzzleNotch";
    double soundFactor = 0.5;
    bool wrongItemText = true;
};

class ItemGate {
public:
    // Makes the blocker, then the slots above it, in `parent` (default: the scene's content).
    // Show "will" turns off the filled slots, and the blocker once every slot is filled.
    ItemGate(WorldScene& s, ItemGateSpec spec, engine::Group* parent = nullptr);

    bool open() const;  // every slot filled
    void block();       // the blocker takes every tap again (a solved board)
    const std::shared_ptr<engine::Rect>& blocker() const { return blocker_; }
    const std::vector<std::shared_ptr<engine::Rect>>& slotSpots() const { return slots_; }

private:
    WorldScene& s_;
    ItemGateSpec spec_;
    std::shared_ptr<engine::Rect> blocker_;
    std::vector<std::shared_ptr<engine::Rect>> slots_;
};

}  // namespace game::kit
