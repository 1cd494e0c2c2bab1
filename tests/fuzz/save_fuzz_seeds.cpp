// Writes the seed corpus of save_fuzz (the default tables, a game in progress and saves of an
// older version, each behind its picking byte) and a dictionary of the keys the game reads.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "game/tables/defaults.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The picking byte: file index (0 settings .. 5 postcards), and intro skipping.
void seed(const fs::path& dir, const std::string& name, int file, bool skipIntro, const Json& table) {
    // save_fuzz takes this byte % 6 as the file and (byte / 6) % 2 as intro skipping: steps with
    // the intro skipped is 1 + 6 = 7, read back as 7 % 6 = 1 and 7 / 6 = 1. The values stay below
    // 12, so the store and desktop flags keep their first choice. save_tables_fuzz uses only the
    // remainder by 6.
    const char pick = static_cast<char>(file + (skipIntro ? 6 : 0));
    std::ofstream(dir / name, std::ios::binary) << pick << table.dump();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: save_fuzz_seeds SEED_DIR DICTIONARY\n";
        return 2;
    }
    const fs::path dir = argv[1];
    fs::create_directories(dir);
    namespace t = game::tables;

    seed(dir, "settings_default", 0, false, t::settings());
    seed(dir, "steps_default", 1, false, t::steps());
    seed(dir, "items_default", 2, false, t::items());
    seed(dir, "slideshow_default", 3, false, t::slideshow());
    seed(dir, "map_default", 4, false, t::map());
    seed(dir, "postcards_default", 5, false, t::postcards());

    Json playing = t::settings();
    playing["currentScene"] = "scenes.shanty_courtyard";
    playing["currentSceneMusicType"] = "main";
    playing["checkDeviceLanguage"] = false;
    playing["hintsCooldownSecondsLeft"] = 300;
    playing["overlayPostcardSceneCount"] = 19;
    seed(dir, "settings_playing", 0, true, playing);

    // An older save differs in its values, such as the "scene_" prefix, and also in the keys it
    // lacks, so the keys below are erased rather than set to null.
    Json old = t::settings();
    old["currentScene"] = "scene_shanty_courtyard";
    old["language"] = "portuguese";
    for (const char* k : {"hintsCooldownSecondsLeft", "hintsCooldownOn", "hintsCooldownAlertShown", "lastHintShownText",
                          "lastHintShownVideo", "checkDeviceLanguage"})
        old.erase(k);
    seed(dir, "settings_old", 0, true, old);

    Json steps = t::steps();
    steps["itemRopeTaken"] = true;
    steps["shantyCourtyardFastTravelClosed"] = true;
    seed(dir, "steps_some", 1, true, steps);
    seed(dir, "items_old", 2, false, Json{"camera", "rope", "hints", "gaff"});
    seed(dir, "slideshow_some", 3, false, Json{"trail_6", "village_dial"});
    // The braces decide the shape: pairs that each begin with a string become a JSON object, while
    // the plain strings of the neighbouring seeds become arrays.
    seed(dir, "map_some", 4, false, Json{{"bow", true}, {"shantyCourtyard", true}});
    seed(dir, "postcards_some", 5, false, Json{"postcard_2026-1-2_3.4.5.png"});

    std::ofstream dict(argv[2]);
    // Dumped twice: the inner dump adds the JSON quotes, the outer one escapes them for the
    // dictionary's own quoting. The word camera is written as "\"camera\"", so the fuzzer inserts
    // it with its quotes.
    auto entry = [&](const std::string& word) { dict << Json(Json(word).dump()).dump() << '\n'; };
    // items() only refers to its object, so the table needs a name that outlives the loop.
    const Json settings = t::settings();
    for (const auto& [key, value] : settings.items()) entry(key);
    for (const char* w : {"scene_", "scenes.", "ui.", "app.launch", "scenes.bow", "portuguese", "itailian", "brazil",
                          "camera", "hints", "completedGame", "itemRopeTaken"})
        entry(w);
    // These are bare JSON tokens, dumped once so that they go in without added quotes. 1e400 is
    // beyond the range of a double.
    for (const char* w : {"true", "false", "null", "[]", "{}", "\"\"", "1e400", "-0"}) dict << Json(w).dump() << '\n';
    return 0;
}
