/*
 * Holds the fixed set of photo ids and reduces a list to the ids in it, testing each entry by
 * binary search.
 */
#include "game/tables/photos.hpp"

#include <algorithm>

namespace game::tables {

// Must stay sorted by character, or the search misses ids: "trail_10_cave" precedes "trail_6"
// because '1' sorts before '6'.
const std::vector<std::string>& photoIds() {
    static const std::vector<std::string> ids = {
        "beach_1_tunnel_2",   "hut_3_inside_1_table", "hut_3_top_tree",     "hut_4_outside",      "hut_altar_floor",
        "hut_inside_2_barrel", "lagoon_2_stone",      "lagoon_2_tree",      "pond_2",             "shanty_2_floor_2",
        "temple_court_floor", "temple_court_wall_hole", "temple_inside_2",  "temple_pool_cell_1", "temple_pool_room_2",
        "trail_10_cave",      "trail_6",              "village_dial",       "waterfall_cave_1"};
    return ids;
}

bool isPhotoId(const std::string& id) { return std::binary_search(photoIds().begin(), photoIds().end(), id); }

// Order and repeats survive; with no match the result is an empty array, not null.
Json knownPhotos(const Json& list) {
    Json out = Json::array();
    for (const std::string& id : stringList(list))
        if (isPhotoId(id)) out.push_back(id);
    return out;
}

}  // namespace game::tables
