/*
 * Turns one hand-kept table of places into the lookups the map needs. placeRows() is the source:
 * tiles() spreads it over the full grid, markerTile() inverts the scene lists held by tiles(), and
 * mapKeys() flattens the keys. tilesUncoveredBy() reads the table directly and adds the extra
 * paths from pathTiles(). The fast-travel list is separate and repeats tile numbers, keys and
 * scene ids, so a change to such a place has to be made in both. Tables and derived lists are
 * built on first use and then kept, so no call order is needed.
 */
#include "game/ui/map_tiles.hpp"

#include <algorithm>
#include <map>

namespace game::map {
namespace {

// A tile should have a single row. tiles() assigns the keys but appends the scenes, so a second
// row for the same tile would replace the first row's keys and keep its scenes.
struct PlaceRow {
    int tile;
    std::vector<std::string> keys;
    std::vector<std::string> scenes;  // without the "scenes." prefix
};

// Tiles that a key uncovers as its own or that hold the marker. Every one is a location tile
// but 124, the plain tile on the way to the third shanty.
const std::vector<PlaceRow>& placeRows() {
    // Rows stand in ascending tile order, and mapKeys() relies on that because it copies keys
    // without sorting. Tile numbers must stay within 1 to kTileCount, since tiles() uses them as
    // unchecked indexes.
    static const std::vector<PlaceRow> rows = {
    {8, {"lagoon2Tree"},
     {"lagoon_2_tree", "lagoon_2_tree_clue", "lagoon_2_tree_trunk_inside"}},
    {20, {"lagoon2"},
     {"lagoon_2", "lagoon_2_clue"}},
    {27, {"templePoolCell1"},
     {"temple_pool_cell_1", "temple_pool_cell_1_clue"}},
    {28, {"templePoolCell2"},
     {"temple_pool_cell_2"}},
    {29, {"templePoolCell3"},
     {"temple_pool_cell_3"}},
    {31, {"templeTopAltar"},
     {"temple_top_altar", "temple_top_altar_puzzle"}},
    {32, {"lagoon1"},
     {"lagoon_1", "lagoon_1_canoe"}},
    {40, {"templePoolRoom2"},
     {"temple_pool_room_2", "temple_pool_room_2_clue", "temple_pool_room_2_door_1", "temple_pool_room_2_door_2", "temple_pool_room_2_door_3"}},
    {41, {"templeInside2"},
     {"temple_inside_2", "temple_inside_2_clue", "temple_inside_2_platform_slot"}},
    {42, {"templeInside1"},
     {"temple_inside_1"}},
    {43, {"templeTop"},
     {"temple_top"}},
    {44, {"templeTrail2"},
     {"temple_trail_2"}},
    {45, {"templeCourt"},
     {"temple_court", "temple_court_floor_clue", "temple_court_floor_puzzle", "temple_court_wall_hole", "temple_court_wall_hole_clue"}},
    {48, {"hut3Top"},
     {"hut_3_top", "hut_3_top_tree_puzzle"}},
    {53, {"templePoolRoom1"},
     {"temple_pool_room_1", "temple_pool_room_1_puzzle"}},
    {55, {"templeOutside"},
     {"temple_outside", "temple_outside_door", "temple_outside_door_puzzle"}},
    {59, {"hut3Inside1"},
     {"hut_3_inside_1", "hut_3_inside_1_table_clue", "hut_3_inside_1_table_puzzle"}},
    {60, {"hut3Inside2"},
     {"hut_3_inside_2", "hut_3_inside_2_tree_puzzle"}},
    {64, {"waterfallCaveOutside"},
     {"waterfall_cave_outside"}},
    {65, {"waterfallCave1"},
     {"waterfall_cave_1", "waterfall_cave_1_clue", "waterfall_cave_1_wall_puzzle"}},
    {66, {"waterfallCave4"},
     {"waterfall_cave_4"}},
    {68, {"hutAltar"},
     {"hut_altar", "hut_altar_floor_clue"}},
    {69, {"hut2Inside"},
     {"hut_2_inside", "hut_2_inside_drawer", "hut_2_inside_table_puzzle"}},
    {71, {"hut4Outside"},
     {"hut_4_outside", "hut_4_outside_clue"}},
    {72, {"hut4Inside"},
     {"hut_4_inside", "hut_4_inside_chair_puzzle"}},
    {77, {"waterfallCave2"},
     {"waterfall_cave_2"}},
    {78, {"waterfallCave3"},
     {"waterfall_cave_3", "waterfall_cave_3_door_puzzle"}},
    {79, {"templeTrail1"},
     {"temple_trail_1", "temple_trail_1_puzzle"}},
    {81, {"hut2Outside"},
     {"hut_2_outside"}},
    {82, {"hut3Outside"},
     {"hut_3_outside"}},
    {87, {"trail4"},
     {"trail_4", "trail_4_door_puzzle"}},
    {88, {"trail5"},
     {"trail_5"}},
    {89, {"trail6"},
     {"trail_6", "trail_6_clue"}},
    {90, {"trail7"},
     {"trail_7", "trail_7_wall_puzzle"}},
    {91, {"trail8"},
     {"trail_8"}},
    {94, {"hut1Inside"},
     {"hut_1_inside", "hut_1_inside_piano_puzzle"}},
    {97, {"hutInside1"},
     {"hut_inside_1", "hut_inside_1_hatch", "hut_inside_1_table_puzzle"}},
    {98, {"hutOutside"},
     {"hut_outside", "hut_outside_pot"}},
    {99, {"trail3"},
     {"trail_3", "trail_3_tablet_puzzle", "trail_3_tablet_slot"}},
    {100, {"shanty3Inside2"},
     {"shanty_3_inside_2"}},
    {101, {"shanty1Floor2"},
     {"shanty_1_floor_2", "shanty_1_floor_2_hooks"}},
    {102, {"shanty2Floor2"},
     {"shanty_2_floor_2", "shanty_2_floor_2_clue", "shanty_2_floor_2_table"}},
    {104, {"trail9"},
     {"trail_9"}},
    {106, {"hut1Outside"},
     {"hut_1_outside"}},
    {108, {"villageDial"},
     {"village_dial", "village_dial_puzzle"}},
    {109, {"hutInside2"},
     {"hut_inside_2", "hut_inside_2_clue", "hut_inside_2_crate", "hut_inside_2_crate_puzzle"}},
    {111, {"trail2"},
     {"trail_2"}},
    {112, {"shanty3Inside1"},
     {"shanty_3_inside_1", "shanty_3_inside_1_shoes"}},
    {113, {"shanty1Floor1"},
     {"shanty_1_floor_1", "shanty_1_floor_1_cabinet"}},
    {114, {"shanty2Floor1"},
     {"shanty_2_floor_1", "shanty_2_floor_1_cabinet", "shanty_2_floor_1_piano_puzzle"}},
    {115, {"trail10Cave"},
     {"trail_10_cave", "trail_10_cave_clue"}},
    {116, {"trail10"},
     {"trail_10"}},
    {118, {"villageTrail"},
     {"village_trail"}},
    {119, {"villageStream"},
     {"village_stream"}},
    {123, {"trail1"},
     {"trail_1", "trail_1_totem_1_puzzle", "trail_1_totem_2_puzzle"}},
    {124, {"shanty3Outside"},
     {"shanty_3_outside"}},
    {125, {"shanty1Outside", "shantyCourtyard"},
     {"shanty_1_outside", "shanty_courtyard", "well"}},
    {126, {"shanty2Outside"},
     {"shanty_2_outside", "shanty_2_window"}},
    {127, {"shantyBeach"},
     {"shanty_beach", "shanty_beach_chest"}},
    {128, {"trail11"},
     {"trail_11"}},
    {129, {"pond1"},
     {"pond_1", "pond_1_tablet_puzzle", "pond_1_tablet_slot"}},
    {130, {"pond2"},
     {"pond_2", "pond_2_clue", "pond_2_puzzle"}},
    {131, {"pond2Cave"},
     {"pond_2_cave", "pond_2_cave_drawer", "pond_2_cave_trunk_lock"}},
    {138, {"bow"},
     {"bow"}},
    {140, {"beach1"},
     {"beach_1", "beach_1_tunnel_entrance_puzzle"}},
    {141, {"beach2"},
     {"beach_2", "beach_2_tablet_puzzle", "beach_2_tablet_slot"}},
    {148, {"wellCave2"},
     {"well_cave_2", "well_cave_2_box_puzzle"}},
    {152, {"beach1Tunnel1"},
     {"beach_1_tunnel_1", "beach_1_tunnel_1_door_puzzle"}},
    {153, {"beach1Tunnel2"},
     {"beach_1_tunnel_2", "beach_1_tunnel_2_clue"}},
    {159, {"wellCave1"},
     {"well_cave_1"}},
    {160, {"wellTunnel2"},
     {"well_tunnel_2"}},
    {161, {"wellTunnel1"},
     {"well_tunnel_1"}},
    };
    return rows;
}

// This tile has a key and a marker scene like the other rows, so tiles() needs its number to keep
// the location flag false.
constexpr int kPlainPlaceTile = 124;

// Plain tiles that some keys uncover beside their own: the paths between places.
const std::vector<std::pair<std::string, std::vector<int>>>& pathTiles() {
    // Tile 124 is listed under trail1 and is also shanty3Outside's own tile, so either key
    // uncovers it. Spelling must match placeRows(), or a path is never joined to its place.
    static const std::vector<std::pair<std::string, std::vector<int>>> paths = {
        {"templeOutside", {67}}, {"hut3Inside1", {58, 70}}, {"waterfallCaveOutside", {76}}, {"hut2Outside", {93, 105}},
        {"villageTrail", {117}}, {"trail1", {124}},         {"wellTunnel1", {137, 149}},
    };
    return paths;
}

}  // namespace

const std::vector<Tile>& tiles() {
    static const std::vector<Tile> all = [] {
        std::vector<Tile> t(kTileCount);
        // Numbers start at 1 and indexes at 0, so tile 168 sits at index 167. Tiles without a row
        // keep the defaults: plain, with no keys and no marker scenes.
        for (int n = 1; n <= kTileCount; ++n) t[n - 1].number = n;
        for (const auto& row : placeRows()) {
            Tile& tile = t[row.tile - 1];
            tile.location = row.tile != kPlainPlaceTile;
            tile.keys = row.keys;
            for (const auto& s : row.scenes) tile.markerScenes.push_back("scenes." + s);
        }
        return t;
    }();
    return all;
}

// Subtracting one first keeps the last tile of a row in that row: tile 12 gives column 11, and
// tile 13 starts row 1. Tile 125 gives row 10 and column 4, so its centre is 144 + 4 * 288 = 1296
// across and 119 + 10 * 238 = 2499 down. The number must be at least 1; the 0 that markerTile()
// returns for no place would give x = -144, left of the map.
engine::Point tileCentre(int number) {
    const int row = (number - 1) / kColumns, column = (number - 1) % kColumns;
    return {kTileWidth / 2 + kTileWidth * column, kTileHeight / 2 + kTileHeight * row};
}

// hut2Outside yields 81 from its row, then 93 and 105 from the paths. Duplicates are not removed,
// so a tile listed for one key in both tables would come back twice.
std::vector<int> tilesUncoveredBy(const std::string& key) {
    std::vector<int> out;
    for (const auto& row : placeRows())
        if (std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end()) out.push_back(row.tile);
    for (const auto& [k, extra] : pathTiles())
        if (k == key) out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

int markerTile(const std::string& sceneId) {
    // Built once, so a lookup need not search every tile. A scene id listed under two tiles would
    // end on the higher number, because tiles are walked in order and later entries overwrite.
    static const std::map<std::string, int> bySceneId = [] {
        std::map<std::string, int> m;
        for (const auto& t : tiles())
            for (const auto& s : t.markerScenes) m[s] = t.number;
        return m;
    }();
    // Ids must carry the prefix: "scenes.lagoon_2_clue" gives 20, while "lagoon_2_clue" gives 0.
    auto it = bySceneId.find(sceneId);
    return it == bySceneId.end() ? 0 : it->second;
}

const std::vector<std::string>& mapKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        // Tile 125 contributes two entries, so there are more keys than rows.
        for (const auto& row : placeRows()) k.insert(k.end(), row.keys.begin(), row.keys.end());
        return k;
    }();
    return keys;
}

const std::vector<FastTravelPoint>& fastTravelPoints() {
    // Each key and target also appears in the placeRows() row of the same tile, and nothing checks
    // this, so keep them in step by hand.
    static const std::vector<FastTravelPoint> points = {
        {125, "shantyCourtyard", "scenes.shanty_courtyard"},
        {98, "hutOutside", "scenes.hut_outside"},
        {128, "trail11", "scenes.trail_11"},
        {88, "trail5", "scenes.trail_5"},
        {55, "templeOutside", "scenes.temple_outside"},
        {20, "lagoon2", "scenes.lagoon_2"},
        {40, "templePoolRoom2", "scenes.temple_pool_room_2"},
        {106, "hut1Outside", "scenes.hut_1_outside"},
        {82, "hut3Outside", "scenes.hut_3_outside"},
    };
    return points;
}

}  // namespace game::map
