/*
 * Tests a second shanty by playing it in a harness: a barred window, two floors, a clue view with
 * a one-time bubble, a piano puzzle and a cabinet with two stages. The games start from seeded
 * flags, items and settings, are driven by taps, keys and clock steps, and are judged by what is
 * drawn, heard and saved. Step flags hold what is finished, while settings hold half-done puzzle
 * input, so a restart can resume either. The timed checks come in pairs just before and just after
 * a moment, which makes the order and size of the clock steps part of each test.
 */
#include <gtest/gtest.h>

#include "game/scenes/kit/clue_view.hpp"
#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// A game in progress with these flags, satchel and settings changes.
GameOptions game2(Json steps = Json::object(), Json items = Json::array(), std::function<void(Json&)> tweak = nullptr) {
    // The tweak runs after the standard settings are in place, so it can overwrite a key or erase
    // one. An empty function counts as false and is skipped.
    auto s = framework_test::settingsInGame("scenes.shanty_2_outside");
    if (tweak) tweak(s);
    return seeded(steps, items, s);
}

// ---------------------------------------------------------------- outside

TEST(Shanty2Outside, FrontDoorIsLockedFromOutsideWhateverIsSelected) {
    GameHarness h(game2({}, {"rope"}));
    enterSettled(h, "scenes.shanty_2_outside");
    EXPECT_EQ(h.saved("table_map.json")["shanty2Outside"], true);
    selectItem(h, "rope");
    h.tap(594, 320);
    EXPECT_EQ(messageText(h), "This door is locked");
    EXPECT_TRUE(h.effectPlaying("chestLocked"));
    EXPECT_EQ(h.game().currentSelectedItem, "rope");
    // A change of scene is given at most 1400 ms in the next test, so one started by the locked
    // door would have shown by now.
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_outside");
}

// The same point on the window leads to two places: to its close view while it is barred, and
// straight inside once it is open. The door is only tried open here, since from outside it can't
// be unlocked.
TEST(Shanty2Outside, OpenDoorAndWindowLeadInsideAndAreDrawnOpen) {
    struct Case {
        Json steps;
        double x, y;
        std::string target;
    };
    const std::vector<Case> cases = {
        {Json::object(), 397, 318, "scenes.shanty_2_window"},
        {{{"shanty2WindowOpen", true}}, 397, 318, "scenes.shanty_2_floor_1"},
        {{{"shanty2DoorOpen", true}}, 594, 320, "scenes.shanty_2_floor_1"},
        {Json::object(), 60, 300, "scenes.shanty_courtyard"},
        {Json::object(), 512, 700, "scenes.shanty_courtyard"},
        {Json::object(), 962, 300, "scenes.shanty_beach"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target + " from " + c.steps.dump());
        GameHarness h(game2(c.steps));
        enterSettled(h, "scenes.shanty_2_outside");
        // The expected picture follows from whether the row's steps hold the key at all, so a row
        // should leave a flag out instead of setting it to false.
        EXPECT_EQ(alphaOf(h, "obj_shanty_2_outside_door_open"), c.steps.contains("shanty2DoorOpen") ? 1 : 0);
        EXPECT_EQ(alphaOf(h, "obj_shanty_2_outside_window_open"), c.steps.contains("shanty2WindowOpen") ? 1 : 0);
        h.tap(c.x, c.y);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), c.target);
    }
}

TEST(Shanty2Outside, SignAndTheFirstShantysDoor) {
    GameHarness h(game2({{"shanty1DoorOpen", true}}));
    enterSettled(h, "scenes.shanty_2_outside");
    EXPECT_EQ(alphaOf(h, "obj_shanty_2_outside_shanty_1_cdoor_open"), 1);
    h.tap(780, 470);
    EXPECT_EQ(messageText(h), "The sign says to keep out, but I don't think anyone will notice");
}

// ---------------------------------------------------------------- window

TEST(Shanty2Window, BarsFallInAnyOrderAndTheFourthCutOpensTheWindow) {
    GameHarness h(game2({}, {"hacksaw"}));
    enterSettled(h, "scenes.shanty_2_window");
    selectItem(h, "hacksaw");
    // One x for each bar, 80 apart. Bars are numbered from 1 and the array from 0, so bar 3 is
    // barX[2], at 552.
    const double barX[] = {392, 472, 552, 632};
    int cuts = 0;
    // Bar 2 is left for last, out of order, to show that the number of cuts opens the window and
    // not a certain bar.
    for (int n : {3, 1, 4}) {
        h.tap(barX[n - 1], 380);
        ++cuts;
        const std::string f = "shanty2WindowBar" + std::to_string(n) + "Cut";
        EXPECT_EQ(h.saved("table_steps.json")[f], true);
        EXPECT_TRUE(h.effectPlaying("sawingPipe"));
        // The saw stays selected from bar to bar.
        EXPECT_EQ(h.game().currentSelectedItem, "hacksaw");
        EXPECT_EQ(h.saved("table_items.json"), Json::array({"hacksaw"}));
        EXPECT_FALSE(h.game().step(game::flag::shanty2WindowOpen));
        auto bar = h.find("obj_shanty_2_window_bar_" + std::to_string(n));
        // The bar stands still for the first 480 ms after the cut. By 1540 ms (480 + 1060) it has
        // turned by 90 and lies at 1000.
        h.advance(480);
        EXPECT_EQ(bar->rotation, 0);
        h.advance(1060);
        EXPECT_EQ(bar->rotation, 90);
        EXPECT_EQ(bar->y, 1000);
    }
    // The way in must not take touches while a bar is left, or the player could climb through
    // after three cuts.
    EXPECT_FALSE(h.find("windowOpening")->isHitTestable);
    h.tap(barX[1], 380);
    EXPECT_TRUE(h.game().step(game::flag::shanty2WindowBar2Cut));
    EXPECT_EQ(h.saved("table_steps.json")["shanty2WindowOpen"], true);
    // The saw is used up by the fourth cut only. Up to then it had to stay both held and selected.
    EXPECT_EQ(h.saved("table_items.json"), Json::array());
    EXPECT_EQ(h.game().currentSelectedItem, "");
    // The touch areas change over at the cut itself, before the last bar has dropped: the opening
    // goes on and the bars go off.
    EXPECT_TRUE(h.find("windowOpening")->isHitTestable);
    EXPECT_FALSE(h.find("bar2")->isHitTestable);
    // Lets the last bar finish its fall, which takes up to 1540 ms, before the way in is tried.
    h.advance(1600);
    h.tap(512, 380);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1");
}

// A bar that is cut answers with the same hint whether or not the saw is selected, so a second tap
// with the saw can't count as another cut.
TEST(Shanty2Window, AnswersOfABar) {
    struct Case {
        std::string name;
        Json steps;
        std::string item;
        // Empty for the row whose answer may be any one of three texts.
        std::string text;
    };
    const std::vector<Case> cases = {
        {"no item", Json::object(), "", "These bars are rusty but too strong to break by hand"},
        {"another item", Json::object(), "rope", ""},
        {"cut bar, saw selected", {{"shanty2WindowBar1Cut", true}}, "hacksaw", "Other bars need to be cut to enter this window"},
        {"cut bar, nothing selected", {{"shanty2WindowBar1Cut", true}}, "", "Other bars need to be cut to enter this window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(game2(c.steps, {"hacksaw", "rope"}));
        enterSettled(h, "scenes.shanty_2_window");
        if (!c.item.empty()) selectItem(h, c.item);
        // A copy taken before the tap. Comparing the whole set of steps afterwards catches any
        // flag that the tap might set, not just those of the bars.
        const Json before = h.game().steps;
        h.tap(392, 380);
        if (c.text.empty()) {
            const std::string t = messageText(h);
            EXPECT_TRUE(t == langText(h, "wrongItemMessage1") || t == langText(h, "wrongItemMessage2") || t == langText(h, "wrongItemMessage3")) << t;
        } else {
            EXPECT_EQ(messageText(h), c.text);
        }
        EXPECT_EQ(h.game().steps, before);
        EXPECT_EQ(h.game().currentSelectedItem, c.item);
        EXPECT_FALSE(h.effectPlaying("sawingPipe"));
    }
}

TEST(Shanty2Window, LeavingAtOnceAfterACutKeepsItAndShowsOnlyTheOtherBars) {
    // With bar 4 already cut, the one cut made here leaves two bars standing, so the window stays
    // shut and the saw is not used up.
    GameHarness h(game2({{"shanty2WindowBar4Cut", true}}, {"hacksaw"}));
    enterSettled(h, "scenes.shanty_2_window");
    EXPECT_EQ(alphaOf(h, "obj_shanty_2_window_bar_4"), 0);
    selectItem(h, "hacksaw");
    h.tap(392, 380);
    h.key("back");  // before the bar falls: the cut counts, the fall is not drawn anywhere
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_outside");
    EXPECT_EQ(h.saved("table_steps.json")["shanty2WindowBar1Cut"], true);
    enterSettled(h, "scenes.shanty_2_window");
    // Bars 1 and 4 are cut by now, one in this game and one by its seed, and must look alike:
    // gone. The condition is read as (n == 2 or n == 3), then 1 or 0.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(alphaOf(h, "obj_shanty_2_window_bar_" + std::to_string(n)), n == 2 || n == 3 ? 1 : 0) << n;
    EXPECT_EQ(h.game().items, Json::array({"hacksaw"}));
}

TEST(Shanty2Window, AnOpenWindowLeadsIn) {
    GameHarness h(game2({{"shanty2WindowBar1Cut", true}, {"shanty2WindowBar2Cut", true}, {"shanty2WindowBar3Cut", true},
                         {"shanty2WindowBar4Cut", true}, {"shanty2WindowOpen", true}}));
    enterSettled(h, "scenes.shanty_2_window");
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(h.find("bar" + std::to_string(n))->isHitTestable);
    // This point lies halfway between bar 2 at 472 and bar 3 at 552, and the opening takes the
    // tap.
    h.tap(512, 380);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1");
}

// ---------------------------------------------------------------- ground floor

TEST(Shanty2Floor1, FrontDoorOpensFromInsideThenLeadsOutAndIsOpenOutside) {
    GameHarness h(game2());
    enterSettled(h, "scenes.shanty_2_floor_1");
    EXPECT_EQ(h.saved("table_map.json")["shanty2Floor1"], true);
    // The settings remember the room as the current one as soon as it has been entered.
    EXPECT_EQ(h.settings()["currentScene"], "scenes.shanty_2_floor_1");
    // The first tap only unlocks and opens the door, and the same point leads out once it is open.
    // The flag is saved at the tap, while the picture gets 420 ms.
    h.tap(945, 324);
    EXPECT_EQ(h.saved("table_steps.json")["shanty2DoorOpen"], true);
    EXPECT_TRUE(h.effectPlaying("doorOpen"));
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_shanty_2_floor_1_door_open"), 1);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1");
    h.tap(945, 324);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_outside");
    EXPECT_EQ(alphaOf(h, "obj_shanty_2_outside_door_open"), 1);
    // The door that was locked from this side now lets the player in, through the flag set inside.
    h.tap(594, 320);
    h.advance(2000);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1");
}

TEST(Shanty2Floor1, PianoOpensOnceAfterItsPuzzle) {
    GameHarness h(game2({{"shanty2Floor1PianoPuzzleSolved", true}}));
    enterSettled(h, "scenes.shanty_2_floor_1");
    // Flag B is written at once; the hotspot is off and the carving waits behind the door.
    EXPECT_EQ(h.saved("table_steps.json")["shanty2Floor1PianoOpen"], true);
    EXPECT_FALSE(h.find("piano")->isHitTestable);
    EXPECT_EQ(alphaOf(h, "stone_carving_3"), 1);
    auto door = h.find("pianoDoor");
    // The sound starts within the next 40 ms, so the door must not have moved from 147 before
    // then.
    h.advance(730);  // 780 after show "will"
    EXPECT_EQ(door->x, 147);
    EXPECT_FALSE(h.effectPlaying("slideWoodDoors"));
    h.advance(40);
    EXPECT_TRUE(h.effectPlaying("slideWoodDoors"));
    h.advance(400);  // the drop starts as the slide ends
    EXPECT_EQ(door->x, 137);
    // The drop may already have begun in the frame that ends the slide, so y gets a tolerance of
    // 2. The x needs none, as the sideways movement is over.
    EXPECT_NEAR(door->y, 246, 2);
    // About 2840 ms after the start (780 + 40 + 400 + 1620) the door has come to rest, lower down
    // and tilted.
    h.advance(1620);
    EXPECT_EQ(door->y, 420);
    EXPECT_EQ(door->rotation, -10);

    h.tap(147, 250);
    EXPECT_EQ(messageText(h), "You take the stone carving");
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"stone_carving_3"}));
    EXPECT_EQ(h.saved("table_steps.json")["itemStoneCarving3Taken"], true);
}

TEST(Shanty2Floor1, LeavingBeforeThePianoOpensShowsItOpenNextTimeWithoutTheAnimation) {
    GameHarness h(game2({{"shanty2Floor1PianoPuzzleSolved", true}}));
    enterSettled(h, "scenes.shanty_2_floor_1");
    // No time passes between the two taps: the first sets the flag and the second already finds
    // the door open. The player is out before the piano door starts to move.
    h.tap(940, 324);  // opens the front door
    h.tap(940, 324);  // and leaves through it
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_outside");
    enterSettled(h, "scenes.shanty_2_floor_1");
    EXPECT_EQ(alphaOf(h, "pianoDoor"), 0);
    EXPECT_EQ(alphaOf(h, "stone_carving_3"), 1);
    EXPECT_FALSE(h.find("piano")->isHitTestable);
    h.advance(1000);
    // On the first visit the sound came by about 820 ms, so after 1000 ms it is clear that the
    // animation is not played again.
    EXPECT_FALSE(h.effectPlaying("slideWoodDoors"));
    // The opened door is hidden where it was and not moved to the place where it would have
    // fallen.
    EXPECT_EQ(h.find("pianoDoor")->x, 147);
}

// Each picture has its own condition. The tile depends on two flags: the second puzzle solved and
// the tile not taken, as the last two rows show.
TEST(Shanty2Floor1, CabinetShowsItsStateFromTheFlags) {
    struct Case {
        Json steps;
        double open, completed, tile;
    };
    const std::vector<Case> cases = {
        {Json::object(), 0, 0, 0},
        {{{"shanty2Floor1CabinetPuzzle1Solved", true}}, 1, 0, 0},
        {{{"shanty2Floor1CabinetPuzzle1Solved", true}, {"shanty2Floor1CabinetPuzzle2Solved", true}}, 1, 1, 1},
        {{{"shanty2Floor1CabinetPuzzle1Solved", true}, {"shanty2Floor1CabinetPuzzle2Solved", true}, {"itemSmallCarvedTileTaken", true}},
         1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(game2(c.steps));
        enterSettled(h, "scenes.shanty_2_floor_1");
        EXPECT_EQ(alphaOf(h, "obj_shanty_2_floor_1_cabinet_open"), c.open);
        EXPECT_EQ(alphaOf(h, "obj_shanty_2_floor_1_cabinet_puzzle_2_completed"), c.completed);
        EXPECT_EQ(alphaOf(h, "obj_shanty_2_floor_1_cabinet_tile"), c.tile);
        // Always a way into the cabinet, with the puzzle soundtrack.
        h.tap(679, 315);
        h.advance(900);
        EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1_cabinet");
        // The change of music takes longer than the change of scene, so the channel is checked
        // 2900 ms after the tap.
        h.advance(2000);
        EXPECT_TRUE(h.audio().isChannelPlaying(3));
        EXPECT_EQ(h.settings()["currentSceneMusicType"], "puzzle");
    }
}

// The counterpart of the test with the solved puzzle: here the piano's touch area is on and leads
// into the puzzle.
TEST(Shanty2Floor1, PianoLeadsIntoItsPuzzleUntilOpen) {
    GameHarness h(game2());
    enterSettled(h, "scenes.shanty_2_floor_1");
    h.tap(190, 330);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1_piano_puzzle");
    EXPECT_EQ(h.settings()["currentSceneMusicType"], "puzzle");
}

TEST(Shanty2Floor1, StairsLeadUpAndDown) {
    GameHarness h(game2());
    enterSettled(h, "scenes.shanty_2_floor_1");
    h.tap(465, 320);
    // Checked before the clock moves, so the footsteps belong to the tap and not to the arrival on
    // the other floor.
    EXPECT_TRUE(h.effectPlaying("stepsFootsteps"));
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_2");
    EXPECT_EQ(h.saved("table_map.json")["shanty2Floor2"], true);
    h.tap(150, 620);
    EXPECT_TRUE(h.effectPlaying("stepsFootsteps"));
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1");
}

// ---------------------------------------------------------------- upper floor

TEST(Shanty2Floor2, TableGivesTheWoodDiscOnce) {
    GameHarness h(game2());
    enterSettled(h, "scenes.shanty_2_floor_2");
    h.tap(672, 405);
    h.advance(900);
    ASSERT_EQ(h.currentScene(), "scenes.shanty_2_floor_2_table");
    // The table is a close view without a puzzle, so the main music keeps playing, unlike in the
    // cabinet and at the piano.
    EXPECT_EQ(h.settings()["currentSceneMusicType"], "main");
    h.advance(900);
    h.tap(512, 400);
    EXPECT_EQ(messageText(h), "You take the wood disc carving");
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"clue_wood_disc"}));
    EXPECT_EQ(h.saved("table_steps.json")["itemWoodDiscTaken"], true);
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_2");
    // On the second visit the disc is left out because of the saved flag; the first view of the
    // table was left in between.
    enterSettled(h, "scenes.shanty_2_floor_2_table");
    EXPECT_EQ(alphaOf(h, "clue_wood_disc"), 0);
}

// ---------------------------------------------------------------- clue view

GameOptions clueGame(bool bubbleDue = true, Json steps = Json::object()) {
    // The flag is captured by value, so the function stays valid when it is passed on and called
    // within game2. The rope means that the satchel is not empty when the bubble opens it.
    return game2(steps, {"rope"}, [bubbleDue](Json& s) { s["showTooltipTouchCamera"] = bubbleDue; });
}

// A timeline of the first visit, counted from the creation of the view: flag and key at once, the
// photo within 200 ms, the satchel open by about 7550 ms, the bubble full by 7750 and at its place
// by 8770.
TEST(ClueView, FirstVisitFilesThePhotoAndShowsTheCameraBubble) {
    GameHarness h(clueGame());
    enterSettled(h, "scenes.shanty_2_floor_2");
    h.tap(310, 151);
    h.advance(850);  // the change; the clue view is created now
    ASSERT_EQ(h.currentScene(), "scenes.shanty_2_floor_2_clue");
    // The flag and the one-time key are written when the view is built.
    EXPECT_EQ(h.saved("table_steps.json")["shanty2Floor2ClueFound"], true);
    EXPECT_EQ(h.saved("table_settings.json")["showTooltipTouchCamera"], false);
    // An empty Json value stands for a table that has not been written yet. The photo is filed a
    // little later than the flag.
    EXPECT_EQ(h.saved("table_slideshow.json"), Json());
    h.advance(200);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"shanty_2_floor_2"}));
    EXPECT_TRUE(h.find("cameraViewfinder"));
    auto bubble = h.find("cameraBubble");
    ASSERT_TRUE(bubble);
    h.advance(7200);  // ~7450 after creation
    EXPECT_EQ(bubble->alpha, 0);
    EXPECT_FALSE(h.game().inventory.itemsHolderOpen);
    // The satchel opens within these 100 ms, before the bubble appears.
    h.advance(100);
    EXPECT_TRUE(h.game().inventory.itemsHolderOpen);
    EXPECT_EQ(h.game().inventory.startItemNumber, 1);
    h.advance(200);
    EXPECT_EQ(bubble->alpha, 1);
    h.advance(1020);
    EXPECT_EQ(bubble->y, 30);
    EXPECT_EQ(h.settings()["currentScene"], "scenes.shanty_2_floor_2_clue");
    EXPECT_EQ(h.settings()["currentSceneMusicType"], "main");
}

TEST(ClueView, BubbleLooksAndPointsAtTheCameraButton) {
    GameHarness h(clueGame());
    enterSettled(h, "scenes.shanty_2_floor_2_clue");
    // The cast is not checked at run time, so it needs the clue view to be the current scene. The
    // line above sees to that.
    auto& b = static_cast<game::kit::ClueView&>(*h.engine().scenes.getScene(h.currentScene())).bubble();
    const double bottom = h.game().screen.screenBottom;
    EXPECT_EQ(b.bg->x, 350);
    // The bubble hangs from the bottom of the screen, not from a fixed height. With a bottom of
    // 768 its background would be at 545 and its arrow, 59 lower, at 604.
    EXPECT_EQ(b.bg->y, bottom - 223);
    // This gives 205: 180 left of the background's centre, then 35 back towards it.
    EXPECT_EQ(b.arrow->x, 350 - 180 + 35);
    EXPECT_EQ(b.arrow->y, bottom - 223 + 59);
    EXPECT_EQ(b.text->text(), langText(h, "touchCameraImage"));
    EXPECT_FALSE(b.text->text().empty());
    // Above the back button.
    EXPECT_GT(h.engine().scenes.getScene(h.currentScene())->view().numChildren(), 0u);
    EXPECT_EQ(h.engine().scenes.getScene(h.currentScene())->view().children().back(), b.group);
}

TEST(ClueView, SecondVisitFilesNothingAndShowsNoBubble) {
    GameHarness h(clueGame(false, {{"shanty2Floor2ClueFound", true}}));
    enterSettled(h, "scenes.shanty_2_floor_2_clue");
    // Longer than the roughly 8770 ms in which a first visit would have shown the whole bubble, so
    // its absence means something.
    h.advance(9000);
    // No photo was filed, so the table must not even exist, which is stricter than finding it
    // empty.
    EXPECT_FALSE(h.savedExists("table_slideshow.json"));
    EXPECT_FALSE(h.find("cameraViewfinder"));
    EXPECT_EQ(alphaOf(h, "cameraBubble"), 0);
    EXPECT_FALSE(h.game().inventory.itemsHolderOpen);
}

// The seeded found flag with an empty slideshow is the state after a puzzle has removed its photo.
// The flag decides about filing, not the missing photo, or the next visit would bring it back.
TEST(ClueView, APhotoRemovedByItsPuzzleDoesNotComeBack) {
    GameHarness h(clueGame(false, {{"shanty2Floor2ClueFound", true}}));
    enterSettled(h, "scenes.shanty_2_floor_2_clue");
    h.advance(500);
    EXPECT_EQ(h.game().slideshow, Json::array());
}

TEST(ClueView, BubbleWaitsForTheFirstClueViewWithItOnly) {
    struct Case {
        std::string name;
        std::function<void(Json&)> settings;
    };
    // After a game reset the found flag is clear again but the bubble key stays false; an old
    // settings file without the key shows none.
    const std::vector<Case> cases = {
        {"already shown", [](Json& s) { s["showTooltipTouchCamera"] = false; }},
        {"key missing", [](Json& s) { s.erase("showTooltipTouchCamera"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The found flag is clear in both rows, so the photo is still filed as on a first visit.
        // Only the bubble depends on the settings key.
        GameHarness h(game2({}, {"rope"}, c.settings));
        enterSettled(h, "scenes.shanty_2_floor_2_clue");
        h.advance(9000);
        EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"shanty_2_floor_2"}));
        EXPECT_EQ(alphaOf(h, "cameraBubble"), 0);
        EXPECT_FALSE(h.game().inventory.itemsHolderOpen);
    }
}

TEST(ClueView, LeavingBeforeTheBubbleCancelsItButKeepsThePhoto) {
    GameHarness h(clueGame());
    enterSettled(h, "scenes.shanty_2_floor_2_clue");
    // Leaves long before the 7.5 seconds after which the satchel would open. The wait then goes
    // well beyond that point, so a timer left running would open the satchel in the wrong scene.
    h.key("back");
    h.advance(700);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_2");
    h.advance(9000);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"shanty_2_floor_2"}));
    EXPECT_FALSE(h.game().inventory.itemsHolderOpen);
    // The key is spent when the view is built, so a bubble that was cancelled before it appeared
    // will not be shown later either.
    EXPECT_EQ(h.saved("table_settings.json")["showTooltipTouchCamera"], false);
}

TEST(ClueView, DismissedByTheHudButtonsWhichStillDoTheirWork) {
    struct Case {
        std::string button;
        std::string scene;  // where the button leads ("" : it stays)
    };
    const std::vector<Case> cases = {{"btnHUDCamera", "ui.camera"}, {"btnMap", "ui.map"}, {"satchelOpen", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        GameHarness h(clueGame());
        enterSettled(h, "scenes.shanty_2_floor_2_clue");
        // The bubble is fully visible from about 7750 ms. The ASSERT makes sure of it, as a hidden
        // bubble would pass the next check without having been dismissed.
        h.advance(7800);
        ASSERT_EQ(alphaOf(h, "cameraBubble"), 1);
        ASSERT_TRUE(h.tap(c.button));
        // No clock step lies between the tap and this check, so the bubble has to vanish at once
        // and not fade.
        EXPECT_EQ(alphaOf(h, "cameraBubble"), 0);
        if (c.scene.empty()) {
            h.advance(1100);
            EXPECT_EQ(alphaOf(h, "cameraBubble"), 0);
            // The bubble had opened the satchel, so the same button now closes it, and the bubble
            // must not return meanwhile.
            EXPECT_FALSE(h.game().inventory.itemsHolderOpen);
        } else {
            h.advance(900);
            EXPECT_EQ(h.currentScene(), c.scene);
        }
    }
}

TEST(ClueView, ReturningFromTheAlbumShowsTheClueViewAgainWithoutASecondPhoto) {
    GameHarness h(clueGame(false));
    enterSettled(h, "scenes.shanty_2_floor_2_clue");
    h.advance(9000);
    enterSettled(h, "ui.camera");
    // The album does not replace the remembered scene: the settings still name the clue view, and
    // that is where the return goes.
    enterSettled(h, h.settings()["currentScene"].get<std::string>());
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_2_clue");
    h.advance(500);
    EXPECT_FALSE(h.find("cameraViewfinder"));
    EXPECT_EQ(h.game().slideshow, Json::array({"shanty_2_floor_2"}));
}

TEST(ClueView, BackButtonHidesTheBubbleAtOnceAndReturnsToTheUpperFloor) {
    GameHarness h(clueGame());
    enterSettled(h, "scenes.shanty_2_floor_2_clue");
    h.advance(9000);
    ASSERT_EQ(alphaOf(h, "cameraBubble"), 1);
    // Closes the satchel that came open with the bubble and gives it 600 ms, before the back
    // button is tapped.
    h.game().inventory.hideItemsHolder();
    h.advance(600);
    ASSERT_TRUE(h.tap("btnBack"));
    EXPECT_EQ(alphaOf(h, "cameraBubble"), 0);
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    h.advance(450);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_2");
}

// The layout of the bubble is bound to the bottom of the screen, so a resize has to move
// background, arrow and text together. The distances are measured from the background, so they
// hold for whatever bottom results.
TEST(ClueView, ResizeKeepsThePointerUnderTheBubbleAtTheNewBottom) {
    GameHarness h(clueGame());
    enterSettled(h, "scenes.shanty_2_floor_2_clue");
    h.advance(9000);
    h.resize(1024, 900);
    h.advance(50);
    auto& b = static_cast<game::kit::ClueView&>(*h.engine().scenes.getScene(h.currentScene())).bubble();
    const double bottom = h.game().screen.screenBottom;
    EXPECT_EQ(b.bg->y, bottom - 223);
    EXPECT_EQ(b.arrow->x, b.bg->x - 180 + 35);
    EXPECT_EQ(b.arrow->y, b.bg->y + 59);
    EXPECT_EQ(b.text->y, b.bg->y);
}

// ---------------------------------------------------------------- piano puzzle

void playKeys(GameHarness& h, std::initializer_list<int> keys) {
    // Taps each key by name, 100 ms apart, which is shorter than a key's flash of 600 ms, so
    // repeated notes such as 7, 7 also test a key that is still lit. A failed ASSERT ends this
    // helper only, and the calling test goes on.
    for (int k : keys) {
        ASSERT_TRUE(h.tap("pianoKey" + std::to_string(k)));
        h.advance(100);
    }
}

TEST(Shanty2Piano, EveryKeyPlaysItsNoteAndFlashes) {
    GameHarness h(game2());
    enterSettled(h, "scenes.shanty_2_floor_1_piano_puzzle");
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(h.tap("pianoKey" + std::to_string(k)));
        EXPECT_TRUE(h.effectPlaying("pianoKey" + std::to_string(k)));
        // The flash is near its peak at 290 ms and has to be over at 620.
        h.advance(290);
        EXPECT_GT(alphaOf(h, "pianoKey" + std::to_string(k)), 0.9);
        h.advance(330);  // 600 in all, and a frame
        EXPECT_EQ(alphaOf(h, "pianoKey" + std::to_string(k)), 0);
        EXPECT_EQ(h.saved("table_settings.json")["puzzleShanty2Floor1Piano"].back(), k);
    }
    // Only the last seven notes are kept. After 1 to 8 in order the first one has dropped out, and
    // the list starts with 2.
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Piano"], Json::array({2, 3, 4, 5, 6, 7, 8}));
}

TEST(Shanty2Piano, MiddleKeysLieOnTopWhereKeysOverlap) {
    GameHarness h(game2());
    enterSettled(h, "scenes.shanty_2_floor_1_piano_puzzle");
    auto k4 = h.find("pianoKey4"), k5 = h.find("pianoKey5");
    // The strip that both key pictures cover goes to key 5.
    const double between = (k4->contentBounds().xMax + k5->contentBounds().xMin) / 2;
    // Without an overlap the midpoint would lie in a gap between the keys and the test would prove
    // nothing.
    ASSERT_LT(k5->contentBounds().xMin, k4->contentBounds().xMax);
    h.tap(between, 328);
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Piano"], Json::array({5}));
    auto k1 = h.find("pianoKey1"), k2 = h.find("pianoKey2");
    // Here key 2 wins over key 1, so the rule is not simply that one side always lies on top of
    // its neighbour by chance of one pair: the check covers a second overlap.
    h.tap((k1->contentBounds().xMax + k2->contentBounds().xMin) / 2, 328);
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Piano"], Json::array({5, 2}));
}

TEST(Shanty2Piano, SolveExitRemovesThePhotoAndReturnsToTheOpeningPiano) {
    GameHarness h(game2({}, Json::array(), [](Json& s) {}));
    h.game().slideshow = Json::array({"trail_6", "waterfall_cave_1"});
    enterSettled(h, "scenes.shanty_2_floor_1_piano_puzzle");
    // The extra 5 at the start is harmless, because only the last seven notes count: with the 8
    // that follows they are 2, 1, 3, 4, 7, 7, 8.
    playKeys(h, {5, 2, 1, 3, 4, 7, 7});
    EXPECT_FALSE(h.game().step(game::flag::shanty2Floor1PianoPuzzleSolved));
    ASSERT_TRUE(h.tap("pianoKey8"));
    EXPECT_EQ(h.saved("table_steps.json")["shanty2Floor1PianoPuzzleSolved"], true);
    // Solving takes out one photo and leaves the other, so the slideshow is edited and not
    // emptied.
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"trail_6"}));
    // HUD and back button go at the moment of solving, although the scene changes more than a
    // second later.
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    // Keys still play during the delay.
    h.advance(300);
    ASSERT_TRUE(h.tap("pianoKey3"));
    EXPECT_TRUE(h.effectPlaying("pianoKey3"));
    // A note played now is still recorded, so the end of the list no longer matches the tune, yet
    // the solve goes on.
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Piano"].back(), 3);
    h.advance(280);  // 580
    EXPECT_FALSE(h.effectPlaying("keyInSlot"));
    // The sound starts between 580 and 620 ms after the last note, and the scene changes between
    // 1230 and 1270.
    h.advance(40);
    EXPECT_TRUE(h.effectPlaying("keyInSlot"));
    h.advance(610);  // 1230
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1_piano_puzzle");
    h.advance(40);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1");
    // Arriving in the room sets this second flag, which starts the opening of the piano door.
    EXPECT_EQ(h.saved("table_steps.json")["shanty2Floor1PianoOpen"], true);
    h.advance(1500);
    EXPECT_TRUE(h.audio().isChannelPlaying(2));
    EXPECT_EQ(h.settings()["currentSceneMusicType"], "main");
}

// The solve has its own exit waiting, and the back press asks for one too. The two must not add
// up, or the scene would change twice and the music would start again.
TEST(Shanty2Piano, ABackPressDuringTheSolveDelayChangesTheSceneAndTheMusicOnce) {
    for (const std::string way : {"back", "escape"}) {
        SCOPED_TRACE(way);
        GameHarness h(game2());
        enterSettled(h, "scenes.shanty_2_floor_1_piano_puzzle");
        playKeys(h, {2, 1, 3, 4, 7, 7});
        // Emptied just before the last note, so that what is left in the console comes from the
        // solve and the back press and not from entering the room.
        h.clearConsole();
        ASSERT_TRUE(h.tap("pianoKey8"));
        h.advance(100);
        h.key(way);
        EXPECT_EQ(mainStarts(h, 3500), 1);
        EXPECT_EQ(curtainChanges(h), 1);
        EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1");
    }
}

TEST(Shanty2Piano, AnUnfinishedTuneIsResumedAfterARestart) {
    // Held by pointer so that the first game can be ended in the middle of the test. The second
    // one is built from it first and only then is the old one destroyed.
    auto first = std::make_unique<GameHarness>(game2());
    enterSettled(*first, "scenes.shanty_2_floor_1_piano_puzzle");
    playKeys(*first, {2, 1, 3});
    EXPECT_EQ(first->saved("table_settings.json")["puzzleShanty2Floor1Piano"], Json::array({2, 1, 3}));
    GameHarness h(restartFrom(*first));
    first.reset();
    enterSettled(h, "scenes.shanty_2_floor_1_piano_puzzle");
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Piano"], Json::array({2, 1, 3}));
    // Four notes added to the three that were saved make up the tune, so the resumed list really
    // counts.
    playKeys(h, {4, 7, 7, 8});
    EXPECT_TRUE(h.game().step(game::flag::shanty2Floor1PianoPuzzleSolved));
}

// ---------------------------------------------------------------- cabinet

const double kButton[][2] = {{355, 252}, {665, 252}, {439, 408}, {580, 408}};
// The y of each reel's strip at digit 0. Every digit moves the strip up by 86, so reel 3 at digit
// 7 stands at 795 - 602 = 193. Reels 1 and 2 share one height, 3 and 4 the other.
const double kBase[] = {639, 639, 795, 795};

// Reels are numbered from 1. Each press is followed by 50 ms, so the caller's next clock step
// starts 50 ms after the last press; the times in the tests count this in.
void pressReel(GameHarness& h, int reel, int times = 1) {
    for (int i = 0; i < times; ++i) {
        h.tap(kButton[reel - 1][0], kButton[reel - 1][1]);
        h.advance(50);
    }
}

TEST(Shanty2Cabinet, ReelsAdvanceWrapAndSaveEveryPress) {
    // Starts reel 1 at 9, so a single press shows the wrap to 0, with its strip at 639 - 774 =
    // -135 beforehand.
    GameHarness h(game2({}, Json::array(), [](Json& s) { s["puzzleShanty2Floor1Cabinet1"] = {9, 5, 0, 0}; }));
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    EXPECT_EQ(reelStripY(h, 1), 639 - 86 * 9);
    pressReel(h, 1);
    EXPECT_TRUE(h.effectPlaying("puzzleButton"));
    EXPECT_EQ(h.saved("table_settings.json")["puzzleShanty2Floor1Cabinet1"], Json::array({0, 5, 0, 0}));
    // The strip runs back past every digit within the 300 ms.
    EXPECT_LT(reelStripY(h, 1), 639 - 86 * 4);
    // Now 330 ms after the press, just past the 300 ms of the movement.
    h.advance(280);
    EXPECT_EQ(reelStripY(h, 1), 639);
    // The button blinks: out over 200 ms, in again from 201.
    pressReel(h, 2);
    // With the 50 ms from pressReel this is 200 ms after the press, the moment when the button is
    // fully out. The next look, at 420 ms, finds it back.
    h.advance(150);
    EXPECT_EQ(alphaOf(h, "reelButton2"), 0);
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "reelButton2"), 1);
    pressReel(h, 2, 8);  // 5 -> 6 above, eight more make 4
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Cabinet1"], Json::array({0, 4, 0, 0}));
    h.advance(300);
    // The strip stands at 295, the place of digit 4, although the presses came faster than a
    // movement takes.
    EXPECT_EQ(reelStripY(h, 2), 639 - 86 * 4);
}

TEST(Shanty2Cabinet, TheCodeOpensTheOuterDoorAtTheLastMissingDigit) {
    GameHarness h(game2());
    // Two photos, one for each stage: the first puzzle removes trail_6 and must leave the other
    // for the second.
    h.game().slideshow = Json::array({"trail_6", "trail_10_cave"});
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    // Passing through the code on the way counts: no submit.
    pressReel(h, 4, 3);
    pressReel(h, 2, 9);
    pressReel(h, 1, 4);
    pressReel(h, 3, 6);
    // After 22 presses (3 + 9 + 4 + 6) the reels read 4, 9, 6, 3, one short of the code.
    EXPECT_FALSE(h.game().step(game::flag::shanty2Floor1CabinetPuzzle1Solved));
    pressReel(h, 3);  // the 23rd press
    EXPECT_EQ(h.saved("table_steps.json")["shanty2Floor1CabinetPuzzle1Solved"], true);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"trail_10_cave"}));
    EXPECT_TRUE(h.effectPlaying("keyInSlot"));
    // A press now does nothing, and the grid reacts at once.
    pressReel(h, 1);
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Cabinet1"], Json::array({4, 9, 7, 3}));
    h.tap(352, 180);
    // The first cell is on before anything of the second stage is visible; its alpha is still 0 a
    // little later.
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Cabinet2"][0], 1);
    // The two presses since the solve have taken 50 ms each, which makes 100 + 260. The lock
    // disappears between 360 and 520 ms, then the door sound follows before 620.
    h.advance(260);  // 360 after the solve
    EXPECT_EQ(alphaOf(h, "reelButton1"), 1);
    h.advance(160);  // 520
    EXPECT_EQ(alphaOf(h, "reelButton1"), 0);
    EXPECT_EQ(alphaOf(h, "stage2"), 0);
    EXPECT_FALSE(h.effectPlaying("doorOpen"));
    h.advance(100);  // 620
    EXPECT_TRUE(h.effectPlaying("doorOpen"));
    h.advance(1000);
    EXPECT_EQ(alphaOf(h, "stage2"), 1);
    // The puzzle stays on screen with its HUD, back button and music.
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1_cabinet");
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(alphaOf(h, "btnBack"), 1);
}

TEST(Shanty2Cabinet, GridIsDeadUntilTheOuterDoorOpens) {
    GameHarness h(game2());
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    for (int i = 1; i <= 25; ++i) {
        auto c = h.find("cell" + std::to_string(i));
        // Cell positions are relative to the content, which may be shifted vertically, so its y is
        // added to get a point on the screen.
        h.tap(c->x, c->y + h.find("content")->y);
    }
    // Round brackets make a list of 25 zeros; braces would make one of the two numbers 25 and 0.
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Cabinet2"], Json(std::vector<int>(25, 0)));
}

// Cells are numbered from 1, but their states are saved from index 0, so cell 2 is entry 1. No
// time passes here, so several cells can be tapped within one moment.
void tapCell(GameHarness& h, int i) {
    auto c = h.find("cell" + std::to_string(i));
    h.tap(c->x, c->y + h.find("content")->y);
}

TEST(Shanty2Cabinet, PatternOpensTheInnerDoorsOverTheTile) {
    // Begins with the outer door already open, which shows the second stage at once and leaves out
    // the reel buttons.
    GameHarness h(game2({{"shanty2Floor1CabinetPuzzle1Solved", true}}));
    h.game().slideshow = Json::array({"trail_10_cave"});
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    EXPECT_EQ(alphaOf(h, "stage2"), 1);
    EXPECT_EQ(alphaOf(h, "reelButton1"), 0);
    // On and off again: as it was, with two sounds.
    tapCell(h, 2);
    EXPECT_TRUE(h.effectPlaying("tileGlowOn"));
    EXPECT_EQ(h.saved("table_settings.json")["puzzleShanty2Floor1Cabinet2"][1], 1);
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "cell2"), 1);
    tapCell(h, 2);
    EXPECT_TRUE(h.effectPlaying("tileGlowOff"));
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "cell2"), 0);
    // The sixteen in a scrambled order, with one cell too many until it goes off again.
    tapCell(h, 2);
    // All sixteen cells of the pattern are on, but so is cell 2. The pattern has to match exactly;
    // covering it is not enough.
    for (int i : {25, 1, 19, 12, 3, 8, 14, 21, 5, 17, 9, 23, 15, 7, 11, 18}) tapCell(h, i);
    EXPECT_FALSE(h.game().step(game::flag::shanty2Floor1CabinetPuzzle2Solved));
    // Switching a cell off is checked against the pattern as well, so the puzzle is solved by this
    // tap.
    tapCell(h, 2);
    EXPECT_EQ(h.saved("table_steps.json")["shanty2Floor1CabinetPuzzle2Solved"], true);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    tapCell(h, 4);  // the cells take no more touches
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Cabinet2"][3], 0);
    // The tile appears and the door sound starts between 480 and 520 ms after the solve, with the
    // glowing cells already gone.
    h.advance(480);
    EXPECT_EQ(alphaOf(h, "small_carved_tile"), 0);
    h.advance(40);
    EXPECT_EQ(alphaOf(h, "small_carved_tile"), 1);
    EXPECT_EQ(alphaOf(h, "cell1"), 0);
    EXPECT_TRUE(h.effectPlaying("slideWoodDoors"));
    // The tile can be taken while the doors still slide apart.
    h.advance(500);
    // About 1020 ms after the solve the left door is on its way from 391 to 211. The tile must
    // take the tap now and not wait for the doors.
    EXPECT_LT(h.find("door_left")->x, 391);
    EXPECT_GT(h.find("door_left")->x, 211);
    h.tap(538, 418 + h.find("content")->y);
    EXPECT_EQ(messageText(h), "You take the small carved tile");
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"small_carved_tile"}));
    EXPECT_EQ(h.saved("table_steps.json")["itemSmallCarvedTileTaken"], true);
    // Taking the tile must not stop the doors: they still reach their end positions, and the
    // player stays at the cabinet.
    h.advance(1600);
    EXPECT_EQ(h.find("door_left")->x, 211);
    EXPECT_EQ(h.find("door_right")->x, 811);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1_cabinet");
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
}

TEST(Shanty2Cabinet, EnteringASolvedCabinetShowsItsEndStateAtOnce) {
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken);
        Json steps = {{"shanty2Floor1CabinetPuzzle1Solved", true}, {"shanty2Floor1CabinetPuzzle2Solved", true}};
        if (taken) steps["itemSmallCarvedTileTaken"] = true;
        GameHarness h(game2(steps));
        enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
        // The doors are found at the same end positions that the animation reaches, with the
        // sliding left out.
        EXPECT_EQ(h.find("door_left")->x, 211);
        EXPECT_EQ(h.find("door_right")->x, 811);
        EXPECT_EQ(alphaOf(h, "small_carved_tile"), taken ? 0 : 1);
        EXPECT_EQ(alphaOf(h, "cell1"), 0);
        // The cells are invisible and must not take touches either, or they would cover the tile.
        EXPECT_FALSE(h.find("cell1")->isHitTestable);
    }
}

TEST(Shanty2Cabinet, StateIsResumedExactlyAfterARestart) {
    auto first = std::make_unique<GameHarness>(game2());
    enterSettled(*first, "scenes.shanty_2_floor_1_cabinet");
    pressReel(*first, 1, 4);
    pressReel(*first, 2, 9);
    pressReel(*first, 3, 7);
    pressReel(*first, 4, 2);
    // Built while the first game still exists, because its state is read from there. The first is
    // ended afterwards.
    GameHarness second(restartFrom(*first));
    first.reset();
    enterSettled(second, "scenes.shanty_2_floor_1_cabinet");
    EXPECT_EQ(second.settings()["puzzleShanty2Floor1Cabinet1"], Json::array({4, 9, 7, 2}));
    // The digits show at once, without movement.
    const int shown[] = {4, 9, 7, 2};
    // The digits 4, 9, 7, 2 must be in place as drawn: reel 4, for instance, stands at 795 - 172 =
    // 623.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(reelStripY(second, r), kBase[r - 1] - 86 * shown[r - 1]) << r;
    // No movement is pending on the strip, so the position is not just the end of a quick
    // animation.
    EXPECT_EQ(second.engine().tweens.countFor(second.find("reelStrip1").get()), 0u);
    // One press takes the last reel from 2 to 3 and completes the saved code, so the resumed
    // digits are the ones that count.
    pressReel(second, 4);
    EXPECT_TRUE(second.game().step(game::flag::shanty2Floor1CabinetPuzzle1Solved));
    // More than the 1620 ms after which the second stage was fully visible in the test of the
    // code.
    second.advance(2000);
    tapCell(second, 1);
    tapCell(second, 7);

    GameHarness third(restartFrom(second));
    enterSettled(third, "scenes.shanty_2_floor_1_cabinet");
    EXPECT_EQ(alphaOf(third, "stage2"), 1);
    // The half-done grid survives the restart too: only the two cells switched on in the second
    // game are lit.
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(alphaOf(third, "cell" + std::to_string(i)), i == 1 || i == 7 ? 1 : 0) << i;
}

TEST(Shanty2Cabinet, LeavingRightAfterTheFirstStageStillOpensTheOuterDoor) {
    // One press away from the code, so the solve and the back press can follow each other within
    // 50 ms.
    GameHarness h(game2({}, Json::array(), [](Json& s) { s["puzzleShanty2Floor1Cabinet1"] = {4, 9, 7, 2}; }));
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    pressReel(h, 4);
    h.key("back");
    h.advance(2000);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_1");
    EXPECT_EQ(alphaOf(h, "obj_shanty_2_floor_1_cabinet_open"), 1);
    // The door sound was due about 600 ms after the solve. Leaving has cancelled it, so it isn't
    // heard in the room.
    EXPECT_FALSE(h.effectPlaying("doorOpen"));
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    EXPECT_EQ(alphaOf(h, "stage2"), 1);
    EXPECT_EQ(alphaOf(h, "reelButton3"), 0);
    // The grid is in use on return: the tap on cell 13 is saved as entry 12.
    tapCell(h, 13);
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Cabinet2"][12], 1);
}

TEST(Shanty2Cabinet, ContentMovesDownOnAWideScreen) {
    GameOptions o = game2();
    o.width = 1024;
    o.height = 540;
    GameHarness h(o);
    ASSERT_TRUE(h.game().device.isWide);
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    // Moves down by 30 here, while the cabinet of the first shanty moves up by 30.
    EXPECT_EQ(h.find("content")->y, 30);
    EXPECT_EQ(h.find("btnBack")->x, h.game().screen.screenLeft + 85);
    // Unlike tapCell, pressReel adds no shift for the content. The tap still has to hit the button
    // with the content 30 lower.
    pressReel(h, 1);
    EXPECT_EQ(h.settings()["puzzleShanty2Floor1Cabinet1"][0], 1);
}

// The layouts, for a look by eye (written to the temporary folder's emberwake_shots).
TEST(Shanty2Screens, CabinetAndPiano) {
    const auto dir = std::filesystem::temp_directory_path() / "emberwake_shots";
    std::filesystem::create_directories(dir);
    GameHarness h(game2({{"shanty2Floor1CabinetPuzzle1Solved", false}}, Json::array(),
                        [](Json& s) {
                            // The reels stand one press before the code, so the first stage is
                            // still locked in the picture.
                            s["puzzleShanty2Floor1Cabinet1"] = {4, 9, 7, 2};
                            // The same sixteen cells as in the test of the pattern, lit without
                            // the puzzle being marked as solved.
                            s["puzzleShanty2Floor1Cabinet2"] = {1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1}; }));
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    h.advance(900);
    EXPECT_TRUE(h.screenshot(dir / "shanty_2_cabinet_1.png"));
    // Without the lock front: the strips behind their windows.
    h.find("lockFront")->alpha = 0;
    EXPECT_TRUE(h.screenshot(dir / "shanty_2_cabinet_reels.png"));
    // Set directly in the steps, without playing the puzzle; entering the scene again then draws
    // the second stage.
    h.steps()["shanty2Floor1CabinetPuzzle1Solved"] = true;
    enterSettled(h, "scenes.shanty_2_floor_1_cabinet");
    h.advance(900);
    EXPECT_TRUE(h.screenshot(dir / "shanty_2_cabinet_2.png"));
    enterSettled(h, "scenes.shanty_2_floor_1_piano_puzzle");
    // At rest the pictures of the keys have an alpha of 0, so they are made half visible to show
    // where each one lies.
    for (int k = 1; k <= 8; ++k) h.find("pianoKey" + std::to_string(k))->alpha = 0.6;
    h.advance(900);
    EXPECT_TRUE(h.screenshot(dir / "shanty_2_piano.png"));
}

}  // namespace
