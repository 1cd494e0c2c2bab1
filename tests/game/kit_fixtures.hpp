#pragma once
// Small world scenes for the kit's family tests: each is a declaration over the kit, built by
// a lambda, registered under an id before start-up (over the game's own module of that id).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"
#include "tests/support/play.hpp"

namespace kit_test {

class FixtureScene;
using Step = std::function<void(FixtureScene&)>;

class FixtureScene : public game::kit::WorldScene {
public:
    FixtureScene(game::Game& g, game::kit::SceneSpec spec, Step build) : WorldScene(g, std::move(spec)), build_(std::move(build)) {}

    // Keeps a family object for the life of the view (until the next build).
    template <class T>
    T& keep(std::unique_ptr<T> part) {
        T& ref = *part;
        parts_.emplace_back(&typeid(T), std::shared_ptr<T>(std::move(part)));
        return ref;
    }
    // The first kept part of that type (null when there is none).
    template <class T>
    T* part() {
        for (auto& [type, p] : parts_)
            if (*type == typeid(T)) return static_cast<T*>(p.get());
        return nullptr;
    }
    int taps = 0;  // "began" touches on the fixture's own probe hotspot

    // A hotspot that only counts its taps (what a locked scene must not let through).
    std::shared_ptr<engine::Rect> probe(double x, double y, double w, double h) {
        auto r = hotspot(x, y, w, h, [this] { ++taps; });
        r->name = "probe";
        return r;
    }

private:
    void build() override {
        parts_.clear();
        taps = 0;
        if (build_) build_(*this);
    }
    Step build_;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> parts_;
};

// Registers a fixture scene under "scenes." + spec.place.
inline void addFixture(testing_support::GameOptions& o, game::kit::SceneSpec spec, Step build) {
    auto before = o.beforeStartUp;
    o.beforeStartUp = [before, spec, build](game::Game& g) {
        if (before) before(g);
        g.engine.scenes.registerScene("scenes." + spec.place,
                                      [&g, spec, build] { return std::make_unique<FixtureScene>(g, spec, build); });
    };
}

// The fixture scene showing now.
inline FixtureScene& shownFixture(testing_support::GameHarness& h) {
    return dynamic_cast<FixtureScene&>(*h.engine().scenes.getScene(h.currentScene()));
}

// A kept part of the fixture scene showing now.
template <class T>
T& shownPart(testing_support::GameHarness& h) {
    T* p = shownFixture(h).part<T>();
    if (!p) throw std::logic_error("the scene keeps no such part");
    return *p;
}

// Whether the HUD is up (shown, and drawn).
inline bool hudUp(testing_support::GameHarness& h) {
    auto& hud = h.game().hud;
    return hud.groupHUDVisible && hud.groupHUD && hud.groupHUD->alpha > 0;
}

}  // namespace kit_test
