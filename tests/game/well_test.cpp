/*
 * Plays the well, the tunnels and caves below it and the box puzzle by taps at stage coordinates
 * on simulated time. A test seeds steps, items or settings, enters a scene, taps, advances the
 * clock and compares the saved tables, the pictures, the sounds and the current scene. Restarts
 * are played by building a second harness from the files of the first, which shows what has really
 * been saved at that moment. The puzzle tests also share a list of 18 tile angles, and the flag
 * set by the solve is what makes the box open in the second cave.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// ---------------------------------------------------------------- the well

constexpr double kHookX = 512, kHookY = 200, kHoleX = 512, kHoleY = 500;

// Runs the four pairings of tying place and way down. The tying sound depends on where the rope is
// tied, the volume of the descent on where the second tap lands: 0.3 at the hook, 0.5 at the hole.
TEST(Well, TheRopeTiedAtEitherPlaceLeadsDownFromEither) {
    struct Case {
        double tieX, tieY;
        const char* tieSound;  // "" : none
        double downX, downY, downFactor;
    };
    const Case cases[] = {
        {kHookX, kHookY, "moveCloth", kHookX, kHookY, 0.3},
        {kHookX, kHookY, "moveCloth", kHoleX, kHoleY, 0.5},
        {kHoleX, kHoleY, "", kHookX, kHookY, 0.3},
        {kHoleX, kHoleY, "", kHoleX, kHoleY, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tieY) + " then " + std::to_string(c.downY));
        GameHarness h(seeded({}, {"rope"}));
        enterSettled(h, "scenes.well");
        selectItem(h, "rope");
        h.tap(c.tieX, c.tieY);
        // An empty tieSound is tested by its first character, the terminator. effectVolume gives
        // -1 for a sound that is not playing, so that branch checks for silence.
        if (*c.tieSound) expectEffect(h, c.tieSound, 1);
        else EXPECT_EQ(effectVolume(h, "moveCloth"), -1);
        EXPECT_FALSE(holds(h, "rope"));
        EXPECT_TRUE(savedFlag(h, "wellRopePlaced"));
        // The picture of the rope needs a moment to appear in full, though the item and the flag
        // have changed with the tap itself.
        h.advance(220);
        EXPECT_EQ(alphaOf(h, "obj_well_rope"), 1);
        h.tap(c.downX, c.downY);
        expectEffect(h, "downRope", c.downFactor);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), "scenes.well_tunnel_1");
    }
}

TEST(Well, DescribesItsPlacesAndRefusesOtherItems) {
    GameHarness h(seeded({}, {"magnet", "rope"}));
    enterSettled(h, "scenes.well");
    h.tap(kHookX, kHookY);
    EXPECT_EQ(messageText(h), "This hook is well secured");
    h.tap(kHoleX, kHoleY);
    EXPECT_EQ(messageText(h), "The well is too deep to see the bottom");
    // A selected item changes the answer from the description to the wrong-item text. The item
    // stays selected, and neither the flag nor the picture of the rope changes.
    selectItem(h, "magnet");
    h.tap(kHoleX, kHoleY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_EQ(h.game().currentSelectedItem, "magnet");
    EXPECT_FALSE(h.game().step(game::flag::wellRopePlaced));
    EXPECT_EQ(alphaOf(h, "obj_well_rope"), 0);
}

TEST(Well, ShowsTheTiedRopeAndLeadsBackToTheCourtyard) {
    GameHarness h(seeded({{"wellRopePlaced", true}}));
    enterSettled(h, "scenes.well");
    EXPECT_EQ(alphaOf(h, "obj_well_rope"), 1);
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.well");
    // The well is saved as the current scene but gets no entry on the map, unlike the tunnels and
    // caves below it.
    EXPECT_FALSE(h.saved("table_map.json").contains("well"));
    // The escape key acts as the back button does, click sound included.
    h.key("escape");
    expectEffect(h, "menuButtonClick", 1);
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_courtyard");
}

TEST(Well, ItsBackButtonMovesWithTheContentOnAWideScreen) {
    for (const bool isWide : {false, true}) {
        SCOPED_TRACE(isWide);
        GameOptions o = seeded();
        if (isWide) {
            o.width = 2048;
            o.height = 1024;
        }
        GameHarness h(o);
        // Makes sure that the chosen size really gives the layout meant, otherwise the wide pass
        // could run on the normal one unnoticed.
        ASSERT_EQ(h.game().device.isWide, isWide);
        enterSettled(h, "scenes.well");
        auto back = h.find("btnBack");
        // On a wide screen the content lies 40 lower, and the button has to carry the same shift.
        const double shift = isWide ? 40 : 0;
        // Held by reference, so the expectations after the resize are worked out from the new
        // screen edges.
        const auto& s = h.game().screen;
        EXPECT_EQ(h.find("content")->y, shift);
        EXPECT_NEAR(back->localToContent(0, 0).y, s.screenBottom - 175 + shift, 1e-6);
        // Makes the window 200 wider at the same height. The button must keep its height and
        // follow the left edge to its new place.
        h.resize(isWide ? 2248 : 1224, isWide ? 1024 : 768);
        h.frame();
        EXPECT_NEAR(back->localToContent(0, 0).y, s.screenBottom - 175 + shift, 1e-6);
        EXPECT_NEAR(back->localToContent(0, 0).x, s.screenLeft + (isWide ? 85 : 65), 1e-6);
    }
}

// ---------------------------------------------------------------- the first tunnel

constexpr double kRopeX = 512, kRopeY = 300, kHallX = 150, kHallY = 420, kHolderX = 770, kHolderY = 300;

// The rope skips the scene of the well, although the way down leads through it.
TEST(WellTunnel1, ClimbingUpLeadsToTheCourtyardItself) {
    GameHarness h(seeded({{"wellRopePlaced", true}}));
    enterSettled(h, "scenes.well_tunnel_1");
    EXPECT_EQ(h.saved("table_map.json")["wellTunnel1"], true);
    h.tap(kRopeX, kRopeY);
    expectEffect(h, "climbUpRope", 0.5);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_courtyard");
}

TEST(WellTunnel1, TheDarkHallwayIgnoresTapsWithoutAWordUntilTheTorchBurns) {
    {
        // A torch in the holder is not enough: without the lit flag the hallway neither leads on
        // nor explains itself.
        GameHarness h(seeded({{"wellTunnel1TorchPlaced", true}}));
        enterSettled(h, "scenes.well_tunnel_1");
        h.tap(kHallX, kHallY);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), "scenes.well_tunnel_1");
        EXPECT_FALSE(messageShown(h));
    }
    GameHarness h(seeded({{"wellTunnel1TorchPlaced", true}, {"wellTunnel1TorchLit", true}}));
    enterSettled(h, "scenes.well_tunnel_1");
    h.tap(kHallX, kHallY);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.well_tunnel_2");
}

// One row for the torch holder: the state before the tap, then what the selection, the flags, the
// satchel and the sounds must be after it.
struct HolderCase {
    const char* name;
    Json steps;
    Json items;
    const char* selected;  // "" : none
    // after the tap
    const char* selectedAfter;
    bool text;             // the holder's text
    // The full state of both flags after the tap, including those already set by the seed.
    bool placed, lit;
    Json itemsAfter;
    // The sounds among the four checked below that must be playing. Those left out of the list
    // must be silent.
    std::vector<std::string> sounds;
};

TEST(WellTunnel1, TheTorchHolderTakesTheFirstRuleThatMatches) {
    // An unlit torch is used up by the holder, while a lit one stays in the satchel and lights it.
    // Flint works only on a placed torch and adds a lit torch unless one is held already. A lit
    // torch does not light a torch already placed, and a burning holder stays silent.
    const HolderCase cases[] = {
        {"empty, unlit torch", Json::object(), {"unlit_torch"}, "unlit_torch", "", false, true, false, Json::array(), {"placeWood"}},
        {"empty, lit torch", Json::object(), {"lit_torch"}, "lit_torch", "", false, true, true, {"lit_torch"},
         {"placeWood", "flashSound1"}},
        {"placed, flint", {{"wellTunnel1TorchPlaced", true}}, {"flint"}, "flint", "", false, true, true, {"flint", "lit_torch"},
         {"strikeMatch", "flashSound1", "takeItem"}},
        {"placed, flint, a lit torch held", {{"wellTunnel1TorchPlaced", true}}, {"flint", "lit_torch"}, "flint", "", false, true, true,
         {"flint", "lit_torch"}, {"strikeMatch", "flashSound1"}},
        {"placed, lit torch", {{"wellTunnel1TorchPlaced", true}}, {"lit_torch"}, "lit_torch", "lit_torch", true, true, false,
         {"lit_torch"}, {}},
        {"empty, flint", Json::object(), {"flint"}, "flint", "flint", true, false, false, {"flint"}, {}},
        {"empty, another item", Json::object(), {"rope"}, "rope", "rope", true, false, false, {"rope"}, {}},
        {"empty, nothing", Json::object(), Json::array(), "", "", true, false, false, Json::array(), {}},
        {"burning, lit torch", {{"wellTunnel1TorchPlaced", true}, {"wellTunnel1TorchLit", true}}, {"lit_torch"}, "lit_torch",
         "lit_torch", false, true, true, {"lit_torch"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(seeded(c.steps, c.items));
        enterSettled(h, "scenes.well_tunnel_1");
        if (*c.selected) selectItem(h, c.selected);
        h.advance(1000);  // the satchel's own sounds are over
        // Clears whatever text is showing, so that a text seen after the tap comes from the
        // holder.
        h.game().message.hide();
        h.advance(300);
        h.tap(kHolderX, kHolderY);
        h.frame();
        // Both halves are needed: the text must be showing now and must be the holder's own, as
        // taking the new torch may bring up another.
        EXPECT_EQ(messageShown(h) && messageText(h) == "There is a torch holder mounted here", c.text);
        EXPECT_EQ(savedFlag(h, "wellTunnel1TorchPlaced"), c.placed);
        EXPECT_EQ(savedFlag(h, "wellTunnel1TorchLit"), c.lit);
        EXPECT_EQ(h.saved("table_items.json"), c.itemsAfter);
        for (const char* s : {"placeWood", "flashSound1", "strikeMatch", "takeItem"}) {
            const bool expected = std::find(c.sounds.begin(), c.sounds.end(), s) != c.sounds.end();
            EXPECT_EQ(effectVolume(h, s) >= 0, expected) << s;
        }
        // A use that succeeds clears the selection, and a refused item stays selected.
        EXPECT_EQ(h.game().currentSelectedItem, c.selectedAfter);
        EXPECT_EQ(alphaOf(h, "torchInHolder"), c.placed ? 1 : 0);
        // Lit together with a sound means that this tap lit it. The row that was burning from the
        // start has no sounds and skips the check of the lighting.
        if (c.lit && c.sounds.size()) {
            EXPECT_EQ(alphaOf(h, "flames"), 1);
            EXPECT_GT(effectChannel(h, "fire"), 0);
            // Just past the 600 ms in which the darkness fades.
            h.advance(620);
            EXPECT_EQ(alphaOf(h, "darkOverlay"), 0);
        }
    }
}

TEST(WellTunnel1, ALitTorchLightsTheTunnelAtOnceAndTheFireLoopsOnItsOwnChannel) {
    GameHarness h(seeded({}, {"lit_torch"}));
    enterSettled(h, "scenes.well_tunnel_1");
    // The cast gives null if the object is not a sprite, and the assertion then ends the test
    // before the pointer is used.
    auto flames = std::dynamic_pointer_cast<engine::Sprite>(h.find("flames"));
    ASSERT_TRUE(flames);
    EXPECT_EQ(flames->alpha, 0);
    EXPECT_FALSE(flames->isPlaying());
    EXPECT_EQ(flames->xScale, 0.6);
    selectItem(h, "lit_torch");
    h.tap(kHolderX, kHolderY);
    EXPECT_TRUE(flames->isPlaying());
    const int fire = effectChannel(h, "fire");
    EXPECT_GE(fire, 11);
    // The product is 0.15, the level from which the fade on leaving is measured in the next test.
    EXPECT_NEAR(h.audio().getVolume(fire), 0.75 * 0.2, 1e-9);
    h.advance(300);
    // 300 ms is half of the fade, so the overlay stands near 0.5. The margin allows for the length
    // of a frame.
    EXPECT_NEAR(alphaOf(h, "darkOverlay"), 0.5, 0.05);
    h.advance(10000);
    EXPECT_EQ(effectChannel(h, "fire"), fire);  // loops for as long as the scene shows

    // Leaving fades the fire out over 500 ms.
    h.tap(kHallX, kHallY);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.well_tunnel_2");
    EXPECT_FALSE(h.audio().isChannelPlaying(fire));
}

TEST(WellTunnel1, LeavingFadesTheFireOverHalfASecond) {
    GameHarness h(seeded({{"wellTunnel1TorchPlaced", true}, {"wellTunnel1TorchLit", true}}));
    enterSettled(h, "scenes.well_tunnel_1");
    const int fire = effectChannel(h, "fire");
    ASSERT_GT(fire, 0);
    // Enters the next scene directly instead of tapping, so the fade starts at a known moment and
    // not somewhere within a scene change.
    h.enter("scenes.well_tunnel_2");
    h.advance(250);
    EXPECT_TRUE(h.audio().isChannelPlaying(fire));
    // At 250 of 500 ms the volume has come down from 0.15 to about 0.075.
    EXPECT_NEAR(h.audio().effectiveVolume(fire), 0.15 / 2, 0.02);
    // 550 ms in all, just past the end of the fade, when the channel has to be free.
    h.advance(300);
    EXPECT_FALSE(h.audio().isChannelPlaying(fire));
}

TEST(WellTunnel1, ABurningTorchShowsAtOnceOnReturnWithoutThePlacingSounds) {
    GameHarness h(seeded({{"wellTunnel1TorchPlaced", true}, {"wellTunnel1TorchLit", true}}));
    // The second round comes back within the same running game, so it also covers what the first
    // visit may have left behind.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        enterSettled(h, "scenes.well_tunnel_1");
        EXPECT_EQ(alphaOf(h, "torchInHolder"), 1);
        EXPECT_EQ(alphaOf(h, "darkOverlay"), 0);
        EXPECT_EQ(alphaOf(h, "flames"), 1);
        EXPECT_GE(effectChannel(h, "fire"), 11);
        for (const char* s : {"placeWood", "flashSound1", "strikeMatch"}) EXPECT_EQ(effectVolume(h, s), -1) << s;
        enterSettled(h, "scenes.well_tunnel_2");
        // Lets the fire of this visit fade out, so the channel found in the next round belongs to
        // the new visit.
        h.advance(600);
    }
}

TEST(WellTunnel1, AnUnlitTorchInTheHolderIsLitByTheFlint) {
    GameHarness h(seeded({}, {"unlit_torch", "flint"}));
    enterSettled(h, "scenes.well_tunnel_1");
    selectItem(h, "unlit_torch");
    h.tap(kHolderX, kHolderY);
    // The torch shows, but without the lit flag there are no flames and the darkness stays
    // complete.
    EXPECT_EQ(alphaOf(h, "torchInHolder"), 1);
    EXPECT_EQ(alphaOf(h, "flames"), 0);
    EXPECT_EQ(alphaOf(h, "darkOverlay"), 1);
    // Goes on from the saved files alone, so the placed but unlit torch has to come from its flag.
    GameHarness later(restartFrom(h));
    enterSettled(later, "scenes.well_tunnel_1");
    EXPECT_EQ(alphaOf(later, "torchInHolder"), 1);
    EXPECT_EQ(alphaOf(later, "flames"), 0);
    selectItem(later, "flint");
    later.tap(kHolderX, kHolderY);
    // The unlit torch went into the holder for good. The flint is kept, and the new lit torch is
    // added behind it.
    EXPECT_EQ(later.saved("table_items.json"), Json::array({"flint", "lit_torch"}));
    EXPECT_EQ(alphaOf(later, "flames"), 1);
    later.tap(kHallX, kHallY);
    later.advance(1400);
    EXPECT_EQ(later.currentScene(), "scenes.well_tunnel_2");
}

// ---------------------------------------------------------------- the second tunnel

constexpr double kOpeningX = 348, kOpeningY = 251;

TEST(WellTunnel2, ItsEdgesLeadBackAndOnToTheFirstCave) {
    // The tap near the right edge leads back and the one near the left edge leads on. Each has a
    // harness of its own because the tap leaves the scene.
    for (const auto& [x, target] : {std::pair{964.0, "scenes.well_tunnel_1"}, std::pair{60.0, "scenes.well_cave_1"}}) {
        GameHarness h(seeded());
        enterSettled(h, "scenes.well_tunnel_2");
        EXPECT_EQ(h.saved("table_map.json")["wellTunnel2"], true);
        h.tap(x, 400);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), target);
    }
}

TEST(WellTunnel2, TheBoardsBlockTheWayAndRefuseOtherItems) {
    GameHarness h(seeded({}, {"rope"}));
    enterSettled(h, "scenes.well_tunnel_2");
    h.tap(kOpeningX, kOpeningY);
    EXPECT_EQ(messageText(h), "This tunnel is blocked by these heavy boards");
    selectItem(h, "rope");
    h.tap(kOpeningX, kOpeningY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_EQ(h.game().currentSelectedItem, "rope");
    // Waits longer than a scene change takes, so a late one would be noticed.
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.well_tunnel_2");
}

TEST(WellTunnel2, ThePryBarTakesTheBoardsOffAndTheyReachTheSatchelWithTheirFlag) {
    GameHarness h(seeded({}, {"large_pry_bar"}));
    enterSettled(h, "scenes.well_tunnel_2");
    selectItem(h, "large_pry_bar");
    h.tap(kOpeningX, kOpeningY);
    expectEffect(h, "moveHoop", 0.8);
    // The bar is deselected with the tap, well before the boards arrive, but it does not leave the
    // satchel.
    EXPECT_EQ(h.game().currentSelectedItem, "");
    h.advance(200);
    // Nothing of it is in the files yet: a game ended now finds the boards in place.
    EXPECT_FALSE(savedFlag(h, "wellTunnel2BoardsTaken"));
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"large_pry_bar"}));
    {
        // Built from the files as they are 200 ms after the tap. It lives in its own block, and h
        // then goes on from the same moment.
        GameHarness restarted(restartFrom(h));
        enterSettled(restarted, "scenes.well_tunnel_2");
        EXPECT_EQ(alphaOf(restarted, "boards"), 1);
        // Selecting the bar again shows that the interrupted use has not cost the player the item.
        selectItem(restarted, "large_pry_bar");
    }
    // Brings the time since the tap to 420 ms. The boards, their flag and the message arrive
    // between 200 ms and here.
    h.advance(220);
    EXPECT_TRUE(savedFlag(h, "wellTunnel2BoardsTaken"));
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"large_pry_bar", "boards"}));  // the cell door still wants it
    EXPECT_EQ(messageText(h), "You take the wood boards");
    EXPECT_EQ(alphaOf(h, "boards"), 0);

    GameHarness later(restartFrom(h));
    enterSettled(later, "scenes.well_tunnel_2");
    EXPECT_EQ(alphaOf(later, "boards"), 0);
    later.tap(kOpeningX, kOpeningY);
    later.advance(900);
    EXPECT_EQ(later.currentScene(), "scenes.well_cave_2");
}

TEST(WellTunnel2, TheOpeningLeadsInAtOnceEvenBeforeTheBoardsReachTheSatchel) {
    // With the bar's other use already behind it, this one is the last, so the bar leaves the
    // satchel instead of staying as in the test before.
    GameHarness h(seeded({{"shanty3Inside1PryBarPlaced", true}}, {"large_pry_bar"}));
    enterSettled(h, "scenes.well_tunnel_2");
    selectItem(h, "large_pry_bar");
    h.tap(kOpeningX, kOpeningY);
    // Only 100 ms after the first tap the boards are not in the satchel yet, but the opening must
    // already lead in.
    h.advance(100);
    h.tap(kOpeningX, kOpeningY);
    h.advance(400);
    // The zoom is under way; the boards and their flag arrive meanwhile.
    EXPECT_TRUE(savedFlag(h, "wellTunnel2BoardsTaken"));
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"boards"}));  // the bar's last use
    h.advance(500);
    EXPECT_EQ(h.currentScene(), "scenes.well_cave_2");
}

// ---------------------------------------------------------------- the caves

TEST(WellCave1, ThePryBarIsTakenOnceAndTheRightEdgeLeadsBack) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.well_cave_1");
    EXPECT_EQ(h.saved("table_map.json")["wellCave1"], true);
    ASSERT_TRUE(h.tap("large_pry_bar"));
    EXPECT_EQ(messageText(h), "You take the large pry bar");
    EXPECT_TRUE(holds(h, "large_pry_bar"));
    EXPECT_TRUE(savedFlag(h, "itemLargePryBarTaken"));
    // The taken flag alone has to keep the bar from lying in the cave again after a restart.
    GameHarness later(restartFrom(h));
    enterSettled(later, "scenes.well_cave_1");
    EXPECT_EQ(alphaOf(later, "large_pry_bar"), 0);
    later.tap(964, 400);
    later.advance(1400);
    EXPECT_EQ(later.currentScene(), "scenes.well_tunnel_2");
}

constexpr double kBoxX = 741, kBoxY = 380;

TEST(WellCave2, ItsItemsAreTakenAndTheBottomLeadsBack) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.well_cave_2");
    EXPECT_EQ(h.saved("table_map.json")["wellCave2"], true);
    ASSERT_TRUE(h.tap("gaff"));
    EXPECT_EQ(messageText(h), "You take the long gaff hook");
    ASSERT_TRUE(h.tap("mirror_1"));
    EXPECT_EQ(messageText(h), "You take the large mirror");
    EXPECT_TRUE(savedFlag(h, "itemGaffTaken"));
    EXPECT_TRUE(savedFlag(h, "itemMirror1Taken"));
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"gaff", "mirror_1"}));
    // Puts the satchel's holder away before the tap at the bottom, which has to reach the way out.
    h.game().inventory.hideItemsHolder();
    h.advance(400);
    h.tap(512, 700);
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "scenes.well_tunnel_2");
}

TEST(WellCave2, TheClosedBoxLeadsIntoItsPuzzleWithTheMusicSwitch) {
    // One gap filled and one open: the closed box in the cave shows just the tile that has been
    // placed.
    GameHarness h(seeded({{"wellCave2BoxPuzzleTile1Placed", true}}));
    // Starts the main soundtrack so that the switch can be seen: it plays on channel 2 and the
    // puzzle's on channel 3.
    h.game().core.playAudioMain();
    enterSettled(h, "scenes.well_cave_2");
    EXPECT_EQ(alphaOf(h, "obj_well_cave_2_tile_1"), 1);
    EXPECT_EQ(alphaOf(h, "obj_well_cave_2_tile_2"), 0);
    EXPECT_FALSE(takesTouches(h, "clue_well_cave_2_parchmentSpot"));
    h.tap(kBoxX, kBoxY);
    h.advance(700);
    EXPECT_TRUE(h.audio().isChannelPlaying(3));
    EXPECT_FALSE(h.audio().isChannelPlaying(2));
    h.advance(300);
    EXPECT_EQ(h.currentScene(), "scenes.well_cave_2_box_puzzle");
}

TEST(WellCave2, TheSolvedBoxOpensOnTheNextVisitAndIsThenDoneWith) {
    GameHarness h(seeded({{"wellCave2PuzzleSolved", true}}));
    enterSettled(h, "scenes.well_cave_2");
    // The reveal is due between 700 and 800 ms after the scene has settled. These two advances
    // stand on either side of it.
    h.advance(700);
    EXPECT_FALSE(savedFlag(h, "wellCave2BoxOpen"));  // set when the reveal plays
    EXPECT_EQ(alphaOf(h, "obj_well_cave_2_door"), 0);
    h.advance(100);
    EXPECT_TRUE(savedFlag(h, "wellCave2BoxOpen"));
    expectEffect(h, "metalBoxOpen", 1);
    EXPECT_FALSE(takesTouches(h, "box"));
    // The places of the two items take touches as soon as the box opens, before their pictures
    // have faded in.
    EXPECT_TRUE(takesTouches(h, "clue_well_cave_2_parchmentSpot"));
    EXPECT_TRUE(takesTouches(h, "z_keySpot"));
    h.advance(520);
    for (const char* n : {"obj_well_cave_2_door", "clue_well_cave_2_parchment", "z_key"}) EXPECT_EQ(alphaOf(h, n), 1) << n;

    h.tap(718, 402);
    EXPECT_EQ(messageText(h), "You take the parchment");
    EXPECT_TRUE(savedFlag(h, "itemWellCave2ParchmentTaken"));
    EXPECT_FALSE(takesTouches(h, "clue_well_cave_2_parchmentSpot"));
    h.tap(766, 402);
    EXPECT_EQ(messageText(h), "You take the Z Shaped Key");
    EXPECT_TRUE(savedFlag(h, "itemZKeyTaken"));
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"clue_well_cave_2_parchment", "z_key"}));

    // A second tap where they lay, and a tap on the open box, do nothing.
    h.advance(5000);
    h.clearConsole();
    h.tap(718, 402);
    h.tap(kBoxX, kBoxY);
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), "scenes.well_cave_2");
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"clue_well_cave_2_parchment", "z_key"}));
    EXPECT_FALSE(messageShown(h));
}

TEST(WellCave2, LeavingBeforeTheRevealStillOpensTheBoxForTheNextVisit) {
    GameHarness h(seeded({{"wellCave2PuzzleSolved", true}}));
    enterSettled(h, "scenes.well_cave_2");
    h.advance(100);
    h.tap(512, 700);  // back to the second tunnel
    // 820 ms after the scene settled, so the reveal has come due although the player has already
    // left.
    h.advance(720);
    EXPECT_EQ(h.currentScene(), "scenes.well_tunnel_2");
    EXPECT_TRUE(savedFlag(h, "wellCave2BoxOpen"));
    expectEffect(h, "metalBoxOpen", 1);  // the step runs on: heard over the tunnel

    h.advance(2000);
    enterSettled(h, "scenes.well_cave_2");
    for (const char* n : {"obj_well_cave_2_door", "clue_well_cave_2_parchment", "z_key"}) EXPECT_EQ(alphaOf(h, n), 1) << n;
    EXPECT_FALSE(takesTouches(h, "box"));
    EXPECT_TRUE(takesTouches(h, "z_keySpot"));
    // Passes the moment at which a reveal would play. The box was already open on entry, so its
    // sound must not be heard a second time.
    h.advance(1000);
    EXPECT_EQ(effectVolume(h, "metalBoxOpen"), -1);
}

TEST(WellCave2, TakenItemsStayGoneInTheOpenBox) {
    // One item in the box and one outside it are taken, and their neighbours must stay: each
    // picture follows its own flag.
    GameHarness h(seeded({{"wellCave2PuzzleSolved", true},
                          {"wellCave2BoxOpen", true},
                          {"itemWellCave2ParchmentTaken", true},
                          {"itemGaffTaken", true}}));
    enterSettled(h, "scenes.well_cave_2");
    EXPECT_EQ(alphaOf(h, "clue_well_cave_2_parchment"), 0);
    EXPECT_FALSE(takesTouches(h, "clue_well_cave_2_parchmentSpot"));
    EXPECT_EQ(alphaOf(h, "z_key"), 1);
    EXPECT_EQ(alphaOf(h, "gaff"), 0);
    EXPECT_EQ(alphaOf(h, "mirror_1"), 1);
}

// ---------------------------------------------------------------- the box puzzle

const engine::Point kCells[18] = {{412, 234}, {512, 234}, {612, 234}, {712, 234}, {312, 334}, {412, 334},
                                  {512, 334}, {612, 334}, {712, 334}, {312, 434}, {412, 434}, {512, 434},
                                  {612, 434}, {712, 434}, {312, 534}, {412, 534}, {512, 534}, {612, 534}};
// Degrees, tile 1 first, so tile n stands at index n - 1. The two tiles that start out missing, 8
// and 10, have indexes 7 and 9.
const std::vector<double> kSolved = {0, 90, 0, 180, 0, 180, 90, 90, 270, 90, 270, 90, 90, 0, 0, 0, 270, 0};

// Starts from the game's default settings and replaces just the angles, so the other settings keep
// the values of a new game.
Json settingsWith(std::vector<double> angles) {
    Json s = game::tables::settings();
    s["puzzleWellCaveBox"] = angles;
    return s;
}

// Both gaps filled is what frees the board for turning. Steps given in more are merged on top and
// win where a key is the same.
Json gapsFilled(Json more = Json::object()) {
    Json steps = {{"wellCave2BoxPuzzleTile1Placed", true}, {"wellCave2BoxPuzzleTile2Placed", true}};
    steps.update(more);
    return steps;
}

// The angles as written to the file. A tile in mid-turn still has its old angle here, while
// rotationOf already shows the movement.
Json storedAngles(GameHarness& h) { return h.saved("table_settings.json")["puzzleWellCaveBox"]; }

// Tiles count from 1: tile 8 is kCells[7], at 612, 334. For a tile still missing the same tap
// lands on its empty slot.
void tapTile(GameHarness& h, int tile) { h.tap(kCells[tile - 1].x, kCells[tile - 1].y); }

// The angle on the screen at this moment, which lies between two quarters while a tile turns.
double rotationOf(GameHarness& h, int tile) { return h.find("tile" + std::to_string(tile))->rotation; }

TEST(WellCave2BoxPuzzle, TilesAndBallAreBlockedUntilBothGapsAreFilled) {
    GameHarness h(seeded({}, {"small_carved_tile", "small_carved_tile_2", "rope"}));
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "puzzle");
    EXPECT_EQ(alphaOf(h, "tile8"), 0);
    EXPECT_EQ(alphaOf(h, "tile10"), 0);
    tapTile(h, 1);
    h.tap(314, 234);  // the ball
    // Longer than the 300 ms of a turn, so a tile that had accepted the tap would show it. Tile 1
    // still stands at its starting 180.
    h.advance(350);
    EXPECT_EQ(rotationOf(h, 1), 180);
    EXPECT_EQ(effectVolume(h, "puzzleDiscTurn"), -1);
    EXPECT_EQ(effectVolume(h, "placeBall"), -1);

    tapTile(h, 8);
    EXPECT_EQ(messageText(h), "A tile is missing here");
    selectItem(h, "rope");
    tapTile(h, 8);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_EQ(h.game().currentSelectedItem, "rope");

    // Either carved tile fills either gap; a filled gap's tile shows but does not turn yet.
    selectItem(h, "small_carved_tile_2");
    tapTile(h, 8);
    expectEffect(h, "puzzleNotch", 0.5);
    EXPECT_EQ(alphaOf(h, "tile8"), 1);
    EXPECT_TRUE(savedFlag(h, "wellCave2BoxPuzzleTile1Placed"));
    EXPECT_FALSE(holds(h, "small_carved_tile_2"));
    // A filled gap gives up its own slot at once, but the blocker over the board stays until the
    // second gap is filled too.
    EXPECT_FALSE(takesTouches(h, "slot1"));
    EXPECT_TRUE(takesTouches(h, "blocker"));
    h.advance(1100);
    tapTile(h, 8);
    h.advance(350);
    // Still the starting angle of 90: the new tile lies under the blocker like the rest.
    EXPECT_EQ(rotationOf(h, 8), 90);

    selectItem(h, "small_carved_tile");
    tapTile(h, 10);
    EXPECT_TRUE(savedFlag(h, "wellCave2BoxPuzzleTile2Placed"));
    EXPECT_FALSE(takesTouches(h, "blocker"));
    h.advance(1100);
    tapTile(h, 8);
    h.advance(350);
    // The same tap that was swallowed before now turns the tile from 90 to 180.
    EXPECT_EQ(rotationOf(h, 8), 180);
    h.tap(314, 234);
    expectEffect(h, "placeBall", 0.5);
    h.advance(100);
    // The ball makes a small hop, 10 units down in the first 100 ms and back in the next.
    EXPECT_EQ(h.find("ball")->y, 244);
    h.advance(100);
    EXPECT_EQ(h.find("ball")->y, 234);
}

TEST(WellCave2BoxPuzzle, TheGapsStayFilledOnEveryLaterVisit) {
    // The second gap is filled before the first, as the player is free in the order. Each slot
    // follows its own flag, and one filled gap does not lift the blocker.
    GameHarness h(seeded({{"wellCave2BoxPuzzleTile2Placed", true}}));
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    EXPECT_EQ(alphaOf(h, "tile8"), 0);
    EXPECT_EQ(alphaOf(h, "tile10"), 1);
    EXPECT_TRUE(takesTouches(h, "slot1"));
    EXPECT_FALSE(takesTouches(h, "slot2"));
    EXPECT_TRUE(takesTouches(h, "blocker"));
}

TEST(WellCave2BoxPuzzle, ATapTurnsATileAQuarterAndTheAngleIsSavedWhenTheTurnEnds) {
    GameHarness h(seeded(gapsFilled()));
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    tapTile(h, 4);  // at 0
    expectEffect(h, "puzzleDiscTurn", 0.2);
    h.advance(150);
    // Half of the 300 ms turn, so about 45 of the 90 degrees. The margin covers a frame more or
    // less.
    EXPECT_NEAR(rotationOf(h, 4), 45, 5);
    tapTile(h, 4);  // in mid-turn: ignored
    tapTile(h, 5);  // another tile turns at the same time
    // The file keeps the old angle until the turn is over.
    EXPECT_EQ(storedAngles(h)[3], 0);
    // 320 ms for tile 4. Had the second tap counted, the tile would have gone beyond 90.
    h.advance(170);
    EXPECT_EQ(rotationOf(h, 4), 90);
    EXPECT_EQ(storedAngles(h)[3], 90);
    // Tile 5 started 150 ms later, so it reaches its own 320 ms only now and goes from 90 to 180.
    h.advance(150);
    EXPECT_EQ(rotationOf(h, 5), 180);
    EXPECT_EQ(storedAngles(h)[4], 180);
    // Four taps bring a tile back; 360 is stored and shown as 0.
    for (int i = 0; i < 3; ++i) {
        // Each tap waits for the turn before it to end, since a tap in mid-turn is lost: 90, 180,
        // 270 and then 0.
        tapTile(h, 4);
        h.advance(320);
    }
    EXPECT_EQ(rotationOf(h, 4), 0);
    EXPECT_EQ(storedAngles(h)[3], 0);
}

TEST(WellCave2BoxPuzzle, ARestartResumesEveryAngle) {
    auto first = std::make_unique<GameHarness>(seeded(gapsFilled()));
    enterSettled(*first, "scenes.well_cave_2_box_puzzle");
    tapTile(*first, 2);
    first->advance(320);
    tapTile(*first, 3);
    first->advance(150);  // ended by the restart in mid-turn: not saved
    GameHarness h(restartFrom(*first));
    // The first game is let go only after its files have been taken over for the second.
    first.reset();
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    EXPECT_EQ(rotationOf(h, 2), 270);
    // The turn that was cut off is lost as a whole: tile 3 is back at the angle it had before the
    // tap, not at one in between.
    EXPECT_EQ(rotationOf(h, 3), 90);
    EXPECT_FALSE(takesTouches(h, "blocker"));
}

// One turn from solved: tile 2 stands at 0 and wants 90.
GameOptions oneTurnFromSolved() {
    // Works on a copy, so the shared solution stays as it is for the other tests.
    auto angles = kSolved;
    angles[1] = 0;
    return seeded(gapsFilled(), Json::array(), settingsWith(angles));
}

TEST(WellCave2BoxPuzzle, TheSolvingTurnRunsTheBallAlongThePathAndReturnsToTheCave) {
    GameHarness h(oneTurnFromSolved());
    // The puzzle soundtrack has to be playing for the return to the cave to switch it off.
    h.game().core.playAudioPuzzle();
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    h.clearConsole();
    tapTile(h, 2);
    // The turn takes 300 ms: at 290 nothing is solved, and 30 ms later the flag is already in the
    // file.
    h.advance(290);
    EXPECT_FALSE(h.game().step(game::flag::wellCave2PuzzleSolved));
    h.advance(30);
    EXPECT_TRUE(savedFlag(h, "wellCave2PuzzleSolved"));
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    // The blocker, lifted when the gaps were filled, comes back to keep the board still during the
    // run.
    EXPECT_TRUE(takesTouches(h, "blocker"));
    expectEffect(h, "tilesLock", 0.3);
    expectEffect(h, "puzzleNotch", 0.1);

    // The legs, each a straight move along one axis.
    struct Stop {
        double atMs, x, y;
    };
    // The time at which a leg ends, counted from the solve, and the place the ball has reached. It
    // starts at 314, 234, so the first leg takes it straight down.
    const Stop stops[] = {{300, 314, 336}, {600, 413, 336}, {900, 413, 435}, {1200, 313, 435}, {1500, 313, 534}, {1900, 512, 534},
                          {2400, 512, 234}, {2800, 712, 234}, {3100, 712, 334}, {3400, 613, 334}, {3800, 613, 534}};
    double now = 20;  // since the solve
    auto ball = h.find("ball");
    for (const auto& s : stops) {
        // Moves on to 10 ms after the end of the leg. For the first stop that is 300 + 10 - 20 =
        // 290 ms.
        h.advance(s.atMs + 10 - now);
        now = s.atMs + 10;
        // The ball is 10 ms into the next leg by now. The fastest leg covers 300 units in 500 ms,
        // so it may be 6 away, which the margin of 8 takes in.
        EXPECT_NEAR(ball->x, s.x, 8) << s.atMs;
        EXPECT_NEAR(ball->y, s.y, 8) << s.atMs;
    }
    // Taps on the board are swallowed meanwhile.
    tapTile(h, 1);
    h.advance(100);
    EXPECT_EQ(rotationOf(h, 1), 0);
    now += 100;
    // now is 3910 here, so this advances 170 ms to a point shortly before the last leg ends. The
    // closing sound must not have started.
    h.advance(4080 - now);
    EXPECT_EQ(h.currentScene(), "scenes.well_cave_2_box_puzzle");
    EXPECT_EQ(effectVolume(h, "turnCrankHandle"), -1);
    h.advance(60);
    EXPECT_EQ(ball->x, 713);
    expectEffect(h, "turnCrankHandle", 0.5);
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "scenes.well_cave_2");
    EXPECT_EQ(curtainChanges(h), 1);
    EXPECT_EQ(mainStarts(h, 2000), 1);
    EXPECT_FALSE(h.audio().isChannelPlaying(3));
    // The box then opens in the cave.
    EXPECT_TRUE(savedFlag(h, "wellCave2BoxOpen"));
}

TEST(WellCave2BoxPuzzle, ATileOffThePathEndingItsTurnAfterTheSolveDoesNotSolveAgain) {
    GameHarness h(oneTurnFromSolved());
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    h.clearConsole();
    tapTile(h, 2);
    h.advance(100);
    tapTile(h, 1);  // off the path: ends its turn 100 ms after the solving one
    // 330 ms after the first tap: tile 2 has ended and solved the board, while tile 1 still has 70
    // ms to turn.
    h.advance(230);
    ASSERT_TRUE(h.game().step(game::flag::wellCave2PuzzleSolved));
    h.advance(120);
    EXPECT_EQ(storedAngles(h)[0], 90);  // its angle is still kept
    // The late end of tile 1 saves its angle but starts neither the lock sound nor the run again.
    EXPECT_EQ(effectCount(h, "tilesLock"), 1);
    auto ball = h.find("ball");
    h.advance(300);
    EXPECT_NEAR(ball->y, 336, 1);  // one run, at its own pace
    // 750 ms after the first tap are 450 after the solve: 300 for the first leg and 150 of the 300
    // ms of the second, so half of its 99 units. A run started again would be further back.
    EXPECT_NEAR(ball->x, 314 + 99.0 * 150 / 300, 8);
    h.advance(5000);
    EXPECT_EQ(h.currentScene(), "scenes.well_cave_2");
    EXPECT_EQ(curtainChanges(h), 1);
}

TEST(WellCave2BoxPuzzle, ATileStillTurningDoesNotCountForTheSolve) {
    auto angles = kSolved;
    angles[1] = 0;
    angles[2] = 270;  // tile 3 wants 0 or 180: one more turn
    GameHarness h(seeded(gapsFilled(), Json::array(), settingsWith(angles)));
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    tapTile(h, 3);
    h.advance(100);
    tapTile(h, 2);  // its turn ends while tile 3 is still stored at 270
    // 420 ms after the tap on tile 3. Its turn ended at 300 ms, with tile 2 still moving, and tile
    // 2 ended at 400 with both angles in place.
    h.advance(320);
    EXPECT_TRUE(h.game().step(game::flag::wellCave2PuzzleSolved));
    // 270 and a quarter make 360, which is stored as 0.
    EXPECT_EQ(storedAngles(h)[2], 0);
    EXPECT_EQ(storedAngles(h)[1], 90);
}

TEST(WellCave2BoxPuzzle, ATileTurningAwayWhileTheLastOneEndsDoesNotSolve) {
    auto angles = kSolved;
    angles[1] = 0;  // tile 2 wants 90
    GameHarness h(seeded(gapsFilled(), Json::array(), settingsWith(angles)));
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    tapTile(h, 2);
    h.advance(150);
    tapTile(h, 4);  // accepted at 180, turning away to 270
    // Tile 2 has just ended its turn and tile 4 is halfway through its own. The stored angles
    // alone would match the solution here, as tile 4 is still stored at 180, so a moving tile has
    // to count as out of place.
    h.advance(170);
    EXPECT_FALSE(h.game().step(game::flag::wellCave2PuzzleSolved));
    // Now tile 4 has ended its turn too, at 270, and the end of this turn must not solve the board
    // either.
    h.advance(200);
    EXPECT_FALSE(h.game().step(game::flag::wellCave2PuzzleSolved));
    EXPECT_EQ(storedAngles(h)[3], 270);
}

// The solve's way out was taken first: the keys add no second scene change or music switch.
TEST(WellCave2BoxPuzzle, TheBackKeyDuringTheRunEndsInTheCaveOnceUnderTheMainSoundtrack) {
    for (const std::string way : {"back", "escape"}) {
        SCOPED_TRACE(way);
        GameHarness h(oneTurnFromSolved());
        h.game().core.playAudioPuzzle();
        enterSettled(h, "scenes.well_cave_2_box_puzzle");
        h.clearConsole();
        tapTile(h, 2);
        // 300 ms of turn and 700 ms of run, so the key falls in the middle of the ball's way.
        h.advance(1000);
        h.key(way);
        // A key that is ignored makes no click either.
        EXPECT_EQ(effectVolume(h, "menuButtonClick"), -1);
        // Reaches 4600 ms after the solve, past the end of the run and the change of scene.
        h.advance(3900);
        EXPECT_EQ(h.currentScene(), "scenes.well_cave_2");
        EXPECT_EQ(curtainChanges(h), 1);
        EXPECT_EQ(mainStarts(h, 3000), 1);
        EXPECT_FALSE(h.audio().isChannelPlaying(3));
    }
}

TEST(WellCave2BoxPuzzle, ASolveLandingAfterTheBackKeyStillCounts) {
    GameHarness h(oneTurnFromSolved());
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    h.clearConsole();
    tapTile(h, 2);
    h.advance(100);
    // The way out begins 100 ms into the turn, before there is a solve that could hold the key
    // back.
    h.key("back");
    h.advance(250);  // the solving turn ends during the fade out
    EXPECT_TRUE(savedFlag(h, "wellCave2PuzzleSolved"));
    h.advance(2000);
    EXPECT_EQ(h.currentScene(), "scenes.well_cave_2");
    // The solve is saved, but with the scene already on its way out it must not add a second
    // change.
    EXPECT_EQ(curtainChanges(h), 1);
    // A solve on the open board hides the HUD. One that lands during the way out must not leave it
    // hidden in the cave.
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
}

TEST(WellCave2BoxPuzzle, ASolvedPuzzleEnteredAgainShowsAFreeBoardThatIgnoresTaps) {
    GameHarness h(seeded(gapsFilled({{"wellCave2PuzzleSolved", true}}), Json::array(), settingsWith(kSolved)));
    h.game().core.playAudioPuzzle();
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    // The blocker is off, so it is the solved state itself that makes the tiles and the ball
    // ignore the taps below.
    EXPECT_FALSE(takesTouches(h, "blocker"));
    EXPECT_EQ(alphaOf(h, "btnBack"), 1);
    tapTile(h, 5);
    h.tap(314, 234);
    h.advance(400);
    // Tile 5 stands at 0 in the solution and must stay there.
    EXPECT_EQ(rotationOf(h, 5), 0);
    EXPECT_EQ(effectVolume(h, "puzzleDiscTurn"), -1);
    EXPECT_EQ(effectVolume(h, "placeBall"), -1);
    EXPECT_EQ(h.find("ball")->y, 234);
    ASSERT_TRUE(h.tap("btnBack"));
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "scenes.well_cave_2");
    // Leaving by the button switches the music as the solve does: one start of the main
    // soundtrack, and the puzzle's channel silent.
    EXPECT_EQ(mainStarts(h, 1500), 1);
    EXPECT_FALSE(h.audio().isChannelPlaying(3));
}

}  // namespace
