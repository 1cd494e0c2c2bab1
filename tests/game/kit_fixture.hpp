#pragma once
// A scene on the kit whose objects a test declares, and a plain location to come back to: the
// kit's rules are tested on these rather than on a scene of the game.
#include <functional>
#include <string>

#include "game/scenes/kit/world_scene.hpp"
#include "tests/support/play.hpp"

namespace kit_fixture {

inline const std::string kScene = "scenes.kit_fixture";
inline const std::string kHome = "scenes.kit_home";
inline const std::string kAway = "scenes.kit_away";

class Fixture;
using Build = std::function<void(Fixture&)>;

class Fixture : public game::kit::WorldScene {
public:
    Fixture(game::Game& g, game::kit::SceneSpec spec, Build build, Build didShow = {})
        : WorldScene(g, std::move(spec)), build_(std::move(build)), didShow_(std::move(didShow)) {}

    int builds = 0;

private:
    void build() override {
        ++builds;
        background();
        if (build_) build_(*this);
    }
    void onDidShow() override {
        if (didShow_) didShow_(*this);
    }
    Build build_, didShow_;
};

struct Declared {
    game::kit::SceneSpec spec;  // place and id are the fixture's own
    Build build;
    Build didShow;
};

// A game with the fixture (at kScene) and two bare locations (kHome, kAway) registered.
inline testing_support::GameOptions withFixture(testing_support::GameOptions o, Declared d) {
    d.spec.place = "kit_fixture";
    if (d.spec.parent.empty() && d.spec.kind != game::kit::Kind::Location) d.spec.parent = kHome;
    auto before = o.beforeStartUp;
    o.beforeStartUp = [before, d](game::Game& g) {
        if (before) before(g);
        g.engine.scenes.registerScene(kScene, [&g, d] { return std::make_unique<Fixture>(g, d.spec, d.build, d.didShow); });
        for (const auto& [id, place] : {std::pair{kHome, "kit_home"}, std::pair{kAway, "kit_away"}})
            g.engine.scenes.registerScene(id, [&g, place = std::string(place)] {
                return std::make_unique<Fixture>(g, game::kit::SceneSpec{.place = place}, Build{});
            });
    };
    return o;
}

inline Fixture* fixture(testing_support::GameHarness& h) {
    return static_cast<Fixture*>(h.engine().scenes.getScene(kScene));
}

}  // namespace kit_fixture
