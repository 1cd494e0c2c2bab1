#pragma once
// The kit's fixture scene as the family tests use it: its build lays the family objects out and
// keeps them for the visit, as a scene keeps its members. It is registered either before start-up
// (over the game's own module of that id, for tests that need the scene where the game has it) or
// into a running game and entered at once.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/tables/defaults.hpp"
#include "tests/game/kit_fixture.hpp"

namespace kit_fixture {

inline const std::string kFixtureParent = "scenes.bow";

class Family;
using FamilyBuild = std::function<void(Family&)>;

class Family : public Fixture {
public:
    Family(game::Game& g, game::kit::SceneSpec spec, FamilyBuild build)
        : Fixture(g, std::move(spec), [this, build = std::move(build)](Fixture&) {
              kept_.clear();
              taps = 0;
              willShow = willHide = {};
              if (build) build(*this);
          }) {}

    // Makes a family object and keeps it until the next build.
    template <class T, class... Args>
    T& make(Args&&... args) {
        auto p = std::make_shared<T>(std::forward<Args>(args)...);
        kept_.emplace_back(&typeid(T), p);
        return *p;
    }
    // The first kept object of that type (null when there is none).
    template <class T>
    T* part() {
        for (auto& [type, p] : kept_)
            if (*type == typeid(T)) return static_cast<T*>(p.get());
        return nullptr;
    }

    int taps = 0;  // "began" touches on the probe hotspots
    // What the visit does as the scene comes in and goes, where the family leaves that to its
    // scene; set by the build.
    std::function<void()> willShow, willHide;

    // A hotspot that only counts its taps (what a locked scene must not let through).
    std::shared_ptr<engine::Rect> probe(double x, double y, double w, double h) {
        auto r = hotspot(x, y, w, h, [this] { ++taps; });
        r->name = "probe";
        return r;
    }

private:
    void onWillShow() override {
        if (willShow) willShow();
    }
    void onWillHide() override {
        if (willHide) willHide();
    }
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> kept_;
};

// Registers a fixture under "scenes." + spec.place.
inline void registerFamily(game::Game& g, game::kit::SceneSpec spec, FamilyBuild build) {
    g.engine.scenes.registerScene("scenes." + spec.place, [&g, spec, build] { return std::make_unique<Family>(g, spec, build); });
}

// Registers a fixture before start-up.
inline void addFixture(testing_support::GameOptions& o, game::kit::SceneSpec spec, FamilyBuild build) {
    auto before = o.beforeStartUp;
    o.beforeStartUp = [before, spec = std::move(spec), build = std::move(build)](game::Game& g) {
        if (before) before(g);
        registerFamily(g, spec, build);
    };
}

// Registers the fixture (at kScene, under kFixtureParent) with this build and enters it, settled.
inline void enterFixture(testing_support::GameHarness& h, FamilyBuild build, game::kit::Kind kind = game::kit::Kind::Puzzle) {
    registerFamily(h.game(), {.kind = kind, .place = "kit_fixture", .parent = kFixtureParent}, std::move(build));
    testing_support::enterSettled(h, kScene);
}

// The fixture showing now.
inline Family& shownFixture(testing_support::GameHarness& h) {
    return dynamic_cast<Family&>(*h.engine().scenes.getScene(h.currentScene()));
}

// A kept object of the fixture showing now.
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

// A game whose saved steps, satchel and settings entries (over the defaults) are these.
inline testing_support::GameOptions withState(testing_support::Json steps, testing_support::Json items,
                                              testing_support::Json settingsEntries) {
    testing_support::Json s = game::tables::settings();
    for (auto& [k, v] : settingsEntries.items()) s[k] = v;
    return testing_support::seeded(std::move(steps), std::move(items), s);
}

// Leaves the fixture by its back button and comes back once the fades are over.
inline void leaveAndReturn(testing_support::GameHarness& h) {
    h.key("back");
    h.advance(1000);
    h.enter(kScene);
    h.advance(50);
}

}  // namespace kit_fixture
