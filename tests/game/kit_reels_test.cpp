// The digit reels stepped by arrows and tested by a lever, on the tunnel entrance lock of the
// first beach.
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

const char* kLock = "scenes.beach_1_tunnel_entrance_puzzle";
// Two rows of arrows share these heights: a tap at kUpY raises a digit by one, a tap at kDownY
// lowers it.
constexpr double kUpY = 290, kDownY = 483;
// Reels count from 1, so reel 1 is tapped at x = 309, reel 2 at 459 and reel 3 at 609.
double arrowX(int reel) { return 159.0 + 150 * reel; }

// Seeds the digits under the lock's own settings key, so the scene starts as if they had been left
// there on an earlier visit. Reel 1 is the first number of the list.
GameOptions lockAt(std::vector<int> digits, Json steps = Json::object(), Json items = Json::array()) {
    auto s = framework_test::settingsInGame(kLock);
    s["puzzleBeach1TunnelEntrance"] = digits;
    return seeded(steps, items, s);
}

// Reads the written table rather than the game's memory, so a step that changed the reel without
// saving it would fail.
std::vector<int> savedDigits(const GameHarness& h) {
    return h.saved("table_settings.json")["puzzleBeach1TunnelEntrance"].get<std::vector<int>>();
}

TEST(KitReels, ArrowsStepOneReelWithoutWrapping) {
    struct Case {
        std::vector<int> from;
        int reel;
        bool up;
        std::vector<int> to;  // equal to `from`: nothing happens, silently
    };
    // The rows at 9 going up and at 0 going down pin the two stops: neither digit wraps round to
    // the other end. The other rows also show that the neighbouring reels stay as they were.
    const Case cases[] = {
        {{0, 0, 0}, 1, true, {1, 0, 0}},
        {{0, 5, 0}, 2, false, {0, 4, 0}},
        {{3, 3, 8}, 3, true, {3, 3, 9}},
        {{9, 0, 0}, 1, true, {9, 0, 0}},
        {{0, 0, 0}, 3, false, {0, 0, 0}},
        {{0, 1, 0}, 2, false, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from[0] << c.from[1] << c.from[2] << " reel " << c.reel << (c.up ? " up" : " down"));
        GameHarness h(lockAt(c.from));
        enterSettled(h, kLock);
        h.tap(arrowX(c.reel), c.up ? kUpY : kDownY);
        const bool moves = c.to != c.from;
        // The volume is negative while a sound has not played, so a row that stays at its stop
        // must also stay silent.
        EXPECT_EQ(effectVolume(h, "puzzleButton") >= 0, moves);
        if (moves) expectEffect(h, "puzzleButton", 0.5);
        // Saved at once, before the strip has slid.
        EXPECT_EQ(savedDigits(h), c.to);
        // Long enough for the slide to end, so the strip can be compared exactly.
        h.advance(320);
        for (int r = 1; r <= 3; ++r) {
            const int d = c.to[r - 1];
            // Digit 0 rests at 771 and each digit lifts the strip by 86: digit 4 stands at 427 and
            // digit 9 at -3.
            EXPECT_EQ(reelStripY(h, r), 771 - 86 * d) << r;
            // An arrow shows only while its reel can still go that way, so at 9 the upper one is
            // hidden and at 0 the lower one.
            EXPECT_EQ(alphaOf(h, "reelUp" + std::to_string(r)), d < 9 ? 1 : 0) << r;
            EXPECT_EQ(alphaOf(h, "reelDown" + std::to_string(r)), d > 0 ? 1 : 0) << r;
        }
        EXPECT_FALSE(h.game().step(game::flag::beach1DoorPuzzleSolved));
    }
}

TEST(KitReels, TheStripSlidesOverAThirdOfASecond) {
    GameHarness h(lockAt({4, 0, 0}));
    enterSettled(h, kLock);
    EXPECT_EQ(reelStripY(h, 1), 771 - 86 * 4);
    h.tap(arrowX(1), kUpY);
    h.advance(150);
    // Half of the slide from 4 (427) to 5 (341) is 384. The tolerance of 6 leaves room for the
    // frame on which the strip is sampled.
    EXPECT_NEAR(reelStripY(h, 1), 771 - 86 * 4.5, 6);
}

TEST(KitReels, TheCodeIsTestedOnlyByThePullAndAWrongPullZeroesTheReels) {
    GameHarness h(lockAt({2, 6, 7}, Json::object(), {"clue_clay_tablet_both"}));
    enterSettled(h, kLock);
    auto lever = h.find("lever");
    // -30 is the lever's upright rest; fully down it stands at 30.
    EXPECT_EQ(lever->rotation, -30);
    h.tap(arrowX(3), kUpY);  // 2 6 8 shows, but nothing solves without the lever
    h.advance(400);
    EXPECT_FALSE(h.game().step(game::flag::beach1DoorPuzzleSolved));

    h.tap(arrowX(3), kDownY);  // back to 2 6 7
    h.advance(400);
    ASSERT_TRUE(h.tap(lever));
    expectEffect(h, "metalHandleDown", 0.5);
    // The zeroes are saved with the pull itself, while the strips still have to slide back.
    EXPECT_EQ(savedDigits(h), (std::vector<int>{0, 0, 0}));
    h.advance(320);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(reelStripY(h, r), 771) << r;
        EXPECT_EQ(alphaOf(h, "reelUp" + std::to_string(r)), 1);
        EXPECT_EQ(alphaOf(h, "reelDown" + std::to_string(r)), 0);
    }
    // Up again after 500 ms, from wherever the downward turn had got to.
    h.advance(200);
    expectEffect(h, "metalHandleUp", 0.5);
    // 520 ms after the pull the lever has begun its way up but has not reached its rest, which is
    // what makes the next tap one on a moving lever.
    EXPECT_GT(lever->rotation, -30);
    h.tap(lever);  // still moving: ignored
    EXPECT_LE(effectCount(h, "metalHandleDown"), 1);  // the first pull's sound at most
    h.advance(1000);
    EXPECT_EQ(lever->rotation, -30);
    EXPECT_FALSE(h.game().step(game::flag::beach1DoorPuzzleSolved));
    // A wrong pull leaves the tablet with the player; only the solving pull takes it.
    EXPECT_TRUE(holds(h, "clue_clay_tablet_both"));
    // Back at rest 1500 ms after the pull: it takes a new one.
    h.tap(lever);
    expectEffect(h, "metalHandleDown", 0.5);
}

TEST(KitReels, TheRightPullOpensTheLockWithOrWithoutTheTablet) {
    for (const bool withTablet : {true, false}) {
        SCOPED_TRACE(withTablet);
        // The rope is a bystander: it must survive the solve, which shows that the tablet alone is
        // removed.
        Json items = withTablet ? Json::array({"rope", "clue_clay_tablet_both"}) : Json::array({"rope"});
        GameHarness h(lockAt({2, 6, 8}, Json::object(), items));
        enterSettled(h, kLock);
        auto lever = h.find("lever");
        h.tap(lever);
        // The flag, the item list and the hidden back button are all checked with no time
        // advanced, so the solve is complete on the tap and does not wait for the lever.
        EXPECT_TRUE(savedFlag(h, "beach1DoorPuzzleSolved"));
        EXPECT_EQ(h.saved("table_items.json"), Json::array({"rope"}));
        EXPECT_EQ(alphaOf(h, "btnBack"), 0);
        // The lever goes down and stays; nothing takes a tap any more.
        h.advance(1100);
        EXPECT_EQ(lever->rotation, 30);
        h.tap(arrowX(1), kUpY);
        h.tap(lever);
        EXPECT_EQ(effectCount(h, "puzzleButton"), 0);
        EXPECT_EQ(savedDigits(h), (std::vector<int>{2, 6, 8}));
        // Stops at 1580 ms after the pull, and the next 40 ms carry it to 1620, so the crank sound
        // has to start between the two, around 1600.
        h.advance(1600 - 1100 - 20);
        EXPECT_EQ(effectVolume(h, "turnCrankHandle"), -1);
        h.advance(40);
        expectEffect(h, "turnCrankHandle", 0.5);
        h.advance(700);
        EXPECT_EQ(h.currentScene(), "scenes.beach_1");
        // The solving digits stay saved, unlike those of a wrong pull.
        EXPECT_EQ(h.saved("table_settings.json")["puzzleBeach1TunnelEntrance"], Json::array({2, 6, 8}));
    }
}

TEST(KitReels, TheDigitsLastAndTheLeverStartsUpOnEveryEntry) {
    GameHarness first(lockAt({0, 0, 0}));
    enterSettled(first, kLock);
    first.tap(arrowX(2), kUpY);
    first.tap(arrowX(2), kUpY);
    first.advance(100);
    first.tap(first.find("lever"));  // a wrong pull, leaving while the lever is down
    // The reels take taps while the lever is still moving. The pull has zeroed 0 2 0, so this step
    // leaves 1 0 0 as the digits to be found after the restart.
    first.tap(arrowX(1), kUpY);
    first.key("escape");
    first.advance(900);
    EXPECT_EQ(first.currentScene(), "scenes.beach_1");

    GameHarness h(restartFrom(first));
    enterSettled(h, kLock);
    // The lever's position is not part of what is saved, so leaving in the middle of a pull cannot
    // bring it back lowered.
    EXPECT_EQ(h.find("lever")->rotation, -30);
    EXPECT_EQ(reelStripY(h, 1), 771 - 86);
    EXPECT_EQ(reelStripY(h, 2), 771);
    EXPECT_EQ(alphaOf(h, "reelDown1"), 1);
    EXPECT_EQ(alphaOf(h, "reelDown2"), 0);
}

}  // namespace
