// The late game in the order of the hints: the waterfall caves, the fire of the beach tunnel, the
// altar and its light, the pool cells, the tablets' stones, the totems, the tree huts' last
// puzzles, the mirrors of the second hall, the final door and the closing screens.
#include <gtest/gtest.h>

#include "tests/game/whole_game_steps.hpp"
#include "tests/support/play.hpp"
#include "tests/support/walk.hpp"

namespace whole_game {

using namespace testing_support;

namespace {

// A board of tiles swapped two at a time, whose places the settings keep under `key`: each
// misplaced tile swapped with the one on its home, one swap per tile (the homes row by row).
void swapTilesHome(GameHarness& h, const std::string& key, const std::vector<double>& xs, const std::vector<double>& ys) {
    // The board's size comes from the two lists: four by four gives 16 tiles, five by three gives
    // 15. The settings must hold one place for each of them.
    const int count = static_cast<int>(xs.size() * ys.size());
    // The tiles before `p` are home by now and stay there, since a swap only touches tile `p` and
    // the one on its home. One pass is therefore enough, and a tile that an earlier swap sent home
    // is skipped.
    for (int p = 0; p < count; ++p) {
        // Fetched again in each round, because the swaps of the last round have changed the
        // places. `at[p]` is the x and y where tile `p` stands now.
        const Json& at = h.game().settings[key];
        // Tile 7 of a board with five columns belongs in column 2 of row 1; for the village dial
        // that is (511, 385).
        const double hx = xs[p % xs.size()], hy = ys[p / xs.size()];
        // The numbers are compared exactly, here and in the search below. The lists passed in must
        // hold the very values the settings keep, with nothing rounded.
        if (at[p][0] == hx && at[p][1] == hy) continue;
        int q = 0;
        while (q < count && !(at[q][0] == hx && at[q][1] == hy)) ++q;
        // If no tile stands on this home, `q` has run up to `count` and there is no such tile to
        // tap. That happens when the lists do not fit the board.
        ASSERT_LT(q, count);
        // The search counts tiles from 0, their names count from 1. If tiles 1 and 3 stand on each
        // other's homes, the round for `p` = 0 taps "tile1" and "tile3" and puts both right.
        ASSERT_TRUE(h.tap("tile" + std::to_string(p + 1)));
        h.advance(100);
        ASSERT_TRUE(h.tap("tile" + std::to_string(q + 1)));
        h.advance(100);
    }
}

}  // namespace

// Builds rows 131 to 198, to be played after the middle rows and in this order. Many rows have no
// walk and start where the one before ended, so they cannot be moved or run alone. Items come from
// far back as well: the gold figure of row 99 is placed in row 149, and the four mirrors gathered
// on the way are needed in rows 189 to 192. The hook is moved three times, each time just before
// the rows that depend on where it hangs.
std::vector<Row> lateRows() {
    std::vector<Row> rows;
    // `add` holds `rows` by reference, which works because it is used only while this function
    // runs. The plays it stores run afterwards, so they must not refer to anything local here;
    // they copy what they need.
    auto add = [&](int n, const std::string& category, const std::string& location, const std::string& goal,
                   std::function<void(GameHarness&)> play) { rows.push_back(row(n, category, location, goal, std::move(play))); };

    // ---- the first waterfall cave: the ring panel and its button
    for (Row& r : hookToTrail5(131)) rows.push_back(std::move(r));
    add(131, "clueCanBeUsed", "48", "waterfallCave1WallPuzzleSolved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.waterfall_cave_1"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {700, 354}, "scenes.waterfall_cave_1_wall_puzzle"));
        // The eight stones round the ring, counted from 1. Stones 1, 3, 6 and 7 lie at (573, 234),
        // (660, 446), (362, 447) and (369, 323).
        const double sx[] = {573, 660, 660, 573, 450, 362, 369, 450}, sy[] = {234, 321, 446, 528, 534, 447, 323, 233};
        for (int n : {1, 3, 6, 7}) h.tap(sx[n - 1], sy[n - 1]);
        h.advance(1000);
    });
    add(132, "interactWithObject", "48", "waterfallCave1WallPuzzleButtonPushed", [](GameHarness& h) {
        // Tapped in the wall's close-up, which row 131 leaves open. The button leads back to the
        // cave without a back tap.
        h.tap(512, 384);
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.waterfall_cave_1"));
        h.advance(1000);  // the basket comes up
    });
    rows.push_back(walkAndUseAt(133, "42", "scenes.waterfall_cave_2", "lit_torch", {768, 300}, "waterfallCave2TorchPlaced", 700));
    rows.push_back(walkAndTake(134, "43", "scenes.waterfall_cave_3", "coal", "itemCoalTaken"));
    // No walk: the figure lies in the same cave as the coal of row 134. It is kept until row 164.
    add(135, "itemCanBeFound", "43", "itemObsidianFigureTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "obsidian_figure")); });

    // ---- the fireplace of the second beach tunnel
    rows.push_back(walkAndUseAt(136, "6", "scenes.beach_1_tunnel_2", "firewood", {550, 440}, "beach1Tunnel2FirewoodPlaced", 450));
    // The coal goes to a higher spot than the firewood. The flint of row 138 is then used on the
    // firewood's spot, and only after both are in place.
    add(137, "itemCanBeUsed", "6", "beach1Tunnel2CoalPlaced", [](GameHarness& h) { useAt(h, "coal", {550, 250}, 450); });
    add(138, "itemCanBeUsed", "6", "beach1Tunnel2FireLit", [](GameHarness& h) { useAt(h, "flint", {550, 440}, 3100); });
    add(139, "itemCanBeFound", "6", "itemDiamondTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "diamond")); });

    // ---- the roof altar: the pairs, the diamond, the parchment
    add(140, "puzzleToBeSolved", "68", "templeTopAltarPuzzleSolved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.temple_top_altar"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {515, 300}, "scenes.temple_top_altar_puzzle"));
        // The symbol under each of the sixteen cells, row by row. Each symbol from 1 to 8 stands
        // in the list twice.
        const std::vector<int> pairs = {1, 4, 2, 3, 5, 3, 1, 8, 2, 8, 6, 7, 6, 4, 5, 7};
        // Goes symbol by symbol and taps the two cells that carry it, so the two tiles of a pair
        // are turned one right after the other. Symbol 1 is found in cells 1 and 7, tapped at
        // (362, 227) and (562, 327); `found` then ends the search.
        for (int sym = 1; sym <= 8; ++sym)
            for (int c = 1, found = 0; c <= 16 && found < 2; ++c)
                if (pairs[c - 1] == sym) {
                    h.tap(362.0 + (c - 1) % 4 * 100, 227.0 + (c - 1) / 4 * 100);
                    h.advance(650);
                    ++found;
                }
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.temple_top_altar"));
        h.advance(5000);  // the cover slides and the pipe rises
    });
    add(141, "itemCanBeUsed", "68", "templeTopAltarDiamondPlaced", [](GameHarness& h) {
        // The same point opened the pairs in row 140. With them solved and the cover gone, it
        // takes the diamond.
        useAt(h, "diamond", {515, 300}, 4600);  // the door sinks away from the parchment
    });
    add(142, "itemCanBeFound", "68", "itemTempleTopAltarParchmentTaken",
        [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "clue_temple_top_altar_parchment")); });

    // ---- the wall of the seventh trail, its stones by the parchment
    add(143, "clueCanBeUsed", "39", "trail7WallPuzzle2Solved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.trail_7"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {700, 280}, "scenes.trail_7_wall_puzzle"));
        // The element type is written out because bare pairs of braces would give the loop no type
        // to take apart into x and y.
        for (auto [x, y] : std::vector<std::pair<double, double>>{{286, 277}, {726, 277}, {561, 387}, {671, 387}, {506, 497}}) {
            h.tap(x, y);
            h.advance(250);
        }
        h.advance(3800);  // the stone board drops
    });
    add(144, "itemCanBeFound", "39", "itemBrassCubeTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "brass_cube")); });

    // ---- the first door of the pool room and its cell
    auto poolDoor = [](int door, const std::string& emblem) {
        // Gives back the play for one door. `[=]` copies the emblem's name into it; the string
        // passed in is a temporary that is gone before the play runs.
        return [=](GameHarness& h) {
            // The spots of the three doors in the room, with door 1 at index 0: door 2 is tapped
            // at (500, 300). The emblem's socket lies at the same point in each door's close-up.
            const double x[] = {170, 500, 825}, y[] = {310, 300, 310};
            ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.temple_pool_room_2"));
            ASSERT_NO_FATAL_FAILURE(goAt(h, {x[door - 1], y[door - 1]}, "scenes.temple_pool_room_2_door_" + std::to_string(door)));
            useAt(h, emblem, {511, 384});
        };
    };
    auto poolDial = [](int door) {
        // Has no walk and expects the door's close-up to be open, as the poolDoor row just before
        // leaves it. The two rows of a door belong together.
        return [=](GameHarness& h) {
            turnPoolDoorDial(h, -90);  // 270
            turnPoolDoorDial(h, 180);  // 450: 90
            // The close-up shuts as soon as the dial is right, but the door itself lifts
            // afterwards, in the room. The wait has to come after this arrival and before the
            // lifted flag is read.
            ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.temple_pool_room_2"));
            h.advance(4000);  // the door lifts
            // The row's goal is the solved dial. The lifted door is checked as well, since the
            // next row walks into the cell behind it.
            reached(h, "templePoolRoom2Door" + std::to_string(door) + "Lifted");
        };
    };
    add(145, "itemCanBeUsed", "58", "templePoolRoom2Door1CubePlaced", poolDoor(1, "brass_cube"));
    add(146, "interactWithObject", "58", "templePoolRoom2Door1PuzzleSolved", poolDial(1));
    rows.push_back(walkAndTake(147, "65", "scenes.temple_pool_cell_1", "water_stone", "itemWaterStoneTaken"));
    add(148, "clueCanBeFound", "65", "templePoolCell1ClueFound", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(goAt(h, {90, 440}, "scenes.temple_pool_cell_1_clue"));
        // Checked while the close-up is still open: the flag and the photo's name are both given.
        // The rows with walkAndFileClue leave that step to the close-up and the goal.
        ASSERT_NO_FATAL_FAILURE(photoFiled(h, "templePoolCell1ClueFound", "temple_pool_cell_1"));
        ASSERT_NO_FATAL_FAILURE(back(h, "scenes.temple_pool_cell_1"));
    });
    // The first of three figures, one for each pool cell, all set down at the same point. The gold
    // one goes here, the obsidian one in cell 2 and the silver one in cell 3.
    add(149, "itemCanBeUsed", "65", "goldFigurePlaced", [](GameHarness& h) { useAt(h, "gold_figure", {512, 395}, 1500); });

    // ---- the ponds: the water stone, the jigsaw and its clue
    add(150, "itemCanBeUsed", "15", "pond1TabletCubePlaced", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.pond_1"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {485, 365}, "scenes.pond_1_tablet_slot"));
        useAt(h, "water_stone", {512, 420}, 1000);
        ASSERT_NO_FATAL_FAILURE(back(h, "scenes.pond_1"));
    });
    add(151, "clueCanBeUsed", "16", "pond2PuzzleSolved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.pond_2"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {400, 410}, "scenes.pond_2_puzzle"));
        // The two lists go together by index: piece 0 is dragged from (173, 238) to (455, 552).
        // Changing the order of one list alone would send pieces to the wrong places.
        const engine::Point tray[7] = {{173, 238}, {130, 388}, {221, 533}, {754, 188}, {881, 308}, {906, 442}, {790, 501}};
        const engine::Point target[7] = {{455, 552}, {625, 495}, {625, 382}, {455, 325}, {511, 156}, {285, 382}, {342, 438}};
        for (int n = 0; n < 7; ++n) h.drag(tray[n].x, tray[n].y, target[n].x, target[n].y);
        // The last piece in place closes the puzzle, so the pond has to come back with no tap.
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.pond_2"));
        h.advance(3500);  // the clue comes up out of the water
    });
    add(152, "clueCanBeFound", "16", "pond2PuzzleClueFound", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(goAt(h, {400, 365}, "scenes.pond_2_clue"));
        ASSERT_NO_FATAL_FAILURE(photoFiled(h, "pond2PuzzleClueFound", "pond_2"));
        ASSERT_NO_FATAL_FAILURE(back(h, "scenes.pond_2"));
    });

    // ---- the temple court: the arrows, the wall hole and its button
    add(153, "clueCanBeUsed", "63", "templeCourtPuzzle1Solved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.temple_court"));
        // The x alone picks the arrow, both being at the same height: right, right, left, right,
        // right. Each gets 1050 before the next tap.
        for (double x : {792, 792, 352, 792, 792}) {
            h.tap(x, 201);
            h.advance(1050);
        }
        h.advance(3000);
    });
    add(154, "itemCanBeFound", "63", "itemSilverFigureTaken", [](GameHarness& h) {
        // The way into the hole for four rows: 155 to 157 go on from here without a walk, and the
        // button of row 157 is what leads out again.
        ASSERT_NO_FATAL_FAILURE(goAt(h, {200, 335}, "scenes.temple_court_wall_hole"));
        ASSERT_NO_FATAL_FAILURE(take(h, "silver_figure"));
    });
    add(155, "itemCanBeFound", "63", "itemGoldKeyTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "gold_key")); });
    add(156, "clueCanBeFound", "63", "templeCourtWallHoleClueFound", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(goAt(h, {340, 530}, "scenes.temple_court_wall_hole_clue"));
        ASSERT_NO_FATAL_FAILURE(photoFiled(h, "templeCourtWallHoleClueFound", "temple_court_wall_hole"));
        ASSERT_NO_FATAL_FAILURE(back(h, "scenes.temple_court_wall_hole"));
    });
    add(157, "interactWithObject", "63", "templeCourtWallHoleButtonPressed", [](GameHarness& h) {
        h.tap(525, 291);
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.temple_court"));
        h.advance(5000);  // the floor's door slides away
    });

    // ---- the first tree hut's piano gives the star
    add(158, "clueCanBeUsed", "41", "hut1InsidePianoPuzzleSolved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.hut_1_inside"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {160, 320}, "scenes.hut_1_inside_piano_puzzle"));
        // Key 8 is named twice and struck twice. Each tap is asserted, so a missing key stops the
        // tune at once instead of leaving a wrong one to be puzzled over.
        for (int k : {6, 7, 8, 8, 3, 2}) {
            ASSERT_TRUE(h.tap("pianoKey" + std::to_string(k)));
            h.advance(50);
        }
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.hut_1_inside"));
        h.advance(1500);  // the piano opens on the star
    });
    add(159, "itemCanBeFound", "41", "itemBrassStarTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "brass_star")); });

    // ---- the second door and its cell, the third cell: the altar's light goes down
    add(160, "itemCanBeUsed", "58", "templePoolRoom2Door2StarPlaced", poolDoor(2, "brass_star"));
    add(161, "interactWithObject", "58", "templePoolRoom2Door2PuzzleSolved", poolDial(2));
    rows.push_back(walkAndTake(162, "66", "scenes.temple_pool_cell_2", "wind_stone", "itemWindStoneTaken"));
    add(163, "itemCanBeFound", "66", "itemTotem2AmuletTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "totem_2_amulet")); });
    add(164, "itemCanBeUsed", "66", "obsidianFigurePlaced", [](GameHarness& h) { useAt(h, "obsidian_figure", {512, 395}, 1500); });
    add(165, "itemCanBeUsed", "67", "silverFigurePlaced", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.temple_pool_cell_3"));
        // No wait is given here, so that the scenes the light runs through can be met one after
        // the other from the start.
        useAt(h, "silver_figure", {512, 395});
        // The last figure sends the light: the altar, the second hall, then back to the cell.
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.temple_top_altar"));
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.temple_inside_2"));
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.temple_pool_cell_3"));
        // The row's goal is only the placed figure; the light in the second hall is checked apart
        // from it. The mirrors of rows 189 to 192 are set up there.
        reached(h, "templeInside2LightShown");
    });

    // ---- the third tablet's stone lifts the stream's rocks
    add(166, "itemCanBeUsed", "29", "trail3TabletCubePlaced", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.trail_3"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {284, 460}, "scenes.trail_3_tablet_slot"));
        // Placing the stone shows the village stream and then returns to the slot, with no tap in
        // between. The lifted rocks are a flag of their own, read once that has played.
        useAt(h, "wind_stone", {512, 420});
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.village_stream"));
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.trail_3_tablet_slot"));
        reached(h, "villageStreamRocksLifted");
    });

    // ---- the lagoon tree's cabinet, with the hook back at the lagoon
    for (Row& r : hookToLagoon2(167)) rows.push_back(std::move(r));
    rows.push_back(walkAndUseAt(167, "71", "scenes.lagoon_2_tree", "gold_key", {368, 386}, "lagoon2TreeCabinetOpen", 600));
    add(168, "itemCanBeFound", "71", "itemMirror3Taken", [](GameHarness& h) {
        // The spot where the gold key was used in row 167. With the cabinet open it leads into the
        // trunk, where row 169 also finds the amulet.
        ASSERT_NO_FATAL_FAILURE(goAt(h, {368, 386}, "scenes.lagoon_2_tree_trunk_inside"));
        ASSERT_NO_FATAL_FAILURE(take(h, "mirror_3"));
    });
    add(169, "itemCanBeFound", "71", "itemTotem1AmuletTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "totem_1_amulet")); });

    // ---- the totems at the trail's foot
    add(170, "itemCanBeUsed", "10", "trail1Totem1AmuletPlaced", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.trail_1"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {244, 408}, "scenes.trail_1_totem_1_puzzle"));
        useAt(h, "totem_1_amulet", {512, 384}, 3000);
    });
    // The grid of both totem puzzles. The plays of rows 171 and 173 copy the two arrays with
    // `[=]`, since these locals are gone when the plays run.
    const double cols[] = {361, 461, 561, 661}, rowsY[] = {238, 338, 438, 538};
    add(171, "puzzleToBeSolved", "10", "trail1Totem1PuzzleSolved", [=](GameHarness& h) {
        // The cells that match, counted from 1 row by row, with each of the sixteen named once.
        // The pair 3 and 5 is tapped at (561, 238) and then (361, 338).
        const std::pair<int, int> pairs[] = {{1, 14}, {2, 10}, {4, 16}, {3, 5}, {6, 12}, {7, 15}, {8, 9}, {11, 13}};
        for (auto [a, b] : pairs) {
            h.tap(cols[(a - 1) % 4], rowsY[(a - 1) / 4]);
            h.advance(650);
            h.tap(cols[(b - 1) % 4], rowsY[(b - 1) / 4]);
            h.advance(650);
        }
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.trail_1"));
    });
    add(172, "itemCanBeUsed", "10", "trail1Totem2AmuletPlaced", [](GameHarness& h) {
        // No walk is needed: solving the first totem in row 171 leads back to the trail, where the
        // second one stands.
        ASSERT_NO_FATAL_FAILURE(goAt(h, {661, 408}, "scenes.trail_1_totem_2_puzzle"));
        useAt(h, "totem_2_amulet", {512, 384}, 3000);
    });
    add(173, "puzzleToBeSolved", "10", "trail1Totem2PuzzleSolved", [=](GameHarness& h) {
        // How many taps each tile needs, row by row, 21 in all. The third tile gets three taps at
        // (561, 238); a zero leaves its tile alone.
        const int turns[16] = {1, 1, 3, 0, 2, 1, 3, 0, 0, 1, 0, 3, 0, 3, 1, 2};
        for (int t = 0; t < 16; ++t)
            for (int i = 0; i < turns[t]; ++i) {
                h.tap(cols[t % 4], rowsY[t / 4]);
                h.advance(320);
            }
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.trail_1"));
        h.advance(4600);  // the second wing rises, the totem breaks, the tablet falls
    });
    add(174, "itemCanBeFound", "10", "itemTrail1TabletTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "clue_trail_1_wood_tablet")); });

    // ---- the fourth tree hut's chair, the dial's mirror, the shanty cabinet
    add(175, "clueCanBeUsed", "53", "hut4InsidePuzzleSolved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.hut_4_inside"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {576, 294}, "scenes.hut_4_inside_chair_puzzle"));
        // Each knob is tapped once and those not named are left as they are. A second tap on the
        // same knob is not part of the answer.
        for (int k : {1, 2, 5, 6, 8}) {
            ASSERT_TRUE(h.tap("knob" + std::to_string(k)));
            h.advance(50);
        }
        h.advance(2700);
    });
    add(176, "itemCanBeFound", "53", "itemBrassKeyTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "brass_key")); });
    rows.push_back(walkAndTake(177, "35", "scenes.village_dial", "mirror_4", "itemMirror4Taken"));
    add(178, "itemCanBeUsed", "21", "shanty1Floor1CabinetOpen", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.shanty_1_floor_1"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {370, 270}, "scenes.shanty_1_floor_1_cabinet"));
        useAt(h, "brass_key", {620, 486}, 600);
    });
    add(179, "itemCanBeFound", "21", "itemShanty1Floor1TabletTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "clue_shanty_1_floor_1_cabinet_tablet")); });

    // ---- the third tree hut: the tree grid, the tree top
    add(180, "clueCanBeUsed", "57", "hut3Inside2PuzzleSolved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.hut_3_inside_2"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {454, 270}, "scenes.hut_3_inside_2_tree_puzzle"));
        for (int c : {1, 2, 4, 5, 7}) {
            ASSERT_TRUE(h.tap("cell" + std::to_string(c)));
            h.advance(50);
        }
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.hut_3_inside_2"));
        h.advance(2000);  // the platform's first descent
    });
    add(181, "puzzleToBeSolved", "64", "hut3TopTreePuzzleSolved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.hut_3_top"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {445, 250}, "scenes.hut_3_top_tree_puzzle"));
        // Sixteen places, four columns by four rows. The lists give the homes in the order the
        // tiles are numbered, across first and then down.
        swapTilesHome(h, "puzzleHut3TopTree", {361, 461, 561, 661}, {238, 338, 438, 538});
    });
    add(182, "clueCanBeFound", "64", "hut3TopTreeClueFound", [](GameHarness& h) {
        // This row taps nothing. The clue comes by itself after the last swap of row 181, so that
        // row must have run just before.
        ASSERT_NO_FATAL_FAILURE(photoFiled(h, "hut3TopTreeClueFound", "hut_3_top_tree", 14000));  // the drop, then the photo
    });

    // ---- the dial by the stream
    add(183, "clueCanBeUsed", "35", "villageDialPuzzle1Solved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.village_dial"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {517, 302}, "scenes.village_dial_puzzle"));
        // Dials 1 to 4 get three, two, three and one taps. The wait of 550 after each lets one
        // turn end before the next begins.
        for (auto [dial, turns] : {std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 1}})
            for (int t = 0; t < turns; ++t) {
                ASSERT_TRUE(h.tap("dial" + std::to_string(dial)));
                h.advance(550);
            }
        h.advance(3000);
    });
    add(184, "puzzleToBeSolved", "35", "villageDialPuzzle2Solved", [](GameHarness& h) {
        // Follows in the same close-up, once row 183 has solved the first puzzle. This board has
        // five columns and three rows.
        swapTilesHome(h, "puzzleVillageDialPuzzle2", {311, 411, 511, 611, 711}, {285, 385, 485});
    });
    add(185, "clueCanBeFound", "35", "villageDialClueFound", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(photoFiled(h, "villageDialClueFound", "village_dial", 16000));  // the glow, the drop, then the photo
    });

    // ---- the court's floor: the arrows' run, the staff, the floor's clue
    add(186, "clueCanBeUsed", "63", "templeCourtPuzzle2Solved", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.temple_court"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {570, 508}, "scenes.temple_court_floor_puzzle"));
        // For each run the same point is tapped to start and to stop. The stop comes 150 before
        // the last step would be full: 5 steps wait 2850, 2 wait 1050 and 7 wait 4050. The margin
        // keeps a small delay from running into the next step.
        for (int steps : {5, 2, 7}) {
            h.tap(511, 392);
            h.advance(600.0 * steps - 150);
            h.tap(511, 392);
            h.advance(700);
        }
        h.advance(4500);
    });
    add(187, "itemCanBeFound", "63", "itemStaffTaken", [](GameHarness& h) { ASSERT_NO_FATAL_FAILURE(take(h, "staff")); });
    add(188, "clueCanBeFound", "63", "templeCourtFloorClueFound", [](GameHarness& h) {
        h.advance(500);
        ASSERT_NO_FATAL_FAILURE(goAt(h, {375, 506}, "scenes.temple_court_floor_clue"));
        ASSERT_NO_FATAL_FAILURE(photoFiled(h, "templeCourtFloorClueFound", "temple_court_floor"));
    });

    // ---- the second hall: the mirrors carry the light to the staff
    const char* mirrorFor[] = {"", "mirror_4", "mirror_3", "mirror_1", "mirror_2"};
    // Both lists start with a filler so that brackets count from 1. Bracket 1 at the upper left
    // takes mirror_4, bracket 2 at the upper right mirror_3, and the lower two take mirror_1 and
    // mirror_2.
    const engine::Point bracket[] = {{0, 0}, {200, 148}, {825, 148}, {200, 388}, {825, 388}};
    // Makes rows 189 to 192. The flag is numbered by the bracket and not by the mirror: mirror_4
    // sets "templeInside2Mirror1Placed". `[=]` gives each play its own `b`, which the loop would
    // otherwise change under it.
    for (int b = 1; b <= 4; ++b)
        add(188 + b, "itemCanBeUsed", "59", "templeInside2Mirror" + std::to_string(b) + "Placed", [=](GameHarness& h) {
            ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.temple_inside_2"));
            useAt(h, mirrorFor[b], bracket[b]);
        });
    add(193, "itemCanBeUsed", "59", "templeInside2StaffPlaced", [](GameHarness& h) {
        useAt(h, "staff", {512, 460});
        h.advance(4500);  // the platform lifts
    });
    add(194, "itemCanBeFound", "59", "itemSkullMedallionTaken", [](GameHarness& h) {
        // The staff's spot again, which leads to the platform's slot once row 193 has lifted the
        // platform.
        ASSERT_NO_FATAL_FAILURE(goAt(h, {512, 460}, "scenes.temple_inside_2_platform_slot"));
        h.advance(800);
        h.tap(515, 451);
        h.advance(300);
        // The medallion is taken by a tap at a point and not through `take`, so its arrival in the
        // satchel has to be checked by hand.
        EXPECT_TRUE(holds(h, "skull_medallion"));
    });

    // ---- the last door, with the hook at the waterfall again
    for (Row& r : hookToTrail5(195)) rows.push_back(std::move(r));
    add(195, "itemCanBeUsed", "43", "waterfallCave3PuzzleMedallionPlaced", [](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, "scenes.waterfall_cave_3"));
        ASSERT_NO_FATAL_FAILURE(goAt(h, {510, 296}, "scenes.waterfall_cave_3_door_puzzle"));
        useAt(h, "skull_medallion", {512, 384});
    });
    add(196, "clueCanBeUsed", "43", "waterfallCave3PuzzleSolved", [](GameHarness& h) {
        // The medallion placed in row 195 is tapped once, at its own spot, before any dial is
        // touched.
        h.tap(512, 384);
        // Nine taps in all: one, three, two and three on dials 1 to 4, each followed by 520 before
        // the next.
        for (auto [dial, taps] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 3}})
            for (int i = 0; i < taps; ++i) {
                ASSERT_TRUE(h.tap("dial" + std::to_string(dial)));
                h.advance(520);
            }
        ASSERT_NO_FATAL_FAILURE(arrive(h, "scenes.waterfall_cave_3"));
        // The goal stands for the solved dials, while row 197 needs the door itself to be open, so
        // that flag is read here too.
        reached(h, "waterfallCave3DoorOpen");
    });
    // Written as a plain row because it has no goal flag. What it proves is that the game's
    // settings, and not just the screen, name the last cave as the current scene.
    rows.push_back({197, "interactWithObject", "43", [](GameHarness& h) {
                        ASSERT_NO_FATAL_FAILURE(goAt(h, {510, 296}, "scenes.waterfall_cave_4"));
                        EXPECT_EQ(h.game().settings["currentScene"], "scenes.waterfall_cave_4");
                    }});

    // ---- the final chamber, the closing letter, the related games, the thank-you screen
    rows.push_back({198, "gameCompleted", "", [](GameHarness& h) {
                        h.advance(4000);
                        ASSERT_TRUE(h.tap("btnContinue"));
                        ASSERT_NO_FATAL_FAILURE(arrive(h, "ui.story_exit"));
                        h.advance(6000);  // the letter's tableau
                        ASSERT_TRUE(h.tap("btnContinue"));
                        ASSERT_NO_FATAL_FAILURE(arrive(h, "ui.related_games"));
                        // Read in the running game while the related games are shown, so the game
                        // must count as completed before the player answers that screen.
                        EXPECT_TRUE(h.game().step(game::flag::completedGame));
                        ASSERT_TRUE(h.tap("btnNoThanks"));
                        ASSERT_NO_FATAL_FAILURE(arrive(h, "ui.thank_you"));
                        // The flag above lives in the running game; this one is looked up in what
                        // has been saved, after the last screen is reached.
                        EXPECT_TRUE(savedFlag(h, "completedGame"));
                    }});
    return rows;
}

}  // namespace whole_game
