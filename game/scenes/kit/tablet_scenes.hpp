#pragma once
// The two close-ups of a stone tablet as whole scenes: the tablet puzzle (a puzzle close-up over
// the tablet's own background) and the tablet slot (a close-up of the slot beneath it). A scene
// file names its member's place.
#include <memory>
#include <string>

#include "game/scenes/kit/tablet.hpp"

namespace game::kit {

class TabletPuzzleScene : public WorldScene {
public:
    TabletPuzzleScene(Game& g, const std::string& member)
        : WorldScene(g, {.kind = Kind::Puzzle, .place = member + "_tablet_puzzle", .parent = "scenes." + member}), member_(member) {}

private:
    void build() override {
        background();
        tablet_ = std::make_unique<TabletPuzzle>(*this, tabletMember(member_));
    }
    std::string member_;
    std::unique_ptr<TabletPuzzle> tablet_;
};

class TabletSlotScene : public WorldScene {
public:
    TabletSlotScene(Game& g, const std::string& member)
        : WorldScene(g, {.kind = Kind::CloseUp, .place = member + "_tablet_slot", .parent = "scenes." + member}), member_(member) {}

private:
    void build() override { slot_ = std::make_unique<TabletSlot>(*this, tabletMember(member_)); }
    std::string member_;
    std::unique_ptr<TabletSlot> slot_;
};

}  // namespace game::kit
