#include "game/game.hpp"

#include "game/config.hpp"
#include "game/tables/defaults.hpp"
#include "game/tables/languages.hpp"

namespace game {

std::string BuildFlags::storeLabel() const {
    switch (publishForAppStore) {
        case 1: return "Apple";
        case 2: return "Google";
        case 3: return "Amazon";
        case 4: return "Samsung";
        case 5: return "Steam Mac";
        case 6: return "Steam PC";
    }
    return "Unknown";
}

Game::Game(engine::Engine& e, BuildFlags f)
    : engine(e),
      flags(std::move(f)),
      urls(*this),
      core(*this),
      postcard(*this),
      hints(*this),
      inventory(*this),
      message(*this),
      hud(*this),
      localization(*this),
      newGameNotification(*this) {
    // Each text takes the letters of the language in force when it is set (a Chinese text the
    // Chinese forms of characters the Japanese write otherwise).
    engine.assets.fonts().setLanguageOfTexts([this] { return Localization::codeOf(core.readingLanguage()); });
}

Game::~Game() {
    engine.assets.fonts().setLanguageOfTexts(nullptr);
    for (auto id : listeners_) engine.events.off(id);
}

void Game::printBanner() {
    const std::string rule(53, '-');
    auto yes = [](bool b) { return std::string(b ? "true" : "false"); };
    engine.print(rule);
    engine.print("BUILD SETTINGS");
    engine.print("Store:......." + flags.storeLabel());
    engine.print("Desktop:....." + yes(flags.publishOnDesktop));
    engine.print("Skip Intro:.." + yes(flags.appSkipIntro));
    engine.print("Show Errors:." + yes(flags.showErrors));
    engine.print(rule);
}

void Game::loadSavedTables() {
    // Each saved table that loads replaces its default whole; one of the wrong shape is ignored.
    auto replace = [this](const char* file, Json& table, bool wantObject) {
        if (auto saved = core.loadTable(file))
            if (wantObject ? saved->is_object() : saved->is_array()) table = std::move(*saved);
    };
    replace("table_steps.json", steps, true);
    replace("table_items.json", items, false);
    replace("table_slideshow.json", slideshow, false);
    replace("table_map.json", mapScenes, true);
    replace("table_postcards.json", postcards, false);
    replace("table_settings.json", settings, true);
    items = Json(stringList(items));
    slideshow = Json(stringList(slideshow));
    postcards = Json(stringList(postcards));
}

void Game::installListeners() {
    listeners_.push_back(engine.events.on("unhandledError", [this](const engine::RuntimeEvent& e) {
        if (!flags.publishOnDesktop)
            analytics.logEvent("Error", "(" + engine.scenes.currentName() + ") " + e.errorMessage + " [[Stack Trace]]:" + e.stackTrace);
        return !flags.showErrors;
    }));
    listeners_.push_back(engine.events.on("resize", [this](const engine::RuntimeEvent&) {
        screen.computeEdges(engine.viewport());
        hud.place();
        message.place();
        return false;
    }));
    listeners_.push_back(engine.events.on("system", [this](const engine::RuntimeEvent& e) {
        if (e.type == "applicationSuspend" || e.type == "applicationExit") {
            core.cancelSavePeriodically();
            core.saveSettings();
        } else if (e.type == "applicationResume") {
            core.savePeriodically();
        }
        return false;
    }));
}

void Game::prepare() {
    // 1-2. Build flags and the banner.
    printBanner();
    // 3. Fonts.
    if (flags.publishForAppStore == 5) {
        fontNamePhosphate = "systemBold";
        fontNameGeorgiaBold = "Georgia";
    }
    // 4. Immersive mode, status bar and ambient mixing have no meaning in a desktop window.
    engine.setFps(config::frameRate(engine.system.platformName, engine.system.platformVersion));
    // 5. Every entry rebuilds the scene's view.
    engine.scenes.recycleOnSceneChange = true;
    // 6. Geometry.
    screen.computeEdges(engine.viewport());
    screen.computeSize(engine.viewport());
    // 7. Default tables.
    settings = tables::settings();
    steps = tables::steps();
    items = tables::items();
    slideshow = tables::slideshow();
    mapScenes = tables::map();
    postcards = tables::postcards();
    languages = tables::loadLanguages(engine.files, flags.publishOnDesktop);
    // 8. The service modules, in order.
    device.load(*this);
    core.load();
    postcard.load();
    inventory.load();
    localization.load();
    registerScenes();
    // 9-10.
    introAnimationCompleted = false;
    hud.create();
    // 11. Saved tables.
    loadSavedTables();
}

void Game::enterFirstScene() {
    // 13. The first scene.
    std::string first = "app.launch";
    const std::string resume = setting("currentScene");
    if (flags.appSkipIntro && !resume.empty() && engine.scenes.isRegistered(resume)) first = resume;
    // 14-15.
    core.setUpAudio();
    localization.loadLanguage();
    // 16. A plain change.
    engine.scenes.gotoScene(first);
    // 17-18. Resume re-applies immersive mode on editions 2 and 3: nothing to do on a desktop.
    installListeners();
    // 19.
    core.savePeriodically();
}

}  // namespace game
