#pragma once
// Scene modules register themselves by id where they are defined, so adding a scene touches
// only its own file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace game {

class Game;
using SceneFactory = std::function<std::unique_ptr<engine::Scene>(Game&)>;

struct SceneEntry {
    std::string id;
    SceneFactory factory;
};
const std::vector<SceneEntry>& sceneRegistry();

struct RegisterScene {
    RegisterScene(const char* id, SceneFactory factory);
};

// Every scene id the game names; each has its module in the registry.
const std::vector<std::string>& knownSceneIds();

}  // namespace game

#define EMBERWAKE_CONCAT2(a, b) a##b
#define EMBERWAKE_CONCAT(a, b) EMBERWAKE_CONCAT2(a, b)
#define EMBERWAKE_SCENE(id, Class)                                                        \
    static const ::game::RegisterScene EMBERWAKE_CONCAT(registerScene_, __COUNTER__)( \
        id, [](::game::Game& g) -> std::unique_ptr<::engine::Scene> { return std::make_unique<Class>(g); })
