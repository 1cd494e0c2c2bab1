// The game in a window.
#include <cstdio>

#include "engine/engine.hpp"
#include "game/config.hpp"
#include "game/game.hpp"

int main(int argc, char** argv) {
    auto platform = engine::makeSdlPlatform(EMBERWAKE_TITLE, 1024, 768);
    if (!platform) {
        std::fprintf(stderr, "The game needs a display to open its window.\n");
        return 1;
    }
    engine::EngineConfig config;
    config.contentWidth = game::config::kContentWidth;
    config.contentHeight = game::config::kContentHeight;
    config.resourceDir = EMBERWAKE_SOURCE_DIR;
    config.documentsDir = engine::Files::chooseDocumentsDir(argc, argv);
    engine::Engine eng(std::move(platform), config);
    game::Game g(eng, game::BuildFlags{});
    g.startUp();
    return eng.run();
}
