/*
 * Visits the fourth hut, outside and inside, and works its chair puzzle of eight turning knobs.
 * The knob angles live in the settings and are saved at each tap, while the solve itself is a step
 * flag that outlasts later turns. That flag decides what the other scenes and a later entry show:
 * the opened chair, and the key as long as it has not been taken. Several tests write the angles
 * before entering, so that a single tap solves the puzzle.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

TEST(Hut4Outside, TheGoldFigureTheClueTheDoorAndTheWayBack) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_4_outside");
    EXPECT_EQ(h.saved("table_map.json")["hut4Outside"], true);
    ASSERT_TRUE(h.tap("gold_figure"));
    EXPECT_EQ(messageText(h), "You take the gold figure");
    EXPECT_TRUE(savedFlag(h, "itemGoldFigureTaken"));
    h.tap(687, 504);
    expectZoomTo(h, "scenes.hut_4_outside", "scenes.hut_4_outside_clue", 687, 503, 4);
    EXPECT_TRUE(savedFlag(h, "hut4OutsideClueFound"));
    h.advance(300);
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_4_outside"}));
    h.advance(5000);  // the photo animation takes every touch while it plays
    // A fresh entry shows that the figure taken earlier is really gone from the scene.
    enterSettled(h, "scenes.hut_4_outside");
    EXPECT_FALSE(h.isShown("gold_figure"));
    h.tap(470, 420);
    expectZoomTo(h, "scenes.hut_4_outside", "scenes.hut_4_inside", 463, 396, 4);
    h.advance(1000);
    enterSettled(h, "scenes.hut_4_outside");
    h.tap(260, 620);
    expectEffect(h, "stepsFootsteps", 0.3);
    expectFade(h, "scenes.hut_4_outside", "scenes.hut_3_outside");
}

// Two flags decide two pictures. Solved alone shows the opened chair with the key, solved and
// taken shows it empty, and neither shows nothing. The way into the puzzle is the same in the
// three states.
TEST(Hut4Inside, TheChairShowsItsStateAndAlwaysLeadsIntoThePuzzle) {
    struct Case {
        Json steps;
        double opened, key;
    } cases[] = {
        {Json::object(), 0, 0},
        {{{"hut4InsidePuzzleSolved", true}}, 1, 1},
        {{{"hut4InsidePuzzleSolved", true}, {"itemBrassKeyTaken", true}}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        enterSettled(h, "scenes.hut_4_inside");
        EXPECT_EQ(alphaOf(h, "obj_hut_4_inside_puzzle_completed"), c.opened);
        EXPECT_EQ(alphaOf(h, "obj_hut_4_inside_key"), c.key);
        h.tap(576, 294);
        expectZoomTo(h, "scenes.hut_4_inside", "scenes.hut_4_inside_chair_puzzle", 577, 296, 4);
    }
}

TEST(Hut4Inside, TheSacksTheCarvingAndTheWayOut) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_4_inside");
    // The sacks only give a message; the scene stays, so the carving can be taken right after.
    h.tap(900, 530);
    EXPECT_EQ(messageText(h), "There is nothing I can do with this old grain");
    ASSERT_TRUE(h.tap("stone_carving_4"));
    EXPECT_EQ(messageText(h), "You take the stone carving");
    EXPECT_TRUE(savedFlag(h, "itemStoneCarving4Taken"));
    h.tap(110, 350);
    expectFade(h, "scenes.hut_4_inside", "scenes.hut_4_outside");
}

}  // namespace

namespace {

// ---------------------------------------------------------------- the chair puzzle

const int kTarget[] = {270, 315, 180, 225, 90, 135, 0, 225};

// Every knob at its mark but the eighth, which a tap flips onto it.
void enterOneFlipFromSolved(GameHarness& h) {
    Json almost = Json::array();
    for (int a : kTarget) almost.push_back(a);
    // Each knob has two angles half a turn apart, and 45 is the partner of 225. One tap therefore
    // brings the eighth knob home.
    almost[7] = 45;
    h.settings()["puzzleHut4InsideChair"] = almost;
    enterSettled(h, "scenes.hut_4_inside_chair_puzzle");
}

TEST(Hut4InsideChairPuzzle, AKnobFlipsBetweenItsTwoAnglesAndIsStoredAtTheTap) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_4_inside_chair_puzzle");
    ASSERT_TRUE(h.tap("knob2"));
    expectEffect(h, "keyInSlot", 0.5);
    h.frame();
    // Only the second value has changed, from 135 to 315. A new game already has knobs 3, 4 and 7
    // on their marks, so five flips would solve it: 1, 2, 5, 6 and 8.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut4InsideChair"], Json::array({90, 315, 180, 225, 270, 315, 0, 45}));
    h.advance(350);
    EXPECT_EQ(h.find("knob2")->rotation, 315);
    ASSERT_TRUE(h.tap("knob2"));
    h.advance(350);
    // The angle wraps within a full turn: 315 + 180 = 495, less 360, is 135.
    EXPECT_EQ(h.find("knob2")->rotation, 135);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut4InsideChair"][1], 135);
}

TEST(Hut4InsideChairPuzzle, TheSolvingTapSavesTheKnobsTheFlagAndTheSatchelOnceEach) {
    GameHarness h(seeded({}, {"clue_trail_1_wood_tablet"}));
    enterOneFlipFromSolved(h);
    const char* const files[] = {"table_settings.json", "table_steps.json", "table_items.json"};
    std::map<std::string, int> before;
    // Seeding and entering may have written these files already, so only the difference counts.
    // The solving tap changes the knobs, the flag and the satchel, and each file may be written
    // just once for it.
    for (const char* f : files) before[f] = h.timesSaved(f);
    ASSERT_TRUE(h.tap("knob8"));
    h.advance(100);
    for (const char* f : files) EXPECT_EQ(h.timesSaved(f) - before[f], 1) << f;
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut4InsideChair"][7], 225);
}

TEST(Hut4InsideChairPuzzle, KnobsKeepTheirAnglesOverARestart) {
    // Held by pointer so that the first game can be destroyed once the restart has read it, before
    // the second one is played.
    auto first = std::make_unique<GameHarness>(seeded());
    enterSettled(*first, "scenes.hut_4_inside_chair_puzzle");
    for (const char* k : {"knob1", "knob8"}) ASSERT_TRUE(first->tap(k));
    first->advance(400);
    GameHarness h(restartFrom(*first));
    first.reset();
    enterSettled(h, "scenes.hut_4_inside_chair_puzzle");
    EXPECT_EQ(h.find("knob1")->rotation, 270);
    EXPECT_EQ(h.find("knob8")->rotation, 225);
    ASSERT_TRUE(h.tap("knob1"));  // and flips back to its default
    h.advance(400);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut4InsideChair"][0], 90);
}

TEST(Hut4InsideChairPuzzle, ThePatternSlidesTheDoorUpAtOnceAndTheKeyCanBeTaken) {
    GameHarness h(seeded({}, {"clue_trail_1_wood_tablet"}));
    enterOneFlipFromSolved(h);
    ASSERT_TRUE(h.tap("knob8"));
    // Solved at the tap, while the knob still turns.
    EXPECT_TRUE(savedFlag(h, "hut4InsidePuzzleSolved"));
    EXPECT_FALSE(holds(h, "clue_trail_1_wood_tablet"));
    EXPECT_EQ(alphaOf(h, "brass_key"), 0);
    // Brackets the door between 580 and 620 ms after the tap. The key is hidden until then and
    // visible from the moment the door starts.
    h.advance(580);
    EXPECT_FALSE(h.effectPlaying("slideWoodDoors"));
    h.advance(40);
    expectEffect(h, "slideWoodDoors", 1);
    EXPECT_EQ(alphaOf(h, "brass_key"), 1);
    // The knobs are not locked: a tap still turns and saves; the flag stays.
    ASSERT_TRUE(h.tap("knob3"));
    h.frame();
    // Knob 3 turns from 180 by half a turn to 360, stored as 0. That breaks the pattern, but the
    // solved flag checked below remains.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut4InsideChair"][2], 0);
    h.advance(2000);
    EXPECT_EQ(h.find("door")->y, -768);
    EXPECT_TRUE(h.game().step(game::flag::hut4InsidePuzzleSolved));
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    ASSERT_TRUE(h.tap("brass_key"));
    EXPECT_EQ(messageText(h), "You take the brass key");
    EXPECT_TRUE(holds(h, "brass_key"));
}

TEST(Hut4InsideChairPuzzle, ASolvedChairShowsTheKeyWithoutTheDoorUntilTaken) {
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken);
        GameHarness h(seeded({{"hut4InsidePuzzleSolved", true}, {"itemBrassKeyTaken", taken}}));
        enterSettled(h, "scenes.hut_4_inside_chair_puzzle");
        EXPECT_EQ(alphaOf(h, "door"), 0);
        EXPECT_EQ(alphaOf(h, "brass_key"), taken ? 0 : 1);
        // The stored angles are still those of a new game, since only the flag was seeded. A tap
        // on the old place of the first knob must leave its 90 alone: the flag, not the angles,
        // makes the chair count as solved.
        h.tap(512, 253);  // where knob 1 was
        EXPECT_EQ(h.settings()["puzzleHut4InsideChair"][0], 90);
    }
}

}  // namespace
