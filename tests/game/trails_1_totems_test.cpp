/*
 * Plays the two totem puzzles on their shared grid of sixteen cells. An amulet first opens the
 * door over the board; then the first board is solved by finding eight pairs and the second by
 * turning path tiles. Progress is seeded through the settings table, so a test can begin one move
 * before the end. Either solve saves its flag, hides the back button and returns to the trail,
 * where the first totem's tests also see the left wing rise.
 */
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

const double kColumns[] = {361, 461, 561, 661}, kRows[] = {238, 338, 438, 538};
// Cells count from 1, left to right and then down. Cell 14 gives column 13 % 4 = 1 and row 13 / 4
// = 3, so the tap lands at 461, 538.
void tapCell(GameHarness& h, int cell) { h.tap(kColumns[(cell - 1) % 4], kRows[(cell - 1) / 4]); }

// One row per puzzle scene, naming the item its door accepts and the flag that records it, so that
// the same door tests run on both.
struct Totem {
    const char* scene;
    const char* amulet;
    const char* placed;
};
const Totem kTotems[] = {{"scenes.trail_1_totem_1_puzzle", "totem_1_amulet", "trail1Totem1AmuletPlaced"},
                         {"scenes.trail_1_totem_2_puzzle", "totem_2_amulet", "trail1Totem2AmuletPlaced"}};

// ---------------------------------------------------------------- the amulet doors

TEST(TrailsTotems, TheDoorAsksForItsAmuletOverTheWholeBoard) {
    for (const auto& t : kTotems) {
        SCOPED_TRACE(t.scene);
        GameHarness h(seeded({}, {"rope", t.amulet}));
        enterSettled(h, t.scene, 500);
        EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "puzzle");
        // Two opposite corners and an inner cell stand for the whole board: while the door is
        // shut, a tap on any of them must reach the door and not a tile.
        for (int cell : {1, 6, 16}) {
            tapCell(h, cell);
            EXPECT_EQ(messageText(h), "There is an empty slot in the shape of an amulet");
        }
        selectItem(h, "rope");
        tapCell(h, 11);
        EXPECT_TRUE(wrongItemText(messageText(h)));
        // The table holds flag names as text, so the name is turned into a flag before the game's
        // own state is asked.
        EXPECT_FALSE(h.game().step(game::flag::named(t.placed).value()));
    }
}

TEST(TrailsTotems, TheAmuletOpensTheDoorWhichDropsAwayWhileTheBoardAlreadyPlays) {
    for (const auto& t : kTotems) {
        SCOPED_TRACE(t.scene);
        GameHarness h(seeded({}, {t.amulet}));
        enterSettled(h, t.scene, 500);
        selectItem(h, t.amulet);
        tapCell(h, 6);
        expectEffect(h, "puzzleNotch", 0.5);
        EXPECT_FALSE(holds(h, t.amulet));
        EXPECT_TRUE(savedFlag(h, t.placed));
        EXPECT_EQ(alphaOf(h, "amulet"), 1);
        auto door = h.find("door");
        h.advance(100);
        tapCell(h, 1);  // the board takes taps at once, the door still in place
        // The two boards answer a tap with different effects, and either one proves that the tap
        // got through to the board.
        EXPECT_TRUE(effectChannel(h, "tileChange") || effectChannel(h, "puzzleDiscTurn"));
        // Now 520 ms after the amulet went in: the door waits before it slides, and 2300 ms later
        // it rests 505 below its start at 384.
        h.advance(420);
        expectEffect(h, "slideWoodDoors", 0.5);
        h.advance(2300);
        EXPECT_EQ(door->y, 384 + 505);

        // After a restart the placed flag alone must keep the door hidden, without the slide or
        // its sound.
        GameHarness again(restartFrom(h));
        enterSettled(again, t.scene);
        EXPECT_EQ(alphaOf(again, "door"), 0);
        EXPECT_EQ(effectChannel(again, "slideWoodDoors"), 0);
    }
}

// ---------------------------------------------------------------- the first totem's pairs

GameOptions pairsFound(std::vector<int> marks) {
    // Takes eight marks, one per symbol, with 1 for a pair already found. The amulet flag is
    // seeded too, as the door would otherwise take the taps.
    Json s = game::tables::settings();
    s["puzzleTrail1Totem1"] = marks;
    return seeded({{"trail1Totem1AmuletPlaced", true}}, Json::array(), s);
}

TEST(Trail1Totem1Puzzle, EachPairOfTheLayoutMatches) {
    // The order matters: the pair at index n sets mark n, so cells 4 and 16 set the third mark.
    // The pairs use each of the sixteen cells once.
    const std::pair<int, int> pairs[] = {{1, 14}, {2, 10}, {4, 16}, {3, 5}, {6, 12}, {7, 15}, {8, 9}, {11, 13}};
    GameHarness h(pairsFound(std::vector<int>(8, 0)));
    enterSettled(h, "scenes.trail_1_totem_1_puzzle", 500);
    std::vector<int> marks(8, 0);
    // Stops after seven symbols, because the eighth pair ends the puzzle and has its own test
    // below.
    for (size_t symbol = 0; symbol < 7; ++symbol) {
        SCOPED_TRACE(symbol + 1);
        tapCell(h, pairs[symbol].first);
        h.advance(650);
        tapCell(h, pairs[symbol].second);
        marks[symbol] = 1;
        // Read before time moves on, so the mark must be saved by the second tap itself and not
        // when the tiles have finished turning.
        EXPECT_EQ(h.saved("table_settings.json")["puzzleTrail1Totem1"], Json(marks));
        h.advance(650);
    }
}

TEST(Trail1Totem1Puzzle, TheEighthPairEndsThePuzzleAndTheTrailRaisesTheLeftWing) {
    GameHarness h(pairsFound({1, 1, 1, 1, 1, 1, 1, 0}));
    enterSettled(h, "scenes.trail_1_totem_1_puzzle", 500);
    EXPECT_EQ(alphaOf(h, "face1"), 1);
    tapCell(h, 11);
    h.advance(650);
    tapCell(h, 13);
    h.advance(780);
    // The solve follows the last tap by about 800 ms: not yet at 780, done at 820.
    EXPECT_FALSE(h.game().step(game::flag::trail1Totem1PuzzleSolved));
    h.advance(40);
    EXPECT_TRUE(savedFlag(h, "trail1Totem1PuzzleSolved"));
    expectEffect(h, "turnCrankHandle", 0.5);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    // The puzzle stays on screen for more than 600 ms after the solve and has given way to the
    // trail by 700.
    h.advance(600);
    EXPECT_EQ(h.currentScene(), "scenes.trail_1_totem_1_puzzle");
    h.advance(100);
    EXPECT_EQ(h.currentScene(), "scenes.trail_1");
    EXPECT_TRUE(savedFlag(h, "trail1LeftWingLifted"));
    expectEffect(h, "stoneSlidesDown", 1);
}

TEST(Trail1Totem1Puzzle, TheEighthPairCountsAlsoWhenThePlayerLeavesAtOnce) {
    GameHarness h(pairsFound({1, 1, 1, 1, 1, 1, 1, 0}));
    enterSettled(h, "scenes.trail_1_totem_1_puzzle", 500);
    tapCell(h, 11);
    h.advance(650);
    tapCell(h, 13);
    // Escape comes straight after the last tap, well inside the 800 ms wait, yet the solved flag
    // must still be saved or the puzzle would be left complete but unsolved.
    h.key("escape");
    h.advance(2000);
    EXPECT_EQ(h.currentScene(), "scenes.trail_1");
    EXPECT_TRUE(savedFlag(h, "trail1Totem1PuzzleSolved"));
}

TEST(Trail1Totem1Puzzle, EveryPairFoundButNotSolvedEndsThePuzzleOnArrival) {
    // Models a save in which the last mark was stored but the solved flag was not. No tap can
    // finish such a board, so entering has to.
    GameHarness h(pairsFound(std::vector<int>(8, 1)));
    enterSettled(h, "scenes.trail_1_totem_1_puzzle", 50);
    EXPECT_TRUE(savedFlag(h, "trail1Totem1PuzzleSolved"));
    expectEffect(h, "turnCrankHandle", 0.5);
    h.advance(700);
    EXPECT_EQ(h.currentScene(), "scenes.trail_1");
}

// ---------------------------------------------------------------- the second totem's path

GameOptions anglesAt(std::vector<int> angles) {
    // Takes sixteen angles in degrees, the first for tile 1. The placed flag keeps the door from
    // covering the tiles.
    Json s = game::tables::settings();
    s["puzzleTrail1Totem2"] = angles;
    return seeded({{"trail1Totem2AmuletPlaced", true}}, Json::array(), s);
}

// Each entry is a tile and its number of quarter turns. The 320 ms pause outlasts one turn, so
// repeated taps on a tile all count.
void turnAll(GameHarness& h, const std::vector<std::pair<int, int>>& turns) {
    for (auto [tile, times] : turns)
        for (int i = 0; i < times; ++i) {
            tapCell(h, tile);
            h.advance(320);
        }
}

TEST(Trail1Totem2Puzzle, TwentyOneTurnsFromTheStartSolveThePath) {
    GameHarness h(anglesAt({0, 0, 270, 180, 90, 0, 0, 90, 0, 90, 270, 180, 180, 90, 0, 90}));
    enterSettled(h, "scenes.trail_1_totem_2_puzzle", 500);
    // The taps in this test come to 23: two go to tile 4, which the path does not need, and the
    // other 21 to path tiles.
    turnAll(h, {{1, 1}, {2, 1}, {6, 1}, {10, 1}, {4, 2}, {5, 2}, {16, 2}, {3, 3}, {7, 3}, {12, 3}});
    EXPECT_FALSE(h.game().step(game::flag::trail1Totem2PuzzleSolved));  // tile 4 lies off the path
    turnAll(h, {{14, 2}});
    EXPECT_FALSE(h.game().step(game::flag::trail1Totem2PuzzleSolved));
    tapCell(h, 15);
    // Tiles 15 and 14 are tapped without a pause, so their turns overlap. The path counts as
    // solved only when the last turn has ended, between 280 and 320 ms later.
    tapCell(h, 14);  // the last of the 21 turns
    h.advance(280);
    EXPECT_FALSE(h.game().step(game::flag::trail1Totem2PuzzleSolved));
    h.advance(40);
    EXPECT_TRUE(savedFlag(h, "trail1Totem2PuzzleSolved"));
    expectEffect(h, "turnCrankHandle", 0.5);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    tapCell(h, 1);  // the door's rectangle blocks the finished path
    // Tile 1 went from 0 to 90 with its single turn, and a tap that got through would have moved
    // it on to 180.
    EXPECT_EQ(h.find("tile1")->rotation, 90);
    h.advance(700);
    EXPECT_EQ(h.currentScene(), "scenes.trail_1");
}

TEST(Trail1Totem2Puzzle, AStraightPathTileCountsAtEitherOfItsAngles) {
    // The solution with tiles 2 and 15 at their other straight angle, tile 10 one turn short.
    GameHarness h(anglesAt({90, 270, 180, 0, 270, 90, 270, 0, 0, 90, 0, 90, 0, 0, 270, 270}));
    enterSettled(h, "scenes.trail_1_totem_2_puzzle", 500);
    turnAll(h, {{10, 1}});
    EXPECT_TRUE(savedFlag(h, "trail1Totem2PuzzleSolved"));
    // Index 9 is tile 10, whose one turn took it from 90 to 180.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTrail1Totem2"][9], 180);
}

}  // namespace
