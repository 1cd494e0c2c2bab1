// The two ponds, the slab behind the jigsaw and its clue, and the pond cave with its trunk.
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// The step sound has five variants and a test cannot tell which one will play, so their counts are
// added. A result of 1 means exactly one step was heard.
int gravelSteps(GameHarness& h) {
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += effectCount(h, "footstepsGravel" + std::to_string(i));
    return n;
}

// ---------------------------------------------------------------- the first pond

TEST(Pond1, ItsEdgesSlideApartAndItsTabletAndSlotZoomIn) {
    // Here zx and zy are the centre of the zoom and are read only when zooms is set; the rows that
    // slide leave them at 0.
    struct Case {
        double x, y;
        const char* to;
        bool zooms;
        double zx, zy;
        bool puzzleMusic;
    };
    const Case cases[] = {
        {100, 400, "scenes.trail_11", false, 0, 0, false},
        {920, 400, "scenes.pond_2", false, 0, 0, false},
        {490, 190, "scenes.pond_1_tablet_puzzle", true, 489, 217, true},
        {485, 365, "scenes.pond_1_tablet_slot", true, 487, 339, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        GameHarness h(seeded());
        enterSettled(h, "scenes.pond_1");
        // Entering the scene is enough to mark it on the map; nothing has been tapped yet.
        EXPECT_EQ(h.saved("table_map.json")["pond1"], true);
        h.tap(c.x, c.y);
        if (c.zooms) {
            expectZoomTo(h, "scenes.pond_1", c.to, c.zx, c.zy, 4);
        } else {
            h.advance(1400);
            EXPECT_EQ(h.currentScene(), c.to);
        }
        // Channel 3 tells the puzzle music apart: of the four ways only the one to the tablet
        // puzzle may start it.
        EXPECT_EQ(h.audio().isChannelPlaying(3), c.puzzleMusic);
    }
}

// ---------------------------------------------------------------- the second pond

TEST(Pond2, ItsWaysBeforeTheJigsawIsSolved) {
    {
        // Each way gets a game of its own, because a tap that works leaves the scene.
        GameHarness h(seeded());
        enterSettled(h, "scenes.pond_2");
        EXPECT_EQ(h.saved("table_map.json")["pond2"], true);
        EXPECT_FALSE(takesTouches(h, "slabClue"));
        h.tap(740, 220);
        // The step sounds with the tap, before the zoom has run.
        EXPECT_EQ(gravelSteps(h), 1);
        expectZoomTo(h, "scenes.pond_2", "scenes.pond_2_cave", 713, 170, 4);
    }
    {
        GameHarness h(seeded());
        enterSettled(h, "scenes.pond_2");
        h.tap(400, 365);  // where the clue will be: the jigsaw below takes it for now
        expectZoomTo(h, "scenes.pond_2", "scenes.pond_2_puzzle", 410, 384, 4);
    }
    {
        GameHarness h(seeded());
        enterSettled(h, "scenes.pond_2");
        h.tap(100, 400);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), "scenes.pond_1");
    }
}

TEST(Pond2, TheSolvedJigsawRaisesTheSlabOnceWithARumbleAndUncoversTheClue) {
    // Only the solved flag is set, so the scene has yet to show the slab rising.
    GameHarness h(seeded({{"pond2PuzzleSolved", true}}));
    enterSettled(h, "scenes.pond_2");
    // The flag is saved on entering, while the slab still lies at 487. It does not wait for the
    // rise to end.
    EXPECT_TRUE(savedFlag(h, "pond2PuzzleClueShown"));
    EXPECT_EQ(alphaOf(h, "obj_pond_2_puzzle_completed"), 1);
    EXPECT_EQ(alphaOf(h, "obj_pond_2_puzzle_back"), 1);
    EXPECT_EQ(h.find("obj_pond_2_puzzle_back")->y, 487);
    EXPECT_TRUE(takesTouches(h, "slabClue"));
    // This wait and the next bracket the start of the rumble: silent after 730 ms, heard after
    // 770.
    h.advance(800 - 50 - 20);
    EXPECT_EQ(effectVolume(h, "rumble2"), -1);
    h.advance(40);
    expectEffect(h, "rumble2", 2);
    h.advance(60);
    EXPECT_NEAR(h.find("background")->parent()->xScale, 1.005, 1e-9);  // the shake has begun
    h.advance(1440);
    // The slab rises 137 units, from 487 to 350. 1500 ms after the rumble was heard it is about
    // halfway, at 418.5, and the 3 units allowed cover the exact start of the move.
    EXPECT_NEAR(h.find("obj_pond_2_puzzle_back")->y, 487 - 137.0 / 2, 3);
    h.advance(1520);
    EXPECT_EQ(h.find("obj_pond_2_puzzle_back")->y, 350);
    // The jigsaw takes no more visits; the clue lies where the two overlap.
    h.tap(400, 410);
    h.advance(1300);
    // 1300 ms would be time enough to leave, so still being here means that the tap on the jigsaw
    // did nothing.
    EXPECT_EQ(h.currentScene(), "scenes.pond_2");
    h.tap(400, 365);
    expectZoomTo(h, "scenes.pond_2", "scenes.pond_2_clue", 366, 310, 4);
    // The clue counts as found only once its close-up has been reached, hence the extra wait after
    // the zoom.
    h.advance(300);
    EXPECT_TRUE(savedFlag(h, "pond2PuzzleClueFound"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"pond_2"}));

    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.pond_2");
    // After a restart the slab is up from the start, with no rise to wait for.
    EXPECT_EQ(again.find("obj_pond_2_puzzle_back")->y, 350);
    // 1000 ms is well past the moment at which the first visit rumbled, so silence here means that
    // the rumble is not repeated.
    again.advance(1000);
    EXPECT_EQ(effectVolume(again, "rumble2"), -1);
}

// ---------------------------------------------------------------- the pond cave

constexpr double kLeftX = 310, kRightX = 495, kTrunkY = 350;

TEST(Pond2Cave, TheShutTrunkLeadsToItsLockFromEitherPart) {
    // While the trunk is locked both areas must lead to the lock, so each is tried in a fresh
    // game.
    for (const double x : {kLeftX, kRightX}) {
        GameHarness h(seeded());
        enterSettled(h, "scenes.pond_2_cave");
        EXPECT_EQ(h.saved("table_map.json")["pond2Cave"], true);
        h.tap(x, kTrunkY);
        expectZoomTo(h, "scenes.pond_2_cave", "scenes.pond_2_cave_trunk_lock", 455, 305, 4);
    }
}

TEST(Pond2Cave, TheUnlockedTrunkOpensOnceThenGivesItsDrawer) {
    // Unlocked but not yet open is the state in which the lock's close-up leaves the trunk.
    GameHarness h(seeded({{"pond2CaveTrunkUnlocked", true}}));
    enterSettled(h, "scenes.pond_2_cave");
    // The same bracket as for the slab: nothing after 730 ms, the lid's sound and the saved flag
    // after 770.
    h.advance(800 - 50 - 20);
    EXPECT_EQ(effectVolume(h, "chestOpen"), -1);
    EXPECT_FALSE(h.game().step(game::flag::pond2CaveTrunkOpen));
    h.advance(40);
    expectEffect(h, "chestOpen", 0.4);
    EXPECT_TRUE(savedFlag(h, "pond2CaveTrunkOpen"));
    h.advance(520);
    // The picture of the open trunk fades in after the sound, and 520 ms is enough for it to be
    // fully there.
    EXPECT_EQ(alphaOf(h, "obj_pond_2_cave_trunk"), 1);

    h.tap(kRightX, kTrunkY);
    EXPECT_EQ(messageText(h), "Old clothes, far too damp and musty to wear");
    h.tap(kLeftX, kTrunkY);
    expectEffect(h, "woodDoorSlide", 0.5);
    // The drawer's flag is saved by the tap, ahead of its picture, which needs the 220 ms below.
    EXPECT_TRUE(savedFlag(h, "pond2CaveTrunkDrawerOpen"));
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "obj_pond_2_cave_trunk_drawer"), 1);
    // The first tap on the drawer only pulls it out; the second one zooms in.
    EXPECT_EQ(h.currentScene(), "scenes.pond_2_cave");
    h.tap(kLeftX, kTrunkY);
    expectZoomTo(h, "scenes.pond_2_cave", "scenes.pond_2_cave_drawer", 342, 310, 4);

    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.pond_2_cave");
    // Both pictures are there without a new tap, and the wait below shows that the lid does not
    // open again with its sound.
    EXPECT_EQ(alphaOf(again, "obj_pond_2_cave_trunk"), 1);
    EXPECT_EQ(alphaOf(again, "obj_pond_2_cave_trunk_drawer"), 1);
    again.advance(1000);
    EXPECT_EQ(effectVolume(again, "chestOpen"), -1);
}

TEST(Pond2Cave, TheHatchetAndTheWayOut) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.pond_2_cave");
    h.tap("hatchet");
    EXPECT_EQ(messageText(h), "You take the hatchet");
    EXPECT_TRUE(savedFlag(h, "itemHatchetTaken"));
    EXPECT_TRUE(holds(h, "hatchet"));
    // The items holder is put away and given 500 ms to go, so that the next tap reaches the way
    // out.
    h.game().inventory.hideItemsHolder();
    h.advance(500);
    h.tap(512, 700);
    EXPECT_EQ(gravelSteps(h), 1);
    // This way out fades, unlike the close-ups, which zoom.
    expectFade(h, "scenes.pond_2_cave", "scenes.pond_2");
}


// ---------------------------------------------------------------- the trunk lock

constexpr double kHoleX = 653, kHoleY = 370;

TEST(Pond2CaveTrunkLock, TheKeyholeAnswersWithoutTheKey) {
    // The rope is carried but not selected at first, so the first tap is answered as one with
    // empty hands.
    GameHarness h(seeded({}, {"rope"}));
    enterSettled(h, "scenes.pond_2_cave_trunk_lock");
    h.tap(kHoleX, kHoleY);
    EXPECT_EQ(messageText(h), "The trunk is locked");
    expectEffect(h, "chestLocked", 0.5);
    // Lets the first message and sound pass, so that what is checked after the next tap comes from
    // the rope.
    h.advance(2000);
    selectItem(h, "rope");
    h.advance(1000);
    h.tap(kHoleX, kHoleY);
    // A wrong item gets its own answer in place of the locked message, and the lock makes no
    // sound.
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_EQ(effectVolume(h, "chestLocked"), -1);
}

TEST(Pond2CaveTrunkLock, TheKeyTurnsInTwoPicturesAndTheCloseUpIsLeftOnce) {
    // The close-up leaves by itself after the key has turned. The second round leaves early with
    // the back key, which must not add a second change of scene to the one already planned.
    for (const bool backEarly : {false, true}) {
        SCOPED_TRACE(backEarly);
        GameHarness h(seeded({}, {"z_key"}));
        enterSettled(h, "scenes.pond_2_cave_trunk_lock");
        selectItem(h, "z_key");
        h.tap(kHoleX, kHoleY);
        expectEffect(h, "turnCrankHandle", 0.5);
        // The flag is saved and the key used up at the tap, while the picture still shows the key
        // unturned. Leaving early therefore loses nothing.
        EXPECT_TRUE(savedFlag(h, "pond2CaveTrunkUnlocked"));
        EXPECT_FALSE(holds(h, "z_key"));
        EXPECT_EQ(alphaOf(h, "key"), 1);
        EXPECT_EQ(alphaOf(h, "keyTurned"), 0);
        // Unlocked now: the keyhole says nothing more.
        h.game().message.hide();
        h.advance(300);
        h.tap(kHoleX, kHoleY);
        // The earlier message was hidden first, so one shown now could only come from this tap.
        EXPECT_FALSE(messageShown(h));
        if (backEarly) {
            h.key("back");
            h.advance(2000);
        } else {
            h.advance(450);
            // 750 ms after the key went in, the second picture is about half faded in.
            EXPECT_NEAR(alphaOf(h, "keyTurned"), 0.5, 0.1);
            h.advance(420);
            // 1170 ms after the key went in the close-up still stands, which gives the turned key
            // time to be seen; the next 1300 ms cover the exit.
            EXPECT_EQ(h.currentScene(), "scenes.pond_2_cave_trunk_lock");
            h.advance(1300);
        }
        EXPECT_EQ(h.currentScene(), "scenes.pond_2_cave");
        // Counted in both rounds, so a planned exit that ran after the back key would show up as
        // 2.
        EXPECT_EQ(curtainChanges(h), 1);
    }
}

}  // namespace
