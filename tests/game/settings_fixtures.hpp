#pragma once
// The settings screens in tests: a game started offline and waited into the main menu, from
// where a test enters a screen and finds the screen's own objects by name.
#include <memory>
#include <string>

#include "game/tables/defaults.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/play.hpp"

namespace settings_test {

// No network: the new-game notice request fails at once. The device language is adopted.
inline testing_support::GameOptions offline(nlohmann::json settings = nullptr) {
    testing_support::GameOptions o;
    if (settings.is_null()) {
        settings = game::tables::settings();
        settings["checkDeviceLanguage"] = false;
    }
    o.save("table_settings.json", settings);
    return testing_support::offline(o);
}

using testing_support::inScene;

template <class T>
std::shared_ptr<T> inSceneAs(testing_support::GameHarness& h, const std::string& scene, const std::string& name) {
    return std::dynamic_pointer_cast<T>(inScene(h, scene, name));
}

// Past the splash and the curtain that opens the menu, then straight into a screen.
inline void enterFromMenu(testing_support::GameHarness& h, const std::string& scene) {
    h.skipSplash();
    h.advance(700);
    h.enter(scene);
    h.frame();
}

}  // namespace settings_test
