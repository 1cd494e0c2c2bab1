#include "game/scene_registry.hpp"

#include <algorithm>

#include "game/game.hpp"

namespace game {
namespace {

std::vector<SceneEntry>& entries() {
    static std::vector<SceneEntry> e;
    return e;
}

}  // namespace

const std::vector<SceneEntry>& sceneRegistry() { return entries(); }

RegisterScene::RegisterScene(const char* id, SceneFactory factory) { entries().push_back({id, std::move(factory)}); }

void Game::registerScenes() {
    for (const auto& e : sceneRegistry()) {
        // An id registered before start-up (a test's fixture in a scene's place) keeps its module.
        if (engine.scenes.isRegistered(e.id)) continue;
        SceneFactory f = e.factory;
        engine.scenes.registerScene(e.id, [this, f] { return f(*this); });
    }
}

}  // namespace game
