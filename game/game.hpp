#pragma once
// One Game owns the engine's services for the game, every module of the framework and the
// shared tables. Scene modules reach everything through it; there are no static globals, so a
// test builds a fresh Game and throws it away.
#include <random>
#include <string>

#include "engine/engine.hpp"
#include "game/build_flags.hpp"
#include "game/geometry.hpp"
#include "game/lib/analytics.hpp"
#include "game/lib/core.hpp"
#include "game/lib/device.hpp"
#include "game/lib/hints.hpp"
#include "game/lib/hud.hpp"
#include "game/lib/inventory.hpp"
#include "game/lib/localization.hpp"
#include "game/lib/message.hpp"
#include "game/lib/new_game_notification.hpp"
#include "game/lib/postcard.hpp"
#include "game/lib/urls.hpp"
#include "game/tables/state.hpp"
#include "game/tables/steps.hpp"

namespace game {

class Game {
public:
    Game(engine::Engine& engine, BuildFlags flags);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The two halves of start-up (game/app/start_up.hpp runs them, the save migration between):
    // everything up to the saved tables in place, then from the choice of the first scene on.
    void prepare();
    void enterFirstScene();

    engine::Engine& engine;
    BuildFlags flags;
    Screen screen;

    std::string fontNamePhosphate = "Phosphate.ttc";
    std::string fontNameGeorgiaBold = "GeorgiaBold.ttf";

    // The shared tables.
    Json settings, steps, items, slideshow, mapScenes, postcards, languages;
    std::string currentSelectedItem;
    bool introAnimationCompleted = false;

    // The modules, in the order start-up loads them.
    Urls urls;
    Device device;
    Analytics analytics;
    Core core;
    Postcard postcard;
    Hints hints;
    Inventory inventory;
    Message message;
    Hud hud;
    Localization localization;
    NewGameNotification newGameNotification;

    // Helpers over the tables.
    bool step(Flag f) const { return flag(steps, f.name()); }
    std::string setting(const std::string& key, const std::string& fallback = "") const { return text(settings, key, fallback); }

    // The game's dice; tests may seed them.
    std::mt19937 rng{std::random_device{}()};
    int randomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    double random() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }

    // Every scene id registered for the game.
    void registerScenes();
    // Each saved table that reads whole replaces its default (start-up; the loaders' fuzzer).
    void loadSavedTables();

private:
    void printBanner();
    void installListeners();
    std::vector<engine::ListenerId> listeners_;
};

}  // namespace game
