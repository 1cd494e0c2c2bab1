/*
 * Checks how water spreads over a board of pipes. Openings are direction bits, pipeOpenings gives
 * them for an unturned type and turnedOpenings rotates them; waterSteps then takes a board and one
 * angle per tile and returns each tile's distance from the inlet. The later tests share one solved
 * board and turn single tiles of it.
 */
#include <gtest/gtest.h>

#include "game/scenes/kit/water_run.hpp"

namespace {

using namespace game::kit;

TEST(KitWaterRun, PipesTurnTheirOpeningsClockwise) {
    struct Case {
        const char* type;
        double angle;
        unsigned open;
    };
    // A quarter turn moves North to East and East to South, so the elbow, open to North and East
    // at 0, has East and South at 90. 360 equals 0, and an unknown type has no openings.
    const Case cases[] = {
        {"end", 0, East},           {"end", 90, South},           {"end", 180, West},           {"end", 270, North},
        {"end", 360, East},         {"straight", 90, North | South}, {"elbow", 90, East | South}, {"elbow", 270, West | North},
        {"3way", 90, North | South | West}, {"3way", 270, North | South | East}, {"start", 0, West}, {"bend", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(turnedOpenings(pipeOpenings(c.type), c.angle), c.open) << c.type << " at " << c.angle;
}

// The wall of the seventh trail: six columns, four rows, the inlet beside the handle.
const PipeBoard kWall = {.columns = 6,
                         .types = {"end", "elbow", "end", "3way", "straight", "start",  //
                                   "elbow", "3way", "end", "3way", "end", "end",         //
                                   "end", "3way", "3way", "3way", "3way", "elbow",       //
                                   "end", "3way", "straight", "end", "elbow", "end"},
                         .inlet = 6};
// Clockwise degrees, row by row like the types.
const std::vector<double> kSolved = {0, 180, 0, 0, 0, 0, 90, 90, 90, 270, 180, 90, 270, 270, 180, 180, 0, 270, 0, 180, 0, 180, 0, 180};

TEST(KitWaterRun, AtTheSolutionEveryTileFillsByItsJointsFromTheInlet) {
    const std::vector<int> expected = {9, 8, 3, 2, 1, 0, 8, 7, 6, 3, 4, 7, 9, 6, 5, 4, 5, 6, 8, 7, 8, 9, 6, 7};
    // The inlet, tile 6, has step 0 and its neighbour to the west step 1. Tile 4 branches, so
    // tiles 3 and 10 share step 3.
    EXPECT_EQ(waterSteps(kWall, kSolved), expected);
    // A straight pipe is the same pipe turned half way round.
    auto other = kSolved;
    other[4] = 180;
    other[20] = 180;
    EXPECT_EQ(waterSteps(kWall, other), expected);
}

TEST(KitWaterRun, ATileTurnedTheWrongWayStaysDryAndSoDoesAllBehindIt) {
    struct Case {
        const char* name;
        int tile;
        double angle;
        std::vector<int> wet;  // 1-based
    };
    const Case cases[] = {
        {"the first pipe after the inlet", 5, 90, {6}},
        {"the branch down the middle", 10, 0, {3, 4, 5, 6}},
        {"a dead end", 1, 90, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
    };
    // Water passes only where both neighbours open toward each other. Tile 10 at 0 has no North
    // opening to meet tile 4, so everything below stays dry. A dry tile has a negative step.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto angles = kSolved;
        angles[c.tile - 1] = c.angle;
        const auto steps = waterSteps(kWall, angles);
        for (int t = 1; t <= 24; ++t) {
            const bool wet = std::find(c.wet.begin(), c.wet.end(), t) != c.wet.end();
            EXPECT_EQ(steps[t - 1] >= 0, wet) << "tile " << t;
        }
    }
}

}  // namespace
