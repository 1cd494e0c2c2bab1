// The middle of the game by taps: from the pond cave's second clay tablet, through the lagoon,
// the temple's halls, the tree huts and both beaches, to the fire stone in the second beach's
// cube. The hook hangs at the waterfall for the caves, then at the lagoon for the hollow tree.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/game/whole_game_steps.hpp"
#include "tests/support/answers.hpp"
#include "tests/support/play.hpp"
#include "tests/support/walk.hpp"

namespace whole_game {
namespace {

using namespace testing_support;

// A clue close-up: in, the photo filed, out again.
void fileClue(GameHarness& h, Point at, const std::string& clueScene, const std::string& parent) {
    // Nothing is tapped between the way in and the way out, so opening the close-up must be enough
    // to file the clue. The caller has to stand in `parent` already, since no walk is done here.
    goAt(h, at, clueScene, 300);
    back(h, parent, 1500);
}

// A row that walks to `parent` and files the clue of its close-up there.
Row walkAndFileClue(int number, const std::string& location, const std::string& parent, Point at,
                    const std::string& clueScene, const std::string& goal) {
    // `[=]` copies the strings and the point into the row. The play runs long after this function
    // has returned, so references to its parameters would be dangling by then.
    return row(number, "clueCanBeFound", location, goal, [=](GameHarness& h) {
        // A fatal assertion only leaves the function it stands in. The macro passes a failure
        // inside walkTo on to this lambda, so the clue is not tapped for in the wrong scene.
        ASSERT_NO_FATAL_FAILURE(walkTo(h, parent));
        fileClue(h, at, clueScene, parent);
    });
}

// A stone tablet's close-up, from the place it stands in: one tap for a mark to the left, two
// for one to the right, then back in the place once the tablet is tested (`outMs` for what
// that sets going).
Row walkAndSolveTablet(int number, const std::string& location, const std::string& place, Point at,
                       const std::string& pattern, const std::string& goal, double outMs = 1500) {
    return row(number, "clueCanBeUsed", location, goal, [=](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, place));
        // The close-up's name is made from the place's name, so `place` must be the full scene
        // name: "scenes.pond_1" gives "scenes.pond_1_tablet_puzzle".
        goAt(h, at, place + "_tablet_puzzle", 1500);
        // The sixteen marks are read row by row, four to a row, so `pattern` needs sixteen
        // letters. The loop ends early once a failure is recorded, which keeps one wrong scene
        // from being followed by two dozen stray taps.
        for (int c = 0; c < 16 && !failed(); ++c) {
            // Column from the remainder, row from the whole division. Mark 6 is column 2 of row 1,
            // so its tap lands at (562, 327).
            const Point cell{362.0 + 100 * (c % 4), 227.0 + 100 * (c / 4)};
            // Only 'R' gives two taps; every other letter counts as a left mark and gives one.
            // "LLRRLLRRRRLLRRLL" has eight of each, so that tablet takes 24 taps.
            for (int i = 0; i < (pattern[c] == 'R' ? 2 : 1); ++i) tapAt(h, cell, 350);
        }
        h.advance(700);  // the last mark turns, then the tablet is tested
        // No back tap is made: the tested tablet has to close by itself. A pattern that is wrong
        // in one mark therefore shows up here, as a place that is not reached.
        arrive(h, place, outMs);
    });
}

// A knob grabbed beside its pivot and dragged round it along a circle.
void turnKnob(GameHarness& h, Point p, double byDegrees) {
    // Turns an angle into a point 100 away from the pivot. Zero degrees lies along +x and positive
    // angles run towards +y, so the sign of `byDegrees` sets the sense of the turn.
    auto at = [&](double deg) {
        const double r = deg * std::numbers::pi / 180;
        return Point{p.x + 100 * std::cos(r), p.y + 100 * std::sin(r)};
    };
    // The press lies 10 beside the pivot at angle 0, the angle the circle starts from. The jump
    // out to radius 100 thus adds no turn of its own, and the whole drag sweeps just `byDegrees`.
    h.press(p.x + 10, p.y);
    h.frame();
    // Eighteen short moves with a frame after each, so the knob is led round the circle instead of
    // jumping to its end. A turn of -135 goes in steps of 7.5 degrees, one of 90 in steps of 5.
    // Counting starts at 1 because the press already stands for angle 0.
    for (int k = 1; k <= 18; ++k) {
        const Point q = at(byDegrees * k / 18);
        h.move(q.x, q.y);
        h.frame();
    }
    // This is the point of the last move again (k = 18), so letting go does not turn the knob any
    // further.
    const Point end = at(byDegrees);
    h.release(end.x, end.y);
    h.frame();
}

// ---- the places' spots ----
constexpr Point kCaveTrunkLeft{310, 350};
// One spot with two targets: row 68 taps it and gets the lock's close-up, row 69 taps it once the
// lock is solved and gets the tunnel.
constexpr Point kBeach1Door{706, 350};
constexpr Point kTunnel1Holder{448, 286}, kTunnel1Door{850, 350};
constexpr Point kTunnel2Carving{340, 228};
// The first three are spots on the beach itself. kSlotStone belongs to the close-up of the
// tablet's slot and means nothing on the beach.
constexpr Point kBeach2Tablet{240, 320}, kBeach2Slot{240, 460}, kBeach2Sand{570, 490}, kSlotStone{512, 420};
constexpr Point kTempleTrailPuzzle{300, 360};
constexpr Point kTempleTopAltar{680, 320};
constexpr Point kShanty3Inside2Cabinet{390, 337};
// The canoe's spot first opens its close-up for the cork (row 77), then takes the paddle directly
// from the shore (row 78). kCanoeHole lies in the close-up.
constexpr Point kLagoon1Canoe{240, 430}, kLagoon1FarShore{500, 160}, kCanoeHole{670, 400};
constexpr Point kLagoon2Clue{640, 450};
constexpr Point kTempleDoorPuzzle{180, 340};
constexpr Point kTempleInside1Panel{520, 217};
constexpr Point kPond1Tablet{490, 190};
constexpr Point kCave1Clue{294, 160};
// The crank's spot is used twice: the handle is put on it in row 91, and the bare tap of row 92
// then turns it.
constexpr Point kHut2InsideGear{650, 390}, kHut2InsideCrank{812, 360};
// Before the table is solved this spot opens its puzzle (row 94), afterwards the clue (row 96), so
// the two rows cannot change places.
constexpr Point kHut3Inside1Table{620, 200};
constexpr Point kHut4OutsideClue{687, 504};
constexpr Point kTrail3Tablet{286, 290};
constexpr Point kAltarGongs[3] = {{170, 300}, {340, 290}, {510, 300}};
constexpr Point kAltarFloor{350, 500};
constexpr Point kTreeClue{176, 473}, kTreeLimb{190, 185};
constexpr Point kPoolRoom1Puzzle{200, 337}, kPoolRoom1Button{758, 365}, kPoolRoom2Clue{980, 290};
constexpr Point kPoolDoor3{825, 310}, kPoolDoorSocket{511, 384};

// A stone carving laid in the first hall's panel.
void placeCarving(GameHarness& h, int n) {
    // `n` is used for both the item and the flag, so carving 3 is "stone_carving_3" and must set
    // "templeInside1Carving3Placed". All five go to the same spot on the panel; only the item in
    // hand tells them apart.
    walkTo(h, "scenes.temple_inside_1");
    useAt(h, "stone_carving_" + std::to_string(n), kTempleInside1Panel);
    // Rows 118 to 121 are written as plain braces with no goal flag, so the check that the carving
    // was placed has to be made here.
    reached(h, "templeInside1Carving" + std::to_string(n) + "Placed");
}

}  // namespace

// Builds rows 67 to 130 in the order they have to be played. Nothing is played while the list is
// made; each row holds a function to run later. The order carries the game's state: the iron key
// of row 73 opens the cabinet of row 75, whose paddle is needed in row 78, and some rows start in
// the close-up where the one before ended. Numbers may repeat, as 85 does for hanging the hook and
// for the weight taken after it.
std::vector<Row> middleRows() {
    std::vector<Row> rows = {
        // ---- the pond cave's drawer
        row(67, "itemCanBeFound", "17", "clayTabletPart2Taken",
            [](GameHarness& h) {
                walkTo(h, "scenes.pond_2_cave");
                goAt(h, kCaveTrunkLeft, "scenes.pond_2_cave_drawer", 1500);
                take(h, "clue_clay_tablet_both", "clue_clay_tablet_part_2");
            }),

        // ---- the first beach and its tunnel
        row(68, "clueCanBeUsed", "8", "beach1DoorPuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.beach_1");
                goAt(h, kBeach1Door, "scenes.beach_1_tunnel_entrance_puzzle", 1500);
                // Only the first entry needs `std::pair`; it settles the list's type and the
                // others follow it. Reels 1, 2 and 3 lie at x = 309, 459 and 609 and get 2, 6 and
                // 8 presses.
                for (auto [reel, presses] : {std::pair{1, 2}, {2, 6}, {3, 8}})
                    for (int i = 0; i < presses; ++i) tapAt(h, {159.0 + 150 * reel, 290}, 0);
                // The sixteen presses go in with no wait between them, so the reels get their time
                // here, before the lever is pulled on them.
                h.advance(400);
                tap(h, "lever", 100);
                arrive(h, "scenes.beach_1", 1500);
            }),
        row(69, "itemCanBeUsed", "5", "beach1Tunnel1TorchPlaced",
            [](GameHarness& h) {
                walkTo(h, "scenes.beach_1");
                goAt(h, kBeach1Door, "scenes.beach_1_tunnel_1", 1500);
                useAt(h, "lit_torch", kTunnel1Holder, 450);
            }),
        walkAndTake(70, "5", "scenes.beach_1_tunnel_1", "cork", "itemCorkTaken"),

        // ---- the temple trail's board and knobs
        row(71, "puzzleToBeSolved", "44", "templeTrail1Puzzle1Solved",
            [](GameHarness& h) {
                walkTo(h, "scenes.temple_trail_1");
                goAt(h, kTempleTrailPuzzle, "scenes.temple_trail_1_puzzle", 1500);
                const auto taps = slidingTileTaps();
                // With an empty list the loop below would do nothing and the row would fail later
                // at its goal. This stops it at the real cause, a board for which no solution came
                // back.
                ASSERT_FALSE(taps.empty());
                // Cells count from 1, five to a row. Cell 7 gives column 1 and row 1, so (369,
                // 282). The division by 5 is done in whole numbers before the step of 100 is
                // applied.
                for (int cell : taps) tapAt(h, {269.0 + (cell - 1) % 5 * 100, 182.0 + (cell - 1) / 5 * 100}, 250);
                h.advance(2500);
            }),
        row(72, "clueCanBeUsed", "44", "templeTrail1SparksStopped",
            [](GameHarness& h) {
                // There is no walk in this row: it goes on in the close-up where row 71 stopped.
                // The check keeps the knobs' drags from landing in some other scene.
                ASSERT_EQ(h.currentScene(), "scenes.temple_trail_1_puzzle");
                turnKnob(h, {271, 272}, -45);
                turnKnob(h, {753, 272}, 90);
                turnKnob(h, {509, 485}, -135);
                // The row's own goal is the stopped sparks, so the solved knobs are checked
                // separately, and before the close-up gives way to the trail.
                reached(h, "templeTrail1Puzzle2Solved");
                arrive(h, "scenes.temple_trail_1", 1500);
            }),

        // ---- the temple top's altar gives the iron key and the gear
        row(73, "itemCanBeFound", "68", "itemIronKeyTaken",
            [](GameHarness& h) {
                walkTo(h, "scenes.temple_top");
                goAt(h, kTempleTopAltar, "scenes.temple_top_altar", 1500);
                take(h, "iron_key");
            }),
        walkAndTake(74, "68", "scenes.temple_top_altar", "gear", "itemGearTaken"),

        // ---- the third shanty's cabinet
        walkAndUseAt(75, "30", "scenes.shanty_3_inside_2", "iron_key", kShanty3Inside2Cabinet, "shanty3Inside2CabinetOpen", 450),
        walkAndTake(76, "30", "scenes.shanty_3_inside_2", "paddle", "itemPaddleTaken"),

        // ---- the canoe mended, across the lagoon
        row(77, "itemCanBeUsed", "69", "lagoon1CorkPlaced",
            [](GameHarness& h) {
                walkTo(h, "scenes.lagoon_1");
                goAt(h, kLagoon1Canoe, "scenes.lagoon_1_canoe", 1500);
                useAt(h, "cork", kCanoeHole);
                back(h, "scenes.lagoon_1", 1500);
            }),
        walkAndUseAt(78, "69", "scenes.lagoon_1", "paddle", kLagoon1Canoe, "lagoon1PaddlePlaced"),
        row(79, "clueCanBeFound", "70", "lagoon2ClueFound",
            [](GameHarness& h) {
                walkTo(h, "scenes.lagoon_1");
                // The first trip over the lagoon in these rows. It comes after rows 77 and 78,
                // which put the cork and the paddle in the canoe.
                goAt(h, kLagoon1FarShore, "scenes.lagoon_2", 3000);
                fileClue(h, kLagoon2Clue, "scenes.lagoon_2_clue", "scenes.lagoon_2");
            }),

        // ---- the temple's door and its two halls
        row(80, "clueCanBeUsed", "55", "templeOutsideDoorPuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.temple_outside");
                goAt(h, kTempleDoorPuzzle, "scenes.temple_outside_door_puzzle", 1500);
                // Shafts 2, 3 and 4 get three, one and two taps, at x = 409, 609 and 809. Shaft 1
                // is left as it stands.
                for (int shaft : {2, 2, 2, 3, 4, 4}) {
                    // Checked before the lookup below, whose result is used at once. If the
                    // close-up did not open, there would be no shaft to read a height from.
                    if (failed()) return;
                    // The height is looked up afresh for each tap, so a shaft that has moved since
                    // the last tap is still hit. The x follows from the number alone.
                    tapAt(h, {209.0 + (shaft - 1) * 200, h.find("shaft" + std::to_string(shaft))->y}, 350);
                }
                arrive(h, "scenes.temple_outside", 1500);
            }),
        walkAndTake(81, "60", "scenes.temple_inside_1", "t_handle", "itemTHandleTaken"),
        walkAndTake(82, "59", "scenes.temple_inside_2", "grappling", "itemGrapplingTaken"),
        row(83, "clueCanBeFound", "59", "templeInside2ClueFound",
            [](GameHarness& h) {
                walkTo(h, "scenes.temple_inside_2");
                // The spot is taken from the scene's own "clueSpot" object, where the other clue
                // rows use a fixed point.
                fileClue(h, h.centreOf(h.find("clueSpot")), "scenes.temple_inside_2_clue", "scenes.temple_inside_2");
            }),

        // ---- the first pond's tablet
        walkAndSolveTablet(84, "15", "scenes.pond_1", kPond1Tablet, "LLRRLLRRRRLLRRLL", "pond1TabletPuzzleSolved"),

        // ---- the hook at the waterfall, and the first cave
        hangHook(85, "37", "scenes.trail_5", "trail5GrapplingPlaced"),
        walkAndTake(85, "48", "scenes.waterfall_cave_1", "weight", "itemWeightTaken"),
        walkAndFileClue(86, "48", "scenes.waterfall_cave_1", kCave1Clue, "scenes.waterfall_cave_1_clue", "waterfallCave1ClueFound"),

        // ---- the piano, and the flag upstairs in the first shanty
        row(87, "clueCanBeUsed", "22", "shanty2Floor1PianoPuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_2_floor_1");
                go(h, "piano", "scenes.shanty_2_floor_1_piano_puzzle", 1500);
                // A key that is named twice is struck twice, so the tune has seven notes on six
                // keys.
                for (int key : {2, 1, 3, 4, 7, 7, 8}) tap(h, "pianoKey" + std::to_string(key), 100);
                arrive(h, "scenes.shanty_2_floor_1", 2500);  // the piano's door slides down
            }),
        walkAndTake(88, "22", "scenes.shanty_2_floor_1", "stone_carving_3", "itemStoneCarving3Taken"),
        walkAndTake(89, "31", "scenes.shanty_1_floor_2", "flag", "itemFlagTaken"),

        // ---- the second tree hut's bridge
        walkAndUseAt(90, "51", "scenes.hut_2_inside", "gear", kHut2InsideGear, "hut2InsideGearPlaced"),
        walkAndUseAt(91, "51", "scenes.hut_2_inside", "t_handle", kHut2InsideCrank, "hut2InsideHandlePlaced"),
        row(92, "interactWithObject", "51", "hut2OutsideBridgeDown",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_2_inside");
                // The handle came out of the satchel in row 91. This time the crank is tapped with
                // no item, so the satchel is shut first.
                closeSatchel(h);
                tapAt(h, kHut2InsideCrank, 100);
                // Both arrivals follow from the one tap. The cut scene is checked on its own, so a
                // bridge that came down without it would not pass.
                arrive(h, "scenes.hut_2_outside_bridge_cut_scene", 100);
                arrive(h, "scenes.hut_2_inside", 1500);
            }),

        // ---- the third and fourth tree huts
        walkAndTake(93, "56", "scenes.hut_3_inside_1", "mirror_2", "itemMirror2Taken"),
        row(94, "itemCanBeUsed", "56", "hut3Inside1FlagPlaced",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_3_inside_1");
                goAt(h, kHut3Inside1Table, "scenes.hut_3_inside_1_table_puzzle", 1500);
                // Only cell 1 is filled from the satchel. The close-up stays open for row 95,
                // which taps that cell along with three others.
                useOn(h, "flag", "cell1", 700);
            }),
        row(95, "puzzleToBeSolved", "56", "hut3Inside1PuzzleSolved",
            [](GameHarness& h) {
                ASSERT_EQ(h.currentScene(), "scenes.hut_3_inside_1_table_puzzle");
                for (int c : {1, 3, 8, 11}) tap(h, "cell" + std::to_string(c), 350);
                arrive(h, "scenes.hut_3_inside_1", 1500);
            }),
        walkAndFileClue(96, "56", "scenes.hut_3_inside_1", kHut3Inside1Table, "scenes.hut_3_inside_1_table_clue", "hut3Inside1ClueFound"),
        walkAndTake(97, "57", "scenes.hut_3_inside_2", "mallet", "itemMalletTaken"),
        walkAndFileClue(98, "52", "scenes.hut_4_outside", kHut4OutsideClue, "scenes.hut_4_outside_clue", "hut4OutsideClueFound"),
        walkAndTake(99, "52", "scenes.hut_4_outside", "gold_figure", "itemGoldFigureTaken"),
        walkAndTake(100, "53", "scenes.hut_4_inside", "stone_carving_4", "itemStoneCarving4Taken"),

        // ---- the third trail's tablet
        walkAndSolveTablet(101, "29", "scenes.trail_3", kTrail3Tablet, "LRLRRRLLLLRRRLRL", "trail3TabletPuzzleSolved"),

        // ---- the ring door of the beach tunnel, and the room behind it
        row(102, "clueCanBeUsed", "5", "beach1Tunnel1DoorPuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.beach_1_tunnel_1");
                goAt(h, kTunnel1Door, "scenes.beach_1_tunnel_1_door_puzzle", 1500);
                // For each ring from the outside in: its distance from the centre (512, 385) and
                // the angle of the first tap. The middle ring is started on its left side, at
                // (372, 385), the other two on the right.
                const double radius[3] = {220, 140, 50}, side[3] = {0, 180, 0};
                const int turns[3] = {5, 6, 4};  // 225, 270 and 180 degrees
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < turns[r]; ++k) {
                        // Each tap is set 45 degrees further round than the last, as much as one
                        // tap turns the ring. The outer ring is tapped at (732, 385) first and
                        // then near (668, 541).
                        const double a = (side[r] + 45 * k) * std::numbers::pi / 180;
                        tapAt(h, {512 + radius[r] * std::cos(a), 385 + radius[r] * std::sin(a)}, 350);
                    }
                arrive(h, "scenes.beach_1_tunnel_1", 1500);
            }),
        walkAndTake(103, "6", "scenes.beach_1_tunnel_2", "clue_beach_1_tunnel_2_tablet", "itemBeach1Tunnel2StoneTabletTaken"),
        walkAndFileClue(104, "6", "scenes.beach_1_tunnel_2", kTunnel2Carving, "scenes.beach_1_tunnel_2_clue", "beach1Tunnel2ClueFound"),

        // ---- the second beach's sand, and the screws of the first shanty's hooks
        walkAndUseAt(105, "9", "scenes.beach_2", "magnet", kBeach2Sand, "itemScrewdriverFound", 450),
        walkAndTake(106, "9", "scenes.beach_2", "screwdriver", "itemScrewdriverTaken"),
        walkAndUseOn(107, "31", "scenes.shanty_1_floor_2_hooks", "screwdriver", "screwLeft", "shanty1Floor2HooksScrew1Removed", 1200),
        row(108, "itemCanBeUsed", "31", "shanty1Floor2HooksScrew2Removed",
            [](GameHarness& h) {
                walkTo(h, "scenes.shanty_1_floor_2_hooks");
                // The screwdriver may still be in hand from row 107, so it is picked only if
                // something else, or nothing, is selected.
                if (h.game().currentSelectedItem != "screwdriver") selectItem(h, "screwdriver");  // on to the other screw
                tap(h, "screwRight", 2500);  // the board falls
            }),
        walkAndTake(109, "31", "scenes.shanty_1_floor_2_hooks", "stone_carving_2", "itemStoneCarving2Taken"),

        // ---- the altar hut's gongs and the first tree hut's ropes
        row(110, "itemAndClueCanBeUsed", "50", "hutAltarGongPuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_altar");
                selectItem(h, "mallet");
                // The gongs are numbered from 1 in the tune but from 0 in kAltarGongs, hence the k
                // - 1. The mallet was selected once and serves for all six strokes.
                for (int k : {1, 1, 2, 3, 2, 3}) tapAt(h, kAltarGongs[k - 1], 1150);
                h.advance(2000);
            }),
        walkAndFileClue(111, "50", "scenes.hut_altar", kAltarFloor, "scenes.hut_altar_floor_clue", "hutAltarFloorClueFound"),
        row(112, "itemAndClueCanBeUsed", "41", "hut1InsideCabinetPuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_1_inside");
                for (int r : {1, 3, 2, 1}) {
                    if (failed()) return;
                    // The weight is selected anew for each rope, because the round before ended
                    // with it taken down again.
                    selectItem(h, "weight");
                    auto rope = h.find("rope" + std::to_string(r));
                    ASSERT_TRUE(rope) << r;
                    // The tap goes 50 below the rope's own point, read from the scene at that
                    // moment and not from a fixed spot.
                    tapAt(h, {rope->x, rope->y + 50}, 1100);
                    // After the first three ropes the puzzle is still open and the weight has to
                    // come back for the next one. The fourth solves it, the flag is set, and the
                    // weight is left hanging.
                    if (!h.game().step(game::flag::hut1InsideCabinetPuzzleSolved)) tap(h, "weight", 600);  // the weight back
                }
                h.advance(2200);
            }),
        row(113, "interactWithObject", "41", "hut1InsideCabinetOpen",
            [](GameHarness& h) {
                walkTo(h, "scenes.hut_1_inside");
                closeSatchel(h);
                tap(h, "cabinetOpen", 500);
            }),
        walkAndTake(114, "41", "scenes.hut_1_inside", "brass_hexagon", "itemBrassHexagonTaken"),
        walkAndTake(115, "41", "scenes.hut_1_inside", "stone_carving_5", "itemStoneCarving5Taken"),
    };

    // ---- the hook moves to the lagoon: the hollow tree
    for (Row& r : hookToLagoon2(116)) rows.push_back(std::move(r));
    // The hook's move comes as a list of rows, which cannot stand as one entry among the braces
    // above. That is why the rows are built in two parts, with the move in between and ahead of
    // the walk to the hollow tree.
    rows.insert(rows.end(), {
        walkAndFileClue(116, "71", "scenes.lagoon_2_tree", kTreeClue, "scenes.lagoon_2_tree_clue", "lagoon2TreeClueFound"),
        walkAndUseAt(117, "71", "scenes.lagoon_2_tree", "hatchet", kTreeLimb, "lagoon2TreeLimbCut", 600),

        // ---- the five carvings drain the first hall
        {118, "itemCanBeUsed", "60", [](GameHarness& h) { placeCarving(h, 1); }},
        {119, "itemCanBeUsed", "60", [](GameHarness& h) { placeCarving(h, 2); }},
        {120, "itemCanBeUsed", "60", [](GameHarness& h) { placeCarving(h, 3); }},
        {121, "itemCanBeUsed", "60", [](GameHarness& h) { placeCarving(h, 4); }},
        row(122, "itemCanBeUsed", "60", "templeInside1CarvingWaterGone",
            [](GameHarness& h) {
                // placeCarving checks the fifth carving's own flag, while the goal of this row is
                // the water being gone. The wait below belongs to that second change.
                placeCarving(h, 5);
                h.advance(6500);  // the water drains away
            }),

        // ---- the pool rooms
        row(123, "clueCanBeUsed", "54", "templePoolRoom1PuzzleSolved",
            [](GameHarness& h) {
                walkTo(h, "scenes.temple_pool_room_1");
                goAt(h, kPoolRoom1Puzzle, "scenes.temple_pool_room_1_puzzle", 1500);
                // The first entry is a filler so that buttons 1 to 4 can be used as indexes. The
                // presses 4, 4, 1, 3 land at (518, 486) twice, then (272, 240) and (272, 486);
                // button 2 is not pressed.
                const Point buttons[] = {{0, 0}, {272, 240}, {518, 240}, {272, 486}, {518, 486}};
                for (int b : {4, 4, 1, 3}) tapAt(h, buttons[b], 100);
                h.advance(400);
            }),
        row(124, "interactWithObject", "54", "templePoolRoom1PuzzleButtonPushed",
            [](GameHarness& h) {
                ASSERT_EQ(h.currentScene(), "scenes.temple_pool_room_1_puzzle");
                // goAt is used for a button here because pressing it leaves the close-up by
                // itself; no back tap follows.
                goAt(h, kPoolRoom1Button, "scenes.temple_pool_room_1", 3100);  // the floor rises
            }),
        walkAndFileClue(125, "58", "scenes.temple_pool_room_2", kPoolRoom2Clue, "scenes.temple_pool_room_2_clue", "templePoolRoom2ClueFound"),
        row(126, "itemCanBeUsed", "58", "templePoolRoom2Door3HexagonPlaced",
            [](GameHarness& h) {
                walkTo(h, "scenes.temple_pool_room_2");
                goAt(h, kPoolDoor3, "scenes.temple_pool_room_2_door_3", 1500);
                useAt(h, "brass_hexagon", kPoolDoorSocket);
            }),
        row(127, "interactWithObject", "58", "templePoolRoom2Door3PuzzleSolved",
            [](GameHarness& h) {
                ASSERT_EQ(h.currentScene(), "scenes.temple_pool_room_2_door_3");
                // Both turns are relative to where the dial stands, and their order counts: from
                // 0, -90 stops at 270 and 180 more stops at 90. The other way round the first stop
                // would be 180.
                turnPoolDoorDial(h, -90);  // to 270
                turnPoolDoorDial(h, 180);  // on to 90
                arrive(h, "scenes.temple_pool_room_2", 4000);  // the door lifts
            }),
        walkAndTake(128, "67", "scenes.temple_pool_cell_3", "fire_stone", "itemFireStoneTaken"),

        // ---- the second beach's tablet takes the fire stone
        walkAndSolveTablet(129, "9", "scenes.beach_2", kBeach2Tablet, "RLRLLRLRRLRLLRLR", "beach2TabletPuzzleSolved", 3500),  // the tablet rises
        row(130, "itemCanBeUsed", "9", "beach2TabletCubePlaced",
            [](GameHarness& h) {
                walkTo(h, "scenes.beach_2");
                // The slot is a spot of its own, below the tablet that row 129 solved. That row
                // waits 3500 on the way out so that the tablet is up before this tap.
                goAt(h, kBeach2Slot, "scenes.beach_2_tablet_slot", 1500);
                useAt(h, "fire_stone", kSlotStone, 450);
                back(h, "scenes.beach_2", 1500);
            }),
    });
    return rows;
}

}  // namespace whole_game
