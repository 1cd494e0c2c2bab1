/*
 * Follows the village stream from barred to crossable. Three tablet slot scenes can send the
 * player here to watch the rocks rise; the scene then plays without input and hands him back to
 * the sender stored in the settings. The lifting flag asks for that stage, and the entry trades it
 * for the lifted flag before anything moves. Later entries show the rocks at rest and open the way
 * to the dial.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

TEST(VillageStream, BeforeTheStonesTheStreamBarsTheWay) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.village_stream");
    EXPECT_EQ(h.saved("table_map.json")["villageStream"], true);
    EXPECT_EQ(alphaOf(h, "rock1"), 0);
    // The same two points lead to the dial once the rocks are up. Before that, both give the
    // message and start no change of scene.
    for (auto [x, y] : {std::pair{660.0, 470.0}, std::pair{930.0, 270.0}}) {
        h.tap(x, y);
        EXPECT_EQ(messageText(h), "The stream is too deep and too fast to wade across");
        EXPECT_EQ(curtainChanges(h), 0);
    }
    EXPECT_TRUE(h.effectPlaying("rushingWater"));
    h.tap(130, 390);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.village_trail");
}

TEST(VillageStream, TheStagePlaysWithoutInputOrHudAndReturnsToTheSender) {
    for (const std::string sender : {"scenes.trail_3_tablet_slot", "scenes.beach_2_tablet_slot", "scenes.pond_1_tablet_slot"}) {
        SCOPED_TRACE(sender);
        GameHarness h(seeded({{"villageStreamLiftingRocks", true}}));
        h.settings()["villageStreamCutSceneCurrentScene"] = sender;
        // Hidden before the entry, so the later check shows that the stream does not bring the HUD
        // back during the stage.
        h.game().hud.hide();
        enterSettled(h, "scenes.village_stream");
        // The flags are saved before anything moves.
        EXPECT_FALSE(savedFlag(h, "villageStreamLiftingRocks"));
        EXPECT_TRUE(savedFlag(h, "villageStreamRocksLifted"));
        EXPECT_TRUE(h.effectPlaying("rumble2"));
        // Rock 1 rests at 475 and starts at 505, so above 500 it has hardly moved. Rock 3 rests at
        // 412 and still waits at 442.
        EXPECT_GT(h.find("rock1")->y, 500);  // rising from 30 below its rest
        EXPECT_EQ(h.find("rock3")->y, 442);    // not yet: it starts 2000 ms after the rumble
        // These three spots lead on or give a message in normal play. Here they must stay silent.
        h.tap(660, 470);
        h.tap(930, 270);
        h.tap(130, 390);
        EXPECT_FALSE(messageShown(h));
        h.advance(3000);
        EXPECT_EQ(h.find("rock1")->y, 475);
        EXPECT_EQ(alphaOf(h, "rock1"), 1);
        EXPECT_FALSE(h.game().hud.groupHUDVisible);
        EXPECT_EQ(h.currentScene(), "scenes.village_stream");
        h.advance(1000);  // 4050: the fade back has begun
        h.advance(700);
        EXPECT_EQ(h.currentScene(), sender);
    }
}

TEST(VillageStream, AStoredSceneThatIsNoSenderKeepsThePlayerAtTheStream) {
    GameHarness h(seeded({{"villageStreamLiftingRocks", true}}));
    // Not one of the scenes that may send the player here, so it must not be followed. The 5000 ms
    // wait goes beyond the time at which a real sender would be shown again.
    h.settings()["villageStreamCutSceneCurrentScene"] = "ui.settings";
    enterSettled(h, "scenes.village_stream");
    h.advance(5000);
    EXPECT_EQ(h.currentScene(), "scenes.village_stream");
    EXPECT_TRUE(h.game().step(game::flag::villageStreamRocksLifted));
}

TEST(VillageStream, TheRisenRocksLeadToTheDial) {
    GameHarness h(seeded({{"villageStreamRocksLifted", true}}));
    enterSettled(h, "scenes.village_stream");
    EXPECT_EQ(alphaOf(h, "rock3"), 1);
    EXPECT_EQ(h.find("rock3")->y, 412);
    h.tap(660, 470);
    bool stepped = false;
    // Any one of the five gravel sounds will do, as the test does not rely on which is played.
    for (int n = 1; n <= 5; ++n) stepped = stepped || h.effectPlaying("footstepsGravel" + std::to_string(n));
    EXPECT_TRUE(stepped);
    expectFade(h, "scenes.village_stream", "scenes.village_dial");
    h.advance(1000);
    enterSettled(h, "scenes.village_stream");
    h.tap(930, 270);
    expectZoomTo(h, "scenes.village_stream", "scenes.village_dial", 890, 180, 4);
}

// The first picture gives way to the completed one: with both flags set it is 0 and 1, not 1 and
// 1.
TEST(VillageStream, TheFarBankShowsTheDialAsItStands) {
    struct Case {
        Json steps;
        double first, completed;
    } cases[] = {
        {Json::object(), 0, 0},
        {{{"villageDialPuzzle1Solved", true}}, 1, 0},
        {{{"villageDialPuzzle1Solved", true}, {"villageDialPuzzle2Solved", true}}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        enterSettled(h, "scenes.village_stream");
        EXPECT_EQ(alphaOf(h, "obj_village_stream_puzzle_2"), c.first);
        EXPECT_EQ(alphaOf(h, "obj_village_stream_puzzle_2_completed"), c.completed);
    }
}

}  // namespace
