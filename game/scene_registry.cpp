#include "game/scene_registry.hpp"

#include <algorithm>

#include "game/game.hpp"

namespace game {
namespace {

std::vector<SceneEntry>& entries() {
    static std::vector<SceneEntry> e;
    return e;
}

// Shown for a scene whose module is still to come: its id, and the way back.
class StandInScene : public engine::Scene {
public:
    explicit StandInScene(Game& g) : g_(g) {}
    void create(const engine::SceneEvent&) override {
        auto bg = g_.engine.display.newRect(&view(), 512, 384, 1024, 768);
        bg->setFillColor(0.15, 0.15, 0.18);
        auto t = g_.engine.display.newText(&view(), sceneId(), 512, 384, {"Georgia", 30, 0, 0, engine::Align::Center});
        t->name = "standInLabel";
    }
    void show(const engine::SceneEvent& e) override {
        if (e.phase != "did") return;
        keys_ = g_.engine.events.on("key", [this](const engine::RuntimeEvent& k) {
            if (k.phase != "down" || (k.keyName != "back" && k.keyName != "escape")) return false;
            const std::string back = g_.engine.scenes.previousName();
            if (!back.empty()) g_.core.fadeToScene(back);
            return true;
        });
    }
    void hide(const engine::SceneEvent& e) override {
        if (e.phase == "will") g_.engine.events.off(keys_);
    }

private:
    Game& g_;
    engine::ListenerId keys_ = 0;
};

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
    for (const auto& id : knownSceneIds())
        if (!engine.scenes.isRegistered(id))
            engine.scenes.registerScene(id, [this] { return std::make_unique<StandInScene>(*this); });
}

}  // namespace game
