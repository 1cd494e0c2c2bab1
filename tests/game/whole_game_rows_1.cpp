// The opening of the island: the shanty town and the well, the trail hut, the forest trail as far
// as the village, the second tree hut and the pond cave's trunk.
#include <gtest/gtest.h>

#include "tests/game/whole_game_steps.hpp"
#include "tests/support/play.hpp"
#include "tests/support/walk.hpp"

namespace whole_game {
namespace {

using namespace testing_support;

// ---- puzzles: codes of the island ----

// The chest's balls, from their homes to their places of the photo.
constexpr Point kBallHomes[4] = {{132, 285}, {230, 275}, {130, 382}, {230, 370}};
// Paired with kBallHomes by index, so both lists must keep the same order: the first ball goes
// from (132, 285) to (589, 360).
constexpr Point kBallPlaces[4] = {{589, 360}, {385, 316}, {501, 456}, {645, 201}};
// The cabinet: presses of each reel from 0, 0, 0, 0, and the cells of the grid's pattern.
constexpr int kReelPresses[4] = {4, 9, 7, 3};
// The numbers are the endings of the names cell1, cell3 and so on. Row 46 taps each listed cell
// once, so a number listed twice would tap its cell twice.
constexpr int kLitCells[] = {1, 3, 5, 7, 8, 9, 11, 12, 14, 15, 17, 18, 19, 21, 23, 25};
// The well's box: quarter turns of each tile from its start to the open path.
constexpr int kTileTurns[18] = {0, 3, 1, 2, 3, 2, 1, 0, 2, 3, 2, 0, 1, 0, 2, 1, 0, 1};
// The trail hut's table: the corners in the order of the wood disc.
constexpr int kTableCorners[] = {4, 4, 2, 1, 3, 1, 2, 1};
// Corners count from 1 in kTableCorners and from 0 here: corner 4, the first one tapped, is
// kCorners[3], (727, 545).
constexpr Point kCorners[4] = {{283, 199}, {727, 199}, {283, 545}, {727, 545}};
// The carved door: the ring's stones of each code.
constexpr Point kRing[8] = {{510, 230}, {623, 270}, {667, 382}, {623, 494}, {513, 542}, {403, 494}, {359, 384}, {400, 273}};
// Both codes count the stones of kRing from 1, so 2 means kRing[1], (623, 270). Stones 5 and 8
// belong to both codes and are tapped once for each.
constexpr int kFirstCode[] = {2, 5, 6, 8}, kSecondCode[] = {4, 5, 7, 8};
// The wall mechanism's pipes: quarter turns of each from its start.
constexpr int kPipeTurns[24] = {3, 3, 2, 3, 1, 0, 2, 3, 3, 1, 3, 3, 3, 0, 0, 2, 1, 3, 3, 2, 1, 2, 3, 2};
// The tangram's pieces on the table's outline.
constexpr Point kTangram[7] = {{512, 455}, {433, 376}, {593, 295}, {473, 256}, {590, 375}, {511, 334}, {629, 453}};

// Homes are filled in the order of the tile numbers. A swap puts one tile home and pushes out only
// a tile that was not at home, so finished squares stay finished and 16 swaps are the upper bound.
// The loop ends early on a failure or once the puzzle's step is set.
void solveCrate(GameHarness& h) {
    // Each tile is moved onto its home square, swapping with whatever lies there.
    for (int tile = 1; tile <= 16 && !failed() && !h.game().step(game::flag::hutInside2CratePuzzleSolved); ++tile) {
        // Homes form a 4 by 4 grid with squares 100 apart, filled row by row; the division drops
        // the remainder. Tile 6 has column 5 % 4 = 1 and row 5 / 4 = 1, which gives (462, 327).
        const double x = 362.0 + 100 * ((tile - 1) % 4), y = 227.0 + 100 * ((tile - 1) / 4);
        // Looked up afresh in each round, because an earlier swap may have moved this tile.
        auto t = h.find("tile" + std::to_string(tile));
        // Returns from solveCrate only; the row that called it carries on with its next line.
        ASSERT_TRUE(t) << tile;
        // The comparison is exact. A tile already at home is left alone, as both taps would
        // otherwise fall on that same tile.
        if (t->x == x && t->y == y) continue;
        // The first tap picks the tile where it lies now, the second names the square it goes to.
        h.tap(t);
        h.tap(x, y);
    }
}

// Rows 1 to 24. Building the list plays nothing; the lambdas run when a row is played. The rows
// depend on their order, as later ones use what earlier ones took: the rusty key of row 6 opens
// the hatch in row 9, and the hacksaw of row 14 cuts the bars in row 16. A row without a walk
// starts in the view where the row before it ended.
std::vector<Row> shantyAndTheTrailHut() {
    return {
        walkAndTake(1, "13", "scenes.shanty_beach", "rope", "itemRopeTaken"),
        row(2, "itemCanBeUsed", "11", "wellRopePlaced",
            [](GameHarness& h) {
                walkTo(h, "scenes.well");
                useOn(h, "rope", "hook");
                EXPECT_FALSE(holds(h, "rope"));
            }),
        row(3, "interactWithObject", "11", "shanty1DoorOpen",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_courtyard");
                tapAt(h, {680, 293});
            }),
        row(4, "interactWithObject", "11", "shanty3DoorOpen", [](GameHarness& h) { tapAt(h, {300, 220}); }),
        row(5, "interactWithObject", "21", "shanty1Floor1DrawerOpen",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_1_floor_1_cabinet");
                tapAt(h, {430, 300});
            }),
        row(6, "itemCanBeFound", "21", "itemRustyKeyTaken", [](GameHarness& h) { take(h, "rusty_key"); }),
        walkAndTake(7, "28", "scenes.hut_outside_pot", "small_brass_tile", "itemSmallBrassTileTaken"),
        row(8, "interactWithObject", "27", "hutInside1RugLifted",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_inside_1");
                tap(h, "rug", 500);
            }),
        row(9, "itemCanBeUsed", "27", "hutInside1HatchOpen",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_inside_1_hatch");
                useAt(h, "rusty_key", {512, 430});
                // The view goes back to the hut without a tap, so the row waits for that scene
                // before it ends.
                arrive(h, "scenes.hut_inside_1");
            }),
        walkAndTake(10, "18", "scenes.hut_inside_2", "pewter_key", "itemPewterKeyTaken"),
        row(11, "clueCanBeFound", "18", "hutInside2ClueFound",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_inside_2_clue");
            }),
        walkAndUseAt(12, "18", "scenes.hut_inside_2_crate_puzzle", "small_brass_tile", {512, 384}, "hutInside2CratePuzzleTilePlaced"),
        row(13, "puzzleToBeSolved", "18", "hutInside2CrateOpen",
            [](GameHarness& h) {
                // There is no walk here: row 12 ended in this puzzle's view after placing the
                // brass tile.
                solveCrate(h);
                arrive(h, "scenes.hut_inside_2");
                h.advance(1300);  // the crate opens
            }),
        row(14, "itemCanBeFound", "18", "itemHacksawTaken",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_inside_2_crate");
                tapAt(h, {525, 331}, 300);
                EXPECT_TRUE(holds(h, "hacksaw"));
            }),
        row(15, "itemCanBeUsed", "13", "shantyBeachChestOpen",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_beach");
                useAt(h, "pewter_key", {419, 316});
                EXPECT_FALSE(holds(h, "pewter_key"));
            }),
        row(16, "itemCanBeUsed", "12", "shanty2WindowOpen",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_2_window");
                // Selected once for all four bars; the check after the loop expects the saw to be
                // gone when the last one is cut.
                selectItem(h, "hacksaw");
                for (int bar = 1; bar <= 4; ++bar) tap(h, "bar" + std::to_string(bar), 100);
                EXPECT_FALSE(holds(h, "hacksaw"));
                h.advance(1500);  // the last bar falls
            }),
        row(17, "clueCanBeFound", "32", "shanty2Floor2ClueFound",
            [](GameHarness& h) {
                // No wait is needed after the tap, since the next line waits for the new scene.
                tap(h, "windowOpening", 0);
                arrive(h, "scenes.shanty_2_floor_1");
                tapAt(h, {945, 324});  // the front door, opened from inside
                reached(h, "shanty2DoorOpen");
                walkTo(h, "scenes.shanty_2_floor_2_clue");
            }),
        walkAndTake(18, "32", "scenes.shanty_2_floor_2_table", "clue_wood_disc", "itemWoodDiscTaken"),
        row(19, "clueCanBeUsed", "13", "shantyBeachChestPuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_beach_chest");
                for (int ball = 0; ball < 4; ++ball) {
                    h.drag(kBallHomes[ball].x, kBallHomes[ball].y, kBallPlaces[ball].x, kBallPlaces[ball].y);
                    // Runs one frame between drags, so that a drop is handled before the next ball
                    // is picked up.
                    h.frame();
                }
                h.advance(2600);  // the amulet fades in as the doors slide apart
            }),
        row(20, "itemCanBeFound", "13", "itemSilverAmuletTaken", [](GameHarness& h) { take(h, "silver_amulet"); }),
        walkAndUseAt(21, "27", "scenes.hut_inside_1_table_puzzle", "silver_amulet", {505, 370}, "hutInside1AmuletPlaced", 900),
        row(22, "clueCanBeUsed", "27", "hutInside1PuzzleSolved",
            [](GameHarness& h) {
                // The order counts, and a repeated number is a tap of its own: the list opens with
                // two taps on corner 4.
                for (int n : kTableCorners) tapAt(h, kCorners[n - 1], 100);
                arrive(h, "scenes.hut_inside_1");
                h.advance(2000);  // the hook lowers the board
            }),
        row(23, "itemCanBeFound", "27", "itemWoodBoardTaken", [](GameHarness& h) { take(h, "clue_wood_board"); }),
        row(24, "clueCanBeUsed", "36", "trail4DoorPuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.trail_4_door_puzzle");
                for (int stone : kFirstCode) tapAt(h, kRing[stone - 1], 250);
                // The second code goes in on the same ring right after the first, again in list
                // order: light 4 is kRing[3], (623, 494).
                for (int light : kSecondCode) tapAt(h, kRing[light - 1], 250);
                EXPECT_FALSE(holds(h, "clue_wood_board"));
                arrive(h, "scenes.trail_4");
            }),
    };
}

// Rows 25 to 45. Several finds serve more than one row: the pry bar of row 31 frees the boards in
// row 32 and goes into the door in row 36, and the hatchet of row 41 cuts vines in rows 42 and 43.
// The magnet of row 44 is not used until row 48.
std::vector<Row> theTrailAndTheWell() {
    return {
        row(25, "itemCanBeFound", "38", "itemTorchTaken",
            [](GameHarness& h) {
                walkTo(h, "scenes.trail_6");
                take(h, "unlit_torch");
                h.advance(1800);  // the niche's stone slides down
            }),
        row(26, "clueCanBeFound", "38", "trail6ClueFound",
            [](GameHarness& h) {
                walkTo(h, "scenes.trail_6_clue");
            }),
        row(27, "clueCanBeUsed", "22", "shanty2Floor1CabinetPuzzle1Solved",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_2_floor_1_cabinet");
                // The reels start at 0 and one tap is one step, so reel 2 gets kReelPresses[1] = 9
                // taps. The four reels take 4 + 9 + 7 + 3 = 23 taps, each with its own wait of
                // 450.
                for (int reel = 1; reel <= 4; ++reel)
                    for (int i = 0; i < kReelPresses[reel - 1]; ++i) tap(h, "reelButton" + std::to_string(reel), 450);
                h.advance(1700);  // the grid comes in behind the outer door
            }),
        walkAndTake(28, "20", "scenes.shanty_3_inside_1_shoes", "flint", "itemFlintTaken"),
        walkAndUseOn(29, "3", "scenes.well_tunnel_1", "unlit_torch", "torchHolder", "wellTunnel1TorchPlaced", 100),
        row(30, "itemCanBeUsed", "3", "wellTunnel1TorchLit",
            [](GameHarness& h) {
                useOn(h, "flint", "torchHolder", 700);  // the dark lifts
                // Row 29 put the unlit torch into the holder; lighting it there gives it back as a
                // new item, with no separate take.
                EXPECT_TRUE(holds(h, "lit_torch"));
            }),
        walkAndTake(31, "1", "scenes.well_cave_1", "large_pry_bar", "itemLargePryBarTaken"),
        row(32, "itemCanBeUsed", "2", "wellTunnel2BoardsTaken",
            [](GameHarness& h) {
                walkTo(h, "scenes.well_tunnel_2");
                useOn(h, "large_pry_bar", "opening", 450);
                // The boards come into the satchel from the use itself; row 39 lays them on the
                // bridge.
                EXPECT_TRUE(holds(h, "boards"));
                EXPECT_TRUE(holds(h, "large_pry_bar"));  // the cell door still wants it
            }),
        walkAndTake(33, "4", "scenes.well_cave_2", "gaff", "itemGaffTaken"),
        row(34, "itemCanBeFound", "4", "itemMirror1Taken", [](GameHarness& h) { take(h, "mirror_1"); }),
        row(35, "itemCanBeUsed", "28", "itemStoneCarving1Taken",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_outside");
                useAt(h, "gaff", {514, 147}, 500);
                EXPECT_TRUE(holds(h, "stone_carving_1"));
            }),
        row(36, "itemCanBeUsed", "20", "shanty3Inside1PryBarPlaced",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_3_inside_1");
                useAt(h, "large_pry_bar", {550, 270});
                // The bar stays in the door. Row 37 then taps the same point, (550, 270), to lift
                // it.
                EXPECT_FALSE(holds(h, "large_pry_bar"));
            }),
        row(37, "interactWithObject", "20", "shanty3Inside1DoorLifted", [](GameHarness& h) { tapAt(h, {550, 270}, 2400); }),
        walkAndTake(38, "30", "scenes.shanty_3_inside_2", "ladder", "itemLadderTaken"),
        walkAndUseOn(39, "38", "scenes.trail_6", "boards", "bridge", "bridgeBoardsPlaced"),
        walkAndUseOn(40, "33", "scenes.trail_9", "ladder", "pit", "trail9LadderPlaced"),
        walkAndTake(41, "17", "scenes.pond_2_cave", "hatchet", "itemHatchetTaken"),
        row(42, "itemCanBeUsed", "13 or 14", "shantyBeachVinesCut",
            [](GameHarness& h) {
                walkTo(h, "scenes.trail_11");
                useAt(h, "hatchet", {130, 350}, 600);
                EXPECT_TRUE(holds(h, "hatchet"));  // more vines and a limb still want it
            }),
        walkAndUseAt(43, "24", "scenes.trail_10", "hatchet", {170, 390}, "trail10VinesCut", 600),
        walkAndTake(44, "23", "scenes.trail_10_cave", "magnet", "itemMagnetTaken"),
        row(45, "clueCanBeFound", "23", "trail10CaveClueFound",
            [](GameHarness& h) {
                walkTo(h, "scenes.trail_10_cave_clue");
            }),
    };
}

// Rows 46 to 66. The two carved tiles of rows 47 and 59 go into the box in rows 60 and 61, before
// its path is turned in row 62. The box then gives the z_key that row 65 needs for the trunk.
std::vector<Row> theCrankTheVillageAndTheBox() {
    return {
        row(46, "clueCanBeUsed", "22", "shanty2Floor1CabinetPuzzle2Solved",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_2_floor_1_cabinet");
                for (int cell : kLitCells) tap(h, "cell" + std::to_string(cell), 250);
                h.advance(600);
            }),
        row(47, "itemCanBeFound", "22", "itemSmallCarvedTileTaken", [](GameHarness& h) { take(h, "small_carved_tile"); }),
        row(48, "itemCanBeUsed", "13", "itemHandCrankFound",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_beach");
                // This only uncovers the crank; taking it is row 49.
                useAt(h, "magnet", {640, 580}, 350);
                EXPECT_TRUE(holds(h, "magnet"));  // the sand of the second beach still wants it
            }),
        row(49, "itemCanBeFound", "13", "itemHandCrankTaken", [](GameHarness& h) { take(h, "crank"); }),
        walkAndUseOn(50, "25", "scenes.village_trail", "crank", "crankSlot", "villageTrailHandCrankPlaced", 100),
        row(51, "interactWithObject", "25", "villageTrailHandCrankTurned",
            [](GameHarness& h) {
                // Row 50 used an item from the satchel, so it is closed before the slot itself is
                // tapped.
                closeSatchel(h);
                tap(h, "crankSlot", 3200);  // the basket comes down
            }),
        walkAndTake(52, "51", "scenes.hut_2_inside", "clue_clay_tablet_part_1", "clayTabletPart1Taken"),
        row(53, "puzzleToBeSolved", "51", "hut2InsidePuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_2_inside_table_puzzle");
                for (int n = 1; n <= 7 && !failed(); ++n) {
                    auto piece = h.find("piece" + std::to_string(n));
                    ASSERT_TRUE(piece) << n;
                    // Both ends are shifted by 10 in x, so the piece moves by exactly the distance
                    // from its position to its place. Piece 1 is let go at (522, 455), which puts
                    // its own position at (512, 455).
                    h.drag(piece->x + 10, piece->y, kTangram[n - 1].x + 10, kTangram[n - 1].y);
                    h.advance(50);
                }
                arrive(h, "scenes.hut_2_inside");
            }),
        walkAndTake(54, "51", "scenes.hut_2_inside_drawer", "valve_handle", "itemValveHandleTaken"),
        walkAndUseOn(55, "39", "scenes.trail_7_wall_puzzle", "valve_handle", "handleSpot", "trail7HandlePlaced"),
        row(56, "interactWithObject", "39", "trail7HandleTurned",
            [](GameHarness& h) {
                closeSatchel(h);
                tap(h, "handleSpot", 2500);  // the cover slides away from the pipes
            }),
        row(57, "puzzleToBeSolved", "39", "trail7WallPuzzle1Solved",
            [](GameHarness& h) {
                // Six columns and four rows, 110 apart, hold the 24 pipes row by row. Pipe t = 8
                // lies at xs[2], ys[1], which is (451, 332), and gets kPipeTurns[8] = 3 taps; a
                // pipe with 0 is not touched.
                const double xs[] = {231, 341, 451, 561, 671, 781}, ys[] = {222, 332, 442, 552};
                for (int t = 0; t < 24; ++t)
                    for (int i = 0; i < kPipeTurns[t]; ++i) tapAt(h, {xs[t % 6], ys[t / 6]}, 320);
            }),
        row(58, "interactWithObject", "39", "trail7WallPuzzle1Hidden",
            [](GameHarness& h) {
                tap(h, "handleSpot", 4600);  // the water runs, the pipes sink away
            }),
        walkAndTake(59, "50", "scenes.hut_altar", "small_carved_tile_2", "itemSmallCarvedTile2Taken"),
        walkAndUseOn(60, "4", "scenes.well_cave_2_box_puzzle", "small_carved_tile", "slot1", "wellCave2BoxPuzzleTile1Placed", 100),
        row(61, "itemCanBeUsed", "4", "wellCave2BoxPuzzleTile2Placed",
            [](GameHarness& h) { useOn(h, "small_carved_tile_2", "slot2", 100); }),
        row(62, "puzzleToBeSolved", "4", "wellCave2PuzzleSolved",
            [](GameHarness& h) {
                // One tap is a quarter turn. Tile 2 gets kTileTurns[1] = 3 taps, while tiles 1, 8,
                // 12, 14 and 17 already lie right and get none.
                for (int tile = 1; tile <= 18; ++tile)
                    for (int turn = 0; turn < kTileTurns[tile - 1]; ++turn) tap(h, "tile" + std::to_string(tile), 350);
                arrive(h, "scenes.well_cave_2");  // after the ball's run
                h.advance(800);                   // the box opens
            }),
        row(63, "itemCanBeFound", "4", "itemZKeyTaken", [](GameHarness& h) { tap(h, "z_keySpot", 300); }),
        row(64, "itemCanBeFound", "4", "itemWellCave2ParchmentTaken",
            [](GameHarness& h) { tap(h, "clue_well_cave_2_parchmentSpot", 300); }),
        row(65, "itemCanBeUsed", "17", "pond2CaveTrunkUnlocked",
            [](GameHarness& h) {
                walkTo(h, "scenes.pond_2_cave");
                // While the trunk is locked, this spot leads to the lock's view; in row 66 the
                // same spot opens the drawer.
                tap(h, "trunkLeft", 0);
                arrive(h, "scenes.pond_2_cave_trunk_lock");
                useAt(h, "z_key", {653, 370}, 0);
                arrive(h, "scenes.pond_2_cave");  // the key turns, the view goes back
            }),
        row(66, "interactWithObject", "17", "pond2CaveTrunkDrawerOpen",
            [](GameHarness& h) {
                // Comes before the tap because trunkLeft acts on the drawer only once the trunk is
                // open.
                reached(h, "pond2CaveTrunkOpen");  // the lid has opened
                closeSatchel(h);
                tap(h, "trunkLeft", 300);
            }),
    };
}

}  // namespace

// Joins the three parts into one list in playing order.
std::vector<Row> openingRows() {
    std::vector<Row> rows;
    // A braced list is evaluated from left to right, so the parts follow as rows 1 to 24, 25 to 45
    // and 46 to 66. Swapping them would break the order of the hints.
    for (auto part : {shantyAndTheTrailHut(), theTrailAndTheWell(), theCrankTheVillageAndTheBox()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace whole_game
