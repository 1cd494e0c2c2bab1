/*
 * Checks three kinds of puzzle at two levels: the kit's rules called directly on plain values, and
 * the same rules seen through a game seeded with a saved state. An input lock compares a rolling
 * list of the latest inputs with its code, a reel steps through the digits, and a grid compares
 * its lit cells with a pattern. The scene tests go through withSettings, which alters the saved
 * table before the harness is built, and then read object positions or step flags. Damaged saved
 * values are fed in as well and must turn into something playable.
 */
#include <gtest/gtest.h>

#include "game/scenes/kit/digit_reels.hpp"
#include "game/scenes/kit/sequence_lock.hpp"
#include "game/scenes/kit/toggle_grid.hpp"
#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// ---------------------------------------------------------------- sequence locks

struct LockCase {
    const char* name;
    std::vector<int> code;
    std::vector<int> start;   // the saved list before
    std::vector<int> inputs;
    int solvesAt;             // 1-based input that opens it, 0: none
};

// The list is a window that slides by one, not an attempt that starts over. In the last row the
// inputs 2, 2, 2, 1, 2 do not match, but the sixth pushes out the first 2 and leaves 2, 2, 1, 2,
// 2, the code. With one piano note doubled the last six are 7, 8, 8, 3, 3, 2, so it stays shut.
const std::vector<LockCase> kLockCases = {
    {"the tune from nothing", {2, 1, 3, 4, 7, 7, 8}, {}, {2, 1, 3, 4, 7, 7, 8}, 7},
    {"a wrong note before is dropped", {2, 1, 3, 4, 7, 7, 8}, {}, {5, 2, 1, 3, 4, 7, 7, 8}, 8},
    {"a wrong tune, then the right one", {2, 1, 3, 4, 7, 7, 8}, {}, {2, 1, 3, 4, 7, 8, 8, 2, 1, 3, 4, 7, 7, 8}, 14},
    {"fewer inputs than the code never open", {2, 1, 3, 4, 7, 7, 8}, {}, {1, 3, 4, 7, 7, 8}, 0},
    {"begun on an earlier visit", {2, 1, 3, 4, 7, 7, 8}, {2, 1, 3}, {4, 7, 7, 8}, 4},
    {"a full list of old inputs", {2, 1, 3, 4, 7, 7, 8}, {8, 8, 8, 8, 8, 8, 8}, {2, 1, 3, 4, 7, 7, 8}, 7},
    {"the tree hut piano", {6, 7, 8, 8, 3, 2}, {}, {1, 6, 7, 8, 8, 3, 2}, 7},
    {"the tree hut piano, one note doubled", {6, 7, 8, 8, 3, 2}, {}, {6, 7, 8, 8, 3, 3, 2}, 0},
    {"the hut table", {4, 4, 2, 1, 3, 1, 2, 1}, {}, {4, 4, 4, 2, 1, 3, 1, 2, 1}, 9},
    {"repeats in the code", {2, 2, 1, 2, 2}, {}, {2, 2, 2, 1, 2, 2}, 6},
};

TEST(FamiliesSequenceLock, RollingInputsOpenAtTheLastNoteOfTheCode) {
    for (const auto& c : kLockCases) {
        SCOPED_TRACE(c.name);
        std::vector<int> latest = c.start;
        int opened = 0;
        for (size_t i = 0; i < c.inputs.size(); ++i) {
            // recordInput has to stand first in the condition: it also changes the list, and would
            // be skipped after the first opening if !opened came before it.
            if (game::kit::recordInput(latest, c.inputs[i], c.code) && !opened) opened = static_cast<int>(i + 1);
            // Starting from a list no longer than N, it never grows past N.
            EXPECT_LE(latest.size(), c.code.size());
            EXPECT_EQ(latest.back(), c.inputs[i]);
        }
        EXPECT_EQ(opened, c.solvesAt);
    }
}

TEST(FamiliesSequenceLock, AListLongerThanTheCodeLosesOneEntryPerInput) {
    // Only from a damaged save; it still opens on the last N inputs.
    std::vector<int> latest = {9, 9, 9, 9};
    // One entry leaves the front and one joins the back, so the length stays 4. The next input
    // ends the list in 1, 2, which opens the two-note code.
    EXPECT_FALSE(game::kit::recordInput(latest, 1, {1, 2}));
    EXPECT_EQ(latest, (std::vector<int>{9, 9, 9, 1}));
    EXPECT_TRUE(game::kit::recordInput(latest, 2, {1, 2}));
    EXPECT_EQ(latest, (std::vector<int>{9, 9, 1, 2}));
}

TEST(FamiliesSequenceLock, SavesAfterEveryInputAndNeverClearsItself) {
    GameHarness h;
    game::kit::SequenceLock lock(h.game(), {.stateKey = "puzzleHut1InsidePiano", .code = {6, 7, 8, 8, 3, 2}});
    for (int v : {6, 7, 8, 8, 3}) EXPECT_FALSE(lock.record(v));
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut1InsidePiano"], Json::array({6, 7, 8, 8, 3}));
    EXPECT_TRUE(lock.record(2));
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut1InsidePiano"], Json::array({6, 7, 8, 8, 3, 2}));
    // The seventh input pushes out the first 6, so the lock no longer matches. An opening is
    // reported by the return value of that one call, and a caller that needs it later has to keep
    // it.
    EXPECT_FALSE(lock.record(6));
    EXPECT_EQ(lock.inputs(), (std::vector<int>{7, 8, 8, 3, 2, 6}));
}

// A string, a list with one entry that is no number, and null each count as no inputs at all; the
// good numbers in a mixed list are not kept. The first new input then replaces the damaged value.
TEST(FamiliesSequenceLock, ADamagedListReadsAsEmpty) {
    for (const Json& bad : {Json("2,1,3"), Json::array({2, "x", 3}), Json(nullptr)}) {
        SCOPED_TRACE(bad.dump());
        GameHarness h;
        h.settings()["puzzleShanty2Floor1Piano"] = bad;
        game::kit::SequenceLock lock(h.game(), {.stateKey = "puzzleShanty2Floor1Piano", .code = {2, 1, 3, 4, 7, 7, 8}});
        EXPECT_TRUE(lock.inputs().empty());
        lock.record(2);
        EXPECT_EQ(h.settings()["puzzleShanty2Floor1Piano"], Json::array({2}));
    }
}

// ---------------------------------------------------------------- digit reels

TEST(FamiliesDigitReels, OnePressAdvancesOneDigitAndNineWrapsToZero) {
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {4, 5}, {8, 9}, {9, 0}};
    for (auto [from, to] : cases) EXPECT_EQ(game::kit::nextDigit(from), to) << from;
    // A reel at 5 needs nine presses to show 4.
    int d = 5, presses = 0;
    while (presses == 0 || d != 4) {
        d = game::kit::nextDigit(d);
        ++presses;
    }
    EXPECT_EQ(presses, 9);
}

// The tweak runs on a table for a game already in the room, and before seeding, so the harness
// starts with the altered values.
GameOptions withSettings(std::function<void(Json&)> tweak, Json steps = Json::object()) {
    auto s = framework_test::settingsInGame("scenes.shanty_2_floor_1");
    tweak(s);
    return seeded(steps, Json::array(), s);
}

TEST(FamiliesDigitReels, DamagedDigitsStayInTheirWindows) {
    struct Case {
        Json saved;
        std::vector<int> shown;
    };
    // Single digits are mended: 12 is held at 9, -3 at 0, and 4.6 is rounded to 5. A list of the
    // wrong length or a value that is no list gives four zeros.
    const std::vector<Case> cases = {
        {Json::array({12, -3, 4.6, 9}), {9, 0, 5, 9}},
        {Json::array({1, 2, 3}), {0, 0, 0, 0}},
        {Json("4973"), {0, 0, 0, 0}},
    };
    // These are the strip heights at digit 0, and each digit moves a strip up by 86. Reel 3
    // showing 5 therefore stands at 795 - 430 = 365.
    const double base[] = {639, 639, 795, 795};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.dump());
        GameHarness h(withSettings([&](Json& s) { s["puzzleShanty2Floor1Cabinet1"] = c.saved; }));
        enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(h.find("reelStrip" + std::to_string(r))->y, base[r - 1] - 86 * c.shown[r - 1]) << r;
    }
}

// ---------------------------------------------------------------- toggle grids

TEST(FamiliesToggleGrid, CellsAreNumberedRowByRowFromTheTopLeft) {
    // Columns come first, rows second, and numbers start at 1 while the vector starts at 0. Cell
    // 13 is index 12: row 12 / 5 = 2 and column 12 % 5 = 2, so (512, 340).
    const auto cells = game::kit::gridCells({352, 432, 512, 592, 672}, {180, 260, 340, 420, 500});
    ASSERT_EQ(cells.size(), 25u);
    const std::vector<std::tuple<int, double, double>> cases = {{1, 352, 180}, {5, 672, 180}, {6, 352, 260}, {13, 512, 340}, {25, 672, 500}};
    for (auto [i, x, y] : cases) {
        EXPECT_EQ(cells[i - 1].x, x) << i;
        EXPECT_EQ(cells[i - 1].y, y) << i;
    }
}

TEST(FamiliesToggleGrid, PatternsThatDoAndDoNotSolve) {
    const std::vector<int> pattern = {1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1};
    std::vector<int> oneMore = pattern;
    oneMore[1] = 1;
    std::vector<int> oneShort = pattern;
    oneShort[24] = 0;
    struct Case {
        const char* name;
        std::vector<int> before;
        int tap;  // the cell turned over last
        bool solves;
    };
    // The last two rows enter the scene with the complete pattern and still expect the flag to be
    // unset after the tap, so entering must not solve the grid by itself.
    const std::vector<Case> cases = {
        {"the sixteenth lit cell", oneShort, 25, true},
        {"one cell too many goes off", oneMore, 2, true},
        {"one cell too many comes on", pattern, 2, false},
        {"a lit cell of the pattern goes off", pattern, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(withSettings([&](Json& s) { s["puzzleShanty2Floor1Cabinet2"] = c.before; },
                                   {{"shanty2Floor1CabinetPuzzle1Solved", true}}));
        enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
        auto cell = h.find("cell" + std::to_string(c.tap));
        h.tap(cell->x, cell->y);
        EXPECT_EQ(h.game().step(game::flag::shanty2Floor1CabinetPuzzle2Solved), c.solves);
    }
}

TEST(FamiliesToggleGrid, OnlyAStoredOneLightsACell) {
    // A cell counts as lit when its stored number is exactly 1. The 2 in the second place reads as
    // dark, so a tap turns that cell on and stores 1 over it.
    std::vector<Json> saved(25, 0);
    saved[0] = 1;
    saved[1] = 2;
    saved[2] = 0.5;
    GameHarness h(withSettings([&](Json& s) { s["puzzleShanty2Floor1Cabinet2"] = saved; },
                               {{"shanty2Floor1CabinetPuzzle1Solved", true}}));
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    EXPECT_EQ(h.find("cell1")->alpha, 1);
    EXPECT_EQ(h.find("cell2")->alpha, 0);
    EXPECT_EQ(h.find("cell3")->alpha, 0);
    auto c = h.find("cell2");
    h.tap(c->x, c->y);
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Cabinet2"][1], 1);
}

}  // namespace
