// The trail hut and the waterfall caves played by taps alone from the second trail, in the order of the hints, with
// what the other areas give arriving through the saved tables; it ends in the final chamber and
// the closing letter.
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"
#include "tests/support/walk.hpp"

using namespace testing_support;

namespace {

TEST(HutWalkthrough, FromTheClearingThroughTheHutAndTheCavesToTheClosingLetter) {
    auto settings = framework_test::settingsInGame("scenes.trail_2");
    settings["gameplayTimerTime"] = 1000;
    GameHarness h(seeded({{"hutOutsideFastTravelClosed", true}, {"trail5GrapplingPlaced", true}},
                         {"gaff", "rusty_key", "silver_amulet", "clue_wood_disc", "lit_torch", "skull_medallion"}, settings)
                      .save("table_slideshow.json", Json::array({"hut_altar_floor", "temple_court_floor"})));
    // ---- from the trail into the clearing
    enterSettled(h, "scenes.trail_2", 500);
    goAt(h, {210, 280}, "scenes.hut_outside");
    goAt(h, {670, 530}, "scenes.hut_outside_pot");
    h.tap(545, 364);
    back(h, "scenes.hut_outside");
    useAt(h, "gaff", {514, 147}, 0);
    ASSERT_TRUE(holds(h, "stone_carving_1"));
    h.advance(500);
    goAt(h, {515, 470}, "scenes.hut_inside_1");

    // ---- the lower room and the hatch
    h.tap(660, 450);
    h.advance(500);
    goAt(h, {660, 450}, "scenes.hut_inside_1_hatch");
    useAt(h, "rusty_key", {512, 430}, 0);
    arrive(h, "scenes.hut_inside_1");
    h.advance(1300);  // the hatch swings open
    goAt(h, {660, 450}, "scenes.hut_inside_2");

    // ---- the upper room: the key, the barrel's clue, the crate
    h.tap(78, 400);
    goAt(h, {270, 387}, "scenes.hut_inside_2_clue");
    h.advance(9000);  // the photo, then the camera bubble
    back(h, "scenes.hut_inside_2");
    goAt(h, {915, 370}, "scenes.hut_inside_2_crate_puzzle");
    useAt(h, "small_brass_tile", {512, 384}, 0);
    for (int tile = 1; tile <= 16 && !h.game().step(game::flag::hutInside2CratePuzzleSolved); ++tile) {
        const double x = 362.0 + 100 * ((tile - 1) % 4), y = 227.0 + 100 * ((tile - 1) / 4);
        auto t = h.find("tile" + std::to_string(tile));
        if (t->x == x && t->y == y) continue;
        h.tap(t);
        h.tap(x, y);
    }
    arrive(h, "scenes.hut_inside_2");
    h.advance(1300);  // the crate opens
    goAt(h, {915, 370}, "scenes.hut_inside_2_crate");
    h.tap(525, 331);
    back(h, "scenes.hut_inside_2");
    goAt(h, {670, 240}, "scenes.hut_inside_1");

    // ---- the table
    goAt(h, {305, 296}, "scenes.hut_inside_1_table_puzzle");
    useAt(h, "silver_amulet", {505, 370}, 0);
    h.advance(900);
    for (int n : {4, 4, 2, 1, 3, 1, 2, 1}) {
        const double x[] = {283, 727, 283, 727}, y[] = {199, 199, 545, 545};
        h.tap(x[n - 1], y[n - 1]);
        h.advance(100);
    }
    arrive(h, "scenes.hut_inside_1");
    h.advance(2000);  // the hook lowers the board
    h.tap(105, 283);
    for (const char* item : {"stone_carving_1", "pewter_key", "hacksaw", "clue_wood_board"})
        EXPECT_TRUE(holds(h, item)) << item;
    for (const char* item : {"gaff", "rusty_key", "silver_amulet", "clue_wood_disc", "small_brass_tile"}) EXPECT_FALSE(holds(h, item)) << item;
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_altar_floor", "temple_court_floor", "hut_inside_2_barrel"}));

    // ---- up the rope to the caves
    h.enter("scenes.waterfall_cave_outside");
    arrive(h, "scenes.waterfall_cave_outside");
    goAt(h, {480, 340}, "scenes.waterfall_cave_1");
    h.tap(872, 486);
    goAt(h, {294, 160}, "scenes.waterfall_cave_1_clue");
    h.advance(5000);
    back(h, "scenes.waterfall_cave_1");
    goAt(h, {700, 354}, "scenes.waterfall_cave_1_wall_puzzle");
    const double sx[] = {573, 660, 660, 573, 450, 362, 369, 450}, sy[] = {234, 321, 446, 528, 534, 447, 323, 233};
    for (int n : {1, 3, 6, 7}) h.tap(sx[n - 1], sy[n - 1]);
    h.advance(1000);
    ASSERT_TRUE(savedFlag(h, "waterfallCave1WallPuzzleSolved"));
    goAt(h, {512, 384}, "scenes.waterfall_cave_1");
    h.advance(2200);  // the basket comes up
    goAt(h, {460, 530}, "scenes.waterfall_cave_2", 5000);
    h.advance(1000);
    useAt(h, "lit_torch", {768, 300}, 0);
    h.advance(700);
    goAt(h, {910, 384}, "scenes.waterfall_cave_3");

    // ---- the third cave and the timed door
    h.tap(820, 540);
    h.tap(217, 166);
    goAt(h, {510, 296}, "scenes.waterfall_cave_3_door_puzzle");
    useAt(h, "skull_medallion", {512, 384}, 0);
    h.advance(300);
    h.tap(512, 384);
    for (auto [dial, taps] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 3}})
        for (int i = 0; i < taps; ++i) {
            h.tap("dial" + std::to_string(dial));
            h.advance(520);
        }
    arrive(h, "scenes.waterfall_cave_3");
    EXPECT_TRUE(savedFlag(h, "waterfallCave3DoorOpen"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_inside_2_barrel", "waterfall_cave_1"}));
    goAt(h, {510, 296}, "scenes.waterfall_cave_4", 3000);

    // ---- the final chamber and the closing letter
    h.advance(4000);
    ASSERT_TRUE(h.tap("btnContinue"));
    arrive(h, "ui.story_exit");
    EXPECT_TRUE(savedFlag(h, "completedGame"));
    for (const char* item : {"weight", "coal", "obsidian_figure", "lit_torch"}) EXPECT_TRUE(holds(h, item)) << item;
    EXPECT_FALSE(holds(h, "skull_medallion"));
}

}  // namespace
