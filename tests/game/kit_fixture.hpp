#pragma once
// A scene on the kit whose objects a test declares, and a plain location to come back to: the
// kit's rules are tested on these rather than on a scene of the game.
// A bare world scene for the kit's family tests: each test declares what the scene builds, the
// way a scene file would, and enters it through the game.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"
#include "game/tables/defaults.hpp"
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

namespace testing_support {

inline const std::string kFixture = "scenes.kit_fixture";
inline const std::string kFixtureParent = "scenes.bow";

class KitFixture : public game::kit::WorldScene {
public:
    using Build = std::function<void(KitFixture&)>;
    KitFixture(game::Game& g, Build build, game::kit::Kind kind)
        : WorldScene(g, {.kind = kind, .place = "kit_fixture", .parent = kFixtureParent}), build_(std::move(build)) {}

    // Keeps a family object for the visit, as a scene keeps its members.
    template <class T, class... Args>
    T& make(Args&&... args) {
        auto p = std::make_shared<T>(std::forward<Args>(args)...);
        kept_.push_back(p);
        return *p;
    }
    std::function<void()> willShow;

protected:
    void build() override {
        kept_.clear();
        willShow = nullptr;
        background();
        build_(*this);
    }
    void onWillShow() override {
        if (willShow) willShow();
    }

private:
    Build build_;
    std::vector<std::shared_ptr<void>> kept_;
};

// Registers the fixture with this build and enters it, settled.
inline void enterFixture(GameHarness& h, KitFixture::Build build, game::kit::Kind kind = game::kit::Kind::Puzzle) {
    h.engine().scenes.registerScene(kFixture, [&h, build, kind] { return std::make_unique<KitFixture>(h.game(), build, kind); });
    enterSettled(h, kFixture);
}

// A game whose saved steps, satchel and settings entries (over the defaults) are these.
inline GameOptions withState(Json steps, Json items, Json settingsEntries) {
    Json s = game::tables::settings();
    for (auto& [k, v] : settingsEntries.items()) s[k] = v;
    return seeded(std::move(steps), std::move(items), s);
}

// Leaves the fixture by its back button and comes back once the fades are over.
inline void leaveAndReturn(GameHarness& h) {
    h.key("back");
    h.advance(1000);
    h.enter(kFixture);
    h.advance(50);
}

}  // namespace testing_support
