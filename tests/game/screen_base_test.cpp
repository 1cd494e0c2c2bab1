// The base of the menu screens: the back keys, and what a visit owns.
#include <gtest/gtest.h>

#include "game/game.hpp"
#include "game/ui/screen.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

const std::string kScreen = "ui.kit_screen_fixture";
const std::string kOther = "ui.kit_screen_other";

struct Counts {
    int backs = 0, viewSteps = 0, taps = 0;
    bool hasBack = true;
};

// The counts are held by reference, so they outlive the screen and can still be read after it has
// been left.
class FixtureScreen : public game::ui::ScreenScene {
public:
    FixtureScreen(game::Game& g, Counts& c) : ScreenScene(g), c_(c) {}

private:
    void build(const engine::SceneEvent&) override {
        spot_ = g_.engine.display.newRect(&view(), 512, 384, 200, 200);
        spot_->name = "fixtureSpot";
        // The timer is tied to the visit through visitOwner(). Left after 50 ms, the visit ends
        // well before the 300 ms are up, so the step must not be counted.
        g_.engine.timers.performWithDelay(300, [this] { ++c_.viewSteps; }, visitOwner());
    }
    void onDidShow(const engine::SceneEvent&) override { listeners_.onTap(spot_, [this] { ++c_.taps; }); }
    // The return value decides who gets the key: true keeps it here, false lets listeners
    // registered later hear it.
    bool onBackKey() override {
        if (!c_.hasBack) return false;
        ++c_.backs;
        return true;
    }
    Counts& c_;
    std::shared_ptr<engine::Rect> spot_;
};

// The factories keep a reference to c and run after this function has returned, so the Counts must
// be declared before the harness that uses them.
GameOptions withScreens(Counts& c) {
    GameOptions o;
    o.beforeStartUp = [&c](game::Game& g) {
        g.engine.scenes.registerScene(kScreen, [&g, &c] { return std::make_unique<FixtureScreen>(g, c); });
        static Counts other;  // never read
        g.engine.scenes.registerScene(kOther, [&g] { return std::make_unique<FixtureScreen>(g, other); });
    };
    return o;
}

TEST(ScreenBase, TheBackKeysActOnlyWhileShownAndPassOnWithoutABackAction) {
    for (const bool hasBack : {true, false}) {
        SCOPED_TRACE(hasBack);
        Counts c{.hasBack = hasBack};
        GameHarness h(withScreens(c));
        int passedOn = 0;
        h.enter(kScreen);
        h.advance(50);
        // Listeners hear a key in the order they came: this one only what the screen lets pass.
        h.engine().events.on("key", [&passedOn](const engine::RuntimeEvent& k) {
            if (k.phase == "down" && k.keyName == "escape") ++passedOn;
            return false;
        });
        h.key("escape");
        h.key("back");
        h.key("a");
        EXPECT_EQ(c.backs, hasBack ? 2 : 0);
        // Of the three keys only escape is counted by the listener, so a screen without a back
        // action gives 1, not 2.
        EXPECT_EQ(passedOn, hasBack ? 0 : 1);
        h.enter(kOther);
        h.advance(50);
        const int before = c.backs;
        h.key("escape");
        EXPECT_EQ(c.backs, before);
    }
}

TEST(ScreenBase, AVisitOwnsItsTimersAndListeners) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave);
        Counts c;
        GameHarness h(withScreens(c));
        h.enter(kScreen);
        h.advance(50);
        ASSERT_TRUE(h.tap("fixtureSpot"));
        EXPECT_EQ(c.taps, 1);
        if (leave) {
            // Taken before leaving, this shared pointer keeps the object alive so that its
            // listeners can be asked about afterwards.
            auto spot = h.find("fixtureSpot");
            h.enter(kOther);
            h.advance(50);
            // Its listener went with the visit, even while the object lives on.
            EXPECT_FALSE(spot->hasTouchListeners());
        }
        // Together with the 50 ms before it, this passes the 300 ms of the timer whether or not
        // the screen was left.
        h.advance(400);
        EXPECT_EQ(c.viewSteps, leave ? 0 : 1);
    }
}

}  // namespace
