#pragma once
// The whole game on a headless engine for the benchmarks: the source tree's data and assets,
// silent audio, a documents folder of the caller's, and no network.
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "bench/bench_engine.hpp"
#include "game/config.hpp"
#include "game/game.hpp"

namespace bench_support {

class HeadlessGame {
public:
    // Builds the engine and the game; start-up is the caller's, so it can be timed on its own.
    explicit HeadlessGame(const std::filesystem::path& documents) {
        auto p = std::make_unique<engine::HeadlessPlatform>(1024, 768);
        platform_ = p.get();
        engine::EngineConfig config;
        config.contentWidth = game::config::kContentWidth;
        config.contentHeight = game::config::kContentHeight;
        config.resourceDir = EMBERWAKE_SOURCE_DIR;
        config.documentsDir = documents;
        config.silentAudio = true;
        config.wallClockBase = 1798286400;
        engine_ = std::make_unique<engine::Engine>(std::move(p), config);
        engine_->echoConsole = false;
        game_ = std::make_unique<game::Game>(*engine_, game::BuildFlags{});
        game_->rng.seed(1);
        // The splash would ask the maker's server for its notice: a bench asks nothing of the net.
        game_->newGameNotification.noticeURL = "offline:";
    }

    ~HeadlessGame() {
        // Scenes hold the game: discard them before it goes.
        engine_->scenes.removeHidden();
        engine_->timers.cancelAll();
        engine_->tweens.cancelAll();
        engine_->display.stage().clear();
        game_.reset();
    }

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    game::Game& game() { return *game_; }

    // One frame drawn, and the software renderer done with it.
    void render() {
        engine_->render();
        SDL_RenderFlush(platform_->renderer());
    }

private:
    engine::HeadlessPlatform* platform_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<game::Game> game_;
};

}  // namespace bench_support
