#include <gtest/gtest.h>

#include "game/scenes/kit/floor_motor.hpp"

namespace {

using game::Json;
using game::kit::FloorMotor;
using Press = FloorMotor::Press;

TEST(KitFloorMotor, EachStartMovesTheArrowAfterTheOneThatMovedLast) {
    struct Case {
        int last, turning;
    };
    for (const Case c : {Case{3, 1}, Case{1, 2}, Case{2, 3}}) {
        FloorMotor m(3);
        EXPECT_EQ(m.press(c.last), Press::Start);
        EXPECT_TRUE(m.on());
        EXPECT_EQ(m.turning(), c.turning) << "after arrow " << c.last;
    }
}

TEST(KitFloorMotor, TouchesWhileTheButtonFadesDoNothing) {
    FloorMotor m(3);
    EXPECT_EQ(m.press(3), Press::Start);
    EXPECT_EQ(m.press(1), Press::None);
    EXPECT_TRUE(m.on());
    m.settled();
    EXPECT_EQ(m.press(1), Press::Stop);
    EXPECT_FALSE(m.on());
    EXPECT_EQ(m.press(1), Press::None);
    m.settled();
    EXPECT_EQ(m.press(1), Press::Start);
    EXPECT_EQ(m.turning(), 2);
}

// A step asked for in one run of the motor goes ahead only in that run, and only for its arrow.
TEST(KitFloorMotor, AStopCallsOffTheStoppedArrowsNextStepAlsoAfterARestart) {
    FloorMotor m(3);
    m.press(3);
    const int first = m.run();
    EXPECT_TRUE(m.due(1, first));
    EXPECT_FALSE(m.due(2, first));
    m.settled();
    m.press(1);  // stop
    EXPECT_FALSE(m.due(1, first));
    m.settled();
    m.press(1);  // restart before the stopped arrow's step was due
    EXPECT_FALSE(m.due(1, first));
    EXPECT_TRUE(m.due(2, m.run()));
}

// Once every arrow has had its turn the first moves again, in a run of its own.
TEST(KitFloorMotor, AnArrowsStepFromAnEarlierRunStaysCalledOff) {
    FloorMotor m(3);
    m.press(3);
    const int first = m.run();
    for (int last : {1, 2, 3}) {
        m.settled();
        m.press(last);  // stop
        m.settled();
        m.press(last);  // start: arrows 2, 3, then 1 again
    }
    EXPECT_EQ(m.turning(), 1);
    EXPECT_FALSE(m.due(1, first));
    EXPECT_TRUE(m.due(1, m.run()));
}

TEST(KitFloorMotor, AResetStopsAtOnceAlsoDuringTheFade) {
    FloorMotor m(3);
    m.press(3);
    const int run = m.run();
    m.stop();
    EXPECT_FALSE(m.on());
    EXPECT_FALSE(m.due(1, run));
    EXPECT_EQ(m.press(1), Press::Start);  // the button is unlit at once, no fade to wait for
}

TEST(KitFloorMotor, AStepReachesTheNextNotchAndAFullTurnIsZero) {
    EXPECT_EQ(FloorMotor::notchAfter(0), 45);
    EXPECT_EQ(FloorMotor::notchAfter(270), 315);
    EXPECT_EQ(FloorMotor::notchAfter(315), 0);
}

TEST(KitFloorMotor, DamagedSavedStateReadsAsItsDefault) {
    struct Case {
        const char* saved;
        std::vector<int> angles;
        int last;
    };
    const Case cases[] = {
        {R"({"a": [225, 90, 315], "l": 2})", {225, 90, 315}, 2},
        {R"({})", {0, 0, 0}, 3},
        {R"({"a": [45, 30, 360], "l": 4})", {45, 0, 0}, 3},
        {R"({"a": [-45, 90.5, 135], "l": 1.5})", {0, 0, 135}, 3},
        {R"({"a": [45, 90], "l": "1"})", {0, 0, 0}, 3},
        {R"({"a": "45", "l": [1]})", {0, 0, 0}, 3},
    };
    for (const auto& c : cases) {
        const Json saved = Json::parse(c.saved);
        EXPECT_EQ(FloorMotor::angles("a", 3).read(saved), c.angles) << c.saved;
        EXPECT_EQ(FloorMotor::last("l", 3).read(saved), c.last) << c.saved;
    }
}

TEST(KitFloorMotor, OnlyEveryArrowAtItsMarkSolves) {
    const std::vector<int> marks = {225, 90, 315};
    EXPECT_TRUE(FloorMotor::atMarks({225, 90, 315}, marks));
    EXPECT_FALSE(FloorMotor::atMarks({225, 90, 270}, marks));
    EXPECT_FALSE(FloorMotor::atMarks({90, 225, 315}, marks));
}

}  // namespace
