#pragma once
// Face-down cells holding pairs of symbols: two are turned at a time, a matching pair stays face
// up, and the puzzle is solved when every pair is found. The state is one mark per symbol.
//
// Members: scenes.trail_1_totem_1_puzzle (its amulet door's rectangle is the blocker),
// scenes.temple_top_altar_puzzle (a blocker of its own; its solve still leads back to the altar
// when the player has just gone there).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/grid_cells.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct PairsSpec {
    std::vector<engine::Point> cells;  // centres, in cell order
    std::vector<int> symbols;          // the symbol of each cell, 1 to N; each twice
    std::string facePrefix;            // a face is facePrefix + symbol + ".jpg"
    std::string shadow = "images/puzzles/temple_top_altar/tile_shadow.png";
    std::string stateKey;              // settings list: 1 once that symbol's pair is found
    // The blocker: an invisible rectangle of the family's own over the board (w 0: the member
    // hands in its own with useBlocker, such as a door's hotspot).
    double blockerX = 512, blockerY = 384, blockerW = 0, blockerH = 0;
    SolveExit exit;                    // solved flag, sound, return, fade (no delay: the test waits)
    double testAfter = 800;            // the solved test, after the matching tap
    // A solve that lands after the player has gone back to the exit's target still takes the
    // way out there (the HUD hidden, a fresh fade in), so the location plays its reveal.
    bool exitAfterLeaving = false;
};

class Pairs {
public:
    // Makes the faces (found pairs face up), then the shadows that take the taps, then the
    // family's blocker when it has one.
    Pairs(WorldScene& s, PairsSpec spec, engine::Group* parent = nullptr);

    void useBlocker(std::shared_ptr<engine::Rect> blocker);
    std::vector<int> marks() const;   // the saved marks (a damaged list reads as none found)
    int firstPick() const { return first_; }  // 1-based cell, 0: none
    const std::shared_ptr<engine::Rect>& blocker() const { return blocker_; }

private:
    void tap(int cell);
    void reveal(int cell);
    void setBlocker(bool on);
    void scheduleTest();
    int symbols() const;
    WorldScene& s_;
    PairsSpec spec_;
    const Slot<std::vector<int>> state_;  // one mark per symbol
    std::vector<std::shared_ptr<engine::Image>> faces_, shadows_;
    std::shared_ptr<engine::Rect> blocker_;
    int first_ = 0;
};

}  // namespace game::kit
