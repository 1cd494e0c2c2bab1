#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// The one member of the family: the final door of the third waterfall cave.
const char* const kPuzzle = "scenes.waterfall_cave_3_door_puzzle";
constexpr double kSpinMs = 1500, kStepMs = 400;

GameOptions door(bool laid, Json items = Json::array()) {
    Json steps = Json::object();
    if (laid) steps["waterfallCave3PuzzleMedallionPlaced"] = true;
    return seeded(steps, items, framework_test::settingsInGame("scenes.waterfall_cave_3"));
}

double angle(GameHarness& h, const std::string& name) { return h.find(name)->rotation; }
void pressSlot(GameHarness& h) { h.tap(512, 384); }
void turn(GameHarness& h, int dial, int taps) {
    for (int i = 0; i < taps; ++i) {
        h.tap("dial" + std::to_string(dial));
        h.advance(520);
    }
}

TEST(KitTimedDoor, TheEmptySlotAnswersWhateverIsSelectedAndTheDialsStayPut) {
    for (const char* item : {"", "coal"}) {
        SCOPED_TRACE(item);
        GameHarness h(door(false, {"coal", "skull_medallion"}));
        enterSettled(h, kPuzzle);
        if (*item) selectItem(h, item);
        pressSlot(h);
        EXPECT_EQ(messageText(h), "Something must fit in the centre of this disc");
        EXPECT_EQ(h.game().currentSelectedItem, item);
        turn(h, 1, 1);
        EXPECT_EQ(angle(h, "dial1"), 0);
        EXPECT_EQ(angle(h, "disc"), 0);
    }
}

TEST(KitTimedDoor, TheMedallionIsLaidWithADipAndThenPressesTheDiscIntoASpin) {
    GameHarness h(door(false, {"skull_medallion"}));
    enterSettled(h, kPuzzle);
    selectItem(h, "skull_medallion");
    pressSlot(h);
    EXPECT_FALSE(holds(h, "skull_medallion"));
    EXPECT_EQ(h.game().currentSelectedItem, "");
    EXPECT_TRUE(savedFlag(h, "waterfallCave3PuzzleMedallionPlaced"));
    expectEffect(h, "puzzleNotch", 1);
    auto medallion = h.find("medallion");
    EXPECT_EQ(medallion->alpha, 1);
    h.advance(100);
    EXPECT_NEAR(medallion->xScale, 0.96, 0.005);
    h.advance(120);
    EXPECT_NEAR(medallion->xScale, 1, 0.005);
    EXPECT_EQ(angle(h, "disc"), 0);  // laying it does not spin the disc

    pressSlot(h);
    expectEffect(h, "buttonPress", 0.5);
    expectEffect(h, "spinningPuzzle", 0.6);
    EXPECT_EQ(medallion->xScale, 0.96);
    h.advance(kSpinMs / 2);
    EXPECT_NEAR(angle(h, "disc"), 175, 6);
    pressSlot(h);  // no second spin while it turns
    h.advance(kSpinMs / 2 + 1);
    EXPECT_EQ(angle(h, "disc"), 345);  // the first step back comes as the spin ends
    expectEffect(h, "wheelDialTurn", 1);
}

// Step k of the run-down (from 0) comes kStepMs × k after the spin ends and leaves the disc at
// 345 - 5k; the times below lie half way between two steps.
double midStep(int k) { return kSpinMs + kStepMs * k + kStepMs / 2; }

TEST(KitTimedDoor, TheDiscStepsBackInSeventyStepsThenTheDialsSnapBackWithTwoNotches) {
    GameHarness h(door(true));
    enterSettled(h, kPuzzle);
    pressSlot(h);
    double t = 0;
    auto until = [&](double ms) {
        h.advance(ms - t);
        t = ms;
    };
    until(midStep(0));
    EXPECT_EQ(angle(h, "disc"), 345);
    h.tap("dial1");
    until(midStep(10));
    EXPECT_EQ(angle(h, "dial1"), 90);
    EXPECT_EQ(angle(h, "disc"), 345 - 5 * 10);
    until(midStep(68));
    EXPECT_EQ(angle(h, "disc"), 5);
    EXPECT_EQ(angle(h, "dial1"), 90);
    EXPECT_EQ(h.find("medallion")->xScale, 0.96);
    until(midStep(69) - kStepMs / 2 + 50);  // the last step, 29.1 s after the press
    EXPECT_EQ(angle(h, "disc"), 0);
    expectEffect(h, "puzzleNotch", 0.3);
    EXPECT_EQ(h.find("medallion")->xScale, 1);
    until(t + 60);  // the snap takes 100 ms
    EXPECT_EQ(angle(h, "dial1"), 0);
    // The dials no longer turn; one more notch follows, and then the disc can spin again.
    h.tap("dial2");
    until(midStep(70) - kStepMs / 2 + 50);
    EXPECT_EQ(angle(h, "dial2"), 0);
    expectEffect(h, "puzzleNotch", 0.3);
    until(t + 2000);
    pressSlot(h);
    h.advance(kSpinMs + 50);
    EXPECT_EQ(angle(h, "disc"), 345);
}

TEST(KitTimedDoor, APressBetweenTheLastTwoStepsStartsOneRunDownOnly) {
    GameHarness h(door(true));
    enterSettled(h, kPuzzle);
    pressSlot(h);
    h.advance(midStep(69) - kStepMs / 2 + 50);  // the disc is at 0; one more step is still due
    ASSERT_EQ(angle(h, "disc"), 0);
    pressSlot(h);
    expectEffect(h, "spinningPuzzle", 0.6);
    // The old run-down's last step does not cut into the new spin, nor run beside it.
    h.advance(kStepMs);
    EXPECT_GT(angle(h, "disc"), 0);
    EXPECT_LT(angle(h, "disc"), 345);
    EXPECT_EQ(h.find("medallion")->xScale, 0.96);
    h.advance(kSpinMs - kStepMs + kStepMs * 5 + kStepMs / 2);
    EXPECT_EQ(angle(h, "disc"), 345 - 5 * 5);
}

TEST(KitTimedDoor, DialsTurnOnlyWhileTheDiscTurns) {
    struct Case {
        const char* name;
        bool press;
        double waitMs;  // after the press (or entry)
        bool turns;
    };
    const Case cases[] = {
        {"laid, never pressed", false, 0, false},
        {"the first frame of the spin", true, 0, true},
        {"during the spin", true, 700, true},
        {"during the run-down", true, 12000, true},
        {"the run-down is over", true, 30000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(door(true));
        enterSettled(h, kPuzzle);
        if (c.press) pressSlot(h);
        if (c.waitMs) h.advance(c.waitMs);
        h.tap("dial3");
        if (c.turns) expectEffect(h, "puzzleDiscTurn", 0.5);
        else EXPECT_FALSE(h.effectPlaying("puzzleDiscTurn"));
        h.advance(250);
        EXPECT_EQ(angle(h, "dial3") > 0, c.turns);
        h.tap("dial3");  // mid-turn: ignored
        h.advance(300);
        EXPECT_EQ(angle(h, "dial3"), c.turns ? 90 : 0);
    }
}

TEST(KitTimedDoor, AFourthQuarterTurnComesBackToNoughtAndADialCaughtBySnapBackEndsThere) {
    GameHarness h(door(true));
    enterSettled(h, kPuzzle);
    pressSlot(h);
    turn(h, 4, 4);
    EXPECT_EQ(angle(h, "dial4"), 0);
    turn(h, 4, 1);
    EXPECT_EQ(angle(h, "dial4"), 90);
    // Tap 200 ms before the last step: the turn is cut short by the snap back.
    h.advance(kSpinMs + kStepMs * 69 - 5 * 520 - 200);
    ASSERT_EQ(angle(h, "disc"), 5);
    h.tap("dial4");
    h.advance(250);
    ASSERT_EQ(angle(h, "disc"), 0);
    h.advance(600);
    EXPECT_EQ(angle(h, "dial4"), 0);
}

TEST(KitTimedDoor, TheCodeSetWhileTheDiscTurnsOpensTheDoorOnce) {
    GameHarness h(door(true).save("table_slideshow.json", Json::array({"temple_court_floor"})));
    enterSettled(h, kPuzzle);
    h.advance(1000);
    pressSlot(h);
    turn(h, 1, 1);
    turn(h, 2, 3);
    turn(h, 3, 2);
    h.tap("dial4");
    h.advance(520);
    turn(h, 4, 1);
    EXPECT_FALSE(h.game().step(game::flag::waterfallCave3PuzzleSolved));
    h.tap("dial4");
    h.advance(501);
    EXPECT_TRUE(savedFlag(h, "waterfallCave3PuzzleSolved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    expectEffect(h, "keyInSlot", 1);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    EXPECT_EQ(h.find("groupHUD")->alpha < 1, true);
    // Taps are not locked while the way out waits, and nothing solves a second time.
    h.tap("dial1");
    expectEffect(h, "puzzleDiscTurn", 0.5);
    h.advance(250);
    EXPECT_EQ(h.currentScene(), kPuzzle);
    h.advance(500);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_3");
    EXPECT_EQ(curtainChanges(h), 1);
    h.advance(1000);
    EXPECT_TRUE(savedFlag(h, "waterfallCave3DoorOpen"));
}

TEST(KitTimedDoor, LeavingEndsTheRunDownAndTheNextVisitStartsAtNought) {
    GameHarness h(door(true));
    enterSettled(h, kPuzzle);
    pressSlot(h);
    turn(h, 1, 1);
    turn(h, 2, 2);
    h.key("back");
    expectEffect(h, "menuButtonClick", 1);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_3");
    h.advance(1000);
    EXPECT_FALSE(h.effectPlaying("wheelDialTurn"));
    enterSettled(h, kPuzzle);
    for (const char* n : {"disc", "dial1", "dial2", "dial3", "dial4"}) EXPECT_EQ(angle(h, n), 0) << n;
    EXPECT_EQ(alphaOf(h, "medallion"), 1);
    EXPECT_EQ(h.find("medallion")->xScale, 1);
    h.advance(3000);
    EXPECT_FALSE(h.effectPlaying("wheelDialTurn"));
}

}  // namespace
