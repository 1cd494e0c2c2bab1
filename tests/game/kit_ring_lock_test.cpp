/*
 * Plays the ring lock of the fourth trail's door, whose eight stones and eight lights are saved as
 * two lists of zeroes and ones. Outside the window a tap presses a stone or lets it out; the tap
 * that makes the stones equal kFirst opens a window of eight seconds, in which a tap switches the
 * light under the stone instead. Meanwhile the stones slide out, are cleared and drift home, which
 * lasts longer than the window. The times noted as t run from the opening tap, so the waits in a
 * test add up, including the 500 ms that enterRing spends.
 */
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

// The carved door of the fourth trail is the ring lock's member: where its stones rest.
const engine::Point kHome[] = {{509, 227}, {634, 260}, {669, 382}, {637, 507}, {513, 544}, {389, 511}, {354, 385}, {388, 261}};
// Stones 2, 5, 6 and 8 pressed and the others out; a stone's number is its index here plus one.
const std::vector<int> kFirst = {0, 1, 0, 0, 1, 1, 0, 1};
const std::vector<int> kSecond = {0, 0, 0, 1, 1, 0, 1, 1};

// Takes the default settings and replaces just the two lists of this door, so a test can begin
// with some stones pressed or lights lit without playing up to that point.
GameOptions withRing(std::vector<int> stones, std::vector<int> lights, Json steps = Json::object(), Json slideshow = nullptr) {
    Json s = game::tables::settings();
    s["puzzleTrail4Door1"] = stones;
    s["puzzleTrail4Door2"] = lights;
    GameOptions o = seeded(steps, Json::array(), s);
    if (!slideshow.is_null()) o.save("table_slideshow.json", slideshow);
    return o;
}

std::vector<int> saved(GameHarness& h, const char* key) { return h.saved("table_settings.json")[key].get<std::vector<int>>(); }

// The 500 ms of settling count towards an open window, so changing them shifts the later times in
// the tests that come back to the door.
void enterRing(GameHarness& h) { enterSettled(h, "scenes.trail_4_door_puzzle", 500); }

TEST(KitRingLock, TheWindowOpensOnTheTapThatMakesTheStonesEqualTheFirstCode) {
    struct Case {
        const char* name;
        std::vector<int> start;
        std::vector<int> taps;
        int opensAt;  // 1-based tap, 0: never
    };
    // What counts is which stones are in, not the order or number of taps. With 1, 2, 5, 6 and 8
    // pressed the lists differ, and letting 1 out on the sixth tap makes them equal. In each row
    // that opens, the opening tap is the last one, so the tap on stone 3 after the loop is the
    // first inside the window.
    const Case cases[] = {
        {"in code order", std::vector<int>(8, 0), {2, 5, 6, 8}, 4},
        {"in another order", std::vector<int>(8, 0), {8, 6, 2, 5}, 4},
        {"a fifth stone holds it shut until let out", std::vector<int>(8, 0), {1, 2, 5, 6, 8, 1}, 6},
        {"a stone pressed and let out again", std::vector<int>(8, 0), {2, 3, 3, 5, 6, 8}, 6},
        {"begun on an earlier visit", {0, 1, 0, 0, 1, 1, 0, 0}, {8}, 1},
        {"three of four", std::vector<int>(8, 0), {2, 5, 6}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(withRing(c.start, std::vector<int>(8, 0)));
        enterRing(h);
        for (size_t t = 0; t < c.taps.size(); ++t) {
            tapRingStone(h, c.taps[t]);
            h.advance(50);
        }
        // In the window a tap lights the light beneath its stone instead of pressing it.
        tapRingStone(h, 3);
        const bool open = c.opensAt != 0;
        // Index 2 is stone 3. The same tap has two outcomes: with the window open it lights light
        // 3, and with it shut it presses stone 3 and leaves the light off.
        EXPECT_EQ(saved(h, "puzzleTrail4Door2")[2], open ? 1 : 0);
        if (open) expectEffect(h, "tileGlowOn", 1);
        else EXPECT_EQ(saved(h, "puzzleTrail4Door1")[2], 1);
    }
}

TEST(KitRingLock, PressingAndLettingOutAStoneIsSavedWithItsSoundAndScale) {
    GameHarness h(withRing(std::vector<int>(8, 0), std::vector<int>(8, 0)));
    enterRing(h);
    tapRingStone(h, 1);
    // The two directions have different sounds: placeBall for going in, puzzleButton for coming
    // out.
    expectEffect(h, "placeBall", 1);
    EXPECT_EQ(saved(h, "puzzleTrail4Door1"), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    // The list is saved on the tap, while the change of scale needs this time to finish.
    h.advance(220);
    EXPECT_NEAR(h.find("stone1")->xScale, 0.9, 1e-9);
    tapRingStone(h, 1);
    expectEffect(h, "puzzleButton", 1);
    h.advance(220);
    EXPECT_EQ(h.find("stone1")->xScale, 1);
    EXPECT_EQ(saved(h, "puzzleTrail4Door1"), std::vector<int>(8, 0));
    EXPECT_EQ(saved(h, "puzzleTrail4Door2"), std::vector<int>(8, 0));  // a stone tap never lights anything

    GameHarness again(withRing({0, 0, 1, 0, 0, 0, 0, 0}, std::vector<int>(8, 0)));
    enterRing(again);
    // A stone saved as pressed is drawn small from the moment of entry, with no tap and no sound
    // needed.
    EXPECT_NEAR(again.find("stone3")->xScale, 0.9, 1e-9);
    EXPECT_EQ(again.find("stone1")->xScale, 1);
}

TEST(KitRingLock, TheStonesSlideOutThenDriftHomeWhileTheWindowRunsEightSeconds) {
    // Stone 8 is all that is missing from the code, so a single tap opens the window and sets t =
    // 0.
    GameHarness h(withRing({0, 1, 0, 0, 1, 1, 0, 0}, std::vector<int>(8, 0)));
    enterRing(h);
    tapRingStone(h, 8);  // t = 0
    h.advance(390);
    // Channel 0 stands for a sound that is not playing. At 390 ms the stones are still at rest,
    // and 20 ms later the slide has begun, which puts its start near 400.
    EXPECT_EQ(effectChannel(h, "tileChange"), 0);
    EXPECT_EQ(h.find("stone1")->y, kHome[0].y);
    h.advance(20);
    expectEffect(h, "tileChange", 0.5);
    h.advance(480);  // t = 890: nearly out
    EXPECT_NEAR(h.find("stone1")->y, kHome[0].y - 150, 5);
    // The pressed stones stay saved through the whole slide out and are cleared only when it ends,
    // between t = 890 and t = 920.
    EXPECT_EQ(saved(h, "puzzleTrail4Door1"), kFirst);
    h.advance(30);  // t = 920: out, and on their way home
    EXPECT_EQ(saved(h, "puzzleTrail4Door1"), std::vector<int>(8, 0));
    EXPECT_EQ(h.find("stone2")->xScale, 1);
    const int ch = effectChannel(h, "wheelDialTurn");
    EXPECT_GE(ch, 9);
    EXPECT_NEAR(h.audio().getVolume(ch), 0.75 * 0.3, 1e-9);
    h.advance(4000);  // t = 4920: half way home
    // Stone 4 went out 130 to the right of its home at 637, so half way back it is near 702.
    EXPECT_NEAR(h.find("stone4")->x, kHome[3].x + 130 / 2.0, 3);
    // A drifting stone still takes taps, and they go to its light for as long as the window is
    // open.
    tapRingStone(h, 4);
    EXPECT_EQ(saved(h, "puzzleTrail4Door2")[3], 1);
    h.advance(3060);  // t = 7980
    tapRingStone(h, 7);
    EXPECT_EQ(saved(h, "puzzleTrail4Door2")[6], 1);
    h.advance(40);  // t = 8020: the window has closed; the stones are still drifting
    tapRingStone(h, 1);
    // The window closes by its own time, not by the stones' arrival, so from now on a tap presses
    // again although the stone is not yet home. The light under it stays off.
    EXPECT_EQ(saved(h, "puzzleTrail4Door1")[0], 1);
    EXPECT_EQ(saved(h, "puzzleTrail4Door2")[0], 0);
    h.advance(1000);  // t = 9020: home
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(h.find("stone" + std::to_string(i + 1))->x, kHome[i].x) << i;
        EXPECT_EQ(h.find("stone" + std::to_string(i + 1))->y, kHome[i].y) << i;
    }
    EXPECT_NEAR(h.find("stone1")->xScale, 0.9, 1e-9);  // pressed while drifting
}

TEST(KitRingLock, TheWindowOutlivesTheVisitButNotTheApp) {
    GameHarness h(withRing({0, 1, 0, 0, 1, 1, 0, 0}, std::vector<int>(8, 0)));
    enterRing(h);
    tapRingStone(h, 8);
    h.advance(1000);
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.trail_4");
    // Leaving silences the sound of the drift, although the window itself goes on.
    EXPECT_EQ(effectChannel(h, "wheelDialTurn"), 0);
    // 1000 ms in the scene, 900 for leaving and 500 for settling make 2400, well inside the eight
    // seconds.
    enterRing(h);  // t = 2400
    // The drift is not resumed on a new visit: the stones stand at home at once, though by time
    // they would still be on their way.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(h.find("stone" + std::to_string(i + 1))->x, kHome[i].x) << i;
    tapRingStone(h, 5);
    EXPECT_EQ(saved(h, "puzzleTrail4Door2")[4], 1);
    // The light is saved as on while its picture has yet to fade in, so the two are checked apart.
    EXPECT_EQ(alphaOf(h, "light5"), 0);
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "light5"), 1);

    // The open window is not in the saved tables, so after the restart the tap on stone 5 presses
    // it and leaves light 5 lit.
    GameHarness restarted(restartFrom(h));  // within the eight seconds, but a new run of the app
    enterRing(restarted);
    EXPECT_EQ(alphaOf(restarted, "light5"), 1);  // the lights keep what they were
    tapRingStone(restarted, 5);
    EXPECT_EQ(saved(restarted, "puzzleTrail4Door1")[4], 1);
    EXPECT_EQ(saved(restarted, "puzzleTrail4Door2")[4], 1);
}

TEST(KitRingLock, LeavingBeforeTheSlideOutEndsKeepsTheFirstCodePressed) {
    GameHarness h(withRing({0, 1, 0, 0, 1, 1, 0, 0}, std::vector<int>(8, 0)));
    enterRing(h);
    tapRingStone(h, 8);
    h.advance(100);
    h.key("escape");  // hidden at t = 500, before the first stone is out
    h.advance(1000);
    // Since the clearing belongs to the end of the slide out, a visit that ends earlier leaves the
    // code in place, and the stones show as pressed on return.
    EXPECT_EQ(saved(h, "puzzleTrail4Door1"), kFirst);
    enterRing(h);
    for (int i : {2, 5, 6, 8}) EXPECT_NEAR(h.find("stone" + std::to_string(i))->xScale, 0.9, 1e-9) << i;
    EXPECT_EQ(h.find("stone1")->y, kHome[0].y);
    // 100 + 1000 + 500 + 6000 = 7600. The window has gone on while the player was away and has not
    // been started afresh by the new visit.
    h.advance(6000);  // t = 7600: still the window
    tapRingStone(h, 1);
    EXPECT_EQ(saved(h, "puzzleTrail4Door2")[0], 1);
    h.advance(500);  // t = 8100
    tapRingStone(h, 2);
    // The window is shut at 8100, so stone 2, still pressed from the code, comes out and its list
    // entry goes from 1 to 0.
    EXPECT_EQ(saved(h, "puzzleTrail4Door1")[1], 0);  // let out
}

TEST(KitRingLock, ATapInTheWindowSwitchesItsLightBothWays) {
    GameHarness h(withRing({0, 1, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}));
    enterRing(h);
    EXPECT_EQ(alphaOf(h, "light1"), 1);
    tapRingStone(h, 8);
    h.advance(50);
    // Only 50 ms after the opening tap the stones have not begun to slide, yet taps already go to
    // the lights.
    tapRingStone(h, 1);
    expectEffect(h, "tileGlowOff", 1);
    EXPECT_EQ(saved(h, "puzzleTrail4Door2"), std::vector<int>(8, 0));
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "light1"), 0);
    EXPECT_EQ(saved(h, "puzzleTrail4Door1"), kFirst);  // the window never presses a stone
}

}  // namespace
