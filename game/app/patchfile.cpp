/*
 * Brings loaded settings and items up to the current form. Each step changes only what is still in
 * the old form, so a second run finds nothing to do.
 */
#include "game/app/patchfile.hpp"

#include "game/game.hpp"

namespace game::patchfile {

void apply(Game& g) {
    // Items of old versions that are no longer items.
    g.inventory.removeItemFromInventory("camera");
    g.inventory.removeItemFromInventory("hints");

    // Old resume scene ids.
    const std::string scene = g.setting("currentScene");
    // The four screens are matched first, because the general rule would turn "scene_thank_you"
    // into "scenes.thank_you" instead of "ui.thank_you". An empty id and a bare "scene_" stay as
    // they are.
    std::string renamed = scene;
    if (scene == "scene_related_games") renamed = "ui.related_games";
    else if (scene == "scene_story_exit") renamed = "ui.story_exit";
    else if (scene == "scene_story_intro") renamed = "ui.story_intro";
    else if (scene == "scene_thank_you") renamed = "ui.thank_you";
    else if (!scene.empty() && scene.find("scene_") != std::string::npos && scene.size() > 6) renamed = "scenes." + scene.substr(6);
    if (renamed != scene) {
        g.settings["currentScene"] = renamed;
        g.core.saveSettings();
    }

    // Keys that newer versions need.
    const std::pair<const char*, Json> added[] = {{"hintsCooldownSecondsLeft", 0},
                                                  {"hintsCooldownOn", true},
                                                  {"hintsCooldownAlertShown", false},
                                                  {"lastHintShownText", ""},
                                                  {"lastHintShownVideo", ""}};
    // The test is for the key, not its value, so a saved 0, false or empty text is kept.
    for (const auto& [key, value] : added)
        if (!g.settings.contains(key)) {
            g.settings[key] = value;
            g.core.saveSettings();
        }
}

}  // namespace game::patchfile
