/*
 * Plays the temple front, its locked door and the four-shaft puzzle through taps, keys and clock
 * steps, then checks scenes, sounds, sprites and saved flags. Progress travels as saved data:
 * solving the shafts sets templeOutsideDoorPuzzleSolved, and the next entry of the front sets
 * templeOutsideDoorOpen, slides the door away and lets the doorway lead inside. Tests join that
 * chain midway by seeding flags or heights, and play a restart by building a second harness from
 * the first.
 */
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

constexpr double kPuzzleX = 180, kPuzzleY = 340, kDoorwayX = 730, kDoorwayY = 330;
constexpr double kShaftX[] = {209, 409, 609, 809};
// Starts the front with its fast travel offer already made, the state in which
// OffersFastTravelAndMarksItsKey ends.
const Json kNoticeSeen = {{"templeOutsideFastTravelClosed", true}};

// Copies the base flags, then overwrites key by key, so an entry in extra wins over the same key
// in kNoticeSeen.
Json withSteps(Json extra) {
    Json s = kNoticeSeen;
    for (auto& [k, v] : extra.items()) s[k] = v;
    return s;
}

// Passes the heights on unchecked, which lets DamagedHeightsReadAsTheTop seed a short array or a
// string.
Json heightsSettings(const Json& heights) {
    Json s = game::tables::settings();
    s["puzzleTempleOutsideDoor"] = heights;
    return s;
}

double shaftY(GameHarness& h, int i) { return h.find("shaft" + std::to_string(i))->y; }

// ---------------------------------------------------------------- the temple front

TEST(TempleOutside, WaysOutOfTheFront) {
    struct Case {
        double x, y;
        const char* target;
        const char* sound;  // "" : a gravel step
    };
    const Case cases[] = {
        {460, 230, "scenes.temple_top", "ladderFootsteps"},
        {700, 110, "scenes.temple_top", "ladderFootsteps"},
        {480, 675, "scenes.temple_trail_1", ""},
        {930, 400, "scenes.temple_trail_2", ""},
        {750, 510, "scenes.temple_trail_2", ""},
        {kDoorwayX, kDoorwayY, "scenes.temple_outside_door", ""},
        {kPuzzleX, kPuzzleY, "scenes.temple_outside_door_puzzle", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target + std::string(" from ") + std::to_string(c.x));
        GameHarness h(seeded(kNoticeSeen));
        enterSettled(h, "scenes.temple_outside");
        h.tap(c.x, c.y);
        if (std::string(c.sound) == "") {
            int steps = 0;
            // The step may be any of five numbered variants, so their counts are summed: 1 holds
            // whichever plays and fails when none or two do.
            for (int k = 1; k <= 5; ++k) steps += effectCount(h, "footstepsGravel" + std::to_string(k));
            EXPECT_EQ(steps, 1);
        } else if (std::string(c.sound) != "-") {
            expectEffect(h, c.sound, 0.5);
        }
        h.advance(2000);
        EXPECT_EQ(h.currentScene(), c.target);
    }
}

TEST(TempleOutside, OffersFastTravelAndMarksItsKey) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_outside");
    EXPECT_TRUE(savedFlag(h, "templeOutsideFastTravelClosed"));
    EXPECT_EQ(h.saved("table_map.json")["templeOutside"], true);
    EXPECT_EQ(alphaOf(h, "obj_temple_outside_door"), 1);
    EXPECT_EQ(alphaOf(h, "obj_temple_outside_puzzle_completed"), 0);
}

TEST(TempleOutside, TheFirstEntryAfterTheSolveOpensTheDoorOnceAndTheDoorwayLeadsInAtOnce) {
    GameHarness h(seeded(withSteps({{"templeOutsideDoorPuzzleSolved", true}})));
    enterSettled(h, "scenes.temple_outside");
    EXPECT_TRUE(savedFlag(h, "templeOutsideDoorOpen"));
    EXPECT_EQ(alphaOf(h, "obj_temple_outside_puzzle_completed"), 1);
    h.advance(740);
    // The slide starts between 740 and 760 ms after the settled entry; effectVolume gives -1 while
    // a sound is not playing.
    EXPECT_EQ(effectVolume(h, "slideWoodDoors"), -1);
    h.advance(20);
    expectEffect(h, "slideWoodDoors", 0.2);
    expectEffect(h, "flashSound1", 1);
    h.advance(1000);
    EXPECT_NEAR(h.find("obj_temple_outside_door")->x, 711, 2);
    EXPECT_NEAR(h.find("obj_temple_outside_door_flash")->xScale, 0.75, 0.02);
    // The puzzle is closed, and the doorway leads into the first hall during the slide.
    h.tap(kPuzzleX, kPuzzleY);
    // No time passes between the two taps, so arriving in the first hall also proves that the
    // puzzle tap was ignored.
    h.tap(kDoorwayX, kDoorwayY);
    h.advance(1300);
    EXPECT_EQ(h.currentScene(), "scenes.temple_inside_1");
    // Later entries: no door, no flash, no sound.
    h.enter("scenes.temple_outside");
    h.advance(3000);
    EXPECT_EQ(alphaOf(h, "obj_temple_outside_door"), 0);
    EXPECT_EQ(alphaOf(h, "obj_temple_outside_door_flash"), 0);
    EXPECT_EQ(effectVolume(h, "slideWoodDoors"), -1);
}

// The open door is saved on entry, before the slide begins, so leaving early drops the sound and
// the animation but not the result.
TEST(TempleOutside, LeavingAtOnceDoesNotOpenTheDoorAgain) {
    GameHarness h(seeded(withSteps({{"templeOutsideDoorPuzzleSolved", true}})));
    enterSettled(h, "scenes.temple_outside");
    h.tap(480, 675);
    h.advance(2000);
    EXPECT_EQ(h.currentScene(), "scenes.temple_trail_1");
    EXPECT_EQ(effectVolume(h, "slideWoodDoors"), -1);
    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.temple_outside", 1500);
    EXPECT_EQ(alphaOf(again, "obj_temple_outside_door"), 0);
    EXPECT_EQ(effectVolume(again, "slideWoodDoors"), -1);
}

TEST(TempleOutsideDoor, SaysItIsLocked) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_outside_door");
    h.tap(512, 384);
    expectEffect(h, "hatchLockedShut", 2);
    EXPECT_EQ(messageText(h), "The temple door is locked tight");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.temple_outside");
}

// ---------------------------------------------------------------- the shafts

TEST(TempleOutsideDoorPuzzle, EachTouchLowersAShaftAndTheLowestComesBackToTheTop) {
    GameHarness h(seeded({}, Json::array(), heightsSettings({4, 3, 2, 1})));
    enterSettled(h, "scenes.temple_outside_door_puzzle");
    const double before[] = {403, 503, 603, 703};
    const int after[] = {3, 2, 1, 4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shaftY(h, i + 1), before[i]);
    for (int i = 0; i < 4; ++i) h.tap(kShaftX[i], before[i]);
    expectEffect(h, "grapplingOnBar", 1);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTempleOutsideDoor"], Json::array({3, 2, 1, 4}));
    h.advance(150);
    EXPECT_NEAR(shaftY(h, 4), 553, 3);  // from the bottom to the top in the same 300 ms
    h.advance(160);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shaftY(h, i + 1), 403 + (4 - after[i]) * 100);
    // The heights show at once on the next entry, also after a restart.
    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.temple_outside_door_puzzle");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shaftY(again, i + 1), 403 + (4 - after[i]) * 100);
}

TEST(TempleOutsideDoorPuzzle, DamagedHeightsReadAsTheTop) {
    for (const Json& bad : {Json::array({0, 5, 2.5, "x"}), Json::array({1, 2}), Json("4444")}) {
        SCOPED_TRACE(bad.dump());
        GameHarness h(seeded({}, Json::array(), heightsSettings(bad)));
        enterSettled(h, "scenes.temple_outside_door_puzzle");
        // {1, 2} holds valid heights but is too short, and still shafts 1 and 2 stand at the top:
        // a wrong length discards the whole array.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(shaftY(h, i), 403);
        h.tap(kShaftX[0], 403);
        EXPECT_EQ(h.saved("table_settings.json")["puzzleTempleOutsideDoor"][0], 3);
    }
}

TEST(TempleOutsideDoorPuzzle, FromTheDefaultsSixTouchesSolveAndTheExitRunsOnce) {
    GameHarness h(seeded({}, Json::array(), nullptr));
    h.game().slideshow = Json::array({"lagoon_2_stone"});
    enterSettled(h, "scenes.temple_outside_door_puzzle", 600);
    // Shaft 2 three times, shaft 3 once, shaft 4 twice, interleaved.
    const int order[] = {2, 4, 2, 3, 4, 2};
    for (int k = 0; k < 6; ++k) {
        // The y is read afresh because earlier touches moved the shaft, and 320 ms outlasts its
        // 300 ms slide. The last tap adds no time, so the checks below count from that tap.
        h.tap(kShaftX[order[k] - 1], shaftY(h, order[k]));
        h.advance(k == 5 ? 0 : 320);
        if (k < 5) {
            EXPECT_FALSE(h.game().step(game::flag::templeOutsideDoorPuzzleSolved));
        }
    }
    // The solve is recorded when the winning slide ends, not on the tap: unset at 300 ms, set at
    // 310.
    h.advance(300);
    EXPECT_FALSE(savedFlag(h, "templeOutsideDoorPuzzleSolved"));
    h.advance(10);
    EXPECT_TRUE(savedFlag(h, "templeOutsideDoorPuzzleSolved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    expectEffect(h, "keyInSlot", 1);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    // During the exit the shafts take no more touches and nothing solves again.
    h.tap(kShaftX[0], 403);
    // From height 4 everywhere, the six touches leave 4, 4 - 3 = 1, 4 - 1 = 3 and 4 - 2 = 2. Had
    // the extra touch counted, the first number would be 3.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTempleOutsideDoor"], Json::array({4, 1, 3, 2}));
    h.advance(500);
    EXPECT_EQ(shaftY(h, 1), 850);
    EXPECT_EQ(curtainChanges(h), 0);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.temple_outside");
    EXPECT_EQ(curtainChanges(h), 1);
}

TEST(TempleOutsideDoorPuzzle, AWinningTouchJustBeforeBackStillSolves) {
    GameHarness h(seeded({}, Json::array(), heightsSettings({4, 1, 3, 3})));
    enterSettled(h, "scenes.temple_outside_door_puzzle", 600);
    // Shaft 4 goes from height 3 to 2 and completes 4, 1, 3, 2. Escape comes while it still
    // slides, so the pending solve must survive the exit.
    h.tap(kShaftX[3], 503);
    h.key("escape");
    h.advance(400);
    EXPECT_TRUE(savedFlag(h, "templeOutsideDoorPuzzleSolved"));
    h.advance(600);
    EXPECT_EQ(h.currentScene(), "scenes.temple_outside");
}

}  // namespace
