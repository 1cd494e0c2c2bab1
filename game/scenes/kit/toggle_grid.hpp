#pragma once
// A set of cells that are each on or off: a tap turns one cell over, and the grid is solved
// when exactly a fixed pattern is on. The state is a settings list of 0 and 1.
//
// Members: scenes.shanty_2_floor_1_cabinet (stage 2), scenes.trail_4_door_puzzle (its stones,
// pressed by scale and matched again at every window, and its lights, under the same fixed tap
// circles), scenes.trail_7_wall_puzzle (stage 2, the stones), scenes.waterfall_cave_1_wall_puzzle
// (tap circles apart from the pictures, tested when the fade ends), scenes.hut_3_inside_1_table_puzzle
// (locked until the flag with holes lies; then only the hole cells), scenes.hut_3_inside_2_tree_puzzle
// (stays live after its solve).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scenes/kit/grid_cells.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

enum class CellLook {
    Opacity,  // on: shown, off: hidden (still tapped where it would show)
    Scale,    // on: shrunk to onScale (a stone pressed in), off: full size; always shown
};

struct TapCircle {
    double x = 0, y = 0, radius = 60;
};

// The flag with holes: a cover laid from the satchel over the grid, leaving only some cells open.
struct ToggleGate {
    std::string item;             // what lays the cover
    Flag flag;                    // set once it lies
    std::vector<int> holes;       // the cells it leaves open (1-based)
    std::string lockedText;       // a cell tapped before it lies
    std::shared_ptr<engine::Image> cover;  // its picture, at opacity 0 until it lies
    double cellsFadeMs = 300;     // every cell goes out as it is laid
    double coverDelay = 200;
    std::string coverSound = "moveCloth";
    double coverFactor = 1;
    double coverFadeMs = 400;
};

struct ToggleGridSpec {
    std::string cellPicture;            // the look of a cell (one picture for all)...
    std::vector<std::string> cellPictures;  // ...or one per cell
    std::vector<engine::Point> cells;   // centres, in index order
    std::string cellName = "cell";      // cells are named cellName + 1, 2, ...; circles cellName + i + "Spot"
    std::vector<TapCircle> circles;     // fixed touch circles, one per cell, above the cells; the
                                        // pictures then take no taps. Empty: each picture is its own.
    bool ownTouches = true;             // false: the member turns cells over itself (toggle)
    CellLook look = CellLook::Opacity;
    double onScale = 0.9;
    std::string stateKey;               // settings list, one 0/1 per cell
    std::vector<int> pattern;           // the values that solve the grid
    std::string onSound, offSound;
    double onFactor = 1, offFactor = 1;
    double fadeMs = 200;
    bool testWhenFadeEnds = false;      // false: the pattern is tested at once after the tap
    Flag solvedFlag;                    // once set, the grid is solved (and, unless live, closed)
    bool liveAfterSolve = false;        // the cells still toggle and save after the solve
    bool matchesEveryTime = false;      // the pattern is no solve but an event met again and again
    std::function<bool(int)> takeTap;   // the member's own answer to a tap on cell i; true: taken
    std::function<void()> onSolved;
    std::optional<ToggleGate> gate;
};

class ToggleGrid {
public:
    // Makes the cells at their saved values (then their circles). Their touch handlers are on
    // from here; a cell reacts only while the grid is open.
    ToggleGrid(WorldScene& s, ToggleGridSpec spec, engine::Group* parent = nullptr);

    // Whether the cells take touches (a hidden cell is tapped where it would show).
    void setOpen(bool open);
    bool isOpen() const { return open_; }
    // Every cell picture hidden; the values stay as they are.
    void hideCells();
    // Turns cell i (1-based) over: sound, value, save, fade, test.
    void toggle(int i);
    // Puts the values at once, without sound or fade, and saves them.
    void setValues(const std::vector<int>& values);
    // A tap that may lay the gate's cover: on a cell it answers the locked text when the item is
    // not selected; elsewhere (the member's own hotspot) it does nothing then.
    void gateTap(bool onCell);
    bool gateLaid() const;
    const std::vector<int>& values() const { return values_; }
    bool matches() const { return values_ == spec_.pattern; }
    bool solved() const;
    const std::shared_ptr<engine::Image>& cell(int i) const { return cells_.at(static_cast<size_t>(i - 1)); }

private:
    void tapped(int i);
    void show(int i, bool animate);
    void test();
    void save();
    bool isHole(int i) const;
    void applyGate();
    engine::DisplayObject& target(int i) const;
    WorldScene& s_;
    ToggleGridSpec spec_;
    const Slot<std::vector<int>> state_;  // one mark per cell
    std::vector<int> values_;
    std::vector<std::shared_ptr<engine::Image>> cells_;
    std::vector<std::shared_ptr<engine::Circle>> circles_;
    std::vector<bool> cellOpen_;
    bool open_ = true;
    bool solved_ = false;
};

}  // namespace game::kit
