#pragma once
// A set of cells that are each on (lit) or off: a tap turns one cell over, and the grid is
// solved when exactly a fixed pattern is lit. The state is a settings list of 0 and 1.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// Cell centres row by row from the top left.
std::vector<engine::Point> gridCells(const std::vector<double>& columnsX, const std::vector<double>& rowsY);

struct ToggleGridSpec {
    std::string cellPicture;            // the lit look of a cell
    std::vector<engine::Point> cells;   // centres, in index order
    std::string stateKey;               // settings list, one 0/1 per cell
    std::vector<int> pattern;           // the values that solve the grid
    std::string onSound, offSound;
    double onFactor = 1, offFactor = 1;
    double fadeMs = 200;
    bool testWhenFadeEnds = false;      // false: the pattern is tested at once after the tap
    std::function<void()> onSolved;
};

class ToggleGrid {
public:
    // Makes the cells at their saved values. Their touch handlers are on from here; a cell
    // reacts only while the grid is open.
    ToggleGrid(WorldScene& s, ToggleGridSpec spec, engine::Group* parent = nullptr);

    // Whether the cells take touches (a hidden cell is tapped where it would show).
    void setOpen(bool open);
    bool isOpen() const { return open_; }
    // Every cell picture hidden; the values stay as they are.
    void hideCells();
    // Turns cell i (1-based) over: sound, value, save, fade, test.
    void toggle(int i);
    const std::vector<int>& values() const { return values_; }
    bool matches() const { return values_ == spec_.pattern; }
    const std::shared_ptr<engine::Image>& cell(int i) const { return cells_.at(static_cast<size_t>(i - 1)); }

private:
    void test();
    WorldScene& s_;
    ToggleGridSpec spec_;
    std::vector<int> values_;
    std::vector<std::shared_ptr<engine::Image>> cells_;
    bool open_ = true;
};

}  // namespace game::kit
