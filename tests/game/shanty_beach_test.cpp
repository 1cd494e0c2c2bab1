/*
 * Plays the shanty beach, its bird flock and the ball puzzle in its chest through a simulated
 * game, and checks what is drawn, heard and saved. Each test builds its own harness from seeded
 * flags and items, enters a scene, then alternates input with explicit advances of game time, so
 * the length of an advance decides which phase of a fade or flight is seen. Objects are looked up
 * by name in the scene that was entered, which makes entering the first step. Tests of persistence
 * build a second harness from the first one's state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// ---------------------------------------------------------------- the beach

constexpr double kChestX = 419, kChestY = 316, kVinesX = 890, kVinesY = 380, kSandX = 560, kSandY = 600;

// Three taps on one spot get three results: locked without the key, opened with it, and entered
// once open. The second tap must leave the game on the beach, which is why the scene is checked
// after the fade and before the third tap.
TEST(ShantyBeach, TheChestOpensWithThePewterKeyAndIsEnteredOnTheNextTap) {
    GameHarness h(seeded({}, {"pewter_key"}));
    enterSettled(h, "scenes.shanty_beach");
    h.tap(kChestX, kChestY);
    EXPECT_EQ(messageText(h), "This chest is locked");
    expectEffect(h, "hatchLockedShut", 0.2);

    selectItem(h, "pewter_key");
    h.tap(kChestX, kChestY);
    expectEffect(h, "chestOpen", 0.2);
    EXPECT_TRUE(savedFlag(h, "shantyBeachChestOpen"));
    EXPECT_FALSE(holds(h, "pewter_key"));
    // Using up the key must also clear the selection, or the game would go on holding an item that
    // is no longer in the inventory.
    EXPECT_EQ(h.game().currentSelectedItem, "");
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_shanty_beach_chest_open"), 1);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_beach");

    h.tap(kChestX, kChestY);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_beach_chest");
    // The chest runs under the main soundtrack: entering it starts no puzzle music.
    h.advance(3000);
    EXPECT_FALSE(h.audio().isChannelPlaying(3));
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
}

TEST(ShantyBeach, AnotherItemOnTheChestGetsTheWrongItemTextAndStaysSelected) {
    GameHarness h(seeded({}, {"hatchet", "pewter_key"}));
    enterSettled(h, "scenes.shanty_beach");
    selectItem(h, "hatchet");
    h.tap(kChestX, kChestY);
    EXPECT_TRUE(wrongItemText(messageText(h))) << messageText(h);
    // A volume of -1 is the reading for an effect that is not sounding. The wrong item gives text
    // only, without the rattle heard when nothing is selected.
    EXPECT_EQ(effectVolume(h, "hatchLockedShut"), -1);
    EXPECT_EQ(h.game().currentSelectedItem, "hatchet");
    EXPECT_FALSE(h.game().step(game::flag::shantyBeachChestOpen));
}

TEST(ShantyBeach, TheHatchetCutsTheVinesWhichThenLeadToTheTrail) {
    GameHarness h(seeded({}, {"hatchet"}));
    enterSettled(h, "scenes.shanty_beach");
    h.tap(kVinesX, kVinesY);
    EXPECT_EQ(messageText(h), "Large vines block the path ahead");
    expectEffect(h, "cutBush", 0.5);

    selectItem(h, "hatchet");
    h.tap(kVinesX, kVinesY);
    expectEffect(h, "woodChop", 1);
    EXPECT_TRUE(savedFlag(h, "shantyBeachVinesCut"));
    EXPECT_TRUE(holds(h, "hatchet"));  // the trail's vines and the lagoon's limb are still to cut
    EXPECT_EQ(h.game().currentSelectedItem, "");
    // The two advances bracket a fade of about 400 ms: after 200 ms the vines are near half alpha,
    // and after 200 + 220 = 420 ms they are gone. Shortening the second advance below the fade
    // would break the exact zero.
    h.advance(200);
    EXPECT_NEAR(alphaOf(h, "obj_shanty_beach_vines"), 0.5, 0.05);
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "obj_shanty_beach_vines"), 0);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_beach");

    h.tap(kVinesX, kVinesY);
    // The walk plays one of five gravel steps, and the test accepts whichever was picked.
    EXPECT_TRUE(h.effectPlaying("footstepsGravel1") || h.effectPlaying("footstepsGravel2") || h.effectPlaying("footstepsGravel3") ||
                h.effectPlaying("footstepsGravel4") || h.effectPlaying("footstepsGravel5"));
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.trail_11");
}

// The flag alone decides the state of the vines, so a cut made elsewhere counts here too. With the
// hatchet selected, the tap must still be treated as a walk and not as a second cut.
TEST(ShantyBeach, VinesCutFromTheTrailSideAreGoneAndTheFirstTapWalksThrough) {
    GameHarness h(seeded({{"shantyBeachVinesCut", true}}, {"hatchet"}));
    enterSettled(h, "scenes.shanty_beach");
    EXPECT_EQ(alphaOf(h, "obj_shanty_beach_vines"), 0);
    selectItem(h, "hatchet");
    h.tap(kVinesX, kVinesY);
    EXPECT_TRUE(holds(h, "hatchet"));  // never asked for here
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.trail_11");
}

TEST(ShantyBeach, TheMagnetUncoversTheCrankAndTheEmptySandPileThenFallsSilent) {
    GameHarness h(seeded({}, {"magnet"}));
    enterSettled(h, "scenes.shanty_beach");
    // The crank is already an object in the scene before it is found, only at alpha 0. Finding it
    // sets one flag and fades it in; taking it sets another.
    EXPECT_EQ(alphaOf(h, "crank"), 0);
    h.tap(kSandX, kSandY);
    EXPECT_EQ(messageText(h), "There is a pile of sand here but you can't find anything");

    selectItem(h, "magnet");
    h.tap(kSandX, kSandY);
    expectEffect(h, "moveCloth", 1);
    EXPECT_TRUE(savedFlag(h, "itemHandCrankFound"));
    EXPECT_TRUE(holds(h, "magnet"));  // the second beach's sand pile is still to search
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "crank"), 1);

    ASSERT_TRUE(h.tap("crank"));
    EXPECT_EQ(messageText(h), "You take the hand crank");
    EXPECT_TRUE(holds(h, "crank"));
    EXPECT_TRUE(savedFlag(h, "itemHandCrankTaken"));

    h.advance(6000);  // every sound and the message line have ended
    h.tap(640, 570);  // where the crank lay, over the sand pile
    // Checks each channel from 5 up to and including kChannels, so a sound on any of them fails
    // the test and the message names the channel.
    for (int ch = 5; ch <= engine::Audio::kChannels; ++ch) EXPECT_FALSE(h.audio().isChannelPlaying(ch)) << ch;
    // The text object keeps its last string after the line has faded, so the string alone can't
    // show that no new message appeared. The group's alpha of 0 on the next line does.
    EXPECT_EQ(messageText(h), "You take the hand crank");
    EXPECT_EQ(h.game().message.groupUserDisplayMessage->alpha, 0);
}

TEST(ShantyBeach, TheRopeIsTakenOnceAndLaterVisitsLeaveItOut) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.shanty_beach");
    ASSERT_TRUE(h.tap("rope"));
    EXPECT_EQ(messageText(h), "You take the rope");
    EXPECT_TRUE(holds(h, "rope"));
    EXPECT_TRUE(savedFlag(h, "itemRopeTaken"));
    expectEffect(h, "takeItem", 0.3);

    // The second harness starts from the state the first one left, so the missing rope here comes
    // from what was stored and not from a live scene.
    GameHarness later(restartFrom(h));
    enterSettled(later, "scenes.shanty_beach");
    EXPECT_EQ(alphaOf(later, "rope"), 0);
    EXPECT_FALSE(later.isShown("rope"));
}

TEST(ShantyBeach, EveryVisitDrawsTheBeachFromTheFlags) {
    struct Case {
        Json steps;
        // Expected alphas, 1 for drawn and 0 for hidden.
        double vines, chestOpen, crank, rope;
    };
    // Found and taken work together for the crank: neither flag hides it, found alone shows it,
    // and both hide it again. The rope needs only its taken flag. Vines and chest change
    // independently of the items.
    const Case cases[] = {
        {Json::object(), 1, 0, 0, 1},
        {{{"shantyBeachVinesCut", true}, {"shantyBeachChestOpen", true}}, 0, 1, 0, 1},
        {{{"itemHandCrankFound", true}}, 1, 0, 1, 1},
        {{{"itemHandCrankFound", true}, {"itemHandCrankTaken", true}, {"itemRopeTaken", true}}, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        enterSettled(h, "scenes.shanty_beach");
        EXPECT_EQ(alphaOf(h, "obj_shanty_beach_vines"), c.vines);
        EXPECT_EQ(alphaOf(h, "obj_shanty_beach_chest_open"), c.chestOpen);
        EXPECT_EQ(alphaOf(h, "crank"), c.crank);
        EXPECT_EQ(alphaOf(h, "rope"), c.rope);
    }
}

TEST(ShantyBeach, TheLeftEdgeLeadsBackToTheSecondShantyWhateverIsSelected) {
    GameHarness h(seeded({}, {"magnet"}));
    enterSettled(h, "scenes.shanty_beach");
    selectItem(h, "magnet");
    h.tap(60, 420);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_outside");
}

// The birds must hang outside the content group, because that group is what moves up by 30 on a
// wide screen. The perch ranges start at y = 169, so a bird moved along with the group could end
// up as high as 139, which the last check would catch.
TEST(ShantyBeach, AWideScreenLiftsTheBeachButNotTheBirds) {
    GameOptions o = seeded();
    o.width = 2048;
    o.height = 1024;  // visible height 512
    GameHarness h(o);
    ASSERT_TRUE(h.game().device.isWide);
    enterSettled(h, "scenes.shanty_beach");
    auto content = h.find("content");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->y, -30);
    for (int i = 1; i <= 3; ++i) {
        auto bird = h.find("birdPerched" + std::to_string(i));
        ASSERT_TRUE(bird);
        EXPECT_NE(bird->parent(), content.get());
        EXPECT_GE(bird->contentBounds().yMin + bird->contentBounds().height() / 2, 169);
    }
}

// ---------------------------------------------------------------- the bird flock

struct BirdBox {
    // Inclusive ranges for the whole-number perch position drawn at each visit.
    int xMin, xMax, yMin, yMax;
    // Where the flight ends horizontally; the flights all end at y = -10, above the top edge.
    double targetX;
};
// Indexed from 0 while the object names count from 1: kBirds[0] belongs to birdPerched1 and
// birdFlying1.
constexpr BirdBox kBirds[3] = {{309, 407, 169, 225, 560}, {458, 530, 174, 201, 700}, {200, 274, 276, 302, 640}};

int perched(GameHarness& h) {
    int n = 0;
    // The comparison binds tighter than +=, so each bird with an alpha above 0 adds exactly 1.
    for (int i = 1; i <= 3; ++i) n += alphaOf(h, "birdPerched" + std::to_string(i)) > 0;
    return n;
}

// Enters the beach with dice that perch a number of birds the predicate accepts.
void enterWithBirds(GameHarness& h, const std::function<bool(int)>& wanted) {
    // Tries one seed after another, entering the scene anew each time, since the perches are drawn
    // on entry. The count is read before any time passes. On success 50 ms have run, which the
    // timer tests below have to include in their sums.
    for (unsigned seed = 1; seed < 400; ++seed) {
        h.game().rng.seed(seed);
        h.enter("scenes.shanty_beach");
        if (wanted(perched(h))) {
            h.advance(50);
            return;
        }
    }
    // FAIL returns from this void helper only. The calling test is marked as failed but runs on
    // with the birds of the last seed tried.
    FAIL() << "no seed gave the wanted birds";
}

// True only while the sound is playing, so it says nothing about a flight whose chirping has
// already ended.
bool chirped(GameHarness& h) { return h.effectPlaying("birdsChirpingFlying"); }

// Sixty fixed seeds make the random draw repeatable. Each visit is checked against the boxes, and
// together the visits must have produced every count from 0 to 3.
TEST(ShantyBeachBirds, EachVisitDrawsPerchesInTheirBoxesAndOneOfTheThreeCases) {
    GameHarness h(seeded());
    std::set<int> counts;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        h.game().rng.seed(seed);
        h.enter("scenes.shanty_beach");
        counts.insert(perched(h));
        for (int i = 0; i < 3; ++i) {
            auto sprite = h.find("birdFlying" + std::to_string(i + 1));
            auto pic = h.find("birdPerched" + std::to_string(i + 1));
            ASSERT_TRUE(sprite && pic);
            EXPECT_GE(sprite->x, kBirds[i].xMin);
            EXPECT_LE(sprite->x, kBirds[i].xMax);
            EXPECT_GE(sprite->y, kBirds[i].yMin);
            EXPECT_LE(sprite->y, kBirds[i].yMax);
            EXPECT_EQ(sprite->x, std::floor(sprite->x));
            EXPECT_EQ(pic->x, sprite->x);
            EXPECT_EQ(pic->y, sprite->y);
            EXPECT_EQ(pic->xScale, 0.4);
            EXPECT_EQ(sprite->xScale, 0.4);
            EXPECT_EQ(sprite->alpha, 0);
            const auto& kids = pic->parent()->children();
            // Compares positions among siblings: the flying sprite must come before its perched
            // picture. It also proves that they share a parent, because a sprite missing from the
            // list would give the end position, which is never less than the picture's.
            EXPECT_LT(std::find(kids.begin(), kids.end(), sprite) - kids.begin(), std::find(kids.begin(), kids.end(), pic) - kids.begin());
        }
    }
    EXPECT_EQ(counts, (std::set<int>{0, 1, 2, 3}));
}

TEST(ShantyBeachBirds, PerchedBirdsFlyOffOnTheirTimerAndReachTheirTargets) {
    GameHarness h(seeded());
    enterWithBirds(h, [](int n) { return n == 3; });
    // With the 50 ms from the helper this reaches 1550 ms, where the birds must still be sitting.
    // The loop then goes on from 1550 one frame at a time, counted as 16 ms, and gives up after
    // 4000.
    h.advance(1500);
    EXPECT_FALSE(chirped(h));
    // Stopping on the very frame of the chirp matters: the checks below need bird 2 gone while
    // bird 1 is still waiting out its 100 ms. A coarse advance could skip past that moment.
    for (int t = 1550; t <= 4000 && !chirped(h); t += 16) h.frame();
    ASSERT_TRUE(chirped(h));
    expectEffect(h, "birdsChirpingFlying", 0.3);
    // Bird 2 goes at once, bird 1 after 100 ms, bird 3 after 200 ms.
    EXPECT_EQ(alphaOf(h, "birdPerched2"), 0);
    EXPECT_EQ(alphaOf(h, "birdFlying2"), 1);
    EXPECT_EQ(alphaOf(h, "birdPerched1"), 1);
    h.advance(120);
    EXPECT_EQ(alphaOf(h, "birdFlying1"), 1);
    EXPECT_EQ(alphaOf(h, "birdPerched3"), 1);
    h.advance(120);
    EXPECT_EQ(alphaOf(h, "birdFlying3"), 1);
    auto sprite = std::dynamic_pointer_cast<engine::Sprite>(h.find("birdFlying3"));
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->isPlaying());
    // By now 120 + 120 + 2100 = 2340 ms have passed since the chirp. Bird 3, the last to leave at
    // 200 ms, has had 2140 ms and must have arrived too.
    h.advance(2100);
    for (int i = 0; i < 3; ++i) {
        auto s = h.find("birdFlying" + std::to_string(i + 1));
        EXPECT_EQ(s->x, kBirds[i].targetX);
        EXPECT_EQ(s->y, -10);
        EXPECT_NEAR(s->xScale, 0.2, 1e-9);
    }
}

TEST(ShantyBeachBirds, WithNoBirdNothingFliesAndALaterVisitCanStillSeeTheFlight) {
    GameHarness h(seeded());
    enterWithBirds(h, [](int n) { return n == 0; });
    // 50 + 4500 = 4550 ms is well beyond the 4000 ms by which a flight would have begun. An empty
    // visit must not use up the one flight, which the second half proves.
    h.advance(4500);
    EXPECT_FALSE(chirped(h));
    enterWithBirds(h, [](int n) { return n > 0; });
    h.advance(4100);
    // At 4150 ms the chirp may already be over, so a flying sprite still visible counts as well.
    EXPECT_TRUE(chirped(h) || alphaOf(h, "birdFlying1") + alphaOf(h, "birdFlying2") + alphaOf(h, "birdFlying3") > 0);
}

// A tap on a perched bird starts the flight without waiting for the timer. The 300 ms cover the
// longest delay, 200 ms for bird 3, so the result holds whichever bird is the lone one.
TEST(ShantyBeachBirds, OnlyTheBirdsPerchedAtTheFlightFly) {
    GameHarness h(seeded());
    enterWithBirds(h, [](int n) { return n == 1; });
    int lone = 0;
    for (int i = 1; i <= 3; ++i)
        if (alphaOf(h, "birdPerched" + std::to_string(i)) > 0) lone = i;
    ASSERT_TRUE(h.tap("birdPerched" + std::to_string(lone)));
    EXPECT_TRUE(chirped(h));
    h.advance(300);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(alphaOf(h, "birdFlying" + std::to_string(i)), i == lone ? 1 : 0) << i;
}

TEST(ShantyBeachBirds, TheyFlyOncePerRunAndThenSwallowTapsUntilAGameReset) {
    // The chest is seeded open so that a tap reaching its hotspot would enter it. Staying on the
    // beach further down then shows that the bird kept the tap.
    GameHarness h(seeded({{"shantyBeachChestOpen", true}}));
    enterWithBirds(h, [](int n) { return n == 3; });
    ASSERT_TRUE(h.tap("birdPerched2"));
    EXPECT_TRUE(chirped(h));
    h.advance(1000);
    // Leaving in mid-flight stops it; the mark stays.
    enterSettled(h, "scenes.shanty_courtyard");
    h.advance(3000);
    enterWithBirds(h, [](int n) { return n == 3; });
    h.advance(4500);
    EXPECT_FALSE(chirped(h));
    EXPECT_EQ(perched(h), 3);
    // A perched bird over the chest's hotspot takes the tap and does nothing with it.
    auto bird = h.find("birdPerched1");
    const auto c = h.centreOf(bird);
    h.clearConsole();
    h.tap(c.x, c.y + 8);
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_beach");
    EXPECT_FALSE(chirped(h));
    EXPECT_EQ(alphaOf(h, "birdFlying1"), 0);

    // The main menu discards the hidden scenes after a game reset: the flock may fly again.
    enterSettled(h, "scenes.shanty_courtyard");
    // The beach must be left first, because only hidden scenes are discarded. That the flock flies
    // again afterwards shows that the mark goes away with the discarded scene.
    h.engine().scenes.removeHidden();
    enterWithBirds(h, [](int n) { return n == 3; });
    ASSERT_TRUE(h.tap("birdPerched3"));
    EXPECT_TRUE(chirped(h));
}

TEST(ShantyBeachBirds, LeavingBeforeTheTimerMeansNoFlightThisVisit) {
    GameHarness h(seeded());
    enterWithBirds(h, [](int n) { return n == 3; });
    // Only 550 ms into the visit, before the 1550 ms at which the timer may first fire. Leaving
    // has to cancel the timer, or the chirp would sound in the courtyard.
    h.advance(500);
    enterSettled(h, "scenes.shanty_courtyard");
    h.advance(5000);
    EXPECT_FALSE(chirped(h));
    // The mark was never set: a later visit still sees them go.
    enterWithBirds(h, [](int n) { return n == 3; });
    ASSERT_TRUE(h.tap("birdPerched1"));
    EXPECT_TRUE(chirped(h));
}

// ---------------------------------------------------------------- the chest puzzle

const engine::Point kHomes[4] = {{132, 285}, {230, 275}, {130, 382}, {230, 370}};
// The point each ball must lie on, with ball i at index i - 1, as in kHomes and in the saved
// array.
const engine::Point kSolution[4] = {{589, 360}, {385, 316}, {501, 456}, {645, 201}};

// Reads the saved settings rather than the objects on screen: an array with one [x, y] pair per
// ball.
Json storedBalls(GameHarness& h) { return h.saved("table_settings.json")["puzzleShantyBeachChest"]; }

// Dereferences the lookup unchecked, so the chest scene must have been entered.
engine::Point at(GameHarness& h, int ball) {
    auto b = h.find("ball" + std::to_string(ball));
    return {b->x, b->y};
}

// Starts from wherever the ball lies now, so drags of the same ball can be chained. The frame at
// the end runs after the release.
void dragBall(GameHarness& h, int ball, double x, double y) {
    const auto p = at(h, ball);
    h.drag(p.x, p.y, x, y);
    h.frame();
}

// The slideshow table gets an entry so that the solving test can see it emptied; with an empty
// table that check would pass without the game doing anything.
GameOptions chest(Json steps = {{"shantyBeachChestOpen", true}}) {
    GameOptions o = seeded(steps);
    o.save("table_slideshow.json", Json::array({"shanty_2_floor_2"}));
    return o;
}

TEST(ShantyBeachChest, AFreshChestShowsTheBallsAtHomeAndItsButtons) {
    GameHarness h(chest());
    enterSettled(h, "scenes.shanty_beach_chest");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(at(h, i).x, kHomes[i - 1].x);
        EXPECT_EQ(at(h, i).y, kHomes[i - 1].y);
    }
    EXPECT_EQ(alphaOf(h, "silver_amulet"), 0);
    auto reset = h.find("btnReset");
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->x, h.game().screen.screenRight - 70);
    EXPECT_EQ(reset->y, h.game().screen.screenTop + 70);
    EXPECT_EQ(reset->xScale, 0.8);
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
}

TEST(ShantyBeachChest, ABallDroppedNearAPointSnapsAndIsSavedElseItGoesBack) {
    GameHarness h(chest());
    enterSettled(h, "scenes.shanty_beach_chest");
    // From home, 40 units from every point: it returns home in 200 ms.
    dragBall(h, 1, 589 + 40, 360);
    EXPECT_EQ(effectVolume(h, "placeBall"), -1);
    // No time beyond the drag's closing frame has passed, so the ball is still on its way back and
    // must not be home yet.
    EXPECT_NE(at(h, 1).x, kHomes[0].x);
    h.advance(220);
    EXPECT_EQ(at(h, 1).x, kHomes[0].x);
    EXPECT_EQ(at(h, 1).y, kHomes[0].y);

    // The drop is 20 across and 30 up, about 36 units from the point, and snaps; the 40 units
    // above did not. The two drops enclose the snapping limit. What gets saved is the point
    // itself, not the place of the drop.
    dragBall(h, 1, 589 + 20, 360 - 30);
    EXPECT_EQ(at(h, 1).x, 589);
    EXPECT_EQ(at(h, 1).y, 360);
    expectEffect(h, "placeBall", 0.9);
    EXPECT_EQ(storedBalls(h)[0], Json::array({589, 360}));

    // A ball on the board never goes home by itself: a miss sends it back to its point.
    dragBall(h, 1, 800, 600);
    h.advance(220);
    EXPECT_EQ(at(h, 1).x, 589);
    EXPECT_EQ(at(h, 1).y, 360);
}

TEST(ShantyBeachChest, ADraggedBallFollowsTheFingerLiftedAndAboveTheButtons) {
    GameHarness h(chest());
    enterSettled(h, "scenes.shanty_beach_chest");
    // The press is 5 units off the ball's centre and that offset is kept. A move by (100, -50)
    // takes the ball from (132, 285) to (232, 235) while the finger is at (237, 240), so the ball
    // doesn't jump under the finger.
    h.press(kHomes[0].x + 5, kHomes[0].y + 5);
    auto ball = h.find("ball1");
    EXPECT_EQ(ball->xScale, 1.2);
    EXPECT_EQ(ball->parent()->children().back(), ball);
    h.frame();
    h.move(kHomes[0].x + 105, kHomes[0].y - 45);
    EXPECT_EQ(ball->x, kHomes[0].x + 100);
    EXPECT_EQ(ball->y, kHomes[0].y - 50);
    h.release(kHomes[0].x + 105, kHomes[0].y - 45);
    EXPECT_EQ(ball->xScale, 1);
}

TEST(ShantyBeachChest, TappingABallOnAPointSnapsItAgainAndAtHomeChangesNothing) {
    GameHarness h(chest());
    enterSettled(h, "scenes.shanty_beach_chest");
    dragBall(h, 2, 385, 316);
    // Lets the first placing sound end, so that the one expected after the tap can only come from
    // the tap.
    h.advance(1100);
    const Json before = h.saved("table_settings.json");
    h.tap(385, 316);
    expectEffect(h, "placeBall", 0.9);
    EXPECT_EQ(storedBalls(h)[1], Json::array({385, 316}));
    h.advance(1100);
    h.tap(kHomes[2].x, kHomes[2].y);
    h.advance(250);
    EXPECT_EQ(effectVolume(h, "placeBall"), -1);
    EXPECT_EQ(at(h, 3).x, kHomes[2].x);
    EXPECT_EQ(storedBalls(h), before["puzzleShantyBeachChest"]);
}

// A point may hold two balls, and both places are saved. With balls 2 to 4 right and ball 1 on
// ball 4's point (645, 201) the puzzle stays unsolved; moving ball 1 to its own point solves it,
// so the stacking left no harm behind.
TEST(ShantyBeachChest, TwoBallsOnOnePointNeverSolve) {
    GameHarness h(chest());
    enterSettled(h, "scenes.shanty_beach_chest");
    for (int i : {2, 3, 4}) dragBall(h, i, kSolution[i - 1].x, kSolution[i - 1].y);
    dragBall(h, 1, kSolution[3].x, kSolution[3].y);  // onto ball 4's point
    EXPECT_EQ(storedBalls(h)[0], storedBalls(h)[3]);
    EXPECT_FALSE(h.game().step(game::flag::shantyBeachChestPuzzleSolved));
    dragBall(h, 1, kSolution[0].x, kSolution[0].y);
    EXPECT_TRUE(h.game().step(game::flag::shantyBeachChestPuzzleSolved));
}

TEST(ShantyBeachChest, TheLastBallSlidesTheDoorsApartOverTheAmulet) {
    GameHarness h(chest());
    enterSettled(h, "scenes.shanty_beach_chest");
    for (int i : {1, 2, 3}) dragBall(h, i, kSolution[i - 1].x, kSolution[i - 1].y);
    EXPECT_FALSE(h.game().step(game::flag::shantyBeachChestPuzzleSolved));
    // Drags directly instead of through dragBall, whose extra frame would let the door animation
    // start before the checks below.
    const auto p = at(h, 4);
    h.drag(p.x, p.y, kSolution[3].x, kSolution[3].y);
    EXPECT_TRUE(savedFlag(h, "shantyBeachChestPuzzleSolved"));
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
    EXPECT_EQ(alphaOf(h, "btnReset"), 0);
    expectEffect(h, "chestPuzzleSlide", 0.5);
    // The puzzle stays on screen, with the HUD and the back button.
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(alphaOf(h, "btnBack"), 1);
    auto left = h.find("doorLeft"), right = h.find("doorRight");
    // Balls 2 and 3 move into the left door and balls 1 and 4 into the right one, so they travel
    // with the doors. Changing parents must not shift them on screen, hence the check of ball 1's
    // centre.
    EXPECT_EQ(h.find("ball2")->parent(), left.get());
    EXPECT_EQ(h.find("ball3")->parent(), left.get());
    EXPECT_EQ(h.find("ball1")->parent(), right.get());
    EXPECT_EQ(h.find("ball4")->parent(), right.get());
    const auto b1 = h.centreOf(h.find("ball1"));
    EXPECT_NEAR(b1.x, kSolution[0].x, 1e-6);
    EXPECT_NEAR(b1.y, kSolution[0].y, 1e-6);

    // The shrink lasts about 500 ms and the amulet begins to fade in only afterwards: nothing at
    // 480 ms, something at 520. The slide has already moved the doors a little by then, so several
    // positions get a tolerance.
    h.advance(480);
    EXPECT_EQ(alphaOf(h, "silver_amulet"), 0);
    h.advance(40);  // the shrink is over and the long slide has just begun
    EXPECT_NEAR(left->xScale, 0.95, 1e-9);
    EXPECT_NEAR(right->yScale, 0.95, 1e-9);
    EXPECT_NEAR(left->x, 0, 1);
    EXPECT_NEAR(left->y, 40, 1);
    EXPECT_NEAR(right->x, 40, 3);
    EXPECT_EQ(right->y, 35);
    EXPECT_GT(alphaOf(h, "silver_amulet"), 0);
    h.advance(3050);
    EXPECT_EQ(left->x, -300);
    EXPECT_EQ(left->y, 70);
    EXPECT_EQ(right->x, 300);
    EXPECT_EQ(right->rotation, -6);
    EXPECT_NEAR(left->alpha, 0.1, 1e-9);
    EXPECT_NEAR(right->alpha, 0.1, 1e-9);
    EXPECT_EQ(alphaOf(h, "silver_amulet"), 1);

    ASSERT_TRUE(h.tap("silver_amulet"));
    EXPECT_EQ(messageText(h), "You take the silver amulet");
    EXPECT_TRUE(holds(h, "silver_amulet"));
    EXPECT_TRUE(savedFlag(h, "itemSilverAmuletTaken"));
}

TEST(ShantyBeachChest, LeavingDuringTheDoorsShowsTheSolvedChestAtOnceOnReturn) {
    GameHarness h(chest());
    enterSettled(h, "scenes.shanty_beach_chest");
    for (int i : {1, 2, 3, 4}) dragBall(h, i, kSolution[i - 1].x, kSolution[i - 1].y);
    // Leaves in the middle of the slide. The solved flag was saved at the last drop, so the next
    // visit draws the finished state from it and needs no end of the animation.
    h.advance(600);
    ASSERT_TRUE(h.tap("btnBack"));
    h.advance(450);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_beach");

    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.shanty_beach_chest");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(alphaOf(again, "ball" + std::to_string(i)), 0);
    EXPECT_EQ(alphaOf(again, "doorLeft"), 0);
    EXPECT_EQ(alphaOf(again, "doorRight"), 0);
    EXPECT_EQ(alphaOf(again, "btnReset"), 0);
    EXPECT_EQ(alphaOf(again, "silver_amulet"), 1);
    ASSERT_TRUE(again.tap("silver_amulet"));

    GameHarness taken(restartFrom(again));
    enterSettled(taken, "scenes.shanty_beach_chest");
    EXPECT_EQ(alphaOf(taken, "silver_amulet"), 0);
}

TEST(ShantyBeachChest, ARestartResumesEveryBallWhereItWasLeft) {
    auto first = std::make_unique<GameHarness>(chest());
    enterSettled(*first, "scenes.shanty_beach_chest");
    // Dropped 10 off on both axes, about 14 units away, so it snaps to (474, 303). This point and
    // (405, 473) are not in kSolution: any point of the board is saved, right or wrong.
    dragBall(*first, 2, 474 + 10, 303 - 10);
    dragBall(*first, 4, 405, 473);
    dragBall(*first, 1, 900, 100);  // a miss is never saved
    GameHarness h(restartFrom(*first));
    // Ends the first game before the second enters the chest, which is why it is held by pointer.
    first.reset();
    enterSettled(h, "scenes.shanty_beach_chest");
    EXPECT_EQ(at(h, 1).x, kHomes[0].x);
    EXPECT_EQ(at(h, 2).x, 474);
    EXPECT_EQ(at(h, 2).y, 303);
    EXPECT_EQ(at(h, 4).x, 405);
    EXPECT_EQ(at(h, 4).y, 473);
}

TEST(ShantyBeachChest, TheResetButtonSendsEveryBallHomeAtOnceAndSaves) {
    GameHarness h(chest());
    enterSettled(h, "scenes.shanty_beach_chest");
    dragBall(h, 1, 376, 246);
    dragBall(h, 3, 699, 422);
    h.advance(1100);
    ASSERT_TRUE(h.tap("btnReset"));
    expectEffect(h, "menuButtonClick", 1);
    // No time is advanced after the tap, so the balls must jump home and not glide as they do
    // after a missed drop.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(at(h, i).x, kHomes[i - 1].x);
        EXPECT_EQ(at(h, i).y, kHomes[i - 1].y);
    }
    // A reset stores the same value as the default settings table, so a reset chest and a fresh
    // one are saved alike.
    EXPECT_EQ(storedBalls(h), game::tables::settings()["puzzleShantyBeachChest"]);
    EXPECT_FALSE(h.game().step(game::flag::shantyBeachChestPuzzleSolved));
}

TEST(ShantyBeachChest, ButtonsFollowTheScreenEdges) {
    struct Case {
        int w, h;
        // Distances from the screen edges. The back button has two because on the 1024 x 768
        // screen it stands 60 from the left when created but 65 after a resize; on the wide screen
        // both are 85.
        double resetXFromRight, resetScale, backXFromLeftAtCreate, backXFromLeftAfterResize;
    };
    for (const Case c : {Case{1024, 768, 70, 0.8, 60, 65}, Case{2048, 1024, 85, 0.7, 85, 85}}) {
        SCOPED_TRACE(c.w);
        GameOptions o = chest();
        o.width = c.w;
        o.height = c.h;
        GameHarness h(o);
        enterSettled(h, "scenes.shanty_beach_chest");
        // Must be a reference: the edges change with the resize, and the later checks compare
        // against the new ones.
        auto& s = h.game().screen;
        auto reset = h.find("btnReset"), back = h.find("btnBack");
        EXPECT_EQ(reset->x, s.screenRight - c.resetXFromRight);
        EXPECT_EQ(reset->xScale, c.resetScale);
        EXPECT_EQ(back->x, s.screenLeft + c.backXFromLeftAtCreate);
        h.resize(c.w + 200, c.h);
        h.frame();
        EXPECT_EQ(reset->x, s.screenRight - c.resetXFromRight);
        EXPECT_EQ(reset->y, s.screenTop + 70);
        EXPECT_EQ(back->x, s.screenLeft + c.backXFromLeftAfterResize);
        EXPECT_EQ(reset->xScale, c.resetScale);
    }
}

TEST(ShantyBeachChest, BackButtonAndKeysReturnToTheBeachWithoutAMusicSwitch) {
    for (const std::string way : {"button", "back", "escape"}) {
        SCOPED_TRACE(way);
        GameHarness h(chest());
        h.game().core.playAudioMain();
        // Without this wait the volume could still be rising, and the comparison at the end could
        // not tell a fade-in from a fade caused by leaving.
        h.advance(1100);  // past its fade-in
        enterSettled(h, "scenes.shanty_beach_chest");
        // The assertion macro is built to be used in an unbraced if, so the else belongs to the
        // test of way and not to an if inside the macro.
        if (way == "button") ASSERT_TRUE(h.tap("btnBack"));
        else h.key(way);
        expectEffect(h, "menuButtonClick", 1);
        h.advance(420);
        EXPECT_EQ(h.currentScene(), "scenes.shanty_beach");
        EXPECT_TRUE(h.audio().isChannelPlaying(2));
        EXPECT_EQ(h.audio().getVolume(2), h.audio().effectiveVolume(2));  // not faded
        EXPECT_FALSE(h.audio().isChannelPlaying(3));
    }
}

}  // namespace
