#pragma once
// Small scenes for the framework tests: each records its lifecycle and the taps that reach a
// full-screen hotspot, so a test can tell which scene was entered, when, and whether a touch
// got through the curtains.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/tables/defaults.hpp"
#include "tests/support/game_harness.hpp"

namespace framework_test {

struct Probe {
    std::vector<std::string> events;  // "create", "show will", "show did", "hide will", "hide did"
    nlohmann::json params;            // of the latest create
    int taps = 0;                     // "began" touches that reached the hotspot
    engine::GroupRef view;            // the latest view
    std::function<void(game::Game&, engine::Group&)> onCreate;

    int entries() const {
        int n = 0;
        for (const auto& e : events) n += e == "show did";
        return n;
    }
};

class ProbeScene : public engine::Scene {
public:
    ProbeScene(game::Game& g, std::shared_ptr<Probe> p) : g_(g), p_(std::move(p)) {}
    void create(const engine::SceneEvent& e) override {
        p_->events.push_back("create");
        p_->params = e.params;
        p_->view = viewRef();
        auto hotspot = g_.engine.display.newRect(&view(), 512, 384, 1024, 768);
        hotspot->alpha = 0;
        hotspot->isHitTestable = true;
        hotspot->name = sceneId() + "#hotspot";
        auto p = p_;
        hotspot->addTouchListener([p](engine::TouchEvent& t) {
            if (t.phase == engine::Phase::Began) ++p->taps;
            return true;
        });
        if (p_->onCreate) p_->onCreate(g_, view());
    }
    void show(const engine::SceneEvent& e) override { p_->events.push_back("show " + e.phase); }
    void hide(const engine::SceneEvent& e) override { p_->events.push_back("hide " + e.phase); }

private:
    game::Game& g_;
    std::shared_ptr<Probe> p_;
};

// Probe scenes by id, registered before start-up.
struct Probes {
    std::map<std::string, std::shared_ptr<Probe>> byId;
    Probe& operator[](const std::string& id) { return *byId.at(id); }
};

inline std::shared_ptr<Probes> addProbes(testing_support::GameOptions& o, const std::vector<std::string>& ids) {
    auto probes = std::make_shared<Probes>();
    for (const auto& id : ids) probes->byId[id] = std::make_shared<Probe>();
    auto before = o.beforeStartUp;
    o.beforeStartUp = [probes, before](game::Game& g) {
        if (before) before(g);
        for (auto& [id, p] : probes->byId) {
            auto probe = p;
            g.engine.scenes.registerScene(id, [&g, probe] { return std::make_unique<ProbeScene>(g, probe); });
        }
    };
    return probes;
}

// Default settings of a game in progress, resumable at `scene` (the device language already adopted).
inline nlohmann::json settingsInGame(const std::string& scene) {
    auto s = game::tables::settings();
    s["currentScene"] = scene;
    s["currentSceneMusicType"] = "main";
    s["checkDeviceLanguage"] = false;
    return s;
}

// Options that start directly in a probe scene with a game in progress.
inline testing_support::GameOptions startingIn(const std::string& scene, nlohmann::json settings = nullptr) {
    testing_support::GameOptions o;
    o.flags.appSkipIntro = true;
    o.save("table_settings.json", settings.is_null() ? settingsInGame(scene) : settings);
    return o;
}

inline int countLines(const std::vector<std::string>& console, const std::string& line) {
    int n = 0;
    for (const auto& l : console) n += l == line;
    return n;
}

}  // namespace framework_test
