#include <gtest/gtest.h>

#include <memory>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

struct P {
    double x, y;
};
const P kStart[] = {{177, 186}, {788, 450}, {915, 380}, {186, 325}, {787, 258}, {181, 420}, {263, 488}};
const P kTarget[] = {{512, 455}, {433, 376}, {593, 295}, {473, 256}, {590, 375}, {511, 334}, {629, 453}};

P at(GameHarness& h, int piece) {
    auto p = h.find("piece" + std::to_string(piece));
    return {p->x, p->y};
}

// Picks piece n up a little right of its centre (inside every shape) and lets go at `to`.
void dragTo(GameHarness& h, int n, P to) {
    const P from = at(h, n);
    h.drag(from.x + 10, from.y, to.x + 10, to.y);
    h.advance(50);
}

Json stored(GameHarness& h, int n) { return h.saved("table_settings.json")["puzzleHut2InsideTable"][n - 1]; }

TEST(Hut2InsideTangram, APieceSnapsOnlyToItsOwnTargetStrictlyWithinFifteenUnits) {
    struct Case {
        int piece;
        P drop;
        P rests;
    } cases[] = {
        {1, {512 + 14, 455 - 14}, {512, 455}},
        {1, {512 + 15, 455}, {527, 455}},
        {1, {512, 455 - 15}, {512, 440}},
        {6, {433, 376}, {433, 376}},  // piece 2's target
        {7, {-40, 700}, {-40, 700}},  // partly off the stage: no bounds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.piece) + " at " + std::to_string(c.drop.x) + "," + std::to_string(c.drop.y));
        GameHarness h(seeded());
        enterSettled(h, "scenes.hut_2_inside_table_puzzle");
        dragTo(h, c.piece, c.drop);
        EXPECT_EQ(at(h, c.piece).x, c.rests.x);
        EXPECT_EQ(at(h, c.piece).y, c.rests.y);
        // The touch shape goes along, and the drop sound plays snapped or not.
        EXPECT_EQ(h.find("piece" + std::to_string(c.piece) + "Shape")->x, c.rests.x);
        expectEffect(h, "placeBall", 0.9);
        EXPECT_EQ(stored(h, c.piece), Json::array({c.rests.x, c.rests.y}));
        EXPECT_FALSE(h.game().step(game::flag::hut2InsidePuzzleSolved));
    }
}

TEST(Hut2InsideTangram, SolvedOnlyAtTheDropThatSnapsTheLastMisplacedPiece) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_2_inside_table_puzzle");
    for (int n = 1; n <= 6; ++n) dragTo(h, n, kTarget[n - 1]);
    // A snapped piece dragged off again counts as misplaced.
    dragTo(h, 3, {700, 600});
    dragTo(h, 7, kTarget[6]);
    EXPECT_FALSE(h.game().step(game::flag::hut2InsidePuzzleSolved));
    dragTo(h, 3, {kTarget[2].x + 5, kTarget[2].y - 5});
    EXPECT_TRUE(savedFlag(h, "hut2InsidePuzzleSolved"));
    EXPECT_EQ(alphaOf(h, "btnReset"), 0);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    // The pieces still drag during the delay; the solve never comes twice.
    dragTo(h, 5, {300, 600});
    dragTo(h, 5, kTarget[4]);
    h.advance(400);  // 500 after the solve, and a little
    EXPECT_EQ(effectCount(h, "amuletLock"), 1);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.hut_2_inside");
    EXPECT_EQ(curtainChanges(h), 1);
    EXPECT_EQ(alphaOf(h, "obj_hut_2_inside_puzzle_completed"), 1);
}

TEST(Hut2InsideTangram, TheLayoutSurvivesARestartAndTheResetButtonLaysEveryPieceBack) {
    auto first = std::make_unique<GameHarness>(seeded());
    enterSettled(*first, "scenes.hut_2_inside_table_puzzle");
    dragTo(*first, 2, kTarget[1]);
    dragTo(*first, 4, {1100, 900});
    GameHarness h(restartFrom(*first));
    first.reset();
    enterSettled(h, "scenes.hut_2_inside_table_puzzle");
    EXPECT_EQ(at(h, 2).x, kTarget[1].x);
    EXPECT_EQ(at(h, 4).x, 1100);
    ASSERT_TRUE(h.tap("btnReset"));
    expectEffect(h, "menuButtonClick", 1);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(at(h, n).x, kStart[n - 1].x) << n;
        EXPECT_EQ(at(h, n).y, kStart[n - 1].y) << n;
        EXPECT_EQ(stored(h, n), Json::array({kStart[n - 1].x, kStart[n - 1].y})) << n;
    }
}

TEST(Hut2InsideTangram, APieceDroppedOnTopGoesBackToThePieceOrder) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_2_inside_table_puzzle");
    // Piece 1 dropped over piece 7: piece 7's shape still lies above and takes the next touch.
    dragTo(h, 1, {kStart[6].x - 10, kStart[6].y});
    const P seven = at(h, 7);
    h.drag(seven.x + 10, seven.y, seven.x + 10, seven.y - 100);
    h.advance(50);
    EXPECT_EQ(at(h, 7).y, kStart[6].y - 100);
    EXPECT_EQ(at(h, 1).y, kStart[6].y);
}

}  // namespace
