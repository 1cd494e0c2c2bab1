#pragma once
// What lies where on the map: the 12 x 14 grid of tiles over the 3456 x 3332 map picture,
// the tiles each map key uncovers, the tile of the you-are-here marker for each scene, and
// the nine fast-travel points.
#include <string>
#include <vector>

#include "engine/core/geometry.hpp"

namespace game::map {

constexpr double kMapWidth = 3456, kMapHeight = 3332;
constexpr double kTileWidth = 288, kTileHeight = 238;
constexpr int kColumns = 12, kRows = 14, kTileCount = kColumns * kRows;
// A travel box is smaller than its tile: its centre ± these, in map units.
constexpr double kTravelBoxHalfWidth = 110, kTravelBoxHalfHeight = 84;

struct Tile {
    int number = 0;                         // 1..168, row by row from the top left
    bool location = false;                  // masked until visited; plain tiles are dimmed
    std::vector<std::string> keys;          // the map keys whose own tile this is
    std::vector<std::string> markerScenes;  // scene ids whose marker sits here
};

// All 168 tiles; tiles()[n - 1] is tile n.
const std::vector<Tile>& tiles();
engine::Point tileCentre(int number);
// The tiles a marked key uncovers: its own tile, then its path tiles; empty for an unknown key.
std::vector<int> tilesUncoveredBy(const std::string& key);
// The tile of the marker for a scene id ("scenes.well"); 0 when the map has no place for it.
int markerTile(const std::string& sceneId);
// Every map key, in the order of their tiles.
const std::vector<std::string>& mapKeys();

struct FastTravelPoint {
    int tile;
    std::string key;     // the map key that enables it
    std::string target;  // the scene it travels to
};
// In the order a tap tests them.
const std::vector<FastTravelPoint>& fastTravelPoints();

}  // namespace game::map
