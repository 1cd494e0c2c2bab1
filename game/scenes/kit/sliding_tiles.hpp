#pragma once
// A board of sliding tiles with one empty cell: a tapped tile moves into the empty cell beside
// it, and the board is home when certain tiles stand in certain cells (the others may lie
// anywhere). The state is the type of the tile in each cell, "" for the empty one.
//
// Members: scenes.temple_trail_1_puzzle (stage 1).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct SlidingRules {
    int columns = 0;
    std::vector<std::string> start;  // the start board, cells row by row from the top left, "" once
    std::vector<std::string> plain;  // tile types that may be on the board any number of times;
                                     // every other type of the start board, and the empty cell, is there once
    std::vector<std::pair<int, std::string>> homes;  // 1-based cell and the type it must hold
};

// The board's rules apart from its pictures.
class SlidingBoard {
public:
    SlidingBoard(const SlidingRules& rules, std::vector<std::string> cells) : rules_(rules), cells_(std::move(cells)) {}
    // The saved board under `key`, when it is a whole one (as many cells as the start, known
    // types, each single type and the empty cell once); anything else reads as the start board.
    static Slot<std::vector<std::string>> state(const SlidingRules& rules, const std::string& key);

    // The tile in `cell` (1-based) moves into the empty cell beside it, trying up, right, down,
    // left; the cell it moved to, or 0 when none beside it is empty.
    int slide(int cell);
    bool home() const;
    const std::vector<std::string>& cells() const { return cells_; }

private:
    const SlidingRules& rules_;
    std::vector<std::string> cells_;
};

struct SlidingTilesSpec {
    SlidingRules rules;
    engine::Point first;  // centre of cell 1
    double pitch = 100;
    std::string tilePrefix;  // a tile is tilePrefix + type + ".jpg"
    std::string stateKey;    // settings list of the cells' types
    Flag solvedFlag;         // set by the test after the slide that brings the board home
    double slideMs = 200, testMs = 300;
    std::function<void()> onSolved;  // what the solve shows, while the visit lasts
};

class SlidingTiles {
public:
    // Makes the tiles of the saved board at their cells in `parent`.
    SlidingTiles(WorldScene& s, SlidingTilesSpec spec, engine::Group* parent);
    engine::Point centre(int cell) const;

private:
    void tap(size_t tile);
    WorldScene& s_;
    std::shared_ptr<const SlidingTilesSpec> spec_;
    const Slot<std::vector<std::string>> state_;
    SlidingBoard board_;
    struct Tile {
        std::shared_ptr<engine::Image> picture;
        int cell;
    };
    std::vector<Tile> tiles_;
};

}  // namespace game::kit
