/*
 * Plays the two temple trails headless: the sparks on the first trail, its puzzle of sliding tiles
 * and knobs, and the ways out of the second. The puzzle has two stages in a fixed order, as the
 * tiles uncover the knobs and the knobs put out the sparks on the trail. Flags in the saved steps
 * carry that order, while the board and the knob angles are kept in the settings table. Tests
 * therefore seed flags or settings to start at the stage they want and read the saved tables back
 * to see what a move did.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// The pivots of knob1 to knob3, so index 0 is knob1. They hold for the picture at its normal place
// and scale.
const engine::Point kKnobs[] = {{271, 272}, {753, 272}, {509, 485}};

// Cells count from 1, row by row, five to a row. Cell 13 gives column 12 % 5 = 2 and row 12 / 5 =
// 2, so (469, 382), the middle of the board.
engine::Point cellCentre(int cell) { return {269.0 + (cell - 1) % 5 * 100, 182.0 + (cell - 1) / 5 * 100}; }

// Everything but the board keeps its default, so a test with a strange board differs from a new
// game in nothing else.
Json boardSettings(const Json& board) {
    Json s = game::tables::settings();
    s["puzzleTempleTrail1Puzzle1"] = board;
    return s;
}

// One drag of knob i from the point right of its pivot, turning it by `by` degrees (-180..180).
void turnKnob(GameHarness& h, int i, double by) {
    const auto p = kKnobs[i];
    // The press lands close to the pivot, on the knob, and the moves run at 100 from it. Both lie
    // in the same direction at first, so moving outwards turns nothing.
    h.press(p.x + 10, p.y);
    h.frame();
    // At most 10 degrees a step, so -135 takes 14, and at least one step, so that a turn of 0 does
    // not divide by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(by) / 10)));
    for (int k = 1; k <= steps; ++k) {
        const double r = by * k / steps * std::numbers::pi / 180;
        h.move(p.x + 100 * std::cos(r), p.y + 100 * std::sin(r));
        h.frame();
    }
    const double r = by * std::numbers::pi / 180;
    h.release(p.x + 100 * std::cos(r), p.y + 100 * std::sin(r));
    h.frame();
}

// The stored angles, which part from the ones on screen once the puzzle is solved.
Json knobAngles(GameHarness& h) { return h.saved("table_settings.json")["puzzleTempleTrail1Puzzle2"]; }

// ---------------------------------------------------------------- the first trail

TEST(TempleTrail1, TheSparksBarThePathUntilTheKnobsAreSet) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_trail_1", 125);
    EXPECT_NEAR(alphaOf(h, "obj_temple_trail_1_sparks_1"), 0.5, 0.1);
    const int channel = effectChannel(h, "electricSparks");
    // The helper gives 0 when the effect is not playing, so this also shows that the sound is on.
    // The channel is kept to be looked at again after the scene has gone.
    ASSERT_GT(channel, 4);
    EXPECT_NEAR(h.audio().getVolume(channel), 0.75, 1e-9);
    EXPECT_EQ(h.saved("table_map.json")["templeTrail1"], true);
    h.tap(650, 360);
    EXPECT_EQ(messageText(h), "Electric sparks block the path to the temple");
    // Long enough for a zoom to have finished, had the tap started one.
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.temple_trail_1");
    h.tap(300, 360);
    expectZoomTo(h, "scenes.temple_trail_1", "scenes.temple_trail_1_puzzle", 306, 365, 4);
    h.advance(400);
    // The channel may have gone to another sound by now, so the check is that the sparks are off
    // it, not that it is silent.
    EXPECT_NE(h.playingOn(channel), effectFile("electricSparks"));
}

TEST(TempleTrail1, TheFirstShowingAfterTheKnobsPutsTheSparksOutOnce) {
    // Both puzzles are solved but the stopped flag is not set yet, which is the state on the first
    // return from the knobs.
    GameHarness h(seeded({{"templeTrail1Puzzle1Solved", true}, {"templeTrail1Puzzle2Solved", true}}));
    enterSettled(h, "scenes.temple_trail_1");
    // Saved on arrival, while the sparks are still to be seen, so the ending is not played again
    // on the next entry.
    EXPECT_TRUE(savedFlag(h, "templeTrail1SparksStopped"));
    EXPECT_EQ(alphaOf(h, "obj_temple_trail_1_puzzle_2"), 1);
    const int channel = effectChannel(h, "electricSparks");
    ASSERT_GT(channel, 4);
    h.advance(1200);  // 800 ms, then a 400 ms fade
    EXPECT_NE(h.playingOn(channel), effectFile("electricSparks"));
    h.advance(520);  // 1770: the first pass has ended with frame 1 lit
    EXPECT_GT(alphaOf(h, "obj_temple_trail_1_sparks_1"), 0);
    h.advance(60);
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(alphaOf(h, "obj_temple_trail_1_sparks_" + std::to_string(f)), 0) << f;
    // A further wait shows that the pass does not start over.
    h.advance(3000);
    EXPECT_EQ(alphaOf(h, "obj_temple_trail_1_sparks_1"), 0);
    // Now dark and silent at once; the puzzle is closed and the path open.
    h.enter("scenes.temple_trail_1");
    h.advance(300);
    EXPECT_EQ(effectChannel(h, "electricSparks"), 0);
    EXPECT_EQ(alphaOf(h, "obj_temple_trail_1_sparks_1"), 0);
    // The tap that used to open the puzzle must now leave the player on the trail.
    h.tap(300, 360);
    h.advance(1300);
    EXPECT_EQ(h.currentScene(), "scenes.temple_trail_1");
    h.tap(650, 360);
    expectZoomTo(h, "scenes.temple_trail_1", "scenes.temple_outside", 612, 386, 4);
}

TEST(TempleTrail1, TheSparksSoundNeverStopsTheNextScenesSound) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_trail_1");
    h.tap(512, 670);
    // The way out has begun but is not over, so the sparks' sound is still fading when the next
    // scene starts its own.
    h.advance(400);
    h.enter("scenes.lagoon_1");  // a scene with a loop of its own, entered while the sparks fade
    h.advance(3000);
    EXPECT_EQ(effectChannel(h, "electricSparks"), 0);
    // If the late stop went by channel number alone, it could hit a loop that had since been given
    // that channel; the stream has to be heard after the fade is over.
    EXPECT_GT(effectChannel(h, "abmienceWaterStream"), 0);
}

TEST(TempleTrail1, TheWayBackLeadsToTheEighthTrail) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_trail_1");
    h.tap(512, 670);
    expectFade(h, "scenes.temple_trail_1", "scenes.trail_8");
}

// ---------------------------------------------------------------- the sliding tiles

TEST(TempleTrail1Puzzle, OnlyTheTilesBesideTheEmptyCellMove) {
    for (int cell = 1; cell <= 25; ++cell) {
        // Cell 13 is the empty one on the default board and has no tile to tap.
        if (cell == 13) continue;
        SCOPED_TRACE(cell);
        // A new game for each cell, because a tile that moves also moves the empty cell.
        GameHarness h(seeded());
        enterSettled(h, "scenes.temple_trail_1_puzzle", 600);
        const auto at = cellCentre(cell);
        h.tap(at.x, at.y);
        // The cells above, left, right and below 13: a row apart is 5, a column apart is 1.
        // Diagonal ones such as 7 stay put.
        const bool moves = cell == 8 || cell == 12 || cell == 14 || cell == 18;
        // Read straight after the tap: the move is stored before the tile has finished sliding.
        const Json board = h.saved("table_settings.json")["puzzleTempleTrail1Puzzle1"];
        if (moves) {
            expectEffect(h, "tileChange", 0.8);
            // The stored array counts from 0, so cell 13 is index 12.
            EXPECT_EQ(board[cell - 1], "");
            EXPECT_EQ(board[12], game::tables::settings()["puzzleTempleTrail1Puzzle1"][cell - 1]);
            h.advance(210);
            // A tile keeps the name of the cell it started in, so tile8 is found in cell 13 after
            // the move.
            EXPECT_EQ(h.find("tile" + std::to_string(cell))->x, cellCentre(13).x);
            EXPECT_EQ(h.find("tile" + std::to_string(cell))->y, cellCentre(13).y);
        } else {
            EXPECT_EQ(effectVolume(h, "tileChange"), -1);
            EXPECT_EQ(board, game::tables::settings()["puzzleTempleTrail1Puzzle1"]);
        }
    }
}

TEST(TempleTrail1Puzzle, TheBoardIsStoredAfterEveryMoveAndShownAsItWasLeft) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_trail_1_puzzle", 600);
    h.tap(cellCentre(14).x, cellCentre(14).y);  // 14 -> 13
    h.advance(250);
    h.tap(cellCentre(15).x, cellCentre(15).y);  // 15 -> 14
    h.advance(250);
    // A second game built from the first one's saved tables, so nothing but what was stored can
    // bring the board back.
    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.temple_trail_1_puzzle", 600);
    const Json board = again.saved("table_settings.json")["puzzleTempleTrail1Puzzle1"];
    // Two moves have taken the empty cell from 13 to 14 to 15, which is index 14.
    EXPECT_EQ(board[14], "");
    EXPECT_EQ(board[13], "1");
    EXPECT_EQ(board[12], "1");
    // The empty cell is where it was: the tile of cell 10 moves down into it.
    again.tap(cellCentre(10).x, cellCentre(10).y);
    EXPECT_EQ(again.saved("table_settings.json")["puzzleTempleTrail1Puzzle1"][14], "1");
}

TEST(TempleTrail1Puzzle, ADamagedBoardReadsAsTheDefault) {
    // Five kinds of damage: two empty cells, none, a name that is not a tile, too few cells, and a
    // value that is no array.
    Json twoEmpty = game::tables::settings()["puzzleTempleTrail1Puzzle1"];
    twoEmpty[0] = "";
    Json noEmpty = game::tables::settings()["puzzleTempleTrail1Puzzle1"];
    noEmpty[12] = "1";
    Json foreign = game::tables::settings()["puzzleTempleTrail1Puzzle1"];
    foreign[1] = "../../x";
    for (const Json& bad : {twoEmpty, noEmpty, foreign, Json::array({"", "1"}), Json(7)}) {
        SCOPED_TRACE(bad.dump());
        GameHarness h(seeded({}, Json::array(), boardSettings(bad)));
        enterSettled(h, "scenes.temple_trail_1_puzzle", 600);
        // The default board is recognised by its gap, with no tile made for cell 13, and by the
        // "2" from cell 8 that arrives there after the tap.
        EXPECT_FALSE(h.find("tile13"));
        EXPECT_TRUE(h.find("tile1"));
        h.tap(cellCentre(8).x, cellCentre(8).y);
        EXPECT_EQ(h.saved("table_settings.json")["puzzleTempleTrail1Puzzle1"][12], "2");
    }
}

// The default board with sym_3 one move from home: everything in place but cell 25, empty,
// with sym_3 above it in cell 20.
Json nearlySolved() {
    Json b = Json::array();
    // Odd cells get "1" and even ones "2"; the lines below then overwrite cells 5, 15, 20 and 25.
    for (int c = 1; c <= 25; ++c) b.push_back(c % 2 ? "1" : "2");
    b[4] = "sym_1";
    b[14] = "sym_2";
    b[19] = "sym_3";
    b[24] = "";
    return b;
}

TEST(TempleTrail1Puzzle, TheSymbolsHomeDropTheBoardAndShowTheKnobs) {
    GameHarness h(seeded({}, {"clue_well_cave_2_parchment"}, boardSettings(nearlySolved())));
    enterSettled(h, "scenes.temple_trail_1_puzzle", 600);
    EXPECT_EQ(alphaOf(h, "knob1"), 0);
    h.tap(cellCentre(20).x, cellCentre(20).y);
    // The win is noted about 300 ms after the tap, once the last tile has slid home: not yet at
    // 290, done at 310.
    h.advance(290);
    EXPECT_FALSE(savedFlag(h, "templeTrail1Puzzle1Solved"));
    h.advance(20);
    EXPECT_TRUE(savedFlag(h, "templeTrail1Puzzle1Solved"));
    expectEffect(h, "slideWoodDoors", 1);
    h.advance(310);
    EXPECT_EQ(alphaOf(h, "knob1"), 1);
    EXPECT_NEAR(h.find("board")->xScale, 0.98, 1e-9);
    h.advance(2100);
    // Solving the tiles drops the board out of the picture but does not leave the scene, as the
    // knobs are still to be done.
    EXPECT_EQ(h.find("board")->y, 827);
    EXPECT_EQ(h.currentScene(), "scenes.temple_trail_1_puzzle");
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    // Later entries open at the knobs, with no board and no drop.
    h.enter("scenes.temple_trail_1_puzzle");
    h.advance(600);
    EXPECT_EQ(alphaOf(h, "board"), 0);
    EXPECT_EQ(alphaOf(h, "knob2"), 1);
    // No door sound on a later entry, so the drop belongs to the solving and not to the solved
    // state.
    EXPECT_EQ(effectVolume(h, "slideWoodDoors"), -1);
}

TEST(TempleTrail1Puzzle, TheWinningMoveCountsWhenThePlayerLeavesAtOnce) {
    GameHarness h(seeded({}, Json::array(), boardSettings(nearlySolved())));
    enterSettled(h, "scenes.temple_trail_1_puzzle", 600);
    h.tap(cellCentre(20).x, cellCentre(20).y);
    // Escape comes at once, before the 300 ms after which the win is otherwise noted. Without a
    // check on leaving, the board would be stored as complete with its flag unset.
    h.key("escape");
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "scenes.temple_trail_1");
    EXPECT_TRUE(savedFlag(h, "templeTrail1Puzzle1Solved"));
    EXPECT_EQ(alphaOf(h, "obj_temple_trail_1_puzzle_2"), 1);
}

// ---------------------------------------------------------------- the knobs

TEST(TempleTrail1Puzzle, KnobWindowsAreOpenAtBothEndsAndEveryReleaseTestsAllThree) {
    struct Case {
        const char* name;
        // Index from 0 and turn in degrees, done one after the other without a wait.
        std::vector<std::pair<int, double>> turns;  // knob, turn
        bool solved;
    };
    // From rest, -45, 90 and -135 give 315, 90 and 225, all three in. In the third case knob 1
    // goes on to 405, which is 45, so the release of the last knob finds it out; the fourth turns
    // it back and solves with that release.
    const Case cases[] = {
        {"all in, in order", {{0, -45}, {1, 90}, {2, -135}}, true},   // 315, 90, 225
        {"all in, another order", {{2, -135}, {0, -45}, {1, 90}}, true},
        {"knob 1 out again", {{0, -45}, {1, 90}, {0, 90}, {2, -135}}, false},  // 315, then 45
        {"knob 1 out and back", {{0, -45}, {1, 90}, {0, 90}, {2, -135}, {0, -90}}, true},
        {"knob 2 too far", {{0, -45}, {1, 110}, {2, -135}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(seeded({{"templeTrail1Puzzle1Solved", true}}, {"clue_well_cave_2_parchment"}));
        enterSettled(h, "scenes.temple_trail_1_puzzle", 600);
        for (auto [knob, by] : c.turns) turnKnob(h, knob, by);
        EXPECT_EQ(savedFlag(h, "templeTrail1Puzzle2Solved"), c.solved);
        // The parchment is used up by the solving, and by nothing short of it.
        EXPECT_EQ(holds(h, "clue_well_cave_2_parchment"), !c.solved);
    }
}

TEST(TempleTrail1Puzzle, TheKnobsSolveOnceTurnBackOnScreenAndLeadToTheTrail) {
    Json s = game::tables::settings();
    // Two knobs are stored in place, so a single drag of the third solves the puzzle.
    s["puzzleTempleTrail1Puzzle2"] = {315, 90, 0};
    GameHarness h(seeded({{"templeTrail1Puzzle1Solved", true}}, {"clue_well_cave_2_parchment"}, s));
    enterSettled(h, "scenes.temple_trail_1_puzzle", 600);
    EXPECT_EQ(h.find("knob1")->rotation, 315);
    turnKnob(h, 2, -135);
    EXPECT_TRUE(savedFlag(h, "templeTrail1Puzzle2Solved"));
    EXPECT_FALSE(holds(h, "clue_well_cave_2_parchment"));
    EXPECT_EQ(knobAngles(h), Json::array({315, 90, 225}));
    // No more turns during the way out.
    turnKnob(h, 1, 20);
    EXPECT_EQ(knobAngles(h)[1], 90);
    h.advance(200);
    expectEffect(h, "turnCrankHandle", 0.5);
    h.advance(410);
    // The knobs turn back to rest on screen, but the table keeps the solution; storing the
    // returning angles would lose it.
    for (const char* k : {"knob1", "knob2", "knob3"}) EXPECT_EQ(h.find(k)->rotation, 0) << k;
    EXPECT_EQ(knobAngles(h), Json::array({315, 90, 225}));
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.temple_trail_1");
}

TEST(TempleTrail1Puzzle, OnAWideScreenTheKnobsTurnAboutWhereTheyShow) {
    GameOptions o = seeded({{"templeTrail1Puzzle1Solved", true}});
    o.width = 2048;
    o.height = 1024;
    GameHarness h(o);
    ASSERT_TRUE(h.game().device.isWide);
    enterSettled(h, "scenes.temple_trail_1_puzzle", 600);
    auto knob = h.find("knob1");
    // The wide screen moves and shrinks the picture, so the fixed pivots do not hold and the place
    // is asked of the knob itself.
    const auto p = knob->parent()->localToContent(knob->x, knob->y);
    // The usual distances of 10 and 100 at the picture's scale of 0.8 are 8 and 80.
    h.press(p.x + 8, p.y);
    h.frame();
    // One move from the right of the pivot to straight below it is a quarter turn, short enough to
    // be read as 90 clockwise without points between.
    h.move(p.x, p.y + 80);
    h.frame();
    h.release(p.x, p.y + 80);
    h.frame();
    EXPECT_NEAR(knob->rotation, 90, 1e-6);
}

// ---------------------------------------------------------------- the second trail

TEST(TempleTrail2, ItsThreeWaysLeadOn) {
    struct Case {
        double x, y;
        const char* target;
    };
    for (const Case c : {Case{500, 340, "scenes.lagoon_1"}, Case{860, 350, "scenes.temple_court"},
                         Case{320, 640, "scenes.temple_outside"}}) {
        SCOPED_TRACE(c.target);
        GameHarness h(seeded());
        enterSettled(h, "scenes.temple_trail_2");
        h.tap(c.x, c.y);
        // The way to the court is the one checked for its footsteps, right after the tap, while
        // they sound.
        if (std::string(c.target) == "scenes.temple_court") expectEffect(h, "footstepsStonePath", 0.5);
        h.advance(2000);
        EXPECT_EQ(h.currentScene(), c.target);
    }
}

}  // namespace
