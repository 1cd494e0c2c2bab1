// The first beach, its tunnel door and the two tunnels behind it.
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// ---------------------------------------------------------------- the first beach

constexpr double kDoorX = 706, kDoorY = 350;

// Each block starts a new game in its own scope, because a tap that leaves the beach would send
// the next block's taps to another scene.
TEST(Beach1, ItsWaysOut) {
    {
        GameHarness h(seeded());
        enterSettled(h, "scenes.beach_1");
        EXPECT_EQ(h.saved("table_map.json")["beach1"], true);
        h.tap(100, 350);
        EXPECT_EQ(messageText(h), "The rocks are too steep and slippery to climb");
        h.tap(924, 350);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), "scenes.beach_2");
    }
    {
        GameHarness h(seeded());
        enterSettled(h, "scenes.beach_1");
        h.tap(480, 300);
        int gravel = 0;
        // The step sound may be any of the five numbered ones, so the counts are added up. A sum
        // of 1 means one step was heard, whichever one it was.
        for (int n = 1; n <= 5; ++n) gravel += effectCount(h, "footstepsGravel" + std::to_string(n));
        EXPECT_EQ(gravel, 1);
        expectZoomTo(h, "scenes.beach_1", "scenes.trail_11", 479, 316, 4);
    }
    {
        GameHarness h(seeded());
        enterSettled(h, "scenes.beach_1");
        h.tap(kDoorX, kDoorY);
        expectZoomTo(h, "scenes.beach_1", "scenes.beach_1_tunnel_entrance_puzzle", 702, 338, 4);
        EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "puzzle");
    }
    {
        // With the open flag saved as well, the open door is drawn on entry and the same tap leads
        // into the tunnel. Without these flags it leads to the puzzle's close-up.
        GameHarness h(seeded({{"beach1DoorPuzzleSolved", true}, {"beach1DoorOpen", true}}));
        enterSettled(h, "scenes.beach_1");
        EXPECT_EQ(alphaOf(h, "obj_beach_1_door"), 1);
        h.tap(kDoorX, kDoorY);
        expectEffect(h, "stepsFootsteps", 0.3);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), "scenes.beach_1_tunnel_1");
    }
}

// The open flag is saved on entry, before the sound and the fade, so the opening plays on one
// visit only. The restarted game at the end finds the flag and shows the door open at once, with
// no sound.
TEST(Beach1, TheSolvedLockOpensTheDoorOnceOnTheNextVisit) {
    GameHarness h(seeded({{"beach1DoorPuzzleSolved", true}}));
    enterSettled(h, "scenes.beach_1");
    EXPECT_TRUE(savedFlag(h, "beach1DoorOpen"));
    EXPECT_EQ(alphaOf(h, "obj_beach_1_door"), 0);
    // The two waits close in on the moment of the sound: nothing after 730 ms, played by 770 ms. A
    // volume of -1 stands for an effect that has not been played.
    h.advance(800 - 50 - 20);
    EXPECT_EQ(effectVolume(h, "openHatch"), -1);
    h.advance(40);
    expectEffect(h, "openHatch", 0.15);
    h.advance(200);
    EXPECT_NEAR(alphaOf(h, "obj_beach_1_door"), 0.5, 0.1);
    h.advance(300);
    EXPECT_EQ(alphaOf(h, "obj_beach_1_door"), 1);

    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.beach_1");
    EXPECT_EQ(alphaOf(again, "obj_beach_1_door"), 1);
    // Longer than the 770 ms within which the first visit played the sound, so a repeated opening
    // would be caught here.
    again.advance(1000);
    EXPECT_EQ(effectVolume(again, "openHatch"), -1);
}

// ---------------------------------------------------------------- the first tunnel

constexpr double kTunnel2X = 850, kTunnel2Y = 350, kHolderX = 448, kHolderY = 286;

TEST(Beach1Tunnel1, TheDarkTunnelHidesTheDoorAndTheCork) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.beach_1_tunnel_1");
    EXPECT_EQ(h.saved("table_map.json")["beach1Tunnel1"], true);
    EXPECT_EQ(alphaOf(h, "darkOverlay"), 1);
    EXPECT_EQ(alphaOf(h, "cork"), 0);
    h.tap(kTunnel2X, kTunnel2Y);
    // The same wait that brings the next scene elsewhere in these tests. Still being in the tunnel
    // after it means the tap was ignored, not that the change was late.
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.beach_1_tunnel_1");
    EXPECT_FALSE(messageShown(h));
    h.tap(160, 350);
    expectEffect(h, "stepsFootsteps", 0.3);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.beach_1");
}

TEST(Beach1Tunnel1, TheLitTorchLightsTheTunnelAndStaysInTheSatchel) {
    GameHarness h(seeded({}, {"rope", "lit_torch"}));
    enterSettled(h, "scenes.beach_1_tunnel_1");
    selectItem(h, "rope");
    h.tap(kHolderX, kHolderY);
    EXPECT_EQ(messageText(h), "There is a torch holder mounted here");
    // A wrong item gets the holder's description and stays selected. The torch below is deselected
    // once it is used, yet remains among the items.
    EXPECT_EQ(h.game().currentSelectedItem, "rope");

    selectItem(h, "lit_torch");
    h.tap(kHolderX, kHolderY);
    EXPECT_TRUE(savedFlag(h, "beach1Tunnel1TorchPlaced"));
    EXPECT_EQ(h.game().currentSelectedItem, "");
    EXPECT_TRUE(holds(h, "lit_torch"));
    EXPECT_EQ(alphaOf(h, "cork"), 1);
    EXPECT_EQ(alphaOf(h, "torchInHolder"), 1);
    EXPECT_EQ(alphaOf(h, "flames"), 1);
    expectEffect(h, "placeWood", 0.5);
    expectEffect(h, "flashSound1", 1);
    // The cork, the torch and the flames are there at once. The darkness alone needs time to fade,
    // and is gone by 620 ms.
    h.advance(620);
    EXPECT_EQ(alphaOf(h, "darkOverlay"), 0);

    h.tap("cork");
    EXPECT_EQ(messageText(h), "You take the cork");
    EXPECT_TRUE(savedFlag(h, "itemCorkTaken"));
    EXPECT_TRUE(holds(h, "cork"));

    // Lit, the door leads into the ring door's close-up.
    h.tap(kTunnel2X, kTunnel2Y);
    expectZoomTo(h, "scenes.beach_1_tunnel_1", "scenes.beach_1_tunnel_1_door_puzzle", 825, 336, 4);
}

// Solved but not yet open is the state in which the ring puzzle sends the player back. Entering
// saves the open flag at once, while the sound comes between 430 and 470 ms later. The cork is
// hidden here because it was taken, not because the tunnel is dark.
TEST(Beach1Tunnel1, TheSolvedRingDoorOpensOnceAndThenLeadsOn) {
    GameHarness h(seeded({{"beach1Tunnel1TorchPlaced", true}, {"itemCorkTaken", true}, {"beach1Tunnel1DoorPuzzleSolved", true}}));
    enterSettled(h, "scenes.beach_1_tunnel_1");
    EXPECT_EQ(alphaOf(h, "cork"), 0);
    EXPECT_EQ(alphaOf(h, "darkOverlay"), 0);
    EXPECT_TRUE(savedFlag(h, "beach1Tunnel1DoorOpen"));
    h.advance(500 - 50 - 20);
    EXPECT_EQ(effectVolume(h, "doorOpen"), -1);
    h.advance(40);
    expectEffect(h, "doorOpen", 0.3);
    h.advance(520);
    EXPECT_EQ(alphaOf(h, "obj_beach_1_tunnel_1_door"), 1);
    h.tap(kTunnel2X, kTunnel2Y);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.beach_1_tunnel_2");
}

// ---------------------------------------------------------------- the second tunnel

constexpr double kFireX = 550, kFireY = 440, kGrateX = 550, kGrateY = 250;

enum class Add { Firewood, Flame, Coal };

TEST(Beach1Tunnel2, TheDiamondComesTwoSecondsAfterTheLastOfCoalAndFlameInEveryOrder) {
    // Of the six possible orders these are the three with the wood before the flame. In the others
    // the flame is refused, since there is nothing to burn yet.
    const std::vector<std::vector<Add>> orders = {
        {Add::Firewood, Add::Flame, Add::Coal},
        {Add::Firewood, Add::Coal, Add::Flame},
        {Add::Coal, Add::Firewood, Add::Flame},
    };
    for (const auto& order : orders) {
        // The enum values become the digits of the trace, so a failure names its order: Firewood,
        // Coal, Flame gives 0, 2, 1 and prints 21, and Coal, Firewood, Flame prints 201.
        SCOPED_TRACE(static_cast<int>(order[0]) * 100 + static_cast<int>(order[1]) * 10 + static_cast<int>(order[2]));
        GameHarness h(seeded({}, {"firewood", "flint", "coal"}));
        enterSettled(h, "scenes.beach_1_tunnel_2");
        for (size_t i = 0; i < order.size(); ++i) {
            // Checked before each step, so nothing short of all three additions may set the flag.
            EXPECT_FALSE(h.game().step(game::flag::beach1Tunnel2DiamondRevealed));
            switch (order[i]) {
                case Add::Firewood:
                    selectItem(h, "firewood");
                    h.tap(kFireX, kFireY);
                    EXPECT_EQ(alphaOf(h, "obj_beach_1_tunnel_2_firewood"), 1);
                    break;
                case Add::Flame:
                    selectItem(h, "flint");
                    h.tap(kFireX, kFireY);
                    EXPECT_TRUE(holds(h, "flint"));
                    expectEffect(h, "strikeMatch", 0.5);
                    break;
                case Add::Coal:
                    selectItem(h, "coal");
                    h.tap(kGrateX, kGrateY);
                    expectEffect(h, "puzzleButton", 0.5);
                    EXPECT_EQ(alphaOf(h, "obj_beach_1_tunnel_2_coal"), 1);
                    break;
            }
        }
        // The flag is saved with the last addition, two seconds before the diamond shows, so
        // leaving during the wait cannot lose it. The wood and the coal are used up and only the
        // flint is kept.
        EXPECT_TRUE(savedFlag(h, "beach1Tunnel2DiamondRevealed"));
        EXPECT_EQ(h.saved("table_items.json"), Json::array({"flint"}));
        // The channel number is kept because the later checks ask whether this very channel still
        // plays, before and after the reveal.
        const int fire = effectChannel(h, "fire");
        EXPECT_GE(fire, 11);
        // 1980 ms and then 40 more enclose the two seconds. Just before them the fire still burns
        // and the diamond is hidden, just after them the flash has sounded and the fire is silent.
        h.advance(1980);
        EXPECT_EQ(alphaOf(h, "diamond"), 0);
        EXPECT_TRUE(h.audio().isChannelPlaying(fire));
        h.advance(40);
        expectEffect(h, "flashSound1", 0.5);
        EXPECT_FALSE(h.audio().isChannelPlaying(fire));
        h.advance(1000);
        EXPECT_EQ(alphaOf(h, "diamond"), 1);
        for (const char* gone : {"flames", "obj_beach_1_tunnel_2_firewood", "obj_beach_1_tunnel_2_coal"})
            EXPECT_EQ(alphaOf(h, gone), 0) << gone;
        // The grate lets the tap through to the diamond below it.
        h.tap(549, 266);
        EXPECT_EQ(messageText(h), "You take the diamond");
        EXPECT_TRUE(holds(h, "diamond"));
    }
}

// The grate repeats its description for an unusable item, while the fireplace answers flint
// without wood with one of the stock wrong-item texts.
TEST(Beach1Tunnel2, TheFireplaceAndTheGrateAnswerWhatTheyCannotUse) {
    GameHarness h(seeded({}, {"flint", "rope", "lit_torch", "firewood"}));
    enterSettled(h, "scenes.beach_1_tunnel_2");
    h.tap(kFireX, kFireY);
    EXPECT_EQ(messageText(h), "An old fireplace. There is nothing in it to burn");
    h.tap(kGrateX, kGrateY);
    EXPECT_EQ(messageText(h), "A heavy iron grate hangs over the fireplace");
    selectItem(h, "rope");
    h.tap(kGrateX, kGrateY);
    EXPECT_EQ(messageText(h), "A heavy iron grate hangs over the fireplace");
    // No flame without wood.
    selectItem(h, "flint");
    h.tap(kFireX, kFireY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_FALSE(h.game().step(game::flag::beach1Tunnel2FireLit));

    selectItem(h, "firewood");
    h.tap(kFireX, kFireY);
    // The lit torch lights the wood just as the flint does, and like the flint it is not used up.
    selectItem(h, "lit_torch");
    h.tap(kFireX, kFireY);
    EXPECT_TRUE(savedFlag(h, "beach1Tunnel2FireLit"));
    h.advance(2000);
    // Lit again while it burns: the match again, one fire, both tools kept.
    selectItem(h, "flint");
    h.tap(kFireX, kFireY);
    expectEffect(h, "strikeMatch", 0.5);
    // Lighting a burning fire must not start a second fire sound beside the first.
    EXPECT_EQ(effectCount(h, "fire"), 1);
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"flint", "rope", "lit_torch"}));
}

TEST(Beach1Tunnel2, LeavingBeforeTheDiamondLeavesItThereAndSparesTheNextScenesSound) {
    // The wood already burns, so the coal is the last addition and starts the two-second wait. The
    // tap on the way out follows with no time between.
    GameHarness h(seeded({{"beach1Tunnel2FirewoodPlaced", true}, {"beach1Tunnel2FireLit", true}}, {"coal"}));
    enterSettled(h, "scenes.beach_1_tunnel_2");
    EXPECT_EQ(alphaOf(h, "flames"), 1);
    const int fire = effectChannel(h, "fire");
    ASSERT_GE(fire, 11);
    EXPECT_NEAR(h.audio().getVolume(fire), 0.75 * 0.2, 1e-9);
    selectItem(h, "coal");
    h.tap(kGrateX, kGrateY);
    h.tap(140, 350);  // back to the first tunnel
    h.advance(1400);
    ASSERT_EQ(h.currentScene(), "scenes.beach_1_tunnel_1");
    EXPECT_FALSE(h.audio().isChannelPlaying(fire));
    // Another scene's loop on the channel the fire had: the late reveal leaves it alone.
    h.audio().play(h.game().core.soundFX("abmienceWaterStream"), {.channel = fire, .loops = -1});
    // With the 1400 ms of the scene change this makes 2400 ms, so the reveal falls due in the
    // first tunnel. Its flash is heard there, but it must not stop whatever now plays on the
    // fire's old channel.
    h.advance(1000);
    expectEffect(h, "flashSound1", 0.5);
    EXPECT_TRUE(h.audio().isChannelPlaying(fire));

    // 50 ms is enough because the scene is built from the saved flag, with the diamond in place
    // and no fade to wait for.
    h.enter("scenes.beach_1_tunnel_2");
    h.advance(50);
    EXPECT_EQ(alphaOf(h, "diamond"), 1);
    EXPECT_EQ(alphaOf(h, "flames"), 0);
    EXPECT_EQ(effectCount(h, "fire"), 0);
}

TEST(Beach1Tunnel2, TheTabletAndTheCarving) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.beach_1_tunnel_2");
    EXPECT_EQ(h.saved("table_map.json")["beach1Tunnel2"], true);
    h.tap("clue_beach_1_tunnel_2_tablet");
    EXPECT_EQ(messageText(h), "You take the stone tablet");
    EXPECT_TRUE(savedFlag(h, "itemBeach1Tunnel2StoneTabletTaken"));
    EXPECT_TRUE(holds(h, "clue_beach_1_tunnel_2_tablet"));
    h.tap(340, 228);
    expectZoomTo(h, "scenes.beach_1_tunnel_2", "scenes.beach_1_tunnel_2_clue", 339, 260, 4);
    h.advance(300);
    EXPECT_TRUE(savedFlag(h, "beach1Tunnel2ClueFound"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"beach_1_tunnel_2"}));
    h.key("back");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.beach_1_tunnel_2");
    EXPECT_EQ(alphaOf(h, "clue_beach_1_tunnel_2_tablet"), 0);
}

// ---------------------------------------------------------------- the ring door

namespace ring_door {

const char* kDoor = "scenes.beach_1_tunnel_1_door_puzzle";
// The common centre of the three rings. Taps are given as offsets from it, with x to the right and
// y downwards.
constexpr double kCX = 512, kCY = 385;

// Starts the game from the default settings with the door as the current scene and the given
// angles, in degrees, for rings 1 to 3. The torch is placed because the door can only be reached
// in a lit tunnel.
GameOptions ringsAt(std::vector<int> angles) {
    GameOptions o = seeded({{"beach1Tunnel1TorchPlaced", true}}, Json::array(), nullptr);
    Json settings = game::tables::settings();
    settings["currentScene"] = kDoor;
    settings["checkDeviceLanguage"] = false;
    settings["puzzleBeach1Tunnel1Door"] = angles;
    o.save("table_settings.json", settings);
    return o;
}

// Reads the saved table and not the scene, so during a turn it still gives the angle from before
// it.
std::vector<int> savedRings(const GameHarness& h) {
    return h.saved("table_settings.json")["puzzleBeach1Tunnel1Door"].get<std::vector<int>>();
}

// The distance from the centre picks the ring, and the ring turns only if its area, which rotates
// with it, lies under the tap. A miss on an inner disc is not passed on to the ring outside it.
TEST(Beach1Tunnel1DoorPuzzle, ATapTurnsAtMostOneRingWhereItsTurningAreaLies) {
    struct Case {
        std::vector<int> from;
        double dx, dy;  // from the centre
        int turns;      // the ring that turns, 0 : none
    };
    const Case cases[] = {
        {{0, 0, 0}, 220, 0, 1},    // outside the disc of 180, on ring 1's right half
        {{0, 0, 0}, -220, 0, 0},   // ring 1's area lies on the right only
        {{0, 0, 0}, 140, 0, 0},    // inside the disc of 180, where ring 2's area is not
        {{0, 0, 0}, -140, 0, 2},
        {{0, 0, 0}, 50, 0, 3},
        {{0, 0, 0}, -50, 0, 0},    // inside the disc of 90, left of ring 3's area
        {{0, 180, 0}, 140, 0, 2},  // ring 2 turned half round: its area is on the right now
        {{180, 0, 0}, -220, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from[0] << "," << c.from[1] << "," << c.from[2] << " at " << c.dx << "," << c.dy);
        GameHarness h(ringsAt(c.from));
        enterSettled(h, kDoor);
        h.tap(kCX + c.dx, kCY + c.dy);
        EXPECT_EQ(effectVolume(h, "pinSlideIn") >= 0, c.turns != 0);
        h.advance(320);
        auto expected = c.from;
        // Rings count from 1 and the vector from 0: ring 2 at 180 is expected at 225. No case
        // starts a turning ring at 315, so no wrap to 0 is needed here.
        if (c.turns) expected[c.turns - 1] += 45;
        EXPECT_EQ(savedRings(h), expected);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(h.find("ring" + std::to_string(r))->rotation, expected[r - 1]) << r;
    }
}

TEST(Beach1Tunnel1DoorPuzzle, ATurnSavesWhenItEndsAndASecondTapRestartsItForOneStep) {
    GameHarness h(ringsAt({315, 0, 0}));
    enterSettled(h, kDoor);
    h.tap(kCX + 220, kCY);
    expectEffect(h, "pinSlideIn", 1);
    h.advance(150);
    EXPECT_EQ(savedRings(h)[0], 315);
    h.tap(kCX + 220, kCY);
    EXPECT_EQ(effectCount(h, "pinSlideIn"), 2);  // the sound again
    // Counted from the second tap, which began the turn anew. Had the taps added up, the ring
    // would have gone on from 0 to 45.
    h.advance(320);
    EXPECT_EQ(savedRings(h)[0], 0);  // 315 goes on to 0, one step for the two taps
    EXPECT_EQ(h.find("ring1")->rotation, 0);
}

TEST(Beach1Tunnel1DoorPuzzle, TheLastRightAngleSolvesOnceAndTheRingsStillTurnOnTheWayOut) {
    // The solution is 225, 270, 180, so ring 3 is one step short.
    GameHarness h(ringsAt({225, 270, 135}));
    h.game().slideshow = Json::array({"hut_3_inside_1_table"});
    enterSettled(h, kDoor);
    h.tap(kCX - 35, kCY + 35);  // ring 3's area, turned 135 degrees, lies down and to the left
    h.advance(320);
    EXPECT_TRUE(savedFlag(h, "beach1Tunnel1DoorPuzzleSolved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    // Ring 2's area starts on the left, at 180 degrees. Turned by 270 it stands at 450, which is
    // 90, straight below the centre.
    h.tap(kCX, kCY + 140);  // ring 2, at 270, still turns
    h.advance(320);
    // Ring 2 has left its right angle for 315, yet the puzzle stays solved and the scene still
    // changes just once.
    EXPECT_EQ(savedRings(h), (std::vector<int>{225, 315, 180}));
    expectEffect(h, "turnCrankHandle", 0.5);
    h.advance(700);
    EXPECT_EQ(h.currentScene(), "scenes.beach_1_tunnel_1");
    EXPECT_EQ(curtainChanges(h), 1);
    EXPECT_TRUE(h.game().step(game::flag::beach1Tunnel1DoorPuzzleSolved));
}

TEST(Beach1Tunnel1DoorPuzzle, TheRingsResumeTheirAnglesAfterARestart) {
    GameHarness first(ringsAt({0, 0, 0}));
    enterSettled(first, kDoor);
    first.tap(kCX + 220, kCY);
    first.advance(320);
    first.tap(kCX - 140, kCY);
    first.key("escape");  // the second turn ends during the fade and is saved all the same
    first.advance(900);
    EXPECT_EQ(first.currentScene(), "scenes.beach_1_tunnel_1");

    // Only the saved tables pass to the new game, so the angles below must come from them: one
    // step each for rings 1 and 2, none for ring 3.
    GameHarness h(restartFrom(first));
    enterSettled(h, kDoor);
    EXPECT_EQ(h.find("ring1")->rotation, 45);
    EXPECT_EQ(h.find("ring2")->rotation, 45);
    EXPECT_EQ(h.find("ring3")->rotation, 0);
}

}  // namespace ring_door

}  // namespace
