/*
 * Plays the temple court, its wall hole and its floor puzzle by tapping fixed screen points under
 * a simulated clock, and reads the results from saved tables, object positions and sounds. The
 * scenes are linked by saved flags: the hoops open the wall, the button in the hole makes the
 * floor door slide at the next entry to the court, and the open floor leads to three arrows driven
 * by one motor button. Tests of a later link seed the earlier flags instead of playing them. Two
 * tests carry the saves into a second harness to show that progress survives a restart.
 */
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// The hoops share one height, which is also their resting y that the tests compare with.
constexpr double kLeftHoopX = 352, kRightHoopX = 792, kHoopY = 201, kWallX = 200, kWallY = 335, kFloorX = 570, kFloorY = 508;
constexpr double kButtonX = 511, kButtonY = 392;

void pull(GameHarness& h, double x) {
    h.tap(x, kHoopY);
    // Outlasts the hoop's way down and back, about a second. A tap on a hoop that is still moving
    // does not count, so a shorter wait would lose pulls.
    h.advance(1020);
}

// ---------------------------------------------------------------- the court

TEST(TempleCourt, RightRightLeftRightRightOpensTheWallAtTheFifthPull) {
    GameHarness h(seeded());
    // Two entries, so that the solve can be seen to remove its own, pond_2, and leave the other
    // alone.
    h.game().slideshow = Json::array({"pond_2", "village_dial"});
    enterSettled(h, "scenes.temple_court");
    // Earlier pulls do not matter.
    pull(h, kLeftHoopX);
    pull(h, kLeftHoopX);
    // With the two left pulls before them these make six, and the solving tap below is the
    // seventh. Only the last five count: right, right, left, right, right.
    for (double x : {kRightHoopX, kRightHoopX, kLeftHoopX, kRightHoopX}) pull(h, x);
    EXPECT_FALSE(savedFlag(h, "templeCourtPuzzle1Solved"));
    h.tap(kWallX, kWallY);  // shut: nothing
    h.tap(kRightHoopX, kHoopY);
    expectEffect(h, "moveHoop", 0.8);
    EXPECT_TRUE(savedFlag(h, "templeCourtPuzzle1Solved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"village_dial"}));
    // The stone is silent at 790 ms and heard at 810, so the wall waits about 800 ms for the hoop.
    h.advance(790);
    EXPECT_EQ(effectVolume(h, "slideStone"), -1);
    h.advance(20);
    expectEffect(h, "slideStone", 0.8);
    h.advance(200);
    // The door moves in two stages: x reaches 198 within about 200 ms of the sound, and only then
    // is the change of y checked.
    EXPECT_EQ(h.find("obj_temple_court_wall_door")->x, 198);
    h.advance(2100);
    EXPECT_EQ(h.find("obj_temple_court_wall_door")->y, 227);
    EXPECT_EQ(h.currentScene(), "scenes.temple_court");
    // The hoops are done.
    h.tap(kLeftHoopX, kHoopY);
    // A pulled hoop would have left its resting height after 100 ms.
    h.advance(100);
    EXPECT_EQ(h.find("obj_temple_court_hoop_left")->y, kHoopY);
    h.tap(kWallX, kWallY);
    expectZoomTo(h, "scenes.temple_court", "scenes.temple_court_wall_hole", 193, 333, 4);
}

TEST(TempleCourt, AHoopMovingIsNoPullAndTheOtherStaysFree) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_court");
    h.tap(kRightHoopX, kHoopY);
    h.advance(250);
    // After 250 ms the hoop hangs about 27 units below its rest. The next tap aims at 228 so that
    // it meets the moving hoop and does not pass above it.
    EXPECT_NEAR(h.find("obj_temple_court_hoop_right")->y, 228, 2);
    h.tap(kRightHoopX, 228);  // still moving
    h.tap(kLeftHoopX, kHoopY);
    // In the stored list 2 is the right hoop and 1 the left. The second tap on the right one has
    // left no entry.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTempleCourtPuzzle1"], Json::array({2, 1}));
    h.advance(750);
    EXPECT_EQ(h.find("obj_temple_court_hoop_right")->y, kHoopY);
}

TEST(TempleCourt, PullsSpreadOverVisitsAndRestartsStillCount) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_court");
    pull(h, kRightHoopX);
    pull(h, kRightHoopX);
    // The new harness starts from what the first one saved. Two pulls made before the restart and
    // three after it complete the sequence.
    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.temple_court");
    for (double x : {kLeftHoopX, kRightHoopX, kRightHoopX}) pull(again, x);
    EXPECT_TRUE(savedFlag(again, "templeCourtPuzzle1Solved"));
    // A later entry shows the wall open and the figure in the hole.
    again.enter("scenes.temple_court");
    again.frame();
    EXPECT_EQ(alphaOf(again, "obj_temple_court_wall_door"), 0);
    EXPECT_EQ(alphaOf(again, "obj_temple_court_figure"), 1);
}

TEST(TempleCourt, TheHoleButtonSlidesTheFloorDoorOnceAndTheFloorLeadsInAtOnce) {
    // The button is pressed but the floor door is not yet marked as moved, so this entry is the
    // one that plays the slide.
    GameHarness h(seeded({{"templeCourtPuzzle1Solved", true}, {"templeCourtWallHoleButtonPressed", true}}));
    enterSettled(h, "scenes.temple_court");
    EXPECT_TRUE(savedFlag(h, "templeCourtFloorDoorMoved"));
    h.advance(760);
    expectEffect(h, "stonesSliding", 1);
    h.advance(2000);
    // The tolerance allows for a door that has not quite settled. The floor answers the tap
    // without a further wait.
    EXPECT_NEAR(h.find("obj_temple_court_floor_door")->x, 685, 3);
    h.tap(kFloorX, kFloorY);
    expectZoomTo(h, "scenes.temple_court", "scenes.temple_court_floor_puzzle", 572, 504, 4);
    h.enter("scenes.temple_court");
    h.advance(1000);
    EXPECT_EQ(alphaOf(h, "obj_temple_court_floor_door"), 0);
    // The second entry neither shows the door nor plays its sound, since the flag was stored
    // during the first.
    EXPECT_EQ(effectVolume(h, "stonesSliding"), -1);
}

TEST(TempleCourt, TheFloorIsShutUntilTheButtonAndBothEdgesLeadBack) {
    // The wall is open but its button has not been pressed, so the floor door still covers the way
    // down.
    GameHarness h(seeded({{"templeCourtPuzzle1Solved", true}}));
    enterSettled(h, "scenes.temple_court");
    EXPECT_EQ(h.saved("table_map.json")["templeCourt"], true);
    h.tap(kFloorX, kFloorY);
    // As long as a zoom would need, so that staying in the court means the floor did not react.
    h.advance(1300);
    EXPECT_EQ(h.currentScene(), "scenes.temple_court");
    // The left edge and the bottom edge are two exits to the same trail. The court is entered
    // again for each, as the first exit leaves it.
    for (const engine::Point p : {engine::Point{70, 365}, engine::Point{512, 670}}) {
        h.enter("scenes.temple_court");
        h.frame();
        h.tap(p.x, p.y);
        expectEffect(h, "footstepsStonePath", 0.5);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), "scenes.temple_trail_2");
    }
}

TEST(TempleCourt, TheSolvedFloorAndTheTakenFigureAreGone) {
    // With every step done, the wall door, the floor door, the floor puzzle and the taken figure
    // must all be hidden on entry, without any animation.
    GameHarness h(seeded({{"templeCourtPuzzle1Solved", true}, {"itemSilverFigureTaken", true}, {"templeCourtFloorDoorMoved", true},
                          {"templeCourtWallHoleButtonPressed", true}, {"templeCourtPuzzle2Solved", true}}));
    enterSettled(h, "scenes.temple_court");
    for (const char* p : {"obj_temple_court_figure", "obj_temple_court_wall_door", "obj_temple_court_floor_puzzle",
                          "obj_temple_court_floor_door"})
        EXPECT_EQ(alphaOf(h, p), 0) << p;
}

// ---------------------------------------------------------------- the wall hole

TEST(TempleCourtWallHole, GivesItsItems) {
    GameHarness h(seeded({{"templeCourtPuzzle1Solved", true}}));
    enterSettled(h, "scenes.temple_court_wall_hole");
    h.tap(676, 509);
    EXPECT_EQ(messageText(h), "You take the gold key");
    h.tap(853, 326);
    EXPECT_EQ(messageText(h), "You take the silver figure");
    // The satchel keeps the order of the taps.
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"gold_key", "silver_figure"}));
    EXPECT_TRUE(savedFlag(h, "itemGoldKeyTaken"));
    EXPECT_TRUE(savedFlag(h, "itemSilverFigureTaken"));
    h.enter("scenes.temple_court_wall_hole");
    h.frame();
    EXPECT_EQ(alphaOf(h, "gold_key"), 0);
    EXPECT_EQ(alphaOf(h, "silver_figure"), 0);
}

TEST(TempleCourtWallHole, TheButtonActsOnceAndReturnsToTheCourt) {
    GameHarness h(seeded({{"templeCourtPuzzle1Solved", true}}));
    enterSettled(h, "scenes.temple_court_wall_hole");
    h.tap(525, 291);
    expectEffect(h, "stoneGrindIn", 1);
    // The flag is set at the tap, while the change to the court follows only after about 800 ms.
    EXPECT_TRUE(savedFlag(h, "templeCourtWallHoleButtonPressed"));
    h.advance(100);
    h.tap(525, 291);  // still fading: once only
    // The button can still be seen while it fades but no longer takes a tap; a second press would
    // start a second timer and a second change of scene.
    EXPECT_EQ(effectCount(h, "stoneGrindIn"), 1);
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    h.advance(690);
    // The curtain has not moved 790 ms after the press. By 1290 the court is there after exactly
    // one curtain change, and the next 1200 ms must not bring another.
    EXPECT_EQ(curtainChanges(h), 0);
    h.advance(500);
    EXPECT_EQ(h.currentScene(), "scenes.temple_court");
    EXPECT_EQ(curtainChanges(h), 1);
    h.advance(1200);
    EXPECT_EQ(curtainChanges(h), 1);
    h.enter("scenes.temple_court_wall_hole");
    h.frame();
    EXPECT_EQ(alphaOf(h, "button"), 0);
}

TEST(TempleCourtWallHole, LeavingBeforeTheButtonsTimerKeepsThePlayerWhereHeWent) {
    GameHarness h(seeded({{"templeCourtPuzzle1Solved", true}}));
    enterSettled(h, "scenes.temple_court_wall_hole");
    h.tap(525, 291);
    // The clue is opened while the button's timer is still pending. That timer must not pull the
    // player back to the court, and 3000 ms is well past the time it would have acted.
    h.tap(340, 530);  // into the clue at once
    h.advance(3000);
    EXPECT_EQ(h.currentScene(), "scenes.temple_court_wall_hole_clue");
}

// ---------------------------------------------------------------- the floor puzzle

// One run of the motor: a start, and a stop during the wait after the arrow's n-th step.
void run(GameHarness& h, int steps) {
    h.tap(kButtonX, kButtonY);
    // A step is a turn of 300 ms and a wait of 300 ms. 600 * steps - 150 is therefore the middle
    // of the last wait: one step stops at 450 ms, two at 1050. A stop at rest adds no further
    // turn.
    h.advance(600.0 * steps - 150);
    h.tap(kButtonX, kButtonY);
    // Outlasts the button's fade and the check for a solve, which comes about 600 ms after the
    // stop. The next start would be ignored before that.
    h.advance(700);
}

Json floorAngles(GameHarness& h) { return h.saved("table_settings.json")["puzzleTempleCourtFloor"]; }

GameOptions floorOpen(Json settings = nullptr) {
    // Everything on the way to the floor puzzle is done, and the puzzle itself is left unsolved.
    return seeded({{"templeCourtPuzzle1Solved", true}, {"templeCourtWallHoleButtonPressed", true},
                   {"templeCourtFloorDoorMoved", true}},
                  Json::array(), settings);
}

TEST(TempleCourtFloorPuzzle, EachStartMovesTheArrowAfterTheLastAcrossVisitsAndRestarts) {
    GameHarness h(floorOpen());
    enterSettled(h, "scenes.temple_court_floor_puzzle");
    run(h, 1);
    // One step is 45 degrees, stored in the place of the arrow that moved.
    EXPECT_EQ(floorAngles(h), Json::array({45, 0, 0}));
    h.enter("scenes.temple_court_floor_puzzle");
    h.frame();
    run(h, 2);
    EXPECT_EQ(floorAngles(h), Json::array({45, 90, 0}));
    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.temple_court_floor_puzzle");
    EXPECT_EQ(again.find("arrow2")->rotation, 90);
    run(again, 1);
    run(again, 1);
    // The third start moves arrow 3 to 45, and the fourth wraps round to arrow 1, which goes on
    // from 45 to 90.
    EXPECT_EQ(floorAngles(again), Json::array({90, 90, 45}));
    EXPECT_EQ(again.saved("table_settings.json")["puzzleTempleCourtFloorLastArrowMoving"], 1);
}

TEST(TempleCourtFloorPuzzle, ARunningArrowSteps45DegreesEvery600MsWithOneNotchEach) {
    GameHarness h(floorOpen());
    enterSettled(h, "scenes.temple_court_floor_puzzle");
    auto arrow = h.find("arrow1");
    h.tap(kButtonX, kButtonY);
    expectEffect(h, "buttonPress", 1);
    expectEffect(h, "puzzleNotch", 0.5);
    h.advance(150);
    // 150 ms is half of the 300 ms turn, so the arrow is near half of 45 degrees.
    EXPECT_NEAR(arrow->rotation, 22.5, 1);
    h.advance(160);
    EXPECT_EQ(arrow->rotation, 45);
    // The angle is stored when the turn ends, ahead of the wait.
    EXPECT_EQ(floorAngles(h), Json::array({45, 0, 0}));
    h.advance(280);
    // The arrow still rests at 590 ms after the start and turns again at 610, which puts the
    // second step at 600.
    EXPECT_EQ(arrow->rotation, 45);
    h.advance(20);
    EXPECT_GT(arrow->rotation, 45);
    // A stop during the turn from 45 to 90 leaves it at 90; a touch while the button fades does nothing.
    h.tap(kButtonX, kButtonY);
    h.advance(100);
    // Were this touch accepted, the motor would start on arrow 2 and its angle would no longer be
    // 0 below.
    h.tap(kButtonX, kButtonY);
    h.advance(2000);
    EXPECT_EQ(arrow->rotation, 90);
    EXPECT_EQ(floorAngles(h), Json::array({90, 0, 0}));
    EXPECT_EQ(alphaOf(h, "motorButton"), 0);
}

TEST(TempleCourtFloorPuzzle, ThreeRunsFromTheDefaultsSolveAndThePuzzleStaysOnScreen) {
    GameHarness h(floorOpen());
    h.game().slideshow = Json::array({"village_dial"});
    enterSettled(h, "scenes.temple_court_floor_puzzle");
    // Five steps bring arrow 1 to 5 * 45 = 225, and the next run brings arrow 2 to 2 * 45 = 90.
    run(h, 5);
    run(h, 2);
    // Passing the marks while running solves nothing: the solve needs a stop.
    h.tap(kButtonX, kButtonY);
    // Seven steps for arrow 3, 7 * 45 = 315, read in the middle of the seventh wait with the motor
    // still on.
    h.advance(600.0 * 7 - 150);
    EXPECT_EQ(floorAngles(h), Json::array({225, 90, 315}));
    EXPECT_FALSE(savedFlag(h, "templeCourtPuzzle2Solved"));
    h.tap(kButtonX, kButtonY);
    h.advance(590);
    // All three angles have been right since before the stop, yet the solve comes only about 600
    // ms after it.
    EXPECT_FALSE(savedFlag(h, "templeCourtPuzzle2Solved"));
    h.advance(20);
    EXPECT_TRUE(savedFlag(h, "templeCourtPuzzle2Solved"));
    // The solve takes its own entry out of the slideshow. The clue under the board later adds
    // another.
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    EXPECT_EQ(alphaOf(h, "staff"), 1);
    EXPECT_EQ(alphaOf(h, "btnReset"), 0);
    h.advance(300);
    expectEffect(h, "stonesSliding", 2);
    h.advance(4100);
    // The board slides down to 768 while the player stays in the scene and keeps the HUD, so that
    // the staff can be taken.
    EXPECT_EQ(h.find("board")->y, 768);
    EXPECT_EQ(h.currentScene(), "scenes.temple_court_floor_puzzle");
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    // The staff, then the clue under the board with the main music.
    h.tap(671, 429);
    EXPECT_EQ(messageText(h), "You take the staff");
    EXPECT_TRUE(holds(h, "staff"));
    h.tap(375, 506);
    expectZoomTo(h, "scenes.temple_court_floor_puzzle", "scenes.temple_court_floor_clue", 378, 521, 4);
    h.advance(2000);
    // The clue plays the main music on channel 2. Going back to the puzzle brings the puzzle music
    // on channel 3 again.
    EXPECT_TRUE(h.audio().isChannelPlaying(2));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"temple_court_floor"}));
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.temple_court_floor_puzzle");
    h.advance(2500);
    EXPECT_TRUE(h.audio().isChannelPlaying(3));
    // Entered again: no board, no reset button, no staff.
    EXPECT_FALSE(h.isShown("board"));
    EXPECT_EQ(alphaOf(h, "btnReset"), 0);
    EXPECT_EQ(alphaOf(h, "staff"), 0);
    // After the solve the motor has to stay dead, or it could turn the arrows away from the
    // solution.
    EXPECT_FALSE(takesTouches(h, "motorButton"));
}

TEST(TempleCourtFloorPuzzle, TheResetDuringATurnStopsEverythingAtZero) {
    Json settings = game::tables::settings();
    settings["puzzleTempleCourtFloor"] = {90, 45, 0};
    // Arrow 1 moved last, so the next start belongs to arrow 2, which stands at 45.
    settings["puzzleTempleCourtFloorLastArrowMoving"] = 1;
    GameHarness h(floorOpen(settings));
    enterSettled(h, "scenes.temple_court_floor_puzzle");
    h.tap(kButtonX, kButtonY);  // arrow 2
    // Halfway through a turn, when an unfinished step could still store its angle after the reset.
    h.advance(150);
    ASSERT_TRUE(h.tap("btnReset"));
    expectEffect(h, "menuButtonClick", 1);
    EXPECT_EQ(floorAngles(h), Json::array({0, 0, 0}));
    for (const char* a : {"arrow1", "arrow2", "arrow3"}) EXPECT_EQ(h.find(a)->rotation, 0) << a;
    EXPECT_EQ(alphaOf(h, "motorButton"), 0);
    // Time for three more steps if the motor's chain had survived the reset.
    h.advance(2000);
    EXPECT_EQ(floorAngles(h), Json::array({0, 0, 0}));
    EXPECT_EQ(h.find("arrow2")->rotation, 0);
    // The next start moves the arrow after the one that moved last.
    run(h, 1);
    // The reset clears the angles but not the memory of which arrow moved last. That was arrow 2,
    // so arrow 3 moves now and not arrow 1.
    EXPECT_EQ(floorAngles(h), Json::array({0, 0, 45}));
}

TEST(TempleCourtFloorPuzzle, LeavingMidStepStoresThatStepOnlyAndTheNextEntryFindsTheMotorOff) {
    GameHarness h(floorOpen());
    enterSettled(h, "scenes.temple_court_floor_puzzle");
    h.tap(kButtonX, kButtonY);
    // The second step began at 600 ms and would end at 900, so the key falls inside its turn.
    h.advance(700);  // the second step is under way
    h.key("escape");
    h.advance(3000);
    EXPECT_EQ(h.currentScene(), "scenes.temple_court");
    // The step under way is completed and stored as 90. A third, which would give 135, must not
    // follow, although the clock runs on for 3000 ms.
    EXPECT_EQ(floorAngles(h), Json::array({90, 0, 0}));
    h.enter("scenes.temple_court_floor_puzzle");
    // A motor that was still on would have turned an arrow within these two seconds.
    h.advance(2000);
    EXPECT_EQ(h.find("arrow1")->rotation, 90);
    EXPECT_EQ(alphaOf(h, "motorButton"), 0);
    EXPECT_EQ(floorAngles(h), Json::array({90, 0, 0}));
    // One start runs one chain.
    h.tap(kButtonX, kButtonY);
    h.advance(310);
    // Arrow 2 has made one step with one notch. A chain left over from the first visit would add a
    // second notch or a further turn.
    EXPECT_EQ(floorAngles(h), Json::array({90, 45, 0}));
    EXPECT_EQ(effectCount(h, "puzzleNotch"), 1);
}

TEST(TempleCourtFloorPuzzle, AnOldSaveWithoutTheFloorKeysStartsFromTheDefaults) {
    Json settings = game::tables::settings();
    // Both keys have to be missing, the angles and the last arrow, because each needs its own
    // default.
    settings.erase("puzzleTempleCourtFloor");
    settings.erase("puzzleTempleCourtFloorLastArrowMoving");
    GameHarness h(floorOpen(settings));
    enterSettled(h, "scenes.temple_court_floor_puzzle");
    for (const char* a : {"arrow1", "arrow2", "arrow3"}) EXPECT_EQ(h.find(a)->rotation, 0) << a;
    run(h, 1);
    // With no last arrow stored the first start belongs to arrow 1, just as in a new game.
    EXPECT_EQ(floorAngles(h), Json::array({45, 0, 0}));
}

}  // namespace
