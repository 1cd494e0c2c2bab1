#pragma once
// The whole game on a headless engine for the benchmarks: the source tree's data and assets (or
// a resource folder of the caller's), silent audio, a documents folder of the caller's, and no
// network.
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_engine.hpp"
#include "engine/display/render_held.hpp"
#include "game/config.hpp"
#include "game/app/start_up.hpp"
#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/tables/defaults.hpp"

namespace bench_support {

class HeadlessGame {
public:
    // Builds the engine and the game; start-up is the caller's, so it can be timed on its own.
    explicit HeadlessGame(const std::filesystem::path& documents,
                          const std::filesystem::path& resources = EMBERWAKE_SOURCE_DIR) {
        auto p = std::make_unique<engine::HeadlessPlatform>(1024, 768);
        platform_ = p.get();
        engine::EngineConfig config;
        config.contentWidth = game::config::kContentWidth;
        config.contentHeight = game::config::kContentHeight;
        config.resourceDir = resources;
        config.documentsDir = documents;
        config.silentAudio = true;
        config.wallClockBase = 1798286400;
        config.pictureWorkers = kPictureWorkers;  // as the window decodes them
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

    static constexpr int kPictureWorkers = 4;

    // One frame drawn, and the software renderer done with it.
    void render() {
        engine_->render();
        SDL_RenderFlush(platform_->renderer());
    }

    // While pictures or held copies are on their way, a frame lasts as long as in the window, so
    // the workers have the time they would have there; otherwise frames follow each other at once.
    void paceWhilePicturesCome(std::chrono::steady_clock::time_point frameStart) {
        if (engine_->assets.picturesComing() == 0 && engine::heldCopiesComing() == 0) return;
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(static_cast<long>(engine_->frameMs() * 1000)));
    }

    // Started, past the splash, into the main menu, with a game half-way through: a satchel of
    // several pages and both overlays answered.
    void startMidGame() {
        game::startUp(*game_);
        // Drawn frame by frame, as a window draws it: what the splash and the menu show is
        // painted as they show, not all at once in the first frame of what follows.
        const double frame = engine_->frameMs();
        for (double t = 0; t < 2500 + 650 + 50; t += frame) {
            engine_->step(frame);
            render();
        }
        game_->settings["currentScene"] = "scenes.bow";
        game_->settings["overlayPostcardsFeatureClosed"] = true;
        game_->settings["overlayRateAppClosed"] = true;
        const auto& all = game::tables::allItems();
        game_->items = nlohmann::json::array();
        for (size_t i = 0; i < all.size() && i < 12; ++i) game_->items.push_back(all[i]);
    }

private:
    engine::HeadlessPlatform* platform_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<game::Game> game_;
};

// The registered scenes a player walks into (overlays lie over a scene; the splash starts the game).
inline std::vector<std::string> tourScenes() {
    std::vector<std::string> ids;
    for (const auto& e : game::sceneRegistry())
        if (e.id.rfind("overlays.", 0) != 0 && e.id.rfind("app.", 0) != 0) ids.push_back(e.id);
    return ids;
}

}  // namespace bench_support
