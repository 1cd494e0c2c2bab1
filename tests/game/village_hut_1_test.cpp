/*
 * Plays the inside of hut 1: a cabinet lowered by hanging a weight on three ropes in the right
 * order, and a piano opened by a tune. Both puzzles record their inputs in the settings and
 * compare the latest ones with a code, so entries survive leaving and restarting. A solve is saved
 * at once while its animation follows on timers, and tests check both sides of that delay. The
 * rope helpers depend on each other: the weight has to be in the satchel before it is hung, so it
 * is taken back between two ropes.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// A rope rests at 40 when up and at 163 when down. The name must exist on stage, as the result of
// find() is used unchecked.
double ropeY(GameHarness& h, int r) { return h.find("rope" + std::to_string(r))->y; }

// A rope is tapped below the message line, which lies over the top of the stage.
void tapRope(GameHarness& h, int r) {
    auto rope = h.find("rope" + std::to_string(r));
    h.tap(rope->x, rope->y + 50);
}

// After a scene change the curtain swallows touches until it has faded out.
void settle(GameHarness& h) { h.advance(1000); }

// Hangs the weight on rope r and waits out its fall.
void hang(GameHarness& h, int r) {
    selectItem(h, "weight");
    tapRope(h, r);
    // The weight can't be taken while it falls, so takeWeightBack() right after hang() relies on
    // this wait.
    h.advance(1050);
}

void takeWeightBack(GameHarness& h) {
    // A failed ASSERT in a helper ends the helper, not the test that called it, so the caller runs
    // on with the weight still hanging.
    ASSERT_TRUE(h.tap("weight"));
    h.advance(600);
}

// ---------------------------------------------------------------- the ropes

TEST(Hut1InsideRopes, TheWeightPullsItsRopeDownAndTheOthersUp) {
    GameHarness h(seeded({}, {"weight"}));
    enterSettled(h, "scenes.hut_1_inside");
    EXPECT_EQ(h.saved("table_map.json")["hut1Inside"], true);
    selectItem(h, "weight");
    tapRope(h, 2);
    EXPECT_TRUE(h.effectPlaying("placeWeight"));
    EXPECT_TRUE(h.effectPlaying("ropeRetracting"));
    EXPECT_FALSE(holds(h, "weight"));
    EXPECT_EQ(h.find("weight")->x, 719);
    // The weight starts at 237 and ends at 360, a drop of 123, the same distance its rope travels
    // from 40 to 163.
    EXPECT_EQ(h.find("weight")->y, 237);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleHut1InsideCabinet"], Json::array({2}));
    // Two flags per rope: Down remembers the rope's position and Weight whether the weight hangs
    // on it. Taking the weight back clears the second and leaves the first, which is why the rope
    // stays down.
    EXPECT_TRUE(savedFlag(h, "hut1InsideCabinetPuzzleRope2Down"));
    EXPECT_TRUE(savedFlag(h, "hut1InsideCabinetPuzzleRope2Weight"));
    // The weight ignores touches while it falls.
    h.advance(500);
    h.tap(h.find("weight"));
    EXPECT_FALSE(holds(h, "weight"));
    h.advance(550);
    EXPECT_EQ(h.find("weight")->y, 360);
    EXPECT_EQ(ropeY(h, 1), 40);
    EXPECT_EQ(ropeY(h, 2), 163);
    EXPECT_EQ(ropeY(h, 3), 40);
    // Rope 2 stays down with the weight back in the satchel.
    takeWeightBack(h);
    EXPECT_TRUE(holds(h, "weight"));
    EXPECT_TRUE(savedFlag(h, "hut1InsideCabinetPuzzleRope2Down"));
    EXPECT_FALSE(savedFlag(h, "hut1InsideCabinetPuzzleRope2Weight"));
    EXPECT_EQ(ropeY(h, 2), 163);
    // Hung on it again: no change, nothing recorded.
    hang(h, 2);
    EXPECT_EQ(h.settings()["puzzleHut1InsideCabinet"], Json::array({2}));
    EXPECT_EQ(h.find("weight")->y, 360);
}

TEST(Hut1InsideRopes, RefusalsChangeNothing) {
    GameHarness h(seeded({}, {"weight", "rope"}));
    enterSettled(h, "scenes.hut_1_inside");
    // With nothing selected the ropes give a hint, and with a wrong item a refusal. Neither uses
    // up the weight or records a rope.
    tapRope(h, 1);
    EXPECT_EQ(messageText(h), "The ropes run up into the roof. Something heavy might pull one down");
    selectItem(h, "rope");
    tapRope(h, 3);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_EQ(h.settings()["puzzleHut1InsideCabinet"], Json::array());
    EXPECT_TRUE(holds(h, "weight"));
    EXPECT_EQ(ropeY(h, 3), 40);
}

TEST(Hut1InsideRopes, TheCodeLowersTheCabinetOnceAndItOpensAtTheEndOfItsSlide) {
    GameHarness h(seeded({}, {"weight", "clue_beach_1_tunnel_2_tablet"}));
    enterSettled(h, "scenes.hut_1_inside");
    // Rope 1 twice in a row counts once.
    for (int r : {1, 1, 3, 2}) {
        hang(h, r);
        takeWeightBack(h);
    }
    EXPECT_EQ(h.settings()["puzzleHut1InsideCabinet"], Json::array({1, 3, 2}));
    selectItem(h, "weight");
    // The fourth recorded rope completes 1, 3, 2, 1. Rope 1 counts again here because other ropes
    // were pulled since, unlike the direct repeat at the start.
    tapRope(h, 1);
    EXPECT_TRUE(savedFlag(h, "hut1InsideCabinetPuzzleSolved"));
    // The clue is used up at the moment of the solve, before the cabinet starts to move.
    EXPECT_FALSE(holds(h, "clue_beach_1_tunnel_2_tablet"));
    EXPECT_TRUE(savedFlag(h, "hut1InsideCabinetPuzzleRope1Weight"));
    h.advance(980);
    EXPECT_FALSE(h.effectPlaying("slideWoodDoors"));
    h.advance(40);  // 1000 after the solve
    EXPECT_TRUE(h.effectPlaying("slideWoodDoors"));
    // The weight hangs for good once it rests.
    h.tap(h.find("weight"));
    EXPECT_FALSE(holds(h, "weight"));
    EXPECT_FALSE(h.find("cabinetOpen")->isHitTestable);
    // The slide takes about two seconds, and the cabinet takes touches only after it. An earlier
    // tap must not open it halfway down.
    h.advance(2020);
    EXPECT_EQ(h.find("cabinet")->y, 138);
    // Solving leaves all three ropes down, although the weight hangs on rope 1 alone.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(ropeY(h, r), 163);
    EXPECT_TRUE(h.find("cabinetOpen")->isHitTestable);
    ASSERT_TRUE(h.tap(h.find("cabinetOpen")));
    EXPECT_TRUE(h.effectPlaying("openHatch"));
    EXPECT_TRUE(savedFlag(h, "hut1InsideCabinetOpen"));
    h.advance(420);
    ASSERT_TRUE(h.tap("stone_carving_5"));
    EXPECT_EQ(messageText(h), "You take the stone carving");
    ASSERT_TRUE(h.tap("brass_hexagon"));
    EXPECT_EQ(messageText(h), "You take the brass hexagon");
    // Items are saved in the order they were taken, and the weight and the clue are no longer
    // among them.
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"stone_carving_5", "brass_hexagon"}));
}

TEST(Hut1InsideRopes, ARestartDrawsTheRopesAndTheCabinetFromTheFlags) {
    // Each row gives the flags and what must be drawn from them. Before the solve a rope is down
    // only if its own flag says so, and the cabinet waits at -138. Once solved, ropes 1 and 2
    // stand at 163 even without their flags, and the cabinet at 138. The weight shows only with a
    // Weight flag, so the last row has none.
    struct Case {
        Json steps;
        double rope1, rope2, cabinet, weightAlpha, openAlpha;
        bool cabinetTakesTouches;
    } cases[] = {
        {{{"hut1InsideCabinetPuzzleRope2Down", true}}, 40, 163, -138, 0, 0, false},
        {{{"hut1InsideCabinetPuzzleRope1Down", true}, {"hut1InsideCabinetPuzzleRope1Weight", true}}, 163, 40, -138, 1, 0, false},
        {{{"hut1InsideCabinetPuzzleRope1Down", true}, {"hut1InsideCabinetPuzzleRope1Weight", true},
          {"hut1InsideCabinetPuzzleSolved", true}}, 163, 163, 138, 1, 0, true},
        {{{"hut1InsideCabinetPuzzleSolved", true}, {"hut1InsideCabinetOpen", true}}, 163, 163, 138, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        enterSettled(h, "scenes.hut_1_inside");
        EXPECT_EQ(ropeY(h, 1), c.rope1);
        EXPECT_EQ(ropeY(h, 2), c.rope2);
        EXPECT_EQ(h.find("cabinet")->y, c.cabinet);
        EXPECT_EQ(alphaOf(h, "weight"), c.weightAlpha);
        EXPECT_EQ(alphaOf(h, "cabinetOpen"), c.openAlpha);
        EXPECT_EQ(h.find("cabinetOpen")->isHitTestable, c.cabinetTakesTouches);
        // The carving appears and disappears with the open cabinet, so it shares that column.
        EXPECT_EQ(alphaOf(h, "stone_carving_5"), c.openAlpha);
    }
}

// ---------------------------------------------------------------- the piano

TEST(Hut1Inside, ThePianoLeadsIntoItsPuzzleAndTheDoorsOut) {
    GameHarness h(seeded({{"hut1OutsideFastTravelClosed", true}}));
    enterSettled(h, "scenes.hut_1_inside");
    h.tap(160, 320);
    EXPECT_EQ(h.settings()["currentScene"], "scenes.hut_1_inside");
    expectZoomTo(h, "scenes.hut_1_inside", "scenes.hut_1_inside_piano_puzzle", 206, 373, 4);
    settle(h);
    // Two places on the stage lead outside. The scene is entered anew for each, since the first
    // tap has already left it.
    for (auto [x, y] : {std::pair{512.0, 700.0}, std::pair{942.0, 440.0}}) {
        SCOPED_TRACE(x);
        enterSettled(h, "scenes.hut_1_inside");
        h.tap(x, y);
        expectFade(h, "scenes.hut_1_inside", "scenes.hut_1_outside");
        settle(h);
    }
}

TEST(Hut1InsidePiano, TheTuneOpensThePianoOnceAndItGivesTheStar) {
    GameOptions o = seeded();
    o.save("table_slideshow.json", Json::array({"temple_court_wall_hole"}));
    GameHarness h(o);
    enterSettled(h, "scenes.hut_1_inside_piano_puzzle");
    // The leading 1 is a wrong note. The sixth key gives 1, 6, 7, 8, 8, 3, which solves nothing;
    // key 2 then makes the last six 6, 7, 8, 8, 3, 2.
    for (int k : {1, 6, 7, 8, 8, 3}) ASSERT_TRUE(h.tap("pianoKey" + std::to_string(k)));
    EXPECT_FALSE(h.game().step(game::flag::hut1InsidePianoPuzzleSolved));
    ASSERT_TRUE(h.tap("pianoKey2"));
    EXPECT_TRUE(savedFlag(h, "hut1InsidePianoPuzzleSolved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    // The tune played again during the delay opens nothing twice.
    for (int k : {6, 7, 8, 8, 3, 2}) ASSERT_TRUE(h.tap("pianoKey" + std::to_string(k)));
    h.advance(620);
    // At 620 ms the lock has sounded once and the scene has not begun to change. The count of
    // changes after the next 700 ms must be 1, or the repeated tune has started a second one.
    EXPECT_EQ(effectCount(h, "keyInSlot"), 1);
    EXPECT_EQ(curtainChanges(h), 0);
    h.advance(700);
    EXPECT_EQ(h.currentScene(), "scenes.hut_1_inside");
    EXPECT_EQ(curtainChanges(h), 1);

    // The reveal: the hotspot goes off after 800 ms and the open piano shows the star.
    EXPECT_TRUE(savedFlag(h, "hut1InsidePianoOpen"));
    h.advance(800);
    EXPECT_TRUE(h.effectPlaying("openHatch"));
    EXPECT_FALSE(h.find("piano")->isHitTestable);
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_hut_1_inside_piano_open"), 1);
    ASSERT_TRUE(h.tap("brass_star"));
    EXPECT_EQ(messageText(h), "You take the brass star");
    EXPECT_TRUE(holds(h, "brass_star"));
    EXPECT_TRUE(savedFlag(h, "itemBrassStarTaken"));
}

TEST(Hut1InsidePiano, ATuneSpreadOverARestartStillOpens) {
    // Held by pointer so the first game can be ended early: restartFrom() needs it alive to read
    // from, and it is gone before the second game enters the scene.
    auto first = std::make_unique<GameHarness>(seeded());
    enterSettled(*first, "scenes.hut_1_inside_piano_puzzle");
    for (int k : {6, 7, 8}) ASSERT_TRUE(first->tap("pianoKey" + std::to_string(k)));
    GameHarness h(restartFrom(*first));
    first.reset();
    enterSettled(h, "scenes.hut_1_inside_piano_puzzle");
    // Completes the stored 6, 7, 8 to 6, 7, 8, 8, 3, 2, so the first half must come from the save.
    for (int k : {8, 3, 2}) ASSERT_TRUE(h.tap("pianoKey" + std::to_string(k)));
    EXPECT_TRUE(h.game().step(game::flag::hut1InsidePianoPuzzleSolved));
}

TEST(Hut1InsidePiano, AnOpenPianoShowsAtOnceAndLeadsNowhere) {
    GameHarness h(seeded({{"hut1InsidePianoPuzzleSolved", true}, {"hut1InsidePianoOpen", true}}));
    enterSettled(h, "scenes.hut_1_inside");
    EXPECT_EQ(alphaOf(h, "obj_hut_1_inside_piano_open"), 1);
    EXPECT_EQ(alphaOf(h, "brass_star"), 1);
    EXPECT_FALSE(h.find("piano")->isHitTestable);
    // Longer than the 800 ms after which the reveal sounds, so a reveal wrongly started on entry
    // would have had time to begin.
    h.advance(1000);
    EXPECT_FALSE(h.effectPlaying("openHatch"));
}

}  // namespace
