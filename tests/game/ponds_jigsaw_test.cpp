// The stone jigsaw of the second pond.
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

const char* kJigsaw = "scenes.pond_2_puzzle";
struct P {
    double x, y;
};
// Both tables are indexed by the tile's number less one: tile 1 starts at (173, 238) and belongs
// at (455, 552).
const P kTray[7] = {{173, 238}, {130, 388}, {221, 533}, {754, 188}, {881, 308}, {906, 442}, {790, 501}};
const P kTarget[7] = {{455, 552}, {625, 495}, {625, 382}, {455, 325}, {511, 156}, {285, 382}, {342, 438}};

Json tray() {
    Json t = Json::array();
    for (const auto& p : kTray) t.push_back({p.x, p.y});
    return t;
}

// The entry holds one [x, y] pair per tile in tile order, so it can be compared whole with tray().
Json savedTiles(const GameHarness& h) { return h.saved("table_settings.json")["puzzlePond2"]; }

// Looks the tile up anew on each call and gives its own x and y, which are board units. They stay
// comparable with the two tables even when the board itself is scaled down.
P tileAt(GameHarness& h, int n) {
    auto t = h.find("tile" + std::to_string(n));
    return {t->x, t->y};
}

// Drags tile n (1-based) by the finger from where it rests to (x, y) in board units.
void dragTile(GameHarness& h, int n, double x, double y) {
    // Board units go straight to the finger here, which fits only a board drawn unscaled from the
    // origin. The wide-screen test converts its start point and calls drag itself.
    const P at = tileAt(h, n);
    h.drag(at.x, at.y, x, y);
}

TEST(Pond2Puzzle, ATileSnapsToTheFirstPointWhoseSquareHoldsItAndOtherwiseGoesBack) {
    struct Case {
        double x, y;
        bool snaps;
        P to;
    };
    // The square round a point reaches 34 units each way but not 35: a drop at x 489 snaps to 455,
    // one at 490 does not. The last drop is 28 off (285, 382) on both axes.
    const Case cases[] = {
        {455 + 34, 552, true, {455, 552}},
        {455, 552 + 34, true, {455, 552}},
        {455 + 35, 552, false, {}},
        {455, 552 - 35, false, {}},
        {313, 354, true, {285, 382}},  // in the squares of places 1 and 2: the first wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        GameHarness h(seeded());
        enterSettled(h, kJigsaw);
        EXPECT_EQ(tileAt(h, 1).x, 173);
        dragTile(h, 1, c.x, c.y);
        h.frame();
        // A volume of -1 stands for a sound that is not playing, so the sign alone tells a snap
        // from a miss.
        EXPECT_EQ(effectVolume(h, "placeBall") >= 0, c.snaps);
        if (c.snaps) {
            expectEffect(h, "placeBall", 0.9);
            // One frame after the drop the tile is already exactly on the point: a snap does not
            // glide.
            EXPECT_EQ(tileAt(h, 1).x, c.to.x);
            EXPECT_EQ(tileAt(h, 1).y, c.to.y);
            EXPECT_EQ(savedTiles(h)[0], Json::array({c.to.x, c.to.y}));
        } else {
            // After a miss the table may lack the entry or hold the unchanged tray. The contains
            // check comes first so that the entry is compared only when it exists.
            EXPECT_FALSE(h.saved("table_settings.json").contains("puzzlePond2") && savedTiles(h) != tray());
            // The way back is animated, so the tray position is checked only after 220 ms.
            h.advance(220);
            EXPECT_EQ(tileAt(h, 1).x, 173);
            EXPECT_EQ(tileAt(h, 1).y, 238);
        }
        EXPECT_EQ(h.find("tile1")->xScale, 1);
    }
}

TEST(Pond2Puzzle, TilesRestWhereTheyLastSnappedAfterARestartAndTheResetPutsThemBack) {
    GameHarness first(seeded());
    enterSettled(first, kJigsaw);
    dragTile(first, 2, kTarget[0].x, kTarget[0].y);  // tile 2 on tile 1's point is allowed
    dragTile(first, 3, kTarget[2].x, kTarget[2].y);
    dragTile(first, 3, 700, 650);                    // away from every point: back to its last place
    // Lets tile 3 finish its way back before its game is left for the restarted one.
    first.advance(300);

    GameHarness h(restartFrom(first));
    enterSettled(h, kJigsaw);
    EXPECT_EQ(tileAt(h, 2).x, kTarget[0].x);
    EXPECT_EQ(tileAt(h, 2).y, kTarget[0].y);
    EXPECT_EQ(tileAt(h, 3).x, kTarget[2].x);
    EXPECT_EQ(tileAt(h, 3).y, kTarget[2].y);
    EXPECT_FALSE(h.game().step(game::flag::pond2PuzzleSolved));

    ASSERT_TRUE(h.tap("btnReset"));
    expectEffect(h, "menuButtonClick", 1);
    // No time passes between the tap and these checks: the reset saves the tray and moves all
    // seven tiles at once.
    EXPECT_EQ(savedTiles(h), tray());
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(tileAt(h, n).x, kTray[n - 1].x) << n;
        EXPECT_EQ(tileAt(h, n).y, kTray[n - 1].y) << n;
    }
}

TEST(Pond2Puzzle, TheLastTileOnItsPointSolvesOnceAndReturnsToThePondWithItsMusic) {
    auto s = framework_test::settingsInGame(kJigsaw);
    // Starts from the puzzle music so that the change to "main" at the end can be seen.
    s["currentSceneMusicType"] = "puzzle";
    GameHarness h(seeded(Json::object(), Json::array(), s));
    // Two entries, because solving must take out the first and leave the other alone.
    h.game().slideshow = Json::array({"temple_pool_cell_1", "trail_6"});
    enterSettled(h, kJigsaw);
    for (int n = 1; n <= 6; ++n) dragTile(h, n, kTarget[n - 1].x, kTarget[n - 1].y);
    EXPECT_FALSE(h.game().step(game::flag::pond2PuzzleSolved));
    dragTile(h, 7, kTarget[6].x, kTarget[6].y);
    // Flag, slideshow and hidden buttons are all checked with no time advanced, so they belong to
    // the drop itself and not to the end of the exit.
    EXPECT_TRUE(savedFlag(h, "pond2PuzzleSolved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"trail_6"}));
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    EXPECT_EQ(alphaOf(h, "btnReset"), 0);
    // Within the exit a tile no longer follows the finger, and nothing solves twice.
    dragTile(h, 7, 700, 650);
    // If tiles still moved, the drag before this would have taken tile 7 away and this one would
    // put it back, solving the board a second time.
    dragTile(h, 7, kTarget[6].x, kTarget[6].y);
    EXPECT_EQ(tileAt(h, 7).x, kTarget[6].x);
    // The tap's result is ignored, since the button is already invisible. What counts is that tile
    // 7 keeps its saved point.
    h.tap("btnReset");
    EXPECT_EQ(savedTiles(h)[6], Json::array({kTarget[6].x, kTarget[6].y}));
    h.advance(500);
    h.advance(650 + 100);
    EXPECT_EQ(h.currentScene(), "scenes.pond_2");
    // One curtain change in all shows that the extra drags and the reset tap started no second
    // exit.
    EXPECT_EQ(curtainChanges(h), 1);
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
    EXPECT_TRUE(savedFlag(h, "pond2PuzzleClueShown"));
}

TEST(Pond2Puzzle, OnAWideScreenTheBoardShrinksAndTheTilesLagTheFinger) {
    GameOptions o = seeded();
    o.width = 2048;
    o.height = 1024;
    GameHarness h(o);
    ASSERT_TRUE(h.game().device.isWide);
    enterSettled(h, kJigsaw);
    auto board = h.find("board");
    // The offsets are about half of what a scale of 0.9 leaves free of 1024 by 768: 51.2 and 38.4.
    EXPECT_EQ(board->xScale, 0.9);
    EXPECT_EQ(board->x, 51);
    EXPECT_EQ(board->y, 38);
    auto tile = h.find("tile1");
    // The finger needs content coordinates, and on the shrunken board these differ from the tile's
    // own x and y.
    const auto start = tile->localToContent(0, 0);
    // The finger moves by the board distance to the target: the tile travels it in board units.
    h.drag(start.x, start.y, start.x + (kTarget[0].x - kTray[0].x), start.y + (kTarget[0].y - kTray[0].y));
    // The finger moves 282 right and 314 down, and the tile gains the same numbers in board units.
    // On the screen that is only 0.9 of the finger's way, 253.8 and 282.6, hence the lag.
    EXPECT_EQ(tileAt(h, 1).x, kTarget[0].x);
    EXPECT_EQ(tileAt(h, 1).y, kTarget[0].y);
    const auto& scr = h.game().screen;
    // The button keeps its distance from the real right edge of the screen and does not shrink
    // with the board.
    EXPECT_NEAR(h.find("btnReset")->x, scr.screenRight - 85, 1e-6);
    EXPECT_EQ(h.find("btnReset")->xScale, 0.7);
}

}  // namespace
