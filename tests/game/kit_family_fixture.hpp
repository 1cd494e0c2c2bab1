#pragma once
// The kit's fixture scene as the family tests use it: entered into a running game, keeping the
// family objects its build makes for the visit, as a scene keeps its members.
#include <memory>
#include <string>
#include <vector>

#include "game/tables/defaults.hpp"
#include "tests/game/kit_fixture.hpp"

namespace testing_support {

inline const std::string kFixture = kit_fixture::kScene;
inline const std::string kFixtureParent = "scenes.bow";

class KitFixture : public kit_fixture::Fixture {
public:
    using Build = std::function<void(KitFixture&)>;
    KitFixture(game::Game& g, Build build, game::kit::Kind kind)
        : Fixture(g, {.kind = kind, .place = "kit_fixture", .parent = kFixtureParent}, [this, build](kit_fixture::Fixture&) {
              kept_.clear();
              build(*this);
          }) {}

    template <class T, class... Args>
    T& make(Args&&... args) {
        auto p = std::make_shared<T>(std::forward<Args>(args)...);
        kept_.push_back(p);
        return *p;
    }

private:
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
