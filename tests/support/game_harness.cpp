/*
 * Builds a whole game on top of the headless engine and answers questions about what it saves,
 * prints and plays. The base class sets up the engine first; the constructor then makes the game,
 * runs the optional hook and, if asked, start-up. The destructor empties the engine of scenes,
 * timers, tweens and stage objects before the game goes. The queries read live engine state, so
 * their answers change as a test advances the clock.
 */
#include "tests/support/game_harness.hpp"

#include "game/app/start_up.hpp"

#include <filesystem>

namespace testing_support {

GameHarness::GameHarness(GameOptions options) : Harness(options) {
    engine_->system.locale = options.locale;
    engine_->system.preferredLanguage = options.preferredLanguage;
    game_ = std::make_unique<game::Game>(*engine_, options.flags);
    // Seeded before the hook and start-up, so dice thrown in either follow the chosen seed.
    game_->rng.seed(options.seed);
    game_->newGameNotification.noticeURL = options.noticeURL;
    if (options.beforeStartUp) options.beforeStartUp(*game_);
    if (options.startUp) game::startUp(*game_);
}

GameHarness::~GameHarness() {
    // Scenes hold the game: discard them before it goes.
    engine_->scenes.removeHidden();
    // engine_ belongs to the base class and outlives game_, so pending callbacks are dropped while
    // the game still exists.
    engine_->timers.cancelAll();
    engine_->tweens.cancelAll();
    engine_->display.stage().clear();
    game_.reset();
}

nlohmann::json GameHarness::saved(const std::string& file) const {
    auto j = engine_->files.readJson(file, engine::Directory::Documents);
    return j ? *j : nlohmann::json();
}

bool GameHarness::savedExists(const std::string& file) const {
    return engine_->files.exists(file, engine::Directory::Documents);  // waits for a save on its way
}

bool GameHarness::printed(const std::string& line) const {
    for (const auto& l : engine_->console)
        if (l == line) return true;
    return false;
}

std::string GameHarness::caughtErrorsSince(size_t from) const {
    std::string out;
    // Each error begins with a newline, so the result can be appended straight to a failure
    // message.
    for (size_t i = from; i < engine_->unhandledErrors.size(); ++i) out += "\n  caught: " + engine_->unhandledErrors[i];
    return out;
}

void GameHarness::skipSplash() { advance(2500 + 650 + 50); }

void GameHarness::enter(const std::string& sceneId, nlohmann::json params) {
    engine_->scenes.gotoScene(sceneId, {.params = std::move(params)});
}

std::string GameHarness::playingOn(int channel) {
    const std::string p = engine_->audio->channelSoundPath(channel);
    return p.empty() ? "" : std::filesystem::path(p).filename().string();
}

bool GameHarness::effectPlaying(const std::string& key) {
    for (const auto& [k, file] : game::Core::soundFXFiles())
        if (k == key) {
            // Bare file names are compared, so two keys that share a file cannot be told apart.
            const std::string name = std::filesystem::path(file).filename().string();
            for (int ch = 5; ch <= engine::Audio::kChannels; ++ch)
                if (engine_->audio->isChannelPlaying(ch) && playingOn(ch) == name) return true;
        }
    return false;
}

}  // namespace testing_support
