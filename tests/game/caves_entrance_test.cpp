/*
 * Drives the outside of the waterfall cave, the first cave, its clue and its wall puzzle through
 * taps, keys and simulated time, then checks scenes, sounds, pictures and saved tables. Options
 * built by small helpers seed a harness, a scene is entered and left to settle, and expectations
 * follow at chosen moments. The puzzle and the basket are linked through step flags: solving the
 * ring brings a button, pushing it calls the basket, and the basket's flags decide what the wall
 * panel does. Since these flags are seeded directly, a test can begin at a later stage without
 * playing the earlier ones.
 */
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// Seeds a game whose current scene is the cave mouth; the steps and items given here are the
// progress the test starts from.
GameOptions caves(Json steps = Json::object(), Json items = Json::array()) {
    return seeded(steps, items, framework_test::settingsInGame("scenes.waterfall_cave_outside"));
}

// ---------------------------------------------------------------- outside the cave mouth

TEST(WaterfallCaveOutside, TheWaterfallTheRopeAndTheCaveMouth) {
    GameHarness h(caves());
    enterSettled(h, "scenes.waterfall_cave_outside");
    EXPECT_EQ(h.saved("table_map.json")["waterfallCaveOutside"], true);
    h.tap(150, 384);
    EXPECT_EQ(messageText(h), h.game().core.getLangText("trail5Waterfall"));  // as seen from the trail
    h.tap(480, 340);
    expectZoomTo(h, "scenes.waterfall_cave_outside", "scenes.waterfall_cave_1", 492, 319, 4);

    GameHarness rope(caves());
    enterSettled(rope, "scenes.waterfall_cave_outside");
    rope.tap(830, 380);
    expectEffect(rope, "climbUpRope", 0.6);
    expectFade(rope, "scenes.waterfall_cave_outside", "scenes.trail_5");
}

TEST(WaterfallCaveOutside, TheWaterFallsInFourFramesAndRoarsOnItsOwnChannelUntilLeft) {
    GameHarness h(caves());
    // Settling for 0 ms keeps the clock at the moment of showing, so the frame times below can be
    // counted from there.
    enterSettled(h, "scenes.waterfall_cave_outside", 0);
    const int ch = effectChannel(h, "waterfall");
    // This has to be an ASSERT, because the volume and playing checks below use the number as a
    // channel.
    ASSERT_GE(ch, 5);
    // The expected volume is a product: 0.75 * 0.4 = 0.3 here, against 0.75 * 0.2 = 0.15 inside
    // the first cave, so the roar halves on going in.
    EXPECT_NEAR(h.audio().getVolume(ch), 0.75 * 0.4, 1e-9);
    auto frame = [&h](int i) { return alphaOf(h, "obj_waterfall_cave_outside_water_" + std::to_string(i)); };
    // At 245 ms the first 225 ms step is just over: frame 1 is still full and frame 2 has barely
    // begun to appear.
    h.advance(225 + 20);
    EXPECT_EQ(frame(1), 1);
    EXPECT_LT(frame(2), 0.2);
    // The clock now reads 245 + 695 = 940 ms, which is 4 * 225 + 40, so frame 4 is full or within
    // 0.1 of it.
    h.advance(3 * 225 + 20);
    EXPECT_NEAR(frame(4), 1, 0.1);
    // These 4500 ms are five more rounds of four frames, so the scene is left after the loop has
    // repeated and not during its first pass.
    h.advance(5 * 225 * 4);
    h.enter("scenes.trail_5");
    h.advance(450);
    EXPECT_FALSE(h.audio().isChannelPlaying(ch));
}

// ---------------------------------------------------------------- the first cave

constexpr double kPanelX = 700, kPanelY = 354, kBasketX = 460, kBasketY = 530;
// The state after the push with the basket already shown once. Without the last flag, entering the
// cave would call the basket by itself and disturb the tests that tap the panel.
const Json kPushed = {{"waterfallCave1WallPuzzleSolved", true}, {"waterfallCave1WallPuzzleButtonPushed", true},
                      {"waterfallCave1BasketShown", true}};

TEST(WaterfallCave1, TheWeightTheWayOutTheClueAndTheWaterfallsRoar) {
    GameHarness h(caves());
    enterSettled(h, "scenes.waterfall_cave_1");
    EXPECT_EQ(h.saved("table_map.json")["waterfallCave1"], true);
    EXPECT_NEAR(h.audio().getVolume(effectChannel(h, "waterfall")), 0.75 * 0.2, 1e-9);
    h.tap(100, 384);
    EXPECT_FALSE(h.effectPlaying("ladderFootsteps"));
    expectFade(h, "scenes.waterfall_cave_1", "scenes.waterfall_cave_outside");

    GameHarness take(caves());
    enterSettled(take, "scenes.waterfall_cave_1");
    take.tap(872, 486);
    EXPECT_EQ(messageText(take), "You take the weight");
    EXPECT_TRUE(holds(take, "weight"));
    EXPECT_TRUE(savedFlag(take, "itemWeightTaken"));
    take.tap(294, 160);
    expectZoomTo(take, "scenes.waterfall_cave_1", "scenes.waterfall_cave_1_clue", 290, 160, 4);
    // Entering again builds the picture from the taken flag, so the weight must stay gone and not
    // only vanish at the tap.
    enterSettled(take, "scenes.waterfall_cave_1");
    EXPECT_EQ(alphaOf(take, "weight"), 0);
}

TEST(WaterfallCave1, BeforeThePushThePanelLeadsIntoThePuzzleAndTheShaftIsEmpty) {
    // Both states before the push are run: nothing done, and solved but not pushed. A solve alone
    // changes the panel's picture, yet the panel still leads into the puzzle and the basket stays
    // away.
    for (const Json& steps : {Json::object(), Json{{"waterfallCave1WallPuzzleSolved", true}}}) {
        SCOPED_TRACE(steps.dump());
        GameHarness h(caves(steps));
        enterSettled(h, "scenes.waterfall_cave_1");
        EXPECT_EQ(alphaOf(h, "obj_waterfall_cave_1_puzzle_completed"), steps.empty() ? 0 : 1);
        // 570 is the basket's place while it is away; once it has come it rests at 30.
        EXPECT_EQ(h.find("obj_waterfall_cave_1_basket")->y, 570);
        h.tap(kBasketX, kBasketY);
        EXPECT_EQ(messageText(h), h.game().core.getLangText("waterfallCave1BasketHole"));
        h.tap(kPanelX, kPanelY);
        expectZoomTo(h, "scenes.waterfall_cave_1", "scenes.waterfall_cave_1_wall_puzzle", 699, 360, 4);
        h.advance(1000);
        // Entering the puzzle puts sound on channel 3. The tests that stay out of it, or leave it
        // by the push, expect that channel to be empty.
        EXPECT_FALSE(h.playingOn(3).empty());
    }
}

TEST(WaterfallCave1, AfterThePushThePanelCallsTheBasketOnlyWhileItIsDown) {
    struct Case {
        const char* name;
        Json steps;
        bool calls;
    };
    // The two states differ in one flag only, so a difference in the outcome comes from where the
    // basket is.
    Json down = kPushed, up = kPushed;
    down["waterfallCave1BasketDown"] = true;
    up["waterfallCave1BasketUp"] = true;
    for (const auto& c : {Case{"down", down, true}, Case{"up", up, false}}) {
        SCOPED_TRACE(c.name);
        GameHarness h(caves(c.steps));
        enterSettled(h, "scenes.waterfall_cave_1", 2100);
        h.tap(kPanelX, kPanelY);
        EXPECT_EQ(h.effectPlaying("basketUpDown"), c.calls);
        h.advance(1500);
        EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_1");
        // Both cases end alike: the call turns down into up, and a basket that is already up keeps
        // its flags.
        EXPECT_TRUE(savedFlag(h, "waterfallCave1BasketUp"));
        EXPECT_FALSE(savedFlag(h, "waterfallCave1BasketDown"));
        EXPECT_TRUE(h.playingOn(3).empty());
    }
}

TEST(WaterfallCave1, TheFirstEntryAfterThePushCallsTheBasketOnceAndARideDownShutsTheWaysOut) {
    // The shown flag is left out on purpose: its absence is what makes this entry call the basket.
    GameHarness h(caves({{"waterfallCave1WallPuzzleSolved", true}, {"waterfallCave1WallPuzzleButtonPushed", true}}));
    enterSettled(h, "scenes.waterfall_cave_1");
    expectEffect(h, "basketUpDown", 0.8);
    EXPECT_TRUE(savedFlag(h, "waterfallCave1BasketShown"));
    h.enter("scenes.waterfall_cave_outside");
    // Three seconds away let the first call's sound run out, so a sound heard after the return
    // could only be a second call.
    h.advance(3000);
    enterSettled(h, "scenes.waterfall_cave_1");
    EXPECT_FALSE(h.effectPlaying("basketUpDown"));
    h.advance(2100);
    // The tap below needs the basket in place, so the test stops here if it has not arrived.
    ASSERT_EQ(h.find("obj_waterfall_cave_1_basket")->y, 30);
    h.tap(kBasketX, kBasketY);
    expectEffect(h, "basketUpDown", 0.8);
    // While the basket rides, a tap on another way out could start a second scene change, so these
    // spots must refuse touches at once.
    for (const char* spot : {"exit", "wallPanel", "clue", "cabin"}) EXPECT_FALSE(takesTouches(h, spot)) << spot;
    // The ride gets 2000 ms and the scene change after it 450 ms.
    h.advance(2000 + 450);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_2");
}

// ---------------------------------------------------------------- the clue of the first cave

TEST(WaterfallCave1Clue, FilesItsPhotoOnTheFirstVisitOnly) {
    GameHarness h(caves());
    enterSettled(h, "scenes.waterfall_cave_1_clue", 300);
    EXPECT_TRUE(savedFlag(h, "waterfallCave1ClueFound"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"waterfall_cave_1"}));
    // An alpha runs from 0 to 1, so -1 tells that there is no such picture to ask, which is more
    // than one faded to 0.
    EXPECT_EQ(alphaOf(h, "cameraBubble"), -1);
    h.advance(6000);
    h.key("back");
    expectEffect(h, "menuButtonClick", 1);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_1");
}

}  // namespace

// ---------------------------------------------------------------- the wall ring of the first cave

namespace wall {

const char* const kPuzzle = "scenes.waterfall_cave_1_wall_puzzle";
// Tap points of the eight tiles, clockwise from the upper right. Tile n is at index n - 1: tile 1
// at (573, 234), tile 5 at (450, 534).
const double kSpotX[] = {573, 660, 660, 573, 450, 362, 369, 450}, kSpotY[] = {234, 321, 446, 528, 534, 447, 323, 233};

// Takes tile numbers from 1 to 8, as the object names do; 0 or 9 would read outside the arrays.
void tapTile(GameHarness& h, int n) { h.tap(kSpotX[n - 1], kSpotY[n - 1]); }

// Starts with the given ring, where 1 is a tile pushed in. The photo seeded in the slideshow table
// lets the solving test see that table being emptied.
GameOptions ring(Json state, Json steps = Json::object()) {
    auto s = framework_test::settingsInGame("scenes.waterfall_cave_1");
    s["puzzleWaterfallCave1"] = state;
    return seeded(steps, Json::array(), s).save("table_slideshow.json", Json::array({"hut_altar_floor"}));
}

}  // namespace wall

TEST(WaterfallCave1WallPuzzle, EachTapPushesATileInOrLetsItOutAndIsSaved) {
    GameHarness h(wall::ring({0, 0, 0, 0, 0, 0, 0, 0}));
    enterSettled(h, wall::kPuzzle);
    wall::tapTile(h, 2);
    expectEffect(h, "stoneGrindIn", 1);
    // Read straight after the tap, before the fade has had time to run: the state is saved at the
    // tap and not at the end of the animation. Tile 2 is the second entry.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleWaterfallCave1"], Json::array({0, 1, 0, 0, 0, 0, 0, 0}));
    h.advance(320);
    EXPECT_EQ(alphaOf(h, "tile2"), 1);
    wall::tapTile(h, 2);
    expectEffect(h, "stoneGrindOut", 1);
    h.advance(320);
    EXPECT_EQ(alphaOf(h, "tile2"), 0);
    wall::tapTile(h, 6);
    h.key("back");
    h.advance(900);
    // A new game on the saved files shows that the ring comes from disk. Tile 6 was tapped once
    // and is in, tile 2 twice and is out again.
    GameHarness later(restartFrom(h));
    enterSettled(later, wall::kPuzzle);
    EXPECT_EQ(alphaOf(later, "tile6"), 1);
    EXPECT_EQ(alphaOf(later, "tile2"), 0);
}

TEST(WaterfallCave1WallPuzzle, TheRightFourSinkTheCentreStoneOnceAndBringTheButton) {
    // Tile 1 goes in, and tile 2 out 100 ms later: both fades end on the solved pattern.
    GameHarness h(wall::ring({0, 1, 1, 0, 0, 1, 1, 0}));
    enterSettled(h, wall::kPuzzle);
    wall::tapTile(h, 1);
    h.advance(100);
    wall::tapTile(h, 2);
    // Now 310 ms after the first tap and 210 after the second: the first fade has ended and finds
    // 1, 0, 1, 0, 0, 1, 1, 0, while the second is still running.
    h.advance(210);
    EXPECT_TRUE(savedFlag(h, "waterfallCave1WallPuzzleSolved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    expectEffect(h, "slideStone", 0.5);
    EXPECT_FALSE(takesTouches(h, "tile5Spot"));
    h.advance(330);  // past the second fade's end, and 300 ms after the solve
    // The second fade ends on the same solved pattern, and must not start the solve again.
    EXPECT_EQ(effectCount(h, "slideStone"), 1);
    expectEffect(h, "amuletLock", 2);
    h.advance(330);
    EXPECT_EQ(alphaOf(h, "pushButton"), 1);
    for (int i : {1, 3, 6, 7}) EXPECT_EQ(alphaOf(h, "tile" + std::to_string(i)), 0) << i;
    h.advance(2000);
    EXPECT_EQ(h.find("center")->y, 545);
    EXPECT_NEAR(h.find("center")->xScale, 0.7, 1e-9);
    // The close-up waits for the push, with the HUD and the back button.
    EXPECT_EQ(h.currentScene(), wall::kPuzzle);
    EXPECT_EQ(alphaOf(h, "btnBack"), 1);
    EXPECT_GT(h.find("groupHUD")->alpha, 0);
    wall::tapTile(h, 5);
    // The tap on tile 5 changed nothing: its entry is still 0, so the solved ring is locked.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleWaterfallCave1"], Json::array({1, 0, 1, 0, 0, 1, 1, 0}));
}

TEST(WaterfallCave1WallPuzzle, BackBeforeThePushKeepsTheSolveAndThePushCallsTheBasket) {
    GameHarness h(wall::ring({1, 0, 1, 0, 0, 1, 1, 0}, {{"waterfallCave1WallPuzzleSolved", true}}));
    enterSettled(h, wall::kPuzzle);
    EXPECT_EQ(alphaOf(h, "pushButton"), 1);
    EXPECT_EQ(alphaOf(h, "center"), 0);
    EXPECT_EQ(alphaOf(h, "mask"), 0);
    // On a return to the solved ring the four tiles are drawn in, with the centre stone already
    // gone and the button waiting.
    for (int i : {1, 3, 6, 7}) EXPECT_EQ(alphaOf(h, "tile" + std::to_string(i)), 1) << i;
    wall::tapTile(h, 2);
    EXPECT_FALSE(h.effectPlaying("stoneGrindIn"));
    // Starts the puzzle music by hand, so that the end of the test can show the push handing over
    // from channel 3 to channel 2.
    h.game().core.playAudioPuzzle();
    h.tap(512, 384);
    expectEffect(h, "keyInSlot", 2);
    EXPECT_TRUE(savedFlag(h, "waterfallCave1WallPuzzleButtonPushed"));
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    h.advance(520);
    EXPECT_EQ(alphaOf(h, "outer_shadow"), 1);
    // 900 ms after the push the cave is back; the music gets 700 ms more to change over.
    h.advance(380);
    EXPECT_EQ(h.currentScene(), "scenes.waterfall_cave_1");
    h.advance(700);
    EXPECT_TRUE(h.playingOn(3).empty());
    EXPECT_FALSE(h.playingOn(2).empty());
}
