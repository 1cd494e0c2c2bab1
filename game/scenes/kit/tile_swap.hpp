#pragma once
// Picture tiles on a grid of cells, scrambled: a tap selects a tile, a tap on another swaps the
// two, and the puzzle is solved when every tile stands in its home cell. The state is the present
// centre of each tile.
//
// Members: scenes.hut_inside_2_crate_puzzle (behind the brass tile's item gate),
// scenes.hut_3_top_tree_puzzle, scenes.village_dial_puzzle (stage 2).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/grid_cells.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct TileSwapSpec {
    std::string tilePrefix;              // tile i is tilePrefix + i + ".jpg"
    std::vector<engine::Point> home;     // home centres, in tile order
    std::string stateKey;                // settings list of {x, y} per tile
    std::vector<engine::Point> defaults; // the start scramble
    std::string glow = "images/puzzles/hut_inside_2_crate/tile_glow.png";
    std::string selectSound = "puzzlePieceSelect", swapSound = "puzzlePieceSwap";
    double selectFactor = 1, swapFactor = 1;
    Flag solvedFlag;                     // once set, swaps still move and save but never solve again
    std::function<void()> onSolved;      // the member's solve, at the swap that brings the last tile home
};

class TileSwap {
public:
    // Makes the tiles at their saved centres, then the glow above them, in `parent`.
    TileSwap(WorldScene& s, TileSwapSpec spec, engine::Group* parent = nullptr);

    // The saved centres when they are a permutation of the home cells, else the start scramble.
    std::vector<engine::Point> stored() const;
    int homeTiles() const;
    int selected() const { return selected_; }  // 1-based, 0: none
    const std::vector<std::shared_ptr<engine::Image>>& tiles() const { return tiles_; }
    const std::shared_ptr<engine::Image>& glow() const { return glow_; }

private:
    void tap(int tile);
    void save();
    WorldScene& s_;
    TileSwapSpec spec_;
    const Slot<std::vector<engine::Point>> state_;
    std::vector<std::shared_ptr<engine::Image>> tiles_;
    std::vector<engine::Point> at_;
    std::shared_ptr<engine::Image> glow_;
    int selected_ = 0;
    engine::Point selectedAt_;
    bool solved_ = false;
};

}  // namespace game::kit
