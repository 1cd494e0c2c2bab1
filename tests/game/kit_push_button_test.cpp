// The push-to-finish button on a fixture scene: hidden until the solve, shown at once on later
// entries, and a push that ends the puzzle once, for both members' values.
#include <gtest/gtest.h>

#include "game/scenes/kit/push_button.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::PushButton;
using game::kit::PushButtonSpec;

namespace {

// Flags of the table stand in for the fixture's own: only declared flags exist.
const game::Flag kSolved = game::flag::waterfallCave1WallPuzzleSolved, kPushed = game::flag::waterfallCave1WallPuzzleButtonPushed;

struct Member {
    const char* name;
    PushButtonSpec spec;
};

const Member kMembers[] = {
    {"the wall ring", {.picture = "button.jpg", .x = 512, .y = 384, .solvedFlag = kSolved, .pushedFlag = kPushed,
                       .showDelay = 300, .soundFactor = 2, .fadeMs = 400}},
    {"the pool room", {.picture = "btn.jpg", .x = 758, .y = 365, .solvedFlag = kSolved, .pushedFlag = kPushed,
                       .soundFactor = 1, .hideMs = 300, .fadeMs = 650}},
};

struct Probe {
    PushButton* button = nullptr;
    int pushes = 0;
};

void enterWith(GameHarness& h, Probe& p, PushButtonSpec spec) {
    enterFixture(h, [&p, spec](Family& f) {
        auto s = spec;
        s.onPush = [&p] { ++p.pushes; };
        p.button = &f.make<PushButton>(f, s);
    });
}

TEST(KitPushButton, HiddenAndUntappableUntilTheSolveBringsItIn) {
    for (const auto& m : kMembers) {
        SCOPED_TRACE(m.name);
        GameHarness h(seeded());
        Probe p;
        enterWith(h, p, m.spec);
        h.tap(m.spec.x, m.spec.y);
        EXPECT_EQ(p.pushes, 0);
        EXPECT_FALSE(takesTouches(h, "pushButton"));
        h.game().steps[kSolved.name()] = true;  // the member saves its solve first
        p.button->bringIn();
        h.advance(m.spec.showDelay + 150);
        EXPECT_NEAR(alphaOf(h, "pushButton"), 0.5, 0.1);
        h.advance(200);
        EXPECT_EQ(alphaOf(h, "pushButton"), 1);
        EXPECT_EQ(alphaOf(h, "btnBack"), 1);  // the HUD and the back button wait for the push
    }
}

TEST(KitPushButton, ThePushSetsTheSecondFlagAndLeavesOnce) {
    for (const auto& m : kMembers) {
        SCOPED_TRACE(m.name);
        GameHarness h(seeded({{kSolved.name(), true}}));
        Probe p;
        enterWith(h, p, m.spec);
        EXPECT_EQ(alphaOf(h, "pushButton"), 1);  // at once on a later entry
        h.tap(m.spec.x, m.spec.y);
        EXPECT_TRUE(savedFlag(h, kPushed));
        expectEffect(h, "keyInSlot", m.spec.soundFactor);
        EXPECT_EQ(alphaOf(h, "btnBack"), 0);
        EXPECT_EQ(p.pushes, 1);
        h.advance(150);
        if (m.spec.hideMs > 0) EXPECT_NEAR(alphaOf(h, "pushButton"), 0.5, 0.1);
        else EXPECT_EQ(alphaOf(h, "pushButton"), 1);
        h.tap(m.spec.x, m.spec.y);
        EXPECT_EQ(p.pushes, 1);
        h.advance(330);
        EXPECT_EQ(h.currentScene(), kScene);
        h.advance(40 + m.spec.fadeMs + 50);
        EXPECT_EQ(h.currentScene(), kFixtureParent);
        h.advance(2000);
        EXPECT_EQ(curtainChanges(h), 1);
    }
}

TEST(KitPushButton, BackBeforeThePushKeepsTheSolveAndTheButtonWaits) {
    GameHarness h(seeded({{kSolved.name(), true}}));
    Probe p;
    enterWith(h, p, kMembers[0].spec);
    h.key("back");
    h.tap(512, 384);  // during the back fade: no push
    h.advance(1000);
    EXPECT_FALSE(savedFlag(h, kPushed));
    h.enter(kScene);
    h.advance(50);
    EXPECT_EQ(alphaOf(h, "pushButton"), 1);
    h.tap(512, 384);
    EXPECT_TRUE(savedFlag(h, kPushed));
}

// The island's graph reads the push's way from the family: it leads back once solved, and is a
// step of the game that a walk never takes.
TEST(KitPushButton, DeclaresItsWayBackAsAStepOfTheGame) {
    for (const std::string target : {"", "scenes.kit_away"}) {
        SCOPED_TRACE(target);
        GameHarness h(seeded());
        Probe p;
        PushButtonSpec spec = kMembers[0].spec;
        spec.target = target;
        enterWith(h, p, spec);
        const auto& ways = shownFixture(h).doorWays();
        ASSERT_EQ(ways.size(), 1u);
        EXPECT_EQ(ways[0].way.target, target.empty() ? kFixtureParent : target);
        EXPECT_EQ(ways[0].way.openWhen, std::vector<game::Flag>{kSolved});
        EXPECT_TRUE(ways[0].step);
        EXPECT_EQ(ways[0].hotspot.lock(), p.button->button());
    }
}

}  // namespace
