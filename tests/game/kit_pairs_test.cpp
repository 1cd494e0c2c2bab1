// The pairs puzzle on a fixture scene: the pick rules and their timings, the blocker, the marks
// that are saved, and a solve that lands once, also after the player has left.
#include <gtest/gtest.h>

#include "game/scenes/kit/board_drop.hpp"
#include "game/scenes/kit/pairs.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::Pairs;
using game::kit::PairsSpec;

namespace {

const std::string kKey = "puzzleKitPairs";
// A flag of the table stands in for the fixture's own: only declared flags exist.
const game::Flag kSolved = game::flag::trail1Totem1PuzzleSolved;

// The first totem's layout; pairs are cells 1-14, 2-10, 4-16, 3-5, 6-12, 7-15, 8-9, 11-13.
PairsSpec totem(bool exitAfterLeaving = false) {
    return {.cells = game::kit::gridCells({361, 461, 561, 661}, {238, 338, 438, 538}),
            .symbols = {1, 2, 4, 3, 4, 5, 6, 7, 7, 2, 8, 5, 8, 1, 6, 3},
            .facePrefix = "images/puzzles/trail_1_totem_1/tile_",
            .stateKey = kKey,
            .blockerW = 700,
            .blockerH = 700,
            .exit = {.solvedFlag = kSolved, .sound = "turnCrankHandle", .soundFactor = 0.5},
            .exitAfterLeaving = exitAfterLeaving};
}

void enterWith(GameHarness& h, PairsSpec spec) {
    enterFixture(h, [spec](Family& f) { f.make<Pairs>(f, spec); });
}

Json marks(GameHarness& h) { return h.saved("table_settings.json")[kKey]; }
bool faceUp(GameHarness& h, int cell) { return alphaOf(h, "face" + std::to_string(cell)) == 1; }
void tapCell(GameHarness& h, int cell) { h.tap("shadow" + std::to_string(cell)); }
// The first pick, its 600 ms turn, then the second pick.
void pick(GameHarness& h, int first, int second) {
    tapCell(h, first);
    h.advance(650);
    tapCell(h, second);
}

TEST(KitPairs, AMatchShowsBothFacesAndSavesItsMarkAtOnce) {
    GameHarness h(seeded());
    enterWith(h, totem());
    tapCell(h, 1);
    h.advance(300);
    EXPECT_EQ(alphaOf(h, "shadow1"), 1);
    EXPECT_EQ(alphaOf(h, "face1"), 0);
    h.advance(320);
    EXPECT_TRUE(faceUp(h, 1));
    EXPECT_EQ(alphaOf(h, "shadow1"), 0);
    tapCell(h, 14);
    EXPECT_EQ(marks(h), Json::array({1, 0, 0, 0, 0, 0, 0, 0}));
    h.advance(620);
    EXPECT_TRUE(faceUp(h, 14));
    EXPECT_FALSE(takesTouches(h, "blocker"));
    // A found pair ignores taps, and shows face up on the next entry.
    tapCell(h, 1);
    h.advance(100);
    EXPECT_EQ(alphaOf(h, "shadow1"), 0);
    leaveAndReturn(h);
    EXPECT_TRUE(faceUp(h, 1));
    EXPECT_TRUE(faceUp(h, 14));
    EXPECT_FALSE(faceUp(h, 2));
    EXPECT_FALSE(takesTouches(h, "shadow1"));
}

TEST(KitPairs, AMismatchTurnsBackAfterFourteenHundredAndTheBoardWaitsTwoThousand) {
    GameHarness h(seeded());
    enterWith(h, totem());
    pick(h, 1, 2);
    h.advance(1390);
    EXPECT_TRUE(faceUp(h, 1));
    EXPECT_TRUE(faceUp(h, 2));
    h.advance(320);
    EXPECT_EQ(alphaOf(h, "face1"), 0);
    EXPECT_EQ(alphaOf(h, "face2"), 0);
    tapCell(h, 3);  // 1700 ms after the second pick: taken by the blocker
    h.advance(100);
    EXPECT_EQ(alphaOf(h, "shadow3"), 0);
    h.advance(250);  // past 2000 ms
    EXPECT_EQ(alphaOf(h, "shadow1"), 0);
    EXPECT_FALSE(takesTouches(h, "blocker"));
    tapCell(h, 3);
    h.advance(100);
    EXPECT_GT(alphaOf(h, "shadow3"), 0);
    EXPECT_FALSE(h.saved("table_settings.json").contains(kKey));
}

TEST(KitPairs, TheFirstPickTappedAgainStaysTheFirstPick) {
    GameHarness h(seeded());
    enterWith(h, totem());
    tapCell(h, 1);
    h.advance(700);
    tapCell(h, 1);
    h.advance(100);
    EXPECT_TRUE(faceUp(h, 1));
    EXPECT_EQ(alphaOf(h, "shadow1"), 0);
    tapCell(h, 14);
    EXPECT_EQ(marks(h)[0], 1);
}

TEST(KitPairs, ACellTappedWhileTheFirstPickTurnsIsTakenByTheBlocker) {
    GameHarness h(seeded());
    enterWith(h, totem());
    tapCell(h, 1);
    h.advance(200);
    tapCell(h, 2);
    h.advance(100);
    EXPECT_EQ(alphaOf(h, "shadow2"), 0);
    h.advance(400);
    tapCell(h, 2);
    h.advance(100);
    EXPECT_GT(alphaOf(h, "shadow2"), 0);
}

TEST(KitPairs, AnOpenPickIsNotSavedAndALeftMismatchShowsBothCovered) {
    for (const std::vector<int>& taps : {std::vector<int>{1}, std::vector<int>{1, 2}}) {
        GameHarness h(seeded());
        enterWith(h, totem());
        for (int t : taps) {
            tapCell(h, t);
            h.advance(650);
        }
        leaveAndReturn(h);
        EXPECT_FALSE(faceUp(h, 1));
        EXPECT_FALSE(faceUp(h, 2));
        tapCell(h, 14);  // a fresh first pick, not a match with cell 1
        h.advance(650);
        EXPECT_FALSE(h.saved("table_settings.json").contains(kKey));
    }
}

// All but the pair of cells 11 and 13.
const Json kSevenFound = Json::array({1, 1, 1, 1, 1, 1, 1, 0});

TEST(KitPairs, TheLastPairSolvesEightHundredAfterItsTapWithTheSolveExit) {
    GameHarness h(withState({}, {}, {{kKey, kSevenFound}}));
    enterWith(h, totem());
    pick(h, 11, 13);
    h.advance(780);
    EXPECT_FALSE(h.game().step(kSolved));
    h.advance(40);
    EXPECT_TRUE(savedFlag(h, kSolved));
    EXPECT_EQ(alphaOf(h, "btnBack"), 0);
    EXPECT_EQ(effectCount(h, "turnCrankHandle"), 1);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), kFixtureParent);
}

TEST(KitPairs, LeavingBeforeTheTestStillEndsTheGameSolved) {
    GameHarness h(withState({}, {}, {{kKey, kSevenFound}}));
    enterWith(h, totem());
    pick(h, 11, 13);
    h.advance(100);
    h.key("back");
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), kFixtureParent);
    EXPECT_TRUE(savedFlag(h, kSolved));
    h.advance(1500);
    EXPECT_EQ(curtainChanges(h), 1);  // the totem member does not come back for the way out
}

TEST(KitPairs, TheAltarMemberStillTakesItsWayOutWhenThePlayerHasJustGoneThere) {
    GameHarness h(withState({}, {}, {{kKey, kSevenFound}}));
    auto spec = totem(true);
    spec.exit.target = kFixtureParent;
    enterWith(h, spec);
    pick(h, 11, 13);
    h.advance(100);
    h.key("back");
    h.advance(700);  // in the parent, 800 ms after the matching tap
    ASSERT_EQ(h.currentScene(), kFixtureParent);
    EXPECT_TRUE(savedFlag(h, kSolved));
    const int before = curtainChanges(h);
    h.advance(1400);
    EXPECT_EQ(curtainChanges(h), before + 1);
    EXPECT_EQ(h.currentScene(), kFixtureParent);
}

// The first totem as its scene declares it: the amulet door's rectangle is the blocker, and the
// door drops away once the amulet lies in it.
void enterTotem(GameHarness& h) {
    auto spec = totem();
    spec.blockerW = 0;
    enterFixture(h, [spec](Family& f) {
        auto& pairs = f.make<Pairs>(f, spec);
        auto door = f.display().newGroup(&f.content());
        door->name = "door";
        door->x = 512;
        door->y = 384;
        f.picture("images/puzzles/trail_1_totem_1/door.jpg", 0, 5, door.get());
        auto amulet = f.picture("images/puzzles/trail_1_totem_1/amulet.jpg", 2, 18, door.get());
        amulet->alpha = 0;
        auto& drop = f.make<game::kit::BoardDrop>(f, door, game::kit::BoardDropSpec{.goneWhen = game::flag::hutInside1AmuletPlaced, .delay = 500,
                                                  .sound = "slideWoodDoors", .soundFactor = 0.5, .giveY = 394, .endY = 889});
        auto rect = f.itemSpot(512, 384, 700, 700,
                               {.wants = {"totem_1_amulet"},
                                .doneFlag = game::flag::hutInside1AmuletPlaced,
                                .use = [&f, amulet, &drop] {
                                    f.sfx("puzzleNotch", 0.5);
                                    amulet->alpha = 1;
                                    drop.start();
                                },
                                .offWhenDone = true,
                                .describe = "wellCave2BoxTileMissing"});
        rect->name = "doorRect";
        pairs.useBlocker(rect);
    });
}

TEST(KitPairs, TheAmuletDoorLetsTheCellsPlayAtOnceWhileItDrops) {
    GameHarness h(seeded({}, {"totem_1_amulet"}));
    enterTotem(h);
    tapCell(h, 1);
    EXPECT_EQ(messageText(h), "A tile is missing here");
    EXPECT_EQ(alphaOf(h, "shadow1"), 0);
    selectItem(h, "totem_1_amulet");
    tapCell(h, 1);  // lays the amulet; the cell does not turn
    EXPECT_FALSE(holds(h, "totem_1_amulet"));
    EXPECT_EQ(alphaOf(h, "amulet"), 1);
    h.advance(100);
    EXPECT_EQ(alphaOf(h, "shadow1"), 0);
    tapCell(h, 1);  // the door still stands, but takes no taps
    h.advance(100);
    EXPECT_GT(alphaOf(h, "shadow1"), 0);
    tapCell(h, 2);  // taken by the door rectangle as the blocker: no text, no turn
    h.advance(100);
    EXPECT_EQ(alphaOf(h, "shadow2"), 0);
    h.advance(2600);
    EXPECT_EQ(h.find("door")->y, 889);
    tapCell(h, 14);  // the first pick is still cell 1
    EXPECT_EQ(marks(h)[0], 1);
    leaveAndReturn(h);
    EXPECT_EQ(alphaOf(h, "door"), 0);
    EXPECT_FALSE(takesTouches(h, "doorRect"));
}

TEST(KitPairs, AMemberWithoutItsOwnBlockerUsesTheOneItIsGiven) {
    GameHarness h(seeded());
    std::shared_ptr<engine::Rect> door;
    auto spec = totem();
    spec.blockerW = 0;
    enterFixture(h, [spec, &door](Family& f) {
        auto& pairs = f.make<Pairs>(f, spec);
        door = f.hotspot(512, 384, 700, 700, nullptr);
        door->name = "door";
        door->isHitTestable = false;
        pairs.useBlocker(door);
    });
    tapCell(h, 1);
    EXPECT_TRUE(door->isHitTestable);
    h.advance(620);
    EXPECT_FALSE(door->isHitTestable);
}

TEST(KitPairs, ADamagedSaveReadsAsNothingFound) {
    for (const Json& bad : {Json("x"), Json::array({1, 1}), Json::array({1, "1", 1, 1, 1, 1, 1, 1})}) {
        SCOPED_TRACE(bad.dump());
        GameHarness h(withState({}, {}, {{kKey, bad}}));
        enterWith(h, totem());
        for (int c = 1; c <= 16; ++c) EXPECT_FALSE(faceUp(h, c)) << c;
        pick(h, 1, 14);
        EXPECT_EQ(h.settings()[kKey], Json::array({1, 0, 0, 0, 0, 0, 0, 0}));
    }
}

}  // namespace
