/*
 * Checks the rules of a sliding-tile board directly, without a scene or a game. A board is a flat
 * list of 25 cells read row by row, and cells are named from 1 in taps, targets and homes but
 * indexed from 0 in the list. The tests take a slide through its result and the cells it leaves,
 * then the test for the symbols being home, then the reading of a saved board. In that last step a
 * list that breaks the rules is replaced by the starting board as a whole.
 */
#include <gtest/gtest.h>

#include "game/scenes/kit/sliding_tiles.hpp"

namespace {

using game::Json;
using game::kit::SlidingBoard;
using game::kit::SlidingRules;

// The trail board: the empty cell in the middle, the three symbols down the left-hand side.
const SlidingRules kTrail = {.columns = 5,
                             .start = {"sym_3", "1", "2", "2", "1",  //
                                       "1", "1", "2", "2", "1",      //
                                       "sym_2", "2", "", "1", "1",   //
                                       "2", "2", "1", "1", "2",      //
                                       "sym_1", "1", "1", "2", "2"},
                             .plain = {"1", "2"},
                             .homes = {{5, "sym_1"}, {15, "sym_2"}, {25, "sym_3"}}};

// A board whose empty cell is `empty`, the rest plain tiles.
std::vector<std::string> emptyAt(int empty) {
    // The result holds no symbols, so it suits tests of movement and of the home cells but is not
    // a board that could be read from the settings.
    std::vector<std::string> b(25, "1");
    b[empty - 1] = "";
    return b;
}

TEST(KitSlidingTiles, OnlyATileBesideTheEmptyCellMoves) {
    for (int cell = 1; cell <= 25; ++cell) {
        SlidingBoard b(kTrail, kTrail.start);
        // The empty cell is 13, in the middle: 8 and 18 lie a row of five above and below it, 12
        // and 14 on either side. A slide answers with the cell the tile went to, or 0 when nothing
        // moved.
        const int expected = (cell == 8 || cell == 12 || cell == 14 || cell == 18) ? 13 : 0;
        EXPECT_EQ(b.slide(cell), expected) << "cell " << cell;
        if (expected) {
            EXPECT_EQ(b.cells()[12], kTrail.start[cell - 1]);
            EXPECT_EQ(b.cells()[cell - 1], "");
        } else {
            EXPECT_EQ(b.cells(), kTrail.start) << "cell " << cell;
        }
    }
}

// The board's edges do not wrap: a tile at the end of a row never moves into the next row.
TEST(KitSlidingTiles, TilesStayOnTheBoardAtItsEdges) {
    struct Case {
        int empty, tapped, target;
    };
    // Cells 5 and 6 differ by one but lie at opposite ends of two rows, so comparing numbers alone
    // would wrongly let a tile pass between them. The rows along the edges show that real
    // neighbours there still move, such as 20 down into 25.
    const Case cases[] = {
        {6, 5, 0},   {5, 6, 0},   {11, 10, 0}, {10, 11, 0},  // across row ends
        {1, 6, 1},   {25, 20, 25}, {21, 22, 21}, {5, 4, 5},   // along the edges
        {3, 3, 0},                                             // the empty cell itself
    };
    for (const auto& c : cases) {
        SlidingBoard b(kTrail, emptyAt(c.empty));
        EXPECT_EQ(b.slide(c.tapped), c.target) << "empty " << c.empty << ", tapped " << c.tapped;
    }
}

TEST(KitSlidingTiles, HomeTestsOnlyTheHomeCells) {
    auto cells = emptyAt(1);
    EXPECT_FALSE(SlidingBoard(kTrail, cells).home());
    // Indices 4, 14 and 24 are the home cells 5, 15 and 25. The plain tiles around them have no
    // say.
    cells[4] = "sym_1";
    cells[14] = "sym_2";
    EXPECT_FALSE(SlidingBoard(kTrail, cells).home());
    cells[24] = "sym_3";
    EXPECT_TRUE(SlidingBoard(kTrail, cells).home());
    // The homes are all filled again, but with two symbols exchanged: each home wants its own
    // symbol, not just any.
    cells[4] = "sym_2";
    cells[14] = "sym_1";
    EXPECT_FALSE(SlidingBoard(kTrail, cells).home());
}

TEST(KitSlidingTiles, OnlyAWholeSavedBoardIsRead) {
    auto moved = kTrail.start;
    // Slides the empty cell from 13 to 8. The result is whole but differs from the start, so
    // reading it can be told from falling back to the start.
    std::swap(moved[12], moved[7]);
    auto twoEmpty = moved;
    // Each bad board differs from the good one in a single cell, so a rejection can only come from
    // the rule that the cell breaks.
    twoEmpty[1] = "";
    auto twoSymbols = moved;
    twoSymbols[1] = "sym_1";
    auto unknown = moved;
    unknown[1] = "3";
    auto noSymbol = moved;
    noSymbol[0] = "1";
    struct Case {
        const char* what;
        Json saved;
        bool read;
    };
    const Case cases[] = {
        {"a moved board", moved, true},
        {"no key", nullptr, false},
        {"two empty cells", twoEmpty, false},
        {"a symbol twice", twoSymbols, false},
        {"an unknown type", unknown, false},
        {"a symbol missing", noSymbol, false},
        {"too short", std::vector<std::string>(moved.begin(), moved.end() - 1), false},
        {"a number in a cell", Json::parse(R"([1,"1","2","2","1","1","1","","2","1","sym_2","2","2","1","1","2","2","1","1","2","sym_1","1","1","2","sym_3"])"), false},
        {"not a list", "sym_1", false},
    };
    for (const auto& c : cases) {
        Json settings = Json::object();
        // A null row leaves the key out altogether, which stands for settings that have never held
        // this board.
        if (!c.saved.is_null()) settings["board"] = c.saved;
        // There is no partial repair: one bad cell costs the whole saved board, and the start is
        // given instead.
        EXPECT_EQ(SlidingBoard::state(kTrail, "board").read(settings), c.read ? moved : kTrail.start) << c.what;
    }
}

}  // namespace
