// The game in a window.
#include <cstdio>

#include "engine/engine.hpp"
#include "game/command_line.hpp"
#include "game/config.hpp"
#include "game/app/start_up.hpp"
#include "game/game.hpp"

// Returns 0 after printing help, 2 for refused arguments, 1 without a display, and otherwise the
// result of the engine's loop. argv[0] may be absent or empty, hence the fallback name.
int main(int argc, char** argv) {
    const std::string program = argc > 0 && argv[0] && *argv[0] ? argv[0] : "emberwake";
    const game::CommandLine line = game::parseCommandLine(argc, argv);
    if (line.action == game::CommandLine::Action::Help) {
        std::fputs(game::usage(program).c_str(), stdout);
        return 0;
    }
    if (line.action == game::CommandLine::Action::Refuse) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), line.error.c_str(), game::usage(program).c_str());
        return 2;
    }
    // Comes after the command line, so help and errors work without a display.
    auto platform = engine::makeSdlPlatform(EMBERWAKE_TITLE, 1024, 768);
    if (!platform) {
        std::fprintf(stderr, "The game needs a display to open its window.\n");
        return 1;
    }
    engine::EngineConfig config;
    config.contentWidth = game::config::kContentWidth;
    config.contentHeight = game::config::kContentHeight;
    config.resourceDir = EMBERWAKE_SOURCE_DIR;
    config.documentsDir = line.documents;
    engine::Engine eng(std::move(platform), config);
    // Declared after the engine, so it is destroyed before the engine it was built with.
    game::Game g(eng, game::BuildFlags{});
    game::startUp(g);
    return eng.run();
}
