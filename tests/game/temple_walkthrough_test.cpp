// The lagoon and the temple played through by taps, from the eighth trail's way in to the
// platform of the second hall. What the other areas give comes in the saved tables, as a
// returning player brings it, and the game goes on from Continue.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/support/answers.hpp"
#include "tests/support/play.hpp"
#include "tests/support/steps.hpp"

using namespace testing_support;

namespace {

// A look round each scene on arrival: what it brings in on the way in has come to rest.
constexpr double kLookMs = 900;

// Holds the one game of the walkthrough and the gestures that need it. The game sits behind a
// pointer because the test builds it from its own steps and items.
class TempleWalkthrough : public ::testing::Test {
protected:
    std::unique_ptr<GameHarness> h;

    // An item used, and used up.
    void useUp(const std::string& item, Spot at) {
        // A fatal assertion leaves only the function it stands in, so a failure inside has to be
        // asked for before going on; otherwise the check below would add a second message about
        // the same trouble.
        useAt(*h, item, at);
        if (failed()) return;
        ASSERT_FALSE(holds(*h, item)) << item;
    }
    void turnKnob(engine::Point p, double by) {
        h->press(p.x + 10, p.y);
        h->frame();
        // Always 18 steps: for a turn of -135 that is 7.5 degrees each, small enough to show which
        // way the knob goes.
        for (int k = 1; k <= 18; ++k) {
            const double r = by * k / 18 * std::numbers::pi / 180;
            h->move(p.x + 100 * std::cos(r), p.y + 100 * std::sin(r));
            h->frame();
        }
        h->release(p.x + 100 * std::cos(by * std::numbers::pi / 180), p.y + 100 * std::sin(by * std::numbers::pi / 180));
        h->frame();
    }
    // The drag starts at angle 0, right of the pivot, and turns the dial on from where it stands.
    void turnDial(double by) {
        const int steps = static_cast<int>(std::ceil(std::abs(by) / 10));
        auto at = [](double deg) {
            return engine::Point{511 + 200 * std::cos(deg * std::numbers::pi / 180), 384 + 200 * std::sin(deg * std::numbers::pi / 180)};
        };
        h->press(at(0).x, at(0).y);
        h->frame();
        for (int k = 1; k <= steps; ++k) {
            h->move(at(by * k / steps).x, at(by * k / steps).y);
            h->frame();
        }
        h->release(at(by).x, at(by).y);
        h->frame();
        // Time for a pin to slide in before the next drag.
        h->advance(600);
    }
};

TEST_F(TempleWalkthrough, FromTheTempleTrailToTheRisenPlatform) {
    // The fast travel offers of three scenes count as seen, so that they do not come between the
    // taps.
    const Json steps = {{"templeOutsideFastTravelClosed", true}, {"lagoon2FastTravelClosed", true},
                        {"templePoolRoom2FastTravelClosed", true}};
    // What the player brings from elsewhere. The gold key, the staff, the grappling hook,
    // mirror_3, the silver figure and the fire stone are left out, as the route has to yield them
    // before it uses or checks them.
    const Json items = {"paddle", "cork", "hatchet", "clue_well_cave_2_parchment", "stone_carving_1", "stone_carving_2",
                        "stone_carving_3", "stone_carving_4", "stone_carving_5", "mirror_1", "mirror_2", "mirror_4", "brass_cube",
                        "brass_star", "brass_hexagon", "gold_figure", "obsidian_figure", "diamond"};
    h = std::make_unique<GameHarness>(seeded(steps, items));
    enterSettled(*h, "scenes.temple_trail_1", 600);

    // The trail puzzle: the tiles, then the knobs; the sparks go out.
    goAt(*h, {300, 360}, "scenes.temple_trail_1_puzzle", kLookMs);
    // The solution is a list of cells to tap in order; an empty one would leave the loop with
    // nothing to do and fail later, far from the cause.
    const auto taps = slidingTileTaps();
    ASSERT_FALSE(taps.empty());
    for (int cell : taps) {
        // Row by row from 1, five to a row: cell 7 is (369, 282). The pause lets a tile come to
        // rest before the next tap.
        h->tap(269.0 + (cell - 1) % 5 * 100, 182.0 + (cell - 1) / 5 * 100);
        h->advance(250);
    }
    // The board has to drop away before the knobs can be reached.
    h->advance(2500);
    ASSERT_TRUE(savedFlag(*h, "templeTrail1Puzzle1Solved"));
    // From rest these give 315, 90 and 225, the three windows of the knobs.
    turnKnob({271, 272}, -45);
    turnKnob({753, 272}, 90);
    turnKnob({509, 485}, -135);
    h->advance(1500);
    ASSERT_EQ(h->currentScene(), "scenes.temple_trail_1");
    ASSERT_TRUE(savedFlag(*h, "templeTrail1SparksStopped"));
    arrive(*h, "scenes.temple_trail_1", kLookMs);

    // The door puzzle opens the temple front.
    goAt(*h, {650, 360}, "scenes.temple_outside", kLookMs);
    goAt(*h, {180, 340}, "scenes.temple_outside_door_puzzle", kLookMs);
    for (int shaft : {2, 2, 2, 3, 4, 4}) {
        // The shafts stand 200 apart, so shaft 2 is at x 409. The height is looked up afresh for
        // each tap, from where the shaft is at that moment.
        h->tap(209.0 + (shaft - 1) * 200, h->find("shaft" + std::to_string(shaft))->y);
        h->advance(350);
    }
    h->advance(1500);
    ASSERT_EQ(h->currentScene(), "scenes.temple_outside");
    arrive(*h, "scenes.temple_outside", 1000);

    // Across the lagoon, for its stone.
    goAt(*h, {930, 400}, "scenes.temple_trail_2", kLookMs);
    goAt(*h, {500, 340}, "scenes.lagoon_1", kLookMs);
    // The item goes first: the same spot leads to the canoe with the next tap.
    useUp("paddle", {240, 430});
    goAt(*h, {240, 430}, "scenes.lagoon_1_canoe", kLookMs);
    useUp("cork", {670, 400});
    back(*h, "scenes.lagoon_1", kLookMs);
    goAt(*h, {500, 160}, "scenes.lagoon_2", kLookMs);
    h->advance(3000);
    goAt(*h, {640, 450}, "scenes.lagoon_2_clue", kLookMs);
    // The clue's photo is taken during this wait; the way back comes after it.
    h->advance(5000);
    back(*h, "scenes.lagoon_2", kLookMs);
    EXPECT_TRUE(savedFlag(*h, "lagoon2ClueFound"));

    // Into the temple: the carvings drain the first hall; the second hall gives the hook.
    goAt(*h, {350, 650}, "scenes.lagoon_1", kLookMs);
    h->advance(1000);
    goAt(*h, {512, 660}, "scenes.temple_trail_2", kLookMs);
    goAt(*h, {320, 640}, "scenes.temple_outside", kLookMs);
    goAt(*h, {730, 330}, "scenes.temple_inside_1", kLookMs);
    // All five go to the same spot, and the water is given time to drain before its flag is
    // checked.
    for (int k = 1; k <= 5; ++k) useUp("stone_carving_" + std::to_string(k), {520, 217});
    h->advance(6500);
    ASSERT_TRUE(savedFlag(*h, "templeInside1CarvingWaterGone"));
    goAt(*h, {85, 350}, "scenes.temple_inside_2", kLookMs);
    h->tap(117, 499);
    ASSERT_TRUE(holds(*h, "grappling"));
    // Three of the four brackets are filled here. Bracket 2, at (825, 148), stays empty until
    // mirror_3 has been found and is filled near the end.
    for (auto [mirror, bracket] : {std::pair{"mirror_1", 3}, std::pair{"mirror_2", 4}, std::pair{"mirror_4", 1}}) {
        // Brackets count from 1, so the entry at index 0 is never read.
        const engine::Point at[] = {{0, 0}, {200, 148}, {825, 148}, {200, 388}, {825, 388}};
        useUp(mirror, {at[bracket].x, at[bracket].y});
    }

    // Up the hollow tree with the hook: the limb, the cabinet needs the court's gold key.
    goAt(*h, {960, 350}, "scenes.temple_inside_1", kLookMs);
    goAt(*h, {940, 350}, "scenes.temple_outside", kLookMs);
    goAt(*h, {930, 400}, "scenes.temple_trail_2", kLookMs);
    goAt(*h, {860, 350}, "scenes.temple_court", kLookMs);
    // The order of the taps is the answer, and the pause lets one finish before the next.
    for (double x : {792, 792, 352, 792, 792}) {
        h->tap(x, 201);
        h->advance(1050);
    }
    ASSERT_TRUE(savedFlag(*h, "templeCourtPuzzle1Solved"));
    h->advance(3000);
    goAt(*h, {200, 335}, "scenes.temple_court_wall_hole", kLookMs);
    h->advance(800);
    h->tap(676, 509);
    h->tap(853, 326);
    h->tap(525, 291);
    h->advance(2000);
    ASSERT_EQ(h->currentScene(), "scenes.temple_court");
    arrive(*h, "scenes.temple_court", 5000);
    goAt(*h, {570, 508}, "scenes.temple_court_floor_puzzle", kLookMs);
    // A pair of taps per number: the first starts the movement, the second stops it 150 ms short
    // of that many steps of 600 ms. For 5 that is 2850 ms, for 2 it is 1050 and for 7 it is 4050.
    for (int steps : {5, 2, 7}) {
        h->tap(511, 392);
        h->advance(600.0 * steps - 150);
        h->tap(511, 392);
        h->advance(700);
    }
    ASSERT_TRUE(savedFlag(*h, "templeCourtPuzzle2Solved"));
    h->advance(4500);
    h->tap(671, 429);
    ASSERT_TRUE(holds(*h, "staff"));
    back(*h, "scenes.temple_court", kLookMs);
    h->advance(1000);
    goAt(*h, {70, 365}, "scenes.temple_trail_2", kLookMs);
    goAt(*h, {500, 340}, "scenes.lagoon_1", kLookMs);
    goAt(*h, {500, 160}, "scenes.lagoon_2", kLookMs);
    h->advance(3000);
    useUp("grappling", {290, 200});
    goAt(*h, {290, 200}, "scenes.lagoon_2_tree", kLookMs);
    // Not among the items brought in, so this works only if the court has been played before the
    // tree.
    useUp("gold_key", {368, 386});
    goAt(*h, {368, 386}, "scenes.lagoon_2_tree_trunk_inside", kLookMs);
    h->tap(227, 481);
    h->tap(610, 503);
    ASSERT_TRUE(holds(*h, "mirror_3"));
    back(*h, "scenes.lagoon_2_tree", kLookMs);
    // Selected by hand and not through useUp, because the hatchet is still held afterwards; the
    // list at the end checks it.
    selectItem(*h, "hatchet");
    h->tap(190, 185);
    ASSERT_TRUE(holds(*h, "firewood"));

    // The pool rooms: the panel, the three doors, the figures in their cells.
    goAt(*h, {800, 390}, "scenes.lagoon_2", kLookMs);
    goAt(*h, {350, 650}, "scenes.lagoon_1", kLookMs);
    h->advance(1000);
    goAt(*h, {512, 660}, "scenes.temple_trail_2", kLookMs);
    goAt(*h, {320, 640}, "scenes.temple_outside", kLookMs);
    goAt(*h, {730, 330}, "scenes.temple_inside_1", kLookMs);
    goAt(*h, {518, 410}, "scenes.temple_pool_room_1", kLookMs);
    goAt(*h, {200, 337}, "scenes.temple_pool_room_1_puzzle", kLookMs);
    // The panel's answer, with button 4 pressed twice. Buttons count from 1, so index 0 of the
    // points is a filler.
    for (int b : {4, 4, 1, 3}) {
        const engine::Point at[] = {{0, 0}, {272, 240}, {518, 240}, {272, 486}, {518, 486}};
        h->tap(at[b].x, at[b].y);
        h->advance(100);
    }
    h->advance(400);
    goAt(*h, {758, 365}, "scenes.temple_pool_room_1", kLookMs);
    h->advance(1600);
    goAt(*h, {512, 300}, "scenes.temple_pool_room_2", kLookMs);
    const char* emblems[] = {"brass_cube", "brass_star", "brass_hexagon"};
    const engine::Point doors[] = {{170, 310}, {500, 300}, {825, 310}};
    for (int d = 0; d < 3; ++d) {
        // Doors count from 1 in the scene names and from 0 in these arrays.
        goAt(*h, {doors[d].x, doors[d].y}, "scenes.temple_pool_room_2_door_" + std::to_string(d + 1), kLookMs);
        useUp(emblems[d], {511, 384});
        // Turning back by 90 reaches the left window from the other side, and half a turn on from
        // there lands in the right one: two drags solve a door.
        turnDial(-90);  // 270
        turnDial(180);  // 450: 90
        h->advance(1800);
        ASSERT_EQ(h->currentScene(), "scenes.temple_pool_room_2");
        // The solved door rises on this showing, which takes nearly 4 seconds; the wait lets it
        // end before the next tap.
        arrive(*h, "scenes.temple_pool_room_2", 4000 + kLookMs);
    }
    for (int d = 1; d <= 3; ++d) {
        EXPECT_TRUE(savedFlag(*h, "templePoolRoom2Door" + std::to_string(d) + "PuzzleSolved")) << d;
        EXPECT_TRUE(savedFlag(*h, "templePoolRoom2Door" + std::to_string(d) + "Lifted")) << d;
    }
    // With the door up, the tap that led to the close-up now leads into the cell.
    goAt(*h, {doors[0].x, doors[0].y}, "scenes.temple_pool_cell_1", kLookMs);
    useUp("gold_figure", {512, 395});
    h->tap(841, 530);
    goAt(*h, {512, 650}, "scenes.temple_pool_room_2", kLookMs);
    goAt(*h, {doors[1].x, doors[1].y}, "scenes.temple_pool_cell_2", kLookMs);
    useUp("obsidian_figure", {512, 395});
    h->tap(661, 516);
    h->tap(173, 537);
    goAt(*h, {512, 650}, "scenes.temple_pool_room_2", kLookMs);
    goAt(*h, {doors[2].x, doors[2].y}, "scenes.temple_pool_cell_3", kLookMs);
    h->tap(170, 537);
    // Fatal, as the fire stone is one of the things this area has to give.
    ASSERT_TRUE(holds(*h, "fire_stone"));

    // The silver figure completes the figures; the diamond, laid last on the altar, sends the light.
    useUp("silver_figure", {512, 395});
    // The figures alone do not start the light; the diamond has yet to be laid.
    EXPECT_FALSE(savedFlag(*h, "templeTopAltarShowingCutScene"));
    goAt(*h, {512, 650}, "scenes.temple_pool_room_2", kLookMs);
    goAt(*h, {512, 650}, "scenes.temple_pool_room_1", kLookMs);
    goAt(*h, {920, 350}, "scenes.temple_inside_1", kLookMs);
    goAt(*h, {940, 350}, "scenes.temple_outside", kLookMs);
    goAt(*h, {460, 230}, "scenes.temple_top", kLookMs);
    goAt(*h, {680, 320}, "scenes.temple_top_altar", kLookMs);
    goAt(*h, {515, 300}, "scenes.temple_top_altar_puzzle", kLookMs);
    // The symbol under each of the 16 cells, row by row, with each of the 8 occurring twice.
    const std::vector<int> pairs = {1, 4, 2, 3, 5, 3, 1, 8, 2, 8, 6, 7, 6, 4, 5, 7};
    for (int sym = 1; sym <= 8; ++sym)
        for (int c = 1, found = 0; c <= 16 && found < 2; ++c)
            if (pairs[c - 1] == sym) {
                // Cells stand four to a row, 100 apart. Symbol 1 is in cells 1 and 7, so the taps
                // go to (362, 227) and (562, 327).
                h->tap(362.0 + (c - 1) % 4 * 100, 227.0 + (c - 1) / 4 * 100);
                // A turned cell needs this time before the next tap counts.
                h->advance(650);
                ++found;
            }
    h->advance(2000);
    ASSERT_EQ(h->currentScene(), "scenes.temple_top_altar");
    arrive(*h, "scenes.temple_top_altar", 6000);
    useUp("diamond", {515, 300});
    // The light is a cut scene that changes scenes by itself. The three waits look into it at 5.2,
    // 10 and 14.8 seconds: still at the altar, then in the second hall, then back at the altar.
    h->advance(5200);
    ASSERT_EQ(h->currentScene(), "scenes.temple_top_altar");
    h->advance(4800);
    ASSERT_EQ(h->currentScene(), "scenes.temple_inside_2");
    h->advance(4800);
    ASSERT_EQ(h->currentScene(), "scenes.temple_top_altar");
    EXPECT_TRUE(savedFlag(*h, "templeInside2LightShown"));

    // Back in the second hall the last mirror and the staff carry the light: the platform rises.
    arrive(*h, "scenes.temple_top_altar", 1000);
    goAt(*h, {512, 645}, "scenes.temple_top", kLookMs);
    goAt(*h, {450, 620}, "scenes.temple_outside", kLookMs);
    goAt(*h, {730, 330}, "scenes.temple_inside_1", kLookMs);
    goAt(*h, {85, 350}, "scenes.temple_inside_2", kLookMs);
    // The bracket left empty on the first visit.
    useUp("mirror_3", {825, 148});
    useUp("staff", {512, 460});
    // Saved as soon as the staff is used; the wait after it is for the platform to rise, since the
    // next tap goes to the same spot.
    EXPECT_TRUE(savedFlag(*h, "templeInside2PlatformLifted"));
    h->advance(4500);
    goAt(*h, {512, 460}, "scenes.temple_inside_2_platform_slot", kLookMs);
    h->advance(800);
    h->tap(515, 451);
    // The medallion in the slot is the end of the route through this area.
    EXPECT_TRUE(holds(*h, "skull_medallion"));
    // What the area gives that the player carries on, and what it has used up.
    for (const char* kept : {"hatchet", "firewood", "totem_1_amulet", "water_stone", "wind_stone", "totem_2_amulet", "fire_stone",
                             "skull_medallion"})
        EXPECT_TRUE(holds(*h, kept)) << kept;
    // A used item that stayed in hand would show here, even where the step that used it did not
    // look, as with the parchment.
    for (const char* gone : {"paddle", "cork", "gold_key", "staff", "grappling", "diamond", "silver_figure", "mirror_3", "brass_star",
                             "clue_well_cave_2_parchment"})
        EXPECT_FALSE(holds(*h, gone)) << gone;
}

}  // namespace
