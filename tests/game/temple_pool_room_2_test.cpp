/*
 * Plays the three door close-ups of the second pool room and then the room itself through a
 * headless game. A table of doors gives the saved flags, item, hotspot and picture names that the
 * tests loop over, and drags on the dial are built from small moves. Progress runs through the
 * saved flags placed, solved and lifted, so a test seeds the flags before the stage it wants and
 * checks the next. The bars are the exception: they live in the running game and are not among the
 * seeded flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/scenes/kit/pool_door.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// The dial's centre, and how far from it the drags run. A drag starts at angle 0, which is (711,
// 384).
constexpr double kPivotX = 511, kPivotY = 384, kRadius = 200;
// Tests that tap about in the room seed this flag, so that the fast travel offer does not come up
// first. The last test leaves it out and needs one more tap.
const Json kNoticeSeen = {{"templePoolRoom2FastTravelClosed", true}};

// One row per door. The flags stand in the order the game sets them, and doorY is the height of
// the shut door, from which the rise is measured.
struct Door {
    int n;
    const char* item;
    const char* placed;
    const char* solved;
    const char* lifted;
    double x, y;  // the room's hotspot
    const char* door;
    const char* emblem;
    double doorY;
};
const Door kDoors[] = {
    {1, "brass_cube", "templePoolRoom2Door1CubePlaced", "templePoolRoom2Door1PuzzleSolved", "templePoolRoom2Door1Lifted", 170, 310,
     "obj_temple_pool_room_2_door_1", "obj_temple_pool_room_2_cube", 242},
    {2, "brass_star", "templePoolRoom2Door2StarPlaced", "templePoolRoom2Door2PuzzleSolved", "templePoolRoom2Door2Lifted", 500, 300,
     "obj_temple_pool_room_2_door_2", "obj_temple_pool_room_2_star", 211},
    {3, "brass_hexagon", "templePoolRoom2Door3HexagonPlaced", "templePoolRoom2Door3PuzzleSolved", "templePoolRoom2Door3Lifted", 825,
     310, "obj_temple_pool_room_2_door_3", "obj_temple_pool_room_2_hexagon", 242},
};

std::string closeUp(const Door& d) { return "scenes.temple_pool_room_2_door_" + std::to_string(d.n); }

// Turns the dial from its rest by `degrees` (clockwise when positive) and lets go.
void turnBy(GameHarness& h, double degrees) {
    // Steps of at most 10 degrees: 255 gives 26. The lower bound of 1 keeps a turn of 0 from
    // dividing by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / 10)));
    // Screen y grows downwards, so a growing angle runs clockwise: 90 degrees is (511, 584),
    // straight below the pivot.
    auto at = [](double deg) {
        const double r = deg * std::numbers::pi / 180;
        return engine::Point{kPivotX + kRadius * std::cos(r), kPivotY + kRadius * std::sin(r)};
    };
    h.press(at(0).x, at(0).y);
    h.frame();
    // The points between carry the direction. A single jump to 270 would end on the same point as
    // a turn of -90.
    for (int i = 1; i <= steps; ++i) {
        h.move(at(degrees * i / steps).x, at(degrees * i / steps).y);
        h.frame();
    }
    h.release(at(degrees).x, at(degrees).y);
    h.frame();
}

// ---------------------------------------------------------------- the door close-ups

TEST(TemplePoolRoom2Door, EachSocketTakesOnlyItsOwnEmblem) {
    for (const auto& d : kDoors) {
        SCOPED_TRACE(d.n);
        // The next door round, as n counts from 1 and the array from 0: door 1 takes index 1, door
        // 3 wraps to index 0.
        const Door& other = kDoors[d.n % 3];
        GameHarness h(seeded({}, {d.item, other.item}));
        enterSettled(h, closeUp(d), 600);
        // Nothing selected: the dial wiggles and stays locked.
        h.tap(kPivotX, kPivotY);
        expectEffect(h, "puzzleNotch", 1);
        EXPECT_EQ(messageText(h), "The dial will not turn without something in its socket");
        h.advance(50);
        // The wiggle is caught 50 ms in; 310 ms after the tap it must be back at exactly 0, or
        // later drags would start from a skewed dial.
        EXPECT_NEAR(h.find("dial")->rotation, 0.5, 0.1);
        h.advance(260);
        EXPECT_EQ(h.find("dial")->rotation, 0);
        turnBy(h, 90);  // a drag on the locked dial is a tap on its socket
        h.advance(310);
        EXPECT_EQ(h.find("dial")->rotation, 0);
        // Another emblem: the stock text, and the dial stays still.
        selectItem(h, other.item);
        h.tap(kPivotX, kPivotY);
        EXPECT_TRUE(wrongItemText(messageText(h)));
        // A refused item stays selected as well as held.
        EXPECT_EQ(h.game().currentSelectedItem, other.item);
        h.advance(300);
        EXPECT_EQ(h.find("dial")->rotation, 0);
        // Its own.
        selectItem(h, d.item);
        h.tap(kPivotX, kPivotY);
        expectEffect(h, "placePryBar", 1);
        EXPECT_EQ(alphaOf(h, "emblem"), 1);
        EXPECT_TRUE(savedFlag(h, d.placed));
        EXPECT_FALSE(holds(h, d.item));
        EXPECT_TRUE(holds(h, other.item));
        // 45 degrees lies outside both windows, so this shows that the dial is free without
        // pushing a bar.
        turnBy(h, 45);
        EXPECT_NEAR(h.find("dial")->rotation, 45, 1e-6);
    }
}

TEST(TemplePoolRoom2Door, ReleasesInsideTheTwoWindowsPushTheBarsInEitherOrder) {
    // Turns add up, because a drag starts from where the last one left the dial; the sums stand
    // beside the cases, reduced to 0..360.
    struct Case {
        const char* name;
        std::vector<double> turns;  // successive drags
        bool left, right;
    };
    // The left window is 260 to 280 and the right one 80 to 100. In "beside the windows" the dial
    // passes through the left window between 255 and 285, and nothing happens, since what counts
    // is the angle at release.
    const Case cases[] = {
        {"left window, then right", {270, 180}, true, true},            // 270, then 450 -> 90
        {"right window, then left", {90, 180}, true, true},             // 90, then 270
        {"beside the windows", {255, 30, 180}, false, false},           // 255, 285, 465 -> 105
        {"one window twice", {270, 5, -10}, true, false},               // 270, 275, 265
        {"left twice, then right", {275, -10, 185}, true, true},        // 275, 265, 450 -> 90
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the emblem already placed the dial turns from the start.
        GameHarness h(seeded({{kDoors[0].placed, true}}));
        enterSettled(h, closeUp(kDoors[0]), 600);
        for (double t : c.turns) {
            turnBy(h, t);
            h.advance(600);
        }
        // A pushed bar stands 70 further in than a drawn one: 230 to 300 on the left, 795 to 725
        // on the right.
        EXPECT_EQ(h.find("leftBar")->x, c.left ? 300 : 230);
        EXPECT_EQ(h.find("rightBar")->x, c.right ? 725 : 795);
        EXPECT_EQ(h.game().step(game::flag::named(kDoors[0].solved).value()), c.left && c.right);
    }
}

TEST(TemplePoolRoom2Door, TheWindowsAreOpenAtBothEnds) {
    using game::kit::PoolDoor;
    // The four edges themselves count as outside, and so do both ways of writing the rest
    // position.
    for (double r : {260.0, 280.0, 80.0, 100.0, 0.0, 360.0}) {
        EXPECT_FALSE(PoolDoor::inLeftWindow(r)) << r;
        EXPECT_FALSE(PoolDoor::inRightWindow(r)) << r;
    }
    EXPECT_TRUE(PoolDoor::inLeftWindow(260.001));
    EXPECT_TRUE(PoolDoor::inLeftWindow(279.999));
    EXPECT_TRUE(PoolDoor::inRightWindow(80.001));
    EXPECT_TRUE(PoolDoor::inRightWindow(99.999));
}

TEST(TemplePoolRoom2Door, TheSecondPinSolvesTheDoorAndReturnsToTheRoom) {
    GameHarness h(seeded({{kDoors[1].placed, true}}));
    enterSettled(h, closeUp(kDoors[1]), 600);
    turnBy(h, 270);
    expectEffect(h, "pinSlideIn", 1);
    // One pin is not enough, whichever window it came from.
    EXPECT_FALSE(savedFlag(h, kDoors[1].solved));
    h.advance(600);
    turnBy(h, 180);
    // The flag is saved at the release, before the dial turns back and the scene changes, so the
    // checks that follow are about the way out alone.
    EXPECT_TRUE(savedFlag(h, kDoors[1].solved));
    // From here on the player can neither leave by the button nor turn the dial again.
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    EXPECT_FALSE(takesTouches(h, "dragCircle"));
    h.advance(500);
    // The dial was let go at 450, which is 90, so halfway through the return it stands near 45.
    EXPECT_NEAR(h.find("dial")->rotation, 45, 2);  // back to 0 over 1000 ms
    h.advance(500);
    EXPECT_EQ(h.find("dial")->rotation, 0);
    // The change of scene must not have begun while the dial is still turning.
    EXPECT_EQ(curtainChanges(h), 0);
    h.advance(700);
    EXPECT_EQ(h.currentScene(), "scenes.temple_pool_room_2");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
}

TEST(TemplePoolRoom2Door, PinsLastTheRunButNotARestart) {
    Json steps = kNoticeSeen;
    steps[kDoors[2].placed] = true;
    GameHarness h(seeded(steps));
    enterSettled(h, closeUp(kDoors[2]), 600);
    // This pushes the right pin; the player then leaves with the door half done.
    turnBy(h, 90);
    h.key("escape");
    h.advance(900);
    ASSERT_EQ(h.currentScene(), "scenes.temple_pool_room_2");
    h.enter(closeUp(kDoors[2]));
    h.advance(600);
    // The bars are drawn out again; the right pin's window does nothing, the left one solves.
    EXPECT_EQ(h.find("rightBar")->x, 795);
    turnBy(h, 90);
    EXPECT_EQ(effectVolume(h, "pinSlideIn"), -1);
    h.advance(600);
    // 90 from the drag before and 180 more make 270. The left window solves the door alone because
    // the right pin is remembered from the first visit.
    turnBy(h, 180);  // 270
    EXPECT_TRUE(savedFlag(h, kDoors[2].solved));

    // A new game with the emblem flag alone has no right pin, so the same left window leaves the
    // door unsolved.
    GameHarness fresh(seeded({{kDoors[2].placed, true}}));
    enterSettled(fresh, closeUp(kDoors[2]), 600);
    turnBy(fresh, 270);
    EXPECT_FALSE(savedFlag(fresh, kDoors[2].solved));
}

// ---------------------------------------------------------------- the room

TEST(TemplePoolRoom2, EachDoorLeadsToItsCloseUpUntilLiftedAndThenToItsCell) {
    for (const auto& d : kDoors) {
        SCOPED_TRACE(d.n);
        {
            // The block ends this game before the next one for the same door is set up.
            GameHarness h(seeded(kNoticeSeen));
            enterSettled(h, "scenes.temple_pool_room_2");
            h.tap(d.x, d.y);
            // The zoom point differs from the hotspot, so it is picked by the hotspot's x: 170,
            // 500, or else the third door.
            expectZoomTo(h, "scenes.temple_pool_room_2", closeUp(d), d.x == 170 ? 158 : (d.x == 500 ? 507 : 841),
                         d.x == 170 ? 304 : (d.x == 500 ? 282 : 303), 4);
            h.advance(1200);
            EXPECT_TRUE(h.audio().isChannelPlaying(3));
        }
        Json steps = kNoticeSeen;
        // All three flags are set, as play would have left them.
        steps[d.lifted] = true;
        steps[d.solved] = true;
        steps[d.placed] = true;
        GameHarness h(seeded(steps));
        enterSettled(h, "scenes.temple_pool_room_2");
        EXPECT_EQ(alphaOf(h, d.door), 0);
        EXPECT_EQ(alphaOf(h, d.emblem), 0);
        h.tap(d.x, d.y);
        h.advance(1300);
        EXPECT_EQ(h.currentScene(), "scenes.temple_pool_cell_" + std::to_string(d.n));
    }
}

TEST(TemplePoolRoom2, ASolvedDoorRisesOnceOnTheNextShowing) {
    for (const auto& d : kDoors) {
        SCOPED_TRACE(d.n);
        Json steps = kNoticeSeen;
        steps[d.solved] = true;
        steps[d.placed] = true;
        GameHarness h(seeded(steps));
        enterSettled(h, "scenes.temple_pool_room_2");
        // Saved as the room shows, while the door is still down, so the rise is not owed again if
        // the player leaves during it.
        EXPECT_TRUE(savedFlag(h, d.lifted));
        EXPECT_EQ(alphaOf(h, d.emblem), 1);
        h.advance(740);
        // A volume of -1 means that the effect has not played. The sound starts between 740 and
        // 770 ms after the room has settled.
        EXPECT_EQ(effectVolume(h, "heavyDoorSliding"), -1);
        h.advance(30);
        expectEffect(h, "heavyDoorSliding", 0.6);
        h.advance(1500);
        // Half the way after about half the time: door 1 goes from 242 to about 52 here and ends
        // at -138, 380 above its start.
        EXPECT_NEAR(h.find(d.door)->y, d.doorY - 190, 6);
        h.advance(1520);
        EXPECT_EQ(h.find(d.door)->y, d.doorY - 380);
        // The other doors stay shut.
        for (const auto& o : kDoors)
            if (o.n != d.n) {
                EXPECT_EQ(h.find(o.door)->y, o.doorY);
            }
    }
}

TEST(TemplePoolRoom2, OffersFastTravelAndLeadsBackToTheFirstPoolRoom) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_pool_room_2", 1300);
    // Showing the offer is enough to save the flag; no tap has been made yet.
    EXPECT_TRUE(savedFlag(h, "templePoolRoom2FastTravelClosed"));
    EXPECT_EQ(h.saved("table_map.json")["templePoolRoom2"], true);
    // The first tap answers the offer, away from the ways out; the second is the way back.
    h.tap(10, 10);
    h.tap(512, 650);
    expectFade(h, "scenes.temple_pool_room_2", "scenes.temple_pool_room_1");
}

}  // namespace
