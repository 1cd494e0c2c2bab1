#include "game/lib/game_reset.hpp"

#include "game/game.hpp"
#include "game/tables/defaults.hpp"

namespace game {

const std::vector<std::string>& resetClearedSettings() {
    static const std::vector<std::string> keys = {
        "lastHintShownText", "lastHintShownVideo", "currentScene", "currentSceneMusicType", "previousScene",
        "previousSceneMusicType", "templeAltarCutSceneCurrentScene", "villageStreamCutSceneCurrentScene",
    };
    return keys;
}

const std::vector<std::string>& resetDeletedFiles() {
    static const std::vector<std::string> files = {
        "table_steps.json", "table_items.json", "table_slideshow.json", "table_map.json",
    };
    return files;
}

void resetGame(Game& g) {
    // A settings file damaged into something other than an object still gets the reset's keys.
    if (!g.settings.is_object()) g.settings = tables::settings();
    for (const auto& key : resetClearedSettings()) g.settings[key] = "";
    // A countdown still running finds 0 at its next tick and ends there.
    g.settings["hintsCooldownSecondsLeft"] = 0;
    // Fresh lists, so a puzzle that edits its state in place never reaches the defaults.
    const Json puzzles = tables::puzzleStates();
    for (const auto& [key, value] : puzzles.items()) g.settings[key] = value;
    g.core.saveSettings();

    g.inventory.startItemNumber = 1;
    for (const auto& file : resetDeletedFiles()) g.core.deleteTable(file);

    g.steps = tables::steps();
    g.items = tables::items();
    g.inventory.loadItems();
    g.slideshow = tables::slideshow();
    g.mapScenes = tables::map();
}

}  // namespace game
