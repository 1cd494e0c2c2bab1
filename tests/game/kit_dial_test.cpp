// The drag-rotate dial by its rules: the correction at release, the unwrapped turn, focus and
// sound, on the door dials of the second pool room.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/scenes/kit/dial.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;
using game::kit::Dial;

namespace {

constexpr double kPivotX = 511, kPivotY = 384, kRadius = 200;

TEST(KitDial, TheReleaseCorrectsOnceEachWayInThisOrder) {
    struct Case {
        double in, out;
    };
    for (const Case c : {Case{0, 0}, Case{360, 360}, Case{-0.5, 359.5}, Case{-330, 30}, Case{650, 290}, Case{361, 1},
                         Case{180, 180}, Case{-360, 0}}) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(Dial::corrected(c.in), c.out);
    }
}

TEST(KitDial, AnglesGrowClockwiseOnScreen) {
    EXPECT_DOUBLE_EQ(Dial::angle(0, 0, 10, 0), 0);
    EXPECT_DOUBLE_EQ(Dial::angle(0, 0, 0, 10), 90);  // below the pivot: stage y grows downwards
    EXPECT_DOUBLE_EQ(Dial::angle(0, 0, 0, -10), -90);
    EXPECT_DOUBLE_EQ(Dial::angle(0, 0, -10, 0), 180);
}

// A drag along the dial's arc from one angle to another (degrees, clockwise from 3 o'clock),
// in steps of at most 10 degrees.
void dragArc(GameHarness& h, double from, double to) {
    auto at = [](double deg) {
        const double r = deg * std::numbers::pi / 180;
        return engine::Point{kPivotX + kRadius * std::cos(r), kPivotY + kRadius * std::sin(r)};
    };
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 10)));
    const auto start = at(from);
    h.press(start.x, start.y);
    h.frame();
    for (int i = 1; i <= steps; ++i) {
        const auto p = at(from + (to - from) * i / steps);
        h.move(p.x, p.y);
        h.frame();
    }
    const auto end = at(to);
    h.release(end.x, end.y);
    h.frame();
}

GameOptions doorReady() { return seeded({{"templePoolRoom2Door1CubePlaced", true}}); }

TEST(KitDial, ADragTurnsTheDialByTheArcItTravelsAndKeepsTheTurnAcrossReleases) {
    struct Case {
        double from, to, rotation;
    };
    // Whole drags, one after another on one dial.
    const Case cases[] = {{0, 45, 45}, {90, 60, 15}, {-170, 170, 355}, {10, 40, 25}};
    GameHarness h(doorReady());
    enterSettled(h, "scenes.temple_pool_room_2_door_1", 600);
    auto dial = h.find("dial");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        dragArc(h, c.from, c.to);
        EXPECT_NEAR(dial->rotation, c.rotation, 1e-6);
    }
}

TEST(KitDial, CrossingTheLeftOfThePivotTurnsSmoothlyWithNoVisibleJump) {
    GameHarness h(doorReady());
    enterSettled(h, "scenes.temple_pool_room_2_door_1", 600);
    auto dial = h.find("dial");
    h.press(kPivotX - kRadius, kPivotY - 20);
    h.frame();
    h.move(kPivotX - kRadius, kPivotY - 5);
    h.frame();
    const double before = std::fmod(dial->rotation + 720, 360);
    h.move(kPivotX - kRadius, kPivotY + 5);  // across the line left of the pivot
    h.frame();
    const double after = std::fmod(dial->rotation + 720, 360);
    EXPECT_NEAR(after - before, -2.86, 0.1);  // counter-clockwise: a small turn on screen
    h.release(kPivotX - kRadius, kPivotY + 5);
    h.frame();
    EXPECT_GE(dial->rotation, 0);
    EXPECT_LE(dial->rotation, 360);
}

TEST(KitDial, TheFingerKeepsTheDialWhereverItGoesAndTheSoundRunsWhileItMoves) {
    GameHarness h(doorReady());
    enterSettled(h, "scenes.temple_pool_room_2_door_1", 600);
    auto dial = h.find("dial");
    h.press(kPivotX + kRadius, kPivotY);
    h.frame();
    EXPECT_EQ(effectVolume(h, "wheelDialTurn"), -1);
    h.move(kPivotX + kRadius, kPivotY + 20);
    h.frame();
    expectEffect(h, "wheelDialTurn", 0.1);
    // Far outside the dial, onto the back button's side: still the dial's.
    h.move(kPivotX, kPivotY + 700);
    h.frame();
    EXPECT_NEAR(dial->rotation, 90, 1e-6);
    h.release(kPivotX, kPivotY + 700);
    h.frame();
    EXPECT_EQ(h.currentScene(), "scenes.temple_pool_room_2_door_1");
    EXPECT_EQ(effectCount(h, "wheelDialTurn"), 1);
}

TEST(KitDial, TheKnobsTurnAboutTheirOwnPivots) {
    GameHarness h(seeded({{"templeTrail1Puzzle1Solved", true}}));
    enterSettled(h, "scenes.temple_trail_1_puzzle", 600);
    auto knob = h.find("knob3");
    ASSERT_TRUE(knob);
    // Knob 3 turns about (509, 485): a quarter turn clockwise from its right to below it.
    h.press(519, 485);
    h.frame();
    for (int i = 1; i <= 9; ++i) {
        const double r = i * 10 * std::numbers::pi / 180;
        h.move(509 + 100 * std::cos(r), 485 + 100 * std::sin(r));
        h.frame();
    }
    h.release(509, 585);
    h.frame();
    EXPECT_NEAR(knob->rotation, 90, 1e-6);
    EXPECT_NEAR(h.saved("table_settings.json")["puzzleTempleTrail1Puzzle2"][2].get<double>(), 90, 1e-6);
}

}  // namespace
