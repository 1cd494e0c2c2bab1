/*
 * Covers a board with a blocker until the flag of every slot is set. Filling a slot plays the
 * sound, runs the member's lines, sets the flag and then checks the whole gate; the bound check
 * does the same for flags set earlier. The flags are the only record of progress.
 */
#include "game/scenes/kit/item_gate.hpp"

#include <algorithm>

namespace game::kit {

ItemGate::ItemGate(WorldScene& s, ItemGateSpec spec, engine::Group* parent) : s_(s), spec_(std::move(spec)) {
    blocker_ = s.hotspot(spec_.x, spec_.y, spec_.w, spec_.h, nullptr, {}, parent);
    blocker_->name = "blocker";
    for (size_t k = 0; k < spec_.slots.size(); ++k) {
        const GateSlot& slot = spec_.slots[k];
        auto spot = s.itemSpot(slot.x, slot.y, slot.w, slot.h,
                               {.wants = spec_.accepts,
                                .doneFlag = slot.flag,
                                .use = [this, k] {
                                    s_.sfx(spec_.sound, spec_.soundFactor);
                                    if (spec_.slots[k].onFilled) spec_.slots[k].onFilled();
                                    // Set after onFilled, so open() is still false while the last
                                    // slot's lines run, and before the check below, which needs
                                    // this flag.
                                    s_.setStep(spec_.slots[k].flag);
                                    if (open()) blocker_->isHitTestable = false;
                                },
                                .setsDoneFlag = false,
                                .offWhenDone = true,
                                .wrongItemText = spec_.wrongItemText,
                                .describe = spec_.text},
                               parent);
        spot->name = "slot" + std::to_string(k + 1);
        slots_.push_back(spot);
    }
    s.bind([this] {
        if (open()) blocker_->isHitTestable = false;
    });
}

bool ItemGate::open() const {
    // A gate without slots counts as open.
    return std::all_of(spec_.slots.begin(), spec_.slots.end(), [this](const GateSlot& g) { return s_.step(g.flag); });
}

void ItemGate::block() { blocker_->isHitTestable = true; }

}  // namespace game::kit
