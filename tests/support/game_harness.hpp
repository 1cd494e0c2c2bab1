#pragma once
// The whole game, headless: start-up runs as in the window, then tests tap, wait and read what
// the game shows, plays and saves.
#include <functional>
#include <optional>

#include "game/game.hpp"
#include "tests/support/harness.hpp"

namespace testing_support {

struct GameOptions : HarnessOptions {
    game::BuildFlags flags;
    std::string locale = "en-us";           // the device's locale
    std::string preferredLanguage = "en";   // the device's interface language
    unsigned seed = 1;                      // the game's dice
    // Where the new-game notice is fetched from: nowhere, unless a test serves one.
    std::string noticeURL = "offline:";
    bool startUp = true;                    // run start-up in the constructor
    // Runs between the engine's creation and start-up (register test scenes, tweak the engine).
    std::function<void(game::Game&)> beforeStartUp;

    // Seeds a saved table.
    GameOptions& save(const std::string& file, const nlohmann::json& value) {
        documents[file] = value.dump();
        return *this;
    }
};

class GameHarness : public Harness {
public:
    explicit GameHarness(GameOptions options = {});
    ~GameHarness() override;

    game::Game& game() { return *game_; }
    game::Json& settings() { return game_->settings; }
    game::Json& steps() { return game_->steps; }
    std::string currentScene() const { return engine_->scenes.currentName(); }
    // A saved table as it is on disk (null when missing or unreadable).
    nlohmann::json saved(const std::string& file) const;
    bool savedExists(const std::string& file) const;
    // How many saves of a table the game has handed over since start.
    int timesSaved(const std::string& file) const {
        return engine_->files.savesHandedOver(file, engine::Directory::Documents);
    }
    // Console lines printed since start (or since the last clearConsole).
    const std::vector<std::string>& console() const { return engine_->console; }
    void clearConsole() { engine_->console.clear(); }
    bool printed(const std::string& line) const;
    // Errors that the engine's guard caught in a handler (a tap, a key, a timer, a tween, a
    // scene's phase), in order: play goes on after one, so a test sees it only by asking.
    const std::vector<std::string>& caughtErrors() const { return engine_->unhandledErrors; }
    // Those caught after the first `from`, one a line; "" when there are none.
    std::string caughtErrorsSince(size_t from) const;

    // Waits out the splash into the main menu (2500 ms + a 650 ms fade, and a little more).
    void skipSplash();
    // Enters a scene at once, as Continue would, without waiting for fades.
    void enter(const std::string& sceneId, nlohmann::json params = nlohmann::json::object());
    // The sound on a channel ("" when silent), by the file name it came from.
    std::string playingOn(int channel);
    // Channels from 5 up playing this effect's file.
    bool effectPlaying(const std::string& key);

private:
    std::unique_ptr<game::Game> game_;
};

}  // namespace testing_support
