// The tile swap on a fixture scene: selection, deselection and swaps, what is saved, the solve
// that comes once, and saved layouts that are not a permutation of the home grid.
#include <gtest/gtest.h>

#include "game/scenes/kit/tile_swap.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::TileSwap;
using game::kit::TileSwapSpec;

namespace {

// Taps cells of a small grid on a fixture scene and follows the tiles through selection, swap,
// save and solve. A first tap selects the tile in that cell, and a second tap either drops the
// selection or exchanges the two tiles, which is stored and tested for the solve at once, so the
// tests need no waiting. Later tests seed saved layouts, good and damaged, under the key below,
// and the last one checks the members' own starting layouts.
const std::string kKey = "puzzleKitSwap";

// A row of three cells; the scramble is one cycle: tile 1 in cell 2, 2 in 3, 3 in 1.
TileSwapSpec threeTiles() {
    // home and defaults are both in tile order: entry 0 is where tile 1 belongs and where it
    // starts. Tests tap cells and not tiles, so at the start a tap at 300 picks tile 3.
    return {.tilePrefix = "images/puzzles/hut_3_top_tree/tile_",
            .home = {{300, 300}, {400, 300}, {500, 300}},
            .stateKey = kKey,
            .defaults = {{400, 300}, {500, 300}, {300, 300}}};
}

struct Probe {
    // A count and not a yes or no, so that a repeated solve can be seen.
    int solves = 0;
};

void enterWith(GameHarness& h, Probe& p, TileSwapSpec spec) {
    enterFixture(h, [&p, spec](Family& f) {
        // The captured spec is const in this lambda, so the callback is set on a fresh copy.
        auto s = spec;
        s.onSolved = [&p] { ++p.solves; };
        f.make<TileSwap>(f, s);
    });
}

// Builds the stored form, one pair of x and y per tile in tile order, and serves both for seeding
// a save and for the expected value.
Json layout(std::vector<std::pair<double, double>> at) {
    Json out = Json::array();
    for (auto [x, y] : at) out.push_back(Json::array({x, y}));
    return out;
}

TEST(KitTileSwap, ATapSelectsWithTheGlowAndASecondTapOnItDeselectsWithoutASave) {
    GameHarness h(seeded());
    Probe p;
    enterWith(h, p, threeTiles());
    h.tap(300, 300);  // tile 3
    EXPECT_EQ(alphaOf(h, "glow"), 1);
    EXPECT_EQ(h.find("glow")->x, 300);
    expectEffect(h, "puzzlePieceSelect", 1);
    // The second tap on the same cell must clear the selection; otherwise the tap at 400 below
    // would swap tiles 3 and 1 and write a save.
    h.tap(300, 300);
    EXPECT_EQ(alphaOf(h, "glow"), 0);
    EXPECT_FALSE(h.saved("table_settings.json").contains(kKey));
    h.tap(400, 300);  // a fresh selection, not a swap
    EXPECT_EQ(h.find("glow")->x, 400);
    EXPECT_FALSE(h.saved("table_settings.json").contains(kKey));
}

TEST(KitTileSwap, ASwapExchangesTheTwoAtOnceAndSavesBoth) {
    GameHarness h(seeded());
    Probe p;
    enterWith(h, p, threeTiles());
    h.tap(300, 300);  // tile 3
    h.tap(500, 300);  // tile 2
    EXPECT_EQ(h.find("tile3")->x, 500);
    EXPECT_EQ(h.find("tile2")->x, 300);
    EXPECT_EQ(alphaOf(h, "glow"), 0);
    // Tile 1 has not moved and is stored all the same: a save holds the whole layout, not just the
    // two tiles that changed places.
    EXPECT_EQ(h.saved("table_settings.json")[kKey], layout({{400, 300}, {300, 300}, {500, 300}}));
    EXPECT_EQ(p.solves, 0);  // tile 3 is home, the others are not
    h.tap(400, 300);  // tile 1 and tile 2 far apart: any two may swap
    h.tap(300, 300);
    EXPECT_EQ(p.solves, 1);
    EXPECT_EQ(h.saved("table_settings.json")[kKey], layout({{300, 300}, {400, 300}, {500, 300}}));
}

TEST(KitTileSwap, TheSolveComesOnceAndLaterSwapsStillMoveAndSave) {
    // Tiles 1 and 2 have each other's cells and tile 3 is home, so one swap solves.
    GameHarness h(withState({}, {}, {{kKey, layout({{400, 300}, {300, 300}, {500, 300}})}}));
    Probe p;
    enterWith(h, p, threeTiles());
    h.tap(300, 300);
    h.tap(400, 300);
    ASSERT_EQ(p.solves, 1);
    // The same two taps undo the solving swap, and the pair after that brings every tile home a
    // second time, where the count must stay at 1.
    h.tap(300, 300);
    h.tap(400, 300);
    EXPECT_EQ(h.saved("table_settings.json")[kKey], layout({{400, 300}, {300, 300}, {500, 300}}));
    h.tap(300, 300);
    h.tap(400, 300);
    EXPECT_EQ(p.solves, 1);
}

TEST(KitTileSwap, ASavedSolvedFlagKeepsAnyLaterHomecomingFromSolvingAgain) {
    // The layout is again one swap short of home, so without the saved flag the two taps below
    // would solve.
    GameHarness h(withState({{"wellCave2PuzzleSolved", true}}, {}, {{kKey, layout({{400, 300}, {300, 300}, {500, 300}})}}));
    Probe p;
    auto spec = threeTiles();
    spec.solvedFlag = game::flag::wellCave2PuzzleSolved;
    enterWith(h, p, spec);
    h.tap(300, 300);
    h.tap(400, 300);
    EXPECT_EQ(p.solves, 0);
}

TEST(KitTileSwap, LeavingDropsTheSelectionAndKeepsTheSwaps) {
    GameHarness h(seeded());
    Probe p;
    enterWith(h, p, threeTiles());
    h.tap(300, 300);
    h.tap(500, 300);
    h.tap(400, 300);  // selected, then left
    leaveAndReturn(h);
    EXPECT_EQ(alphaOf(h, "glow"), 0);
    EXPECT_EQ(h.find("tile3")->x, 500);
    // Tile 1 was selected at 400 on leaving. If that had survived, this tap would send tile 2 from
    // 300 to 400.
    h.tap(300, 300);  // a selection again, not a swap with tile 1
    EXPECT_EQ(h.find("tile2")->x, 300);
    // Starts a second game from what the first one saved, so the position must come from the save
    // and not from memory.
    GameHarness again(restartFrom(h));
    Probe q;
    enterWith(again, q, threeTiles());
    EXPECT_EQ(again.find("tile3")->x, 500);
}

TEST(KitTileSwap, ALayoutThatIsNotAPermutationOfTheHomeCellsStartsFromTheScramble) {
    // One wrong entry rejects the whole layout: in the last row only the second cell lacks its y,
    // yet all three tiles go back to the scramble.
    const Json cases[] = {
        Json("x"),
        layout({{400, 300}, {500, 300}}),                           // a tile missing
        layout({{400, 300}, {400, 300}, {300, 300}}),               // two tiles in one cell
        layout({{400, 300}, {500, 300}, {333, 300}}),               // a cell off the grid
        layout({{400, 300}, {500, 300}, {300, 300}, {300, 300}}),   // one too many
        Json::array({Json::array({400, 300}), Json::array({500}), Json::array({300, 300})}),
    };
    for (const Json& bad : cases) {
        SCOPED_TRACE(bad.dump());
        GameHarness h(withState({}, {}, {{kKey, bad}}));
        Probe p;
        enterWith(h, p, threeTiles());
        EXPECT_EQ(h.find("tile1")->x, 400);
        EXPECT_EQ(h.find("tile2")->x, 500);
        EXPECT_EQ(h.find("tile3")->x, 300);
        // The swap after the fallback must start from the scramble and write a full, valid layout
        // over the damaged one: tile 3 goes to 400 and tile 1 to 300.
        h.tap(300, 300);
        h.tap(400, 300);
        EXPECT_EQ(h.saved("table_settings.json")[kKey], layout({{300, 300}, {500, 300}, {400, 300}}));
    }
}

TEST(KitTileSwap, TheMembersDefaultsArePermutationsWithNoTileAtHome) {
    struct Member {
        const char* name;
        std::vector<double> xs, ys;
        // One start cell per tile in tile order, so it needs as many entries as the grid has
        // cells; the loop below indexes it by the home cells.
        std::vector<engine::Point> defaults;
    };
    const Member members[] = {
        {"crate", {362, 462, 562, 662}, {227, 327, 427, 527},
         {{562, 427}, {662, 527}, {362, 427}, {562, 527}, {462, 527}, {662, 427}, {362, 327}, {562, 227},
          {462, 227}, {562, 327}, {462, 427}, {662, 227}, {362, 227}, {462, 327}, {662, 327}, {362, 527}}},
        {"top tree", {361, 461, 561, 661}, {238, 338, 438, 538},
         {{661, 538}, {561, 438}, {361, 438}, {561, 538}, {661, 438}, {461, 538}, {361, 338}, {561, 238},
          {461, 238}, {561, 338}, {461, 438}, {361, 238}, {661, 238}, {461, 338}, {361, 538}, {661, 338}}},
        {"village dial", {311, 411, 511, 611, 711}, {285, 385, 485},
         {{611, 385}, {611, 285}, {411, 485}, {311, 385}, {311, 485}, {511, 285}, {511, 485}, {311, 285},
          {711, 385}, {711, 485}, {611, 485}, {411, 285}, {511, 385}, {711, 285}, {411, 385}}},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.name);
        GameHarness h(seeded());
        Probe p;
        // The home cells come from the columns and rows, so their order here decides which default
        // belongs to which tile.
        const auto home = game::kit::gridCells(m.xs, m.ys);
        TileSwapSpec spec{.tilePrefix = "tile_", .home = home, .stateKey = kKey, .defaults = m.defaults};
        enterWith(h, p, spec);
        for (size_t i = 0; i < home.size(); ++i) {
            EXPECT_EQ(h.find("tile" + std::to_string(i + 1))->x, m.defaults[i].x) << i;
            // Sharing just the column or just the row with the home cell is allowed; only both
            // together would mean a tile that starts at home.
            EXPECT_FALSE(m.defaults[i].x == home[i].x && m.defaults[i].y == home[i].y) << i;
        }
    }
}

}  // namespace
