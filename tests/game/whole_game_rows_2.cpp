// The middle of the game by taps: from the pond cave's second clay tablet, through the lagoon,
// the temple's halls, the tree huts and both beaches, to the fire stone in the second beach's
// cube. The hook hangs at the waterfall for the caves, then at the lagoon for the hollow tree.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <unordered_map>

#include "tests/game/whole_game_rows.hpp"
#include "tests/support/play.hpp"
#include "tests/support/walk.hpp"

namespace whole_game {
namespace {

using namespace testing_support;
using engine::Point;

bool failed() { return ::testing::Test::HasFatalFailure(); }

// A first arrival at a fast-travel point brings its tooltip in, which swallows touches until it
// rests (a tap then dismisses it and goes on to the scene).
void letTheFastTravelTipRest(GameHarness& h) {
    auto& hud = h.game().hud;
    auto resting = [&] { return hud.fastTravelTooltip->alpha == 1 && hud.fastTravelTooltip->y == 30; };
    for (double t = 0; t < 3000 && hud.fastTravelTooltipToucharea->isHitTestable && !resting(); t += 50) h.advance(50);
}

// Waits for the scene and its way in (the walk's arrival answers a promotional overlay), then
// for what the scene does on arrival.
void reach(GameHarness& h, const std::string& scene, double settleMs = 1500) {
    if (failed()) return;
    arrive(h, scene, 8000);
    h.advance(settleMs);
    letTheFastTravelTipRest(h);
}

void closeSatchel(GameHarness& h) {
    if (failed() || !h.game().inventory.itemsHolderOpen) return;
    ASSERT_TRUE(h.tap("satchelOpen"));
    h.advance(300);
}

// From wherever the player stands to a place, along the ways a player has.
void to(GameHarness& h, const std::string& scene) {
    if (failed() || h.currentScene() == scene) return;
    walkTo(h, scene);
    letTheFastTravelTipRest(h);
}

void go(GameHarness& h, Point at, const std::string& scene, double settleMs = 1500) {
    if (failed()) return;
    closeSatchel(h);
    h.tap(at.x, at.y);
    reach(h, scene, settleMs);
}
void go(GameHarness& h, const std::string& name, const std::string& scene, double settleMs = 1500) {
    if (failed()) return;
    closeSatchel(h);
    ASSERT_TRUE(h.tap(name)) << name;
    reach(h, scene, settleMs);
}
void back(GameHarness& h, const std::string& scene) {
    if (failed()) return;
    closeSatchel(h);
    h.key("back");
    reach(h, scene);
}

void tap(GameHarness& h, Point at, double thenMs = 450) {
    if (failed()) return;
    h.tap(at.x, at.y);
    h.advance(thenMs);
}
void tapNamed(GameHarness& h, const std::string& name, double thenMs = 100) {
    if (failed()) return;
    ASSERT_TRUE(h.tap(name)) << name;
    h.advance(thenMs);
}

// Picks up what lies in the scene under the item's name.
void take(GameHarness& h, const std::string& item, const std::string& name = "") {
    if (failed()) return;
    closeSatchel(h);
    ASSERT_TRUE(h.tap(name.empty() ? item : name)) << item;
    ASSERT_TRUE(holds(h, item)) << item;
    h.advance(300);
}
void use(GameHarness& h, const std::string& item, Point at, double thenMs = 300) {
    if (failed()) return;
    ASSERT_TRUE(holds(h, item)) << item;
    selectItem(h, item);
    tap(h, at, thenMs);
}
void useOn(GameHarness& h, const std::string& item, const std::string& name, double thenMs = 300) {
    if (failed()) return;
    ASSERT_TRUE(holds(h, item)) << item;
    selectItem(h, item);
    tapNamed(h, name, thenMs);
}

// The row's goal is reached.
void done(GameHarness& h, const std::string& goal) {
    if (failed()) return;
    ASSERT_TRUE(h.game().step(goal)) << goal;
}

// A clue close-up: in, the photo filed (the camera takes every touch until it has flashed), out
// again.
void fileClue(GameHarness& h, Point at, const std::string& clueScene, const std::string& parent) {
    go(h, at, clueScene, 300);
    for (double t = 0; t < 9000 && !failed(); t += 100) {
        const auto& blocker = h.game().core.cameraPreventTouch;
        if (!blocker || !blocker->isHitTestable) break;
        h.advance(100);
    }
    back(h, parent);
}

// A stone tablet: one tap for a mark to the left, two for one to the right.
void solveTablet(GameHarness& h, const std::string& pattern) {
    for (int c = 0; c < 16 && !failed(); ++c) {
        const Point at{362.0 + 100 * (c % 4), 227.0 + 100 * (c / 4)};
        for (int i = 0; i < (pattern[c] == 'R' ? 2 : 1); ++i) tap(h, at, 350);
    }
    h.advance(700);  // the last mark turns, then the tablet is tested
}

// A knob grabbed beside its pivot and dragged round it along a circle.
void turnKnob(GameHarness& h, Point p, double byDegrees) {
    auto at = [&](double deg) {
        const double r = deg * std::numbers::pi / 180;
        return Point{p.x + 100 * std::cos(r), p.y + 100 * std::sin(r)};
    };
    h.press(p.x + 10, p.y);
    h.frame();
    for (int k = 1; k <= 18; ++k) {
        const Point q = at(byDegrees * k / 18);
        h.move(q.x, q.y);
        h.frame();
    }
    const Point end = at(byDegrees);
    h.release(end.x, end.y);
    h.frame();
}

// A pool door's dial, dragged along its rim from three o'clock.
void turnPoolDial(GameHarness& h, double byDegrees) {
    const int steps = static_cast<int>(std::ceil(std::abs(byDegrees) / 10));
    auto at = [](double deg) {
        const double r = deg * std::numbers::pi / 180;
        return Point{511 + 200 * std::cos(r), 384 + 200 * std::sin(r)};
    };
    h.press(at(0).x, at(0).y);
    h.frame();
    for (int k = 1; k <= steps; ++k) {
        const Point q = at(byDegrees * k / steps);
        h.move(q.x, q.y);
        h.frame();
    }
    h.release(at(byDegrees).x, at(byDegrees).y);
    h.frame();
    h.advance(600);
}

// The taps that bring the three symbol tiles of the temple trail's sliding board home from its
// first layout: a search over the empty cell and the three symbols (plain tiles do not matter).
std::vector<int> slidingTileTaps() {
    using State = std::array<int, 4>;  // empty, symbol 1, symbol 2, symbol 3 (cells 1..25)
    auto key = [](const State& s) { return ((s[0] * 26 + s[1]) * 26 + s[2]) * 26 + s[3]; };
    const State start = {13, 21, 11, 1};
    std::unordered_map<int, std::pair<int, int>> from;  // state -> (previous state, tapped cell)
    std::deque<State> queue = {start};
    from[key(start)] = {-1, 0};
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        if (s[1] == 5 && s[2] == 15 && s[3] == 25) {
            std::vector<int> taps;
            for (int k = key(s); from[k].first != -1; k = from[k].first) taps.insert(taps.begin(), from[k].second);
            return taps;
        }
        const int e = s[0];
        for (int n : {e - 5, e + 1, e + 5, e - 1}) {
            if (n < 1 || n > 25 || (n == e + 1 && e % 5 == 0) || (n == e - 1 && e % 5 == 1)) continue;
            State t = s;
            t[0] = n;
            for (int i = 1; i < 4; ++i)
                if (s[i] == n) t[i] = e;
            if (from.count(key(t))) continue;
            from[key(t)] = {key(s), n};
            queue.push_back(t);
        }
    }
    return {};
}

// ---- the places' spots ----
constexpr Point kCaveTrunkLeft{310, 350};
constexpr Point kBeach1Door{706, 350};
constexpr Point kTunnel1Holder{448, 286}, kTunnel1Door{850, 350};
constexpr Point kTunnel2Carving{340, 228};
constexpr Point kBeach2Tablet{240, 320}, kBeach2Slot{240, 460}, kBeach2Sand{570, 490}, kSlotStone{512, 420};
constexpr Point kTempleTrailPuzzle{300, 360};
constexpr Point kTempleTopAltar{680, 320};
constexpr Point kShanty3Inside2Cabinet{390, 337};
constexpr Point kLagoon1Canoe{240, 430}, kLagoon1FarShore{500, 160}, kCanoeHole{670, 400};
constexpr Point kLagoon2Clue{640, 450}, kLagoon2Tree{290, 200};
constexpr Point kTempleDoorPuzzle{180, 340};
constexpr Point kTempleInside1Panel{520, 217};
constexpr Point kPond1Tablet{490, 190};
constexpr Point kTrail5Hook{560, 250};
constexpr Point kCave1Clue{294, 160};
constexpr Point kHut2InsideGear{650, 390}, kHut2InsideCrank{812, 360};
constexpr Point kHut3Inside1Table{620, 200};
constexpr Point kHut4OutsideClue{687, 504};
constexpr Point kTrail3Tablet{286, 290};
constexpr Point kAltarGongs[3] = {{170, 300}, {340, 290}, {510, 300}};
constexpr Point kAltarFloor{350, 500};
constexpr Point kTreeClue{176, 473}, kTreeLimb{190, 185};
constexpr Point kPoolRoom1Puzzle{200, 337}, kPoolRoom1Button{758, 365}, kPoolRoom2Clue{980, 290};
constexpr Point kPoolDoor3{825, 310}, kPoolDoorSocket{511, 384};

// The hook thrown where it hangs next, or taken back from where it hung.
void hangHook(GameHarness& h, const std::string& scene, Point target, const std::string& flag) {
    to(h, scene);
    use(h, "grappling", target, 600);
    done(h, flag);
}
void takeHookBack(GameHarness& h, const std::string& scene) {
    to(h, scene);
    closeSatchel(h);
    tapNamed(h, "hookPost", 300);
    if (failed()) return;
    ASSERT_TRUE(holds(h, "grappling"));
}

// A stone carving laid in the first hall's panel.
void placeCarving(GameHarness& h, int n) {
    to(h, "scenes.temple_inside_1");
    use(h, "stone_carving_" + std::to_string(n), kTempleInside1Panel);
    done(h, "templeInside1Carving" + std::to_string(n) + "Placed");
}

}  // namespace

std::vector<Row> middleRows() {
    return {
        // ---- the pond cave's drawer
        {67, "itemCanBeFound", "17",
         [](GameHarness& h) {
             to(h, "scenes.pond_2_cave");
             go(h, kCaveTrunkLeft, "scenes.pond_2_cave_drawer");
             take(h, "clue_clay_tablet_both", "clue_clay_tablet_part_2");
             done(h, "clayTabletPart2Taken");
         }},

        // ---- the first beach and its tunnel
        {68, "clueCanBeUsed", "8",
         [](GameHarness& h) {
             to(h, "scenes.beach_1");
             go(h, kBeach1Door, "scenes.beach_1_tunnel_entrance_puzzle");
             for (auto [reel, presses] : {std::pair{1, 2}, {2, 6}, {3, 8}})
                 for (int i = 0; i < presses; ++i) tap(h, {159.0 + 150 * reel, 290}, 0);
             h.advance(400);
             tapNamed(h, "lever");
             done(h, "beach1DoorPuzzleSolved");
             reach(h, "scenes.beach_1");
         }},
        {69, "itemCanBeUsed", "5",
         [](GameHarness& h) {
             to(h, "scenes.beach_1");
             go(h, kBeach1Door, "scenes.beach_1_tunnel_1");
             use(h, "lit_torch", kTunnel1Holder, 450);
             done(h, "beach1Tunnel1TorchPlaced");
         }},
        {70, "itemCanBeFound", "5",
         [](GameHarness& h) {
             to(h, "scenes.beach_1_tunnel_1");
             take(h, "cork");
             done(h, "itemCorkTaken");
         }},

        // ---- the temple trail's board and knobs
        {71, "puzzleToBeSolved", "44",
         [](GameHarness& h) {
             to(h, "scenes.temple_trail_1");
             go(h, kTempleTrailPuzzle, "scenes.temple_trail_1_puzzle");
             const auto taps = slidingTileTaps();
             ASSERT_FALSE(taps.empty());
             for (int cell : taps) tap(h, {269.0 + (cell - 1) % 5 * 100, 182.0 + (cell - 1) / 5 * 100}, 250);
             h.advance(2500);
             done(h, "templeTrail1Puzzle1Solved");
         }},
        {72, "clueCanBeUsed", "44",
         [](GameHarness& h) {
             ASSERT_EQ(h.currentScene(), "scenes.temple_trail_1_puzzle");
             turnKnob(h, {271, 272}, -45);
             turnKnob(h, {753, 272}, 90);
             turnKnob(h, {509, 485}, -135);
             done(h, "templeTrail1Puzzle2Solved");
             reach(h, "scenes.temple_trail_1");
             done(h, "templeTrail1SparksStopped");
         }},

        // ---- the temple top's altar gives the iron key and the gear
        {73, "itemCanBeFound", "68",
         [](GameHarness& h) {
             to(h, "scenes.temple_top");
             go(h, kTempleTopAltar, "scenes.temple_top_altar");
             take(h, "iron_key");
             done(h, "itemIronKeyTaken");
         }},
        {74, "itemCanBeFound", "68",
         [](GameHarness& h) {
             to(h, "scenes.temple_top_altar");
             take(h, "gear");
             done(h, "itemGearTaken");
         }},

        // ---- the third shanty's cabinet
        {75, "itemCanBeUsed", "30",
         [](GameHarness& h) {
             to(h, "scenes.shanty_3_inside_2");
             use(h, "iron_key", kShanty3Inside2Cabinet, 450);
             done(h, "shanty3Inside2CabinetOpen");
         }},
        {76, "itemCanBeFound", "30",
         [](GameHarness& h) {
             to(h, "scenes.shanty_3_inside_2");
             take(h, "paddle");
             done(h, "itemPaddleTaken");
         }},

        // ---- the canoe mended, across the lagoon
        {77, "itemCanBeUsed", "69",
         [](GameHarness& h) {
             to(h, "scenes.lagoon_1");
             go(h, kLagoon1Canoe, "scenes.lagoon_1_canoe");
             use(h, "cork", kCanoeHole);
             done(h, "lagoon1CorkPlaced");
             back(h, "scenes.lagoon_1");
         }},
        {78, "itemCanBeUsed", "69",
         [](GameHarness& h) {
             to(h, "scenes.lagoon_1");
             use(h, "paddle", kLagoon1Canoe);
             done(h, "lagoon1PaddlePlaced");
         }},
        {79, "clueCanBeFound", "70",
         [](GameHarness& h) {
             to(h, "scenes.lagoon_1");
             go(h, kLagoon1FarShore, "scenes.lagoon_2", 3000);
             fileClue(h, kLagoon2Clue, "scenes.lagoon_2_clue", "scenes.lagoon_2");
             done(h, "lagoon2ClueFound");
         }},

        // ---- the temple's door and its two halls
        {80, "clueCanBeUsed", "55",
         [](GameHarness& h) {
             to(h, "scenes.temple_outside");
             go(h, kTempleDoorPuzzle, "scenes.temple_outside_door_puzzle");
             for (int shaft : {2, 2, 2, 3, 4, 4}) {
                 if (failed()) return;
                 tap(h, {209.0 + (shaft - 1) * 200, h.find("shaft" + std::to_string(shaft))->y}, 350);
             }
             done(h, "templeOutsideDoorPuzzleSolved");
             reach(h, "scenes.temple_outside");
         }},
        {81, "itemCanBeFound", "60",
         [](GameHarness& h) {
             to(h, "scenes.temple_inside_1");
             take(h, "t_handle");
             done(h, "itemTHandleTaken");
         }},
        {82, "itemCanBeFound", "59",
         [](GameHarness& h) {
             to(h, "scenes.temple_inside_2");
             take(h, "grappling");
             done(h, "itemGrapplingTaken");
         }},
        {83, "clueCanBeFound", "59",
         [](GameHarness& h) {
             to(h, "scenes.temple_inside_2");
             fileClue(h, h.centreOf(h.find("clueSpot")), "scenes.temple_inside_2_clue", "scenes.temple_inside_2");
             done(h, "templeInside2ClueFound");
         }},

        // ---- the first pond's tablet
        {84, "clueCanBeUsed", "15",
         [](GameHarness& h) {
             to(h, "scenes.pond_1");
             go(h, kPond1Tablet, "scenes.pond_1_tablet_puzzle");
             solveTablet(h, "LLRRLLRRRRLLRRLL");
             done(h, "pond1TabletPuzzleSolved");
             reach(h, "scenes.pond_1");
         }},

        // ---- the hook at the waterfall, and the first cave
        {85, "itemCanBeUsed", "37", [](GameHarness& h) { hangHook(h, "scenes.trail_5", kTrail5Hook, "trail5GrapplingPlaced"); }},
        {85, "itemCanBeFound", "48",
         [](GameHarness& h) {
             to(h, "scenes.waterfall_cave_1");
             take(h, "weight");
             done(h, "itemWeightTaken");
         }},
        {86, "clueCanBeFound", "48",
         [](GameHarness& h) {
             to(h, "scenes.waterfall_cave_1");
             fileClue(h, kCave1Clue, "scenes.waterfall_cave_1_clue", "scenes.waterfall_cave_1");
             done(h, "waterfallCave1ClueFound");
         }},

        // ---- the piano, and the flag upstairs in the first shanty
        {87, "clueCanBeUsed", "22",
         [](GameHarness& h) {
             to(h, "scenes.shanty_2_floor_1");
             go(h, "piano", "scenes.shanty_2_floor_1_piano_puzzle");
             for (int key : {2, 1, 3, 4, 7, 7, 8}) tapNamed(h, "pianoKey" + std::to_string(key));
             done(h, "shanty2Floor1PianoPuzzleSolved");
             reach(h, "scenes.shanty_2_floor_1", 2500);  // the piano's door slides down
         }},
        {88, "itemCanBeFound", "22",
         [](GameHarness& h) {
             to(h, "scenes.shanty_2_floor_1");
             take(h, "stone_carving_3");
             done(h, "itemStoneCarving3Taken");
         }},
        {89, "itemCanBeFound", "31",
         [](GameHarness& h) {
             to(h, "scenes.shanty_1_floor_2");
             take(h, "flag");
             done(h, "itemFlagTaken");
         }},

        // ---- the second tree hut's bridge
        {90, "itemCanBeUsed", "51",
         [](GameHarness& h) {
             to(h, "scenes.hut_2_inside");
             use(h, "gear", kHut2InsideGear);
             done(h, "hut2InsideGearPlaced");
         }},
        {91, "itemCanBeUsed", "51",
         [](GameHarness& h) {
             to(h, "scenes.hut_2_inside");
             use(h, "t_handle", kHut2InsideCrank);
             done(h, "hut2InsideHandlePlaced");
         }},
        {92, "interactWithObject", "51",
         [](GameHarness& h) {
             to(h, "scenes.hut_2_inside");
             closeSatchel(h);
             tap(h, kHut2InsideCrank, 100);
             done(h, "hut2OutsideBridgeDown");
             reach(h, "scenes.hut_2_outside_bridge_cut_scene", 100);
             reach(h, "scenes.hut_2_inside");
         }},

        // ---- the third and fourth tree huts
        {93, "itemCanBeFound", "56",
         [](GameHarness& h) {
             to(h, "scenes.hut_3_inside_1");
             take(h, "mirror_2");
             done(h, "itemMirror2Taken");
         }},
        {94, "itemCanBeUsed", "56",
         [](GameHarness& h) {
             to(h, "scenes.hut_3_inside_1");
             go(h, kHut3Inside1Table, "scenes.hut_3_inside_1_table_puzzle");
             useOn(h, "flag", "cell1", 700);
             done(h, "hut3Inside1FlagPlaced");
         }},
        {95, "puzzleToBeSolved", "56",
         [](GameHarness& h) {
             ASSERT_EQ(h.currentScene(), "scenes.hut_3_inside_1_table_puzzle");
             for (int c : {1, 3, 8, 11}) tapNamed(h, "cell" + std::to_string(c), 350);
             done(h, "hut3Inside1PuzzleSolved");
             reach(h, "scenes.hut_3_inside_1");
         }},
        {96, "clueCanBeFound", "56",
         [](GameHarness& h) {
             to(h, "scenes.hut_3_inside_1");
             fileClue(h, kHut3Inside1Table, "scenes.hut_3_inside_1_table_clue", "scenes.hut_3_inside_1");
             done(h, "hut3Inside1ClueFound");
         }},
        {97, "itemCanBeFound", "57",
         [](GameHarness& h) {
             to(h, "scenes.hut_3_inside_2");
             take(h, "mallet");
             done(h, "itemMalletTaken");
         }},
        {98, "clueCanBeFound", "52",
         [](GameHarness& h) {
             to(h, "scenes.hut_4_outside");
             fileClue(h, kHut4OutsideClue, "scenes.hut_4_outside_clue", "scenes.hut_4_outside");
             done(h, "hut4OutsideClueFound");
         }},
        {99, "itemCanBeFound", "52",
         [](GameHarness& h) {
             to(h, "scenes.hut_4_outside");
             take(h, "gold_figure");
             done(h, "itemGoldFigureTaken");
         }},
        {100, "itemCanBeFound", "53",
         [](GameHarness& h) {
             to(h, "scenes.hut_4_inside");
             take(h, "stone_carving_4");
             done(h, "itemStoneCarving4Taken");
         }},

        // ---- the third trail's tablet
        {101, "clueCanBeUsed", "29",
         [](GameHarness& h) {
             to(h, "scenes.trail_3");
             go(h, kTrail3Tablet, "scenes.trail_3_tablet_puzzle");
             solveTablet(h, "LRLRRRLLLLRRRLRL");
             done(h, "trail3TabletPuzzleSolved");
             reach(h, "scenes.trail_3");
         }},

        // ---- the ring door of the beach tunnel, and the room behind it
        {102, "clueCanBeUsed", "5",
         [](GameHarness& h) {
             to(h, "scenes.beach_1_tunnel_1");
             go(h, kTunnel1Door, "scenes.beach_1_tunnel_1_door_puzzle");
             const double radius[3] = {220, 140, 50}, side[3] = {0, 180, 0};
             const int turns[3] = {5, 6, 4};  // 225, 270 and 180 degrees
             for (int r = 0; r < 3; ++r)
                 for (int k = 0; k < turns[r]; ++k) {
                     const double a = (side[r] + 45 * k) * std::numbers::pi / 180;
                     tap(h, {512 + radius[r] * std::cos(a), 385 + radius[r] * std::sin(a)}, 350);
                 }
             done(h, "beach1Tunnel1DoorPuzzleSolved");
             reach(h, "scenes.beach_1_tunnel_1");
         }},
        {103, "itemCanBeFound", "6",
         [](GameHarness& h) {
             to(h, "scenes.beach_1_tunnel_2");
             take(h, "clue_beach_1_tunnel_2_tablet");
             done(h, "itemBeach1Tunnel2StoneTabletTaken");
         }},
        {104, "clueCanBeFound", "6",
         [](GameHarness& h) {
             to(h, "scenes.beach_1_tunnel_2");
             fileClue(h, kTunnel2Carving, "scenes.beach_1_tunnel_2_clue", "scenes.beach_1_tunnel_2");
             done(h, "beach1Tunnel2ClueFound");
         }},

        // ---- the second beach's sand, and the screws of the first shanty's hooks
        {105, "itemCanBeUsed", "9",
         [](GameHarness& h) {
             to(h, "scenes.beach_2");
             use(h, "magnet", kBeach2Sand, 450);
             done(h, "itemScrewdriverFound");
         }},
        {106, "itemCanBeFound", "9",
         [](GameHarness& h) {
             to(h, "scenes.beach_2");
             take(h, "screwdriver");
             done(h, "itemScrewdriverTaken");
         }},
        {107, "itemCanBeUsed", "31",
         [](GameHarness& h) {
             to(h, "scenes.shanty_1_floor_2_hooks");
             useOn(h, "screwdriver", "screwLeft", 1200);
             done(h, "shanty1Floor2HooksScrew1Removed");
         }},
        {108, "itemCanBeUsed", "31",
         [](GameHarness& h) {
             to(h, "scenes.shanty_1_floor_2_hooks");
             if (h.game().currentSelectedItem != "screwdriver") selectItem(h, "screwdriver");  // on to the other screw
             tapNamed(h, "screwRight", 2500);  // the board falls
             done(h, "shanty1Floor2HooksScrew2Removed");
         }},
        {109, "itemCanBeFound", "31",
         [](GameHarness& h) {
             to(h, "scenes.shanty_1_floor_2_hooks");
             take(h, "stone_carving_2");
             done(h, "itemStoneCarving2Taken");
         }},

        // ---- the altar hut's gongs and the first tree hut's ropes
        {110, "itemAndClueCanBeUsed", "50",
         [](GameHarness& h) {
             to(h, "scenes.hut_altar");
             selectItem(h, "mallet");
             for (int k : {1, 1, 2, 3, 2, 3}) tap(h, kAltarGongs[k - 1], 1150);
             done(h, "hutAltarGongPuzzleSolved");
             h.advance(2000);
         }},
        {111, "clueCanBeFound", "50",
         [](GameHarness& h) {
             to(h, "scenes.hut_altar");
             fileClue(h, kAltarFloor, "scenes.hut_altar_floor_clue", "scenes.hut_altar");
             done(h, "hutAltarFloorClueFound");
         }},
        {112, "itemAndClueCanBeUsed", "41",
         [](GameHarness& h) {
             to(h, "scenes.hut_1_inside");
             for (int r : {1, 3, 2, 1}) {
                 if (failed()) return;
                 selectItem(h, "weight");
                 auto rope = h.find("rope" + std::to_string(r));
                 ASSERT_TRUE(rope) << r;
                 tap(h, {rope->x, rope->y + 50}, 1100);
                 if (!h.game().step("hut1InsideCabinetPuzzleSolved")) tapNamed(h, "weight", 600);  // the weight back
             }
             done(h, "hut1InsideCabinetPuzzleSolved");
             h.advance(2200);
         }},
        {113, "interactWithObject", "41",
         [](GameHarness& h) {
             to(h, "scenes.hut_1_inside");
             closeSatchel(h);
             tapNamed(h, "cabinetOpen", 500);
             done(h, "hut1InsideCabinetOpen");
         }},
        {114, "itemCanBeFound", "41",
         [](GameHarness& h) {
             to(h, "scenes.hut_1_inside");
             take(h, "brass_hexagon");
             done(h, "itemBrassHexagonTaken");
         }},
        {115, "itemCanBeFound", "41",
         [](GameHarness& h) {
             to(h, "scenes.hut_1_inside");
             take(h, "stone_carving_5");
             done(h, "itemStoneCarving5Taken");
         }},

        // ---- the hook moves to the lagoon: the hollow tree
        {116, "itemCanBeTaken", "37", [](GameHarness& h) { takeHookBack(h, "scenes.trail_5"); }},
        {116, "itemCanBeUsed", "70", [](GameHarness& h) { hangHook(h, "scenes.lagoon_2", kLagoon2Tree, "lagoon2GrapplingPlaced"); }},
        {116, "clueCanBeFound", "71",
         [](GameHarness& h) {
             to(h, "scenes.lagoon_2_tree");
             fileClue(h, kTreeClue, "scenes.lagoon_2_tree_clue", "scenes.lagoon_2_tree");
             done(h, "lagoon2TreeClueFound");
         }},
        {117, "itemCanBeUsed", "71",
         [](GameHarness& h) {
             to(h, "scenes.lagoon_2_tree");
             use(h, "hatchet", kTreeLimb, 600);
             done(h, "lagoon2TreeLimbCut");
         }},

        // ---- the five carvings drain the first hall
        {118, "itemCanBeUsed", "60", [](GameHarness& h) { placeCarving(h, 1); }},
        {119, "itemCanBeUsed", "60", [](GameHarness& h) { placeCarving(h, 2); }},
        {120, "itemCanBeUsed", "60", [](GameHarness& h) { placeCarving(h, 3); }},
        {121, "itemCanBeUsed", "60", [](GameHarness& h) { placeCarving(h, 4); }},
        {122, "itemCanBeUsed", "60",
         [](GameHarness& h) {
             placeCarving(h, 5);
             h.advance(6500);  // the water drains away
             done(h, "templeInside1CarvingWaterGone");
         }},

        // ---- the pool rooms
        {123, "clueCanBeUsed", "54",
         [](GameHarness& h) {
             to(h, "scenes.temple_pool_room_1");
             go(h, kPoolRoom1Puzzle, "scenes.temple_pool_room_1_puzzle");
             const Point buttons[] = {{0, 0}, {272, 240}, {518, 240}, {272, 486}, {518, 486}};
             for (int b : {4, 4, 1, 3}) tap(h, buttons[b], 100);
             h.advance(400);
             done(h, "templePoolRoom1PuzzleSolved");
         }},
        {124, "interactWithObject", "54",
         [](GameHarness& h) {
             ASSERT_EQ(h.currentScene(), "scenes.temple_pool_room_1_puzzle");
             go(h, kPoolRoom1Button, "scenes.temple_pool_room_1", 3100);  // the floor rises
             done(h, "templePoolRoom1PuzzleButtonPushed");
         }},
        {125, "clueCanBeFound", "58",
         [](GameHarness& h) {
             to(h, "scenes.temple_pool_room_2");
             fileClue(h, kPoolRoom2Clue, "scenes.temple_pool_room_2_clue", "scenes.temple_pool_room_2");
             done(h, "templePoolRoom2ClueFound");
         }},
        {126, "itemCanBeUsed", "58",
         [](GameHarness& h) {
             to(h, "scenes.temple_pool_room_2");
             go(h, kPoolDoor3, "scenes.temple_pool_room_2_door_3");
             use(h, "brass_hexagon", kPoolDoorSocket);
             done(h, "templePoolRoom2Door3HexagonPlaced");
         }},
        {127, "interactWithObject", "58",
         [](GameHarness& h) {
             ASSERT_EQ(h.currentScene(), "scenes.temple_pool_room_2_door_3");
             turnPoolDial(h, -90);  // to 270
             turnPoolDial(h, 180);  // on to 90
             done(h, "templePoolRoom2Door3PuzzleSolved");
             reach(h, "scenes.temple_pool_room_2", 4000);  // the door lifts
         }},
        {128, "itemCanBeFound", "67",
         [](GameHarness& h) {
             to(h, "scenes.temple_pool_cell_3");
             take(h, "fire_stone");
             done(h, "itemFireStoneTaken");
         }},

        // ---- the second beach's tablet takes the fire stone
        {129, "clueCanBeUsed", "9",
         [](GameHarness& h) {
             to(h, "scenes.beach_2");
             go(h, kBeach2Tablet, "scenes.beach_2_tablet_puzzle");
             solveTablet(h, "RLRLLRLRRLRLLRLR");
             done(h, "beach2TabletPuzzleSolved");
             reach(h, "scenes.beach_2", 3500);  // the tablet rises
         }},
        {130, "itemCanBeUsed", "9",
         [](GameHarness& h) {
             to(h, "scenes.beach_2");
             go(h, kBeach2Slot, "scenes.beach_2_tablet_slot");
             use(h, "fire_stone", kSlotStone, 450);
             done(h, "beach2TabletCubePlaced");
             back(h, "scenes.beach_2");
         }},
    };
}

}  // namespace whole_game
