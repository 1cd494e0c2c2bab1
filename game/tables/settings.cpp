/*
 * Builds the default content of the game's saved tables and the fixed list of item ids. Each table
 * function returns a fresh Json value, so a caller can change its copy without touching the
 * defaults. settings() joins the general options with the puzzles' starting states from
 * puzzleStates(), which in turn uses two small helpers to write out lists of points and repeated
 * values.
 */
#include "game/tables/defaults.hpp"

namespace game::tables {
namespace {

// Gives an array of [x, y] arrays: {{132, 285}, {230, 275}} becomes [[132,285],[230,275]].
// Starting from Json::array() matters, because a default Json is null and an empty input would
// then stay null instead of []. The inner braces become an array, as their first value is a number
// and not a key.
Json points(std::initializer_list<std::pair<int, int>> pts) {
    Json out = Json::array();
    for (auto [x, y] : pts) out.push_back({x, y});
    return out;
}
// Makes n copies of v, so repeat(0, 3) is [0,0,0]; with n at 0 or below the result is still an
// array, an empty one.
Json repeat(const Json& v, int n) {
    Json out = Json::array();
    for (int i = 0; i < n; ++i) out.push_back(v);
    return out;
}

}  // namespace

// The keys are the names under which puzzle state is saved. A Slot finds its entry by key and may
// reject a list of another length, so a changed key or entry count has to match the code that
// reads it.
Json puzzleStates() {
    // The outer braces become an object because each element is a pair that starts with a string,
    // while a longer inner list such as the 24 angles of puzzleTrail7Wall1 becomes an array. Order
    // inside a list counts. The 16 points of puzzleHutInside2CrateTiles fill a 4 by 4 grid, x 362
    // to 662 and y 227 to 527 in steps of 100, each cell once, so points should be swapped rather
    // than edited singly.
    return {
        {"puzzleHutInside2CrateTiles", points({{562, 427}, {662, 527}, {362, 427}, {562, 527}, {462, 527}, {662, 427}, {362, 327}, {562, 227},
                                                {462, 227}, {562, 327}, {462, 427}, {662, 227}, {362, 227}, {462, 327}, {662, 327}, {362, 527}})},
        {"puzzleShantyBeachChest", points({{132, 285}, {230, 275}, {130, 382}, {230, 370}})},
        {"puzzleHutInside1Table", Json::array()},
        {"puzzleTrail4Door1", repeat(0, 8)},
        {"puzzleTrail4Door2", repeat(0, 8)},
        {"puzzleShanty2Floor1Cabinet1", repeat(0, 4)},
        {"puzzleShanty2Floor1Cabinet2", repeat(0, 25)},
        {"puzzleHut2InsideTable", points({{177, 186}, {788, 450}, {915, 380}, {186, 325}, {787, 258}, {181, 420}, {263, 488}})},
        {"puzzleTrail7Wall1", {90, 270, 180, 90, 90, 0, 270, 180, 180, 180, 270, 180, 0, 270, 180, 0, 270, 0, 90, 0, 90, 0, 90, 0}},
        {"puzzleTrail7Wall2", repeat(0, 14)},
        {"puzzleWellCaveBox", {180, 180, 90, 0, 90, 0, 0, 90, 90, 180, 90, 90, 0, 90, 180, 90, 270, 270}},
        {"puzzleBeach1TunnelEntrance", repeat(0, 3)},
        {"puzzleTempleTrail1Puzzle1", {"sym_3", "1", "2", "2", "1", "1", "1", "2", "2", "1", "sym_2", "2", "", "1", "1", "2", "2", "1",
                                       "1", "2", "sym_1", "1", "1", "2", "2"}},
        {"puzzleTempleTrail1Puzzle2", repeat(0, 3)},
        {"puzzleTempleTopAltar", repeat(0, 8)},
        {"puzzleTempleOutsideDoor", repeat(4, 4)},
        {"puzzleTrail3Tablet", repeat("blank", 16)},
        {"puzzlePond1Tablet", repeat("blank", 16)},
        {"puzzleBeach2Tablet", repeat("blank", 16)},
        {"puzzleShanty2Floor1Piano", Json::array()},
        {"puzzleHut3Inside1Table", repeat(0, 12)},
        {"puzzleBeach1Tunnel1Door", repeat(0, 3)},
        {"puzzleHutAltarGong", Json::array()},
        {"puzzleHut1InsideCabinet", Json::array()},
        {"puzzleHut1InsidePiano", Json::array()},
        {"puzzleTemplePoolRoom1", Json::array()},
        {"puzzleWaterfallCave1", repeat(0, 8)},
        {"puzzlePond2", points({{173, 238}, {130, 388}, {221, 533}, {754, 188}, {881, 308}, {906, 442}, {790, 501}})},
        {"puzzleTempleCourtPuzzle1", Json::array()},
        {"puzzleTempleCourtPuzzle2", repeat(0, 3)},
        {"puzzleTrail1Totem1", repeat(0, 8)},
        {"puzzleTrail1Totem2", {0, 0, 270, 180, 90, 0, 0, 90, 0, 90, 270, 180, 180, 90, 0, 90}},
        {"puzzleHut4InsideChair", {90, 135, 180, 225, 270, 315, 0, 45}},
        {"puzzleHut3Inside2Tree", repeat(0, 8)},
        {"puzzleHut3TopTree", points({{661, 538}, {561, 438}, {361, 438}, {561, 538}, {661, 438}, {461, 538}, {361, 338}, {561, 238},
                                       {461, 238}, {561, 338}, {461, 438}, {361, 238}, {661, 238}, {461, 338}, {361, 538}, {661, 338}})},
        {"puzzleVillageDialPuzzle1", repeat(0, 4)},
        {"puzzleVillageDialPuzzle2", points({{611, 385}, {611, 285}, {411, 485}, {311, 385}, {311, 485}, {511, 285}, {511, 485}, {311, 285},
                                              {711, 385}, {711, 485}, {611, 485}, {411, 285}, {511, 385}, {711, 285}, {411, 385}})},
        {"puzzleTempleCourtFloor", repeat(0, 3)},
        {"puzzleTempleCourtFloorLastArrowMoving", 3},
    };
}

Json settings() {
    // Types matter here as much as values, since the readers in state.hpp fall back when a type
    // differs. cameraSlideNumber starts as text but becomes a number once the album turns a page,
    // so its reader accepts both.
    Json s = {
        {"currentScene", ""},
        {"currentSceneMusicType", "story"},
        {"language", "english"},
        {"checkDeviceLanguage", true},
        {"gameplayTimerTime", 0},
        {"timestampGameStarted", 0},
        {"timestampGameCompleted", 0},
        {"overlayWasHUDOpen", false},
        {"overlayHowToPlayClosed", false},
        {"overlayPostcardSceneCount", 0},
        {"overlayPostcardsFeatureClosed", false},
        {"overlayRateAppSceneCount", 0},
        {"overlayRateAppClosed", false},
        {"soundVolume", 0.75},
        {"musicVolume", 0.25},
        {"tooltipTouchPathShown", false},
        {"showTooltipTouchCamera", true},
        {"showTooltipBackButton", true},
        {"mapScale", 0.6},
        {"cameraSlideNumber", ""},
        {"hintsCooldownSecondsLeft", 0},
        {"hintsCooldownOn", true},
        {"hintsCooldownAlertShown", false},
        {"lastHintShownText", ""},
        {"lastHintShownVideo", ""},
        {"templeAltarCutSceneCurrentScene", ""},
        {"villageStreamCutSceneCurrentScene", ""},
    };
    // update() overwrites keys that already exist. The puzzle keys all start with "puzzle" and
    // none above does, so the merge only adds entries.
    s.update(puzzleStates());
    return s;
}

// The id lists start as empty arrays, the shape that stringList, contains and append work on;
// map() differs in being an object.
Json items() { return Json::array(); }
Json slideshow() { return Json::array(); }
Json map() { return Json::object(); }
Json postcards() { return Json::array(); }

const std::vector<std::string>& allItems() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The ids are in character order, where '_' comes before small letters: fire_stone
    // precedes firewood.
    static const std::vector<std::string> ids = {
        "boards", "brass_cube", "brass_hexagon", "brass_key", "brass_star", "clue_beach_1_tunnel_2_tablet",
        "clue_clay_tablet_both", "clue_clay_tablet_part_1", "clue_clay_tablet_part_2",
        "clue_shanty_1_floor_1_cabinet_tablet", "clue_temple_top_altar_parchment", "clue_trail_1_wood_tablet",
        "clue_well_cave_2_parchment", "clue_wood_board", "clue_wood_disc", "coal", "cork", "crank", "diamond",
        "fire_stone", "firewood", "flag", "flint", "gaff", "gear", "gold_figure", "gold_key", "grappling", "hacksaw",
        "hatchet", "iron_key", "ladder", "large_pry_bar", "lit_torch", "magnet", "mallet", "mirror_1", "mirror_2",
        "mirror_3", "mirror_4", "obsidian_figure", "paddle", "pewter_key", "rope", "rusty_key", "screwdriver",
        "silver_amulet", "silver_figure", "skull_medallion", "small_brass_tile", "small_carved_tile",
        "small_carved_tile_2", "staff", "stone_carving_1", "stone_carving_2", "stone_carving_3", "stone_carving_4",
        "stone_carving_5", "t_handle", "totem_1_amulet", "totem_2_amulet", "unlit_torch", "valve_handle",
        "water_stone", "weight", "wind_stone", "z_key"};
    return ids;
}

}  // namespace game::tables
