/*
 * Plays the hut's upper room, the barrel clue and the crate puzzle on a game harness with a
 * hand-stepped clock. upstairs() builds the starting state, and the crate namespace adds the 4 by
 * 4 board to it: where each tile belongs and which layout is saved. The crate moves through stages
 * carried by saved flags: the brass tile fills the gap, swaps bring the sixteen tiles home, and
 * the room then opens the crate on its next entry and leads to the hacksaw. Restarts from the
 * saved state check what outlives a session.
 */
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

constexpr double kCrateX = 915, kCrateY = 370;

GameOptions upstairs(Json steps = Json::object(), Json items = Json::array(), std::function<void(Json&)> tweak = nullptr) {
    auto s = framework_test::settingsInGame("scenes.hut_inside_2");
    if (tweak) tweak(s);
    return seeded(steps, items, s);
}

// ---------------------------------------------------------------- the upper room

TEST(HutInside2, TheShutCrateLeadsIntoItsPuzzleWhateverIsSelected) {
    // The crate ignores the selection: tapping it with the brass tile in hand still zooms in, and
    // the tile is not used up.
    for (const char* item : {"", "small_brass_tile"}) {
        SCOPED_TRACE(item);
        GameHarness h(upstairs({}, {"small_brass_tile"}));
        enterSettled(h, "scenes.hut_inside_2");
        EXPECT_EQ(h.saved("table_map.json")["hutInside2"], true);
        if (*item) selectItem(h, item);
        h.tap(kCrateX, kCrateY);
        expectZoomTo(h, "scenes.hut_inside_2", "scenes.hut_inside_2_crate_puzzle", 890, 354, 4);
        h.advance(1000);
        EXPECT_FALSE(h.playingOn(3).empty());
        EXPECT_TRUE(holds(h, "small_brass_tile"));
    }
}

TEST(HutInside2, TheCrateOpensOnceAfterItsPuzzleAndThenLeadsToTheHacksaw) {
    GameHarness h(upstairs({{"hutInside2CratePuzzleSolved", true}}));
    // The flag is saved on entry while the open crate is still at alpha 0; the sound starts
    // between 780 and 820 and the picture is complete by 1240.
    enterSettled(h, "scenes.hut_inside_2", 0);
    EXPECT_TRUE(savedFlag(h, "hutInside2CrateOpen"));
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_2_crate_open"), 0);
    h.advance(780);
    EXPECT_FALSE(h.effectPlaying("openHatch"));
    h.advance(40);
    expectEffect(h, "openHatch", 0.2);
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_2_crate_open"), 1);
    h.tap(kCrateX, kCrateY);
    expectZoomTo(h, "scenes.hut_inside_2", "scenes.hut_inside_2_crate", 890, 374, 4);
    h.advance(900);  // the curtain clears
    h.tap(525, 331);
    EXPECT_EQ(messageText(h), "You take the hacksaw");
    EXPECT_TRUE(holds(h, "hacksaw"));
    EXPECT_TRUE(savedFlag(h, "itemHacksawTaken"));
    h.key("escape");
    expectEffect(h, "menuButtonClick", 1);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_2");
    h.advance(1000);
    EXPECT_FALSE(h.effectPlaying("openHatch"));
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_2_crate_open"), 1);
    enterSettled(h, "scenes.hut_inside_2_crate");
    EXPECT_EQ(alphaOf(h, "hacksaw"), 0);
}

TEST(HutInside2, TheKeyTheBarrelAndTheHatchDown) {
    GameHarness h(upstairs());
    enterSettled(h, "scenes.hut_inside_2");
    h.tap(78, 400);
    EXPECT_EQ(messageText(h), "You take the pewter key");
    EXPECT_TRUE(holds(h, "pewter_key"));
    EXPECT_TRUE(savedFlag(h, "itemPewterKeyTaken"));
    EXPECT_EQ(alphaOf(h, "pewter_key"), 0);
    h.tap(270, 387);
    expectZoomTo(h, "scenes.hut_inside_2", "scenes.hut_inside_2_clue", 281, 394, 4);

    GameHarness down(upstairs());
    enterSettled(down, "scenes.hut_inside_2");
    down.tap(670, 240);
    expectEffect(down, "ladderFootsteps", 0.2);
    down.advance(1400);
    EXPECT_EQ(down.currentScene(), "scenes.hut_inside_1");
}

// ---------------------------------------------------------------- the barrel clue

TEST(HutInside2Clue, FilesTheBarrelPhotoAndCarriesTheCameraBubbleUnlessItWasShown) {
    for (const bool bubbleDue : {true, false}) {
        SCOPED_TRACE(bubbleDue);
        // The setting says whether the camera hint is still owed. It is saved as false after entry
        // in both cases, but the bubble appears only where it was true.
        GameHarness h(upstairs({}, {"rope"}, [bubbleDue](Json& s) { s["showTooltipTouchCamera"] = bubbleDue; }));
        enterSettled(h, "scenes.hut_inside_2_clue");
        EXPECT_TRUE(savedFlag(h, "hutInside2ClueFound"));
        EXPECT_EQ(h.saved("table_settings.json")["showTooltipTouchCamera"], false);
        EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.hut_inside_2_clue");
        h.advance(300);
        EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_inside_2_barrel"}));
        h.advance(8000);
        EXPECT_EQ(alphaOf(h, "cameraBubble"), bubbleDue ? 1 : 0);
        h.key("back");
        h.advance(900);
        EXPECT_EQ(h.currentScene(), "scenes.hut_inside_2");
        // Unlike the rooms, this close-up leaves no mark of its own in the map file.
        EXPECT_FALSE(h.saved("table_map.json").contains("hutInside2Clue"));
    }
}

}  // namespace

// ---------------------------------------------------------------- the crate puzzle

namespace crate {

const char* const kPuzzle = "scenes.hut_inside_2_crate_puzzle";

// Tiles run row by row from 1, in cells 100 apart. For tile 7, 6 % 4 = 2 gives x = 562, and the
// integer division 6 / 4 = 1 gives y = 327.
engine::Point home(int tile) { return {362.0 + 100 * ((tile - 1) % 4), 227.0 + 100 * ((tile - 1) / 4)}; }

// The layout where every tile is home but a and b, which stand in each other's cell.
Json allHomeBut(int a, int b) {
    // The list is ordered by tile, not by cell: entry i - 1 is where tile i stands. For a = 2 and
    // b = 7, entry 1 is (562, 327), entry 6 is (462, 227) and the others are their own homes.
    Json list = Json::array();
    for (int i = 1; i <= 16; ++i) {
        const auto p = home(i == a ? b : i == b ? a : i);
        list.push_back({p.x, p.y});
    }
    return list;
}

// A null layout leaves the tile setting untouched, so the puzzle opens on its starting scramble.
GameOptions puzzle(bool tilePlaced, Json layout = nullptr, Json items = Json::array()) {
    Json steps = Json::object();
    if (tilePlaced) steps["hutInside2CratePuzzleTilePlaced"] = true;
    return upstairs(steps, items, [layout](Json& s) {
        if (!layout.is_null()) s["puzzleHutInside2CrateTiles"] = layout;
    });
}

void tapTile(GameHarness& h, int tile) { ASSERT_TRUE(h.tap("tile" + std::to_string(tile))); }

}  // namespace crate

TEST(HutInside2CratePuzzle, TheGapTakesOnlyTheBrassTileAndNothingMovesBefore) {
    struct Case {
        const char* item;
        const char* text;  // "" : a stock wrong-item text
    };
    for (const auto& c : {Case{"", "One of the tiles is missing"}, Case{"rope", ""}}) {
        SCOPED_TRACE(c.item);
        GameHarness h(crate::puzzle(false, nullptr, {"rope", "small_brass_tile"}));
        enterSettled(h, crate::kPuzzle);
        EXPECT_EQ(alphaOf(h, "tile6"), 0);
        if (*c.item) selectItem(h, c.item);
        // This cell holds a tile, not the gap at (662, 427), but until the gap is filled a tap
        // gets an answer about the missing piece or the wrong item and selects nothing.
        h.tap(562, 427);
        if (*c.text) EXPECT_EQ(messageText(h), c.text);
        else EXPECT_TRUE(wrongItemText(messageText(h)));
        EXPECT_EQ(alphaOf(h, "glow"), 0);
        EXPECT_FALSE(h.effectPlaying("puzzlePieceSelect"));
    }
    GameHarness h(crate::puzzle(false, nullptr, {"small_brass_tile"}));
    enterSettled(h, crate::kPuzzle);
    selectItem(h, "small_brass_tile");
    // This is the middle of the stage, well left of the gap, whose cell spans x 612 to 712: the
    // brass tile is accepted away from the gap too and still lands in it.
    h.tap(200 + 312, 200 + 184);
    expectEffect(h, "puzzleNotch", 0.5);
    EXPECT_FALSE(holds(h, "small_brass_tile"));
    EXPECT_TRUE(savedFlag(h, "hutInside2CratePuzzleTilePlaced"));
    auto six = h.find("tile6");
    EXPECT_EQ(six->alpha, 1);
    EXPECT_EQ(six->x, 662);  // laid in the gap, not in its own cell
    EXPECT_EQ(six->y, 427);
    EXPECT_FALSE(takesTouches(h, "blocker"));
    crate::tapTile(h, 6);
    expectEffect(h, "puzzlePieceSelect", 1);
    EXPECT_EQ(alphaOf(h, "glow"), 1);
}

TEST(HutInside2CratePuzzle, ItsTextStaysOverTheUpperRoomForItsTime) {
    GameHarness h(crate::puzzle(false));
    enterSettled(h, crate::kPuzzle);
    h.tap(512, 384);
    h.key("back");
    // The message outlives the scene that raised it: still fully visible 900 after the back key,
    // gone after a further 4100.
    h.advance(900);
    ASSERT_EQ(h.currentScene(), "scenes.hut_inside_2");
    EXPECT_EQ(messageText(h), "One of the tiles is missing");
    EXPECT_EQ(h.game().message.groupUserDisplayMessage->alpha, 1);
    h.advance(3100 + 1000);
    EXPECT_FALSE(messageShown(h));
}

TEST(HutInside2CratePuzzle, FromTheScrambleFifteenSwapsSolveItAndTheCrateThenOpens) {
    GameHarness h(crate::puzzle(true));
    enterSettled(h, crate::kPuzzle);
    h.game().core.playAudioPuzzle();
    int swaps = 0;
    // Bring each tile home in turn from whatever stands in its cell.
    for (int tile = 1; tile <= 16 && !h.game().step(game::flag::hutInside2CratePuzzleSolved); ++tile) {
        const auto want = crate::home(tile);
        auto t = h.find("tile" + std::to_string(tile));
        if (t->x == want.x && t->y == want.y) continue;
        crate::tapTile(h, tile);
        h.tap(want.x, want.y);
        ++swaps;
        EXPECT_EQ(h.saved("table_settings.json")["puzzleHutInside2CrateTiles"][tile - 1], Json::array({want.x, want.y}));
        if (swaps < 15) {
            EXPECT_FALSE(h.game().step(game::flag::hutInside2CratePuzzleSolved)) << swaps;
        }
    }
    // Each swap sends one tile home for good and the last one sends two, so sixteen tiles need at
    // most 15. Needing all 15 means that no tile starts at home and no smaller group of tiles
    // merely trades places among itself.
    EXPECT_EQ(swaps, 15);
    EXPECT_TRUE(savedFlag(h, "hutInside2CratePuzzleSolved"));
    expectEffect(h, "puzzlePieceSwap", 1);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    // It leaves at once, under the main soundtrack again.
    h.advance(500);
    // The room is reached between 500 and 800 after the solving swap.
    EXPECT_EQ(h.currentScene(), crate::kPuzzle);
    h.advance(300);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_2");
    EXPECT_TRUE(h.playingOn(3).empty());
    EXPECT_FALSE(h.playingOn(2).empty());
    h.advance(1000);
    EXPECT_TRUE(savedFlag(h, "hutInside2CrateOpen"));
}

TEST(HutInside2CratePuzzle, ASolvedCrateTakesNoMoreSwapsSoItsLayoutStaysSolved) {
    GameHarness h(crate::puzzle(true, crate::allHomeBut(2, 7)));
    enterSettled(h, crate::kPuzzle);
    crate::tapTile(h, 2);
    crate::tapTile(h, 7);
    ASSERT_TRUE(h.game().step(game::flag::hutInside2CratePuzzleSolved));
    const Json solved = h.saved("table_settings.json")["puzzleHutInside2CrateTiles"];
    // On an open board these two taps would exchange tiles 1 and 2, which stand at home, and undo
    // the solution.
    h.tap(362, 227);
    h.tap(462, 227);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHutInside2CrateTiles"], solved);

    // Resumed into the solved crate, the board is shut too.
    GameHarness later(restartFrom(h));
    enterSettled(later, crate::kPuzzle);
    // Here the blocker takes the touches itself, so not even a selection glow appears.
    EXPECT_TRUE(takesTouches(later, "blocker"));
    later.tap(362, 227);
    later.tap(462, 227);
    EXPECT_EQ(alphaOf(later, "glow"), 0);
    EXPECT_EQ(later.saved("table_settings.json")["puzzleHutInside2CrateTiles"], solved);
}

TEST(HutInside2CratePuzzle, SwapsSurviveARestartAndTheSelectionDoesNot) {
    GameHarness h(crate::puzzle(true));
    enterSettled(h, crate::kPuzzle);
    crate::tapTile(h, 13);
    h.tap(562, 427);  // tile 1 stands there: it goes home to the top left, tile 13 takes its place
    // This selects a tile without a second tap, so a half-made swap is what the restart has to
    // forget.
    crate::tapTile(h, 5);
    h.key("back");
    h.advance(900);
    GameHarness later(restartFrom(h));
    enterSettled(later, crate::kPuzzle);
    EXPECT_EQ(later.find("tile1")->x, 362);
    EXPECT_EQ(later.find("tile1")->y, 227);
    // (562, 427) is the home of tile 11, so a tile's place is kept even where it is wrong.
    EXPECT_EQ(later.find("tile13")->x, 562);
    EXPECT_EQ(later.find("tile13")->y, 427);
    EXPECT_EQ(alphaOf(later, "glow"), 0);
}
