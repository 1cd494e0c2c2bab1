// The key-lock close-up on a fixture scene: what the keyhole answers to each selection, the two
// key pictures and the way back, for both members' values.
#include <gtest/gtest.h>

#include "game/scenes/kit/key_lock.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::KeyLock;
using game::kit::KeyLockSpec;

namespace {

// One user of the close-up: its values, and the text the player should read at the locked keyhole.
struct Member {
    const char* name;
    KeyLockSpec spec;
    const char* lockedText;  // its English text
};

const Member kMembers[] = {
    {"the hatch", {.key = "rusty_key", .flag = game::flag::hutInside1HatchLockCompleted, .keyPicture = "key_1.jpg", .turnedPicture = "key_2.jpg",
                   .keyX = 476, .keyY = 367, .holeX = 512, .holeY = 430, .lockedText = "wellCave2BoxTileMissing"},
     "A tile is missing here"},
    {"the trunk", {.key = "z_key", .flag = game::flag::pond2CaveTrunkUnlocked, .keyPicture = "key_1.jpg", .turnedPicture = "key_2.jpg",
                   .keyX = 710, .keyY = 390, .holeX = 653, .holeY = 370, .lockedText = "wellCave2BoxTileMissing"},
     "A tile is missing here"},
};

// Enters the close-up at kScene with kFixtureParent as the scene to go back to. The spec is copied
// into the build, which makes the lock and then adds its keyhole.
void enterWith(GameHarness& h, const KeyLockSpec& spec) {
    enterFixture(h, [spec](Family& f) { f.make<KeyLock>(f, spec).keyhole(); }, game::kit::Kind::CloseUp);
}

TEST(KitKeyLock, TheKeyShowsTurnsAndLeadsBackAfterTwelveHundred) {
    for (const auto& m : kMembers) {
        SCOPED_TRACE(m.name);
        GameHarness h(seeded({}, {m.spec.key}));
        enterWith(h, m.spec);
        selectItem(h, m.spec.key);
        h.tap(m.spec.holeX, m.spec.holeY);
        // The key is used up and the flag saved at the tap, before the picture turns; the later
        // tests rely on this when they leave early.
        EXPECT_FALSE(holds(h, m.spec.key));
        EXPECT_TRUE(savedFlag(h, m.spec.flag));
        expectEffect(h, "turnCrankHandle", 0.5);
        EXPECT_EQ(alphaOf(h, "key"), 1);
        EXPECT_EQ(alphaOf(h, "keyTurned"), 0);
        // The turned picture is half visible at 750 ms and full by 1050 ms, with the scene still
        // unchanged.
        h.advance(750);
        EXPECT_NEAR(alphaOf(h, "keyTurned"), 0.5, 0.1);
        h.advance(300);
        EXPECT_EQ(alphaOf(h, "keyTurned"), 1);
        EXPECT_EQ(h.currentScene(), kScene);
        // 1050 + 150 reaches the 1200 ms at which the way back starts; the other 750 ms are for
        // the change of scene.
        h.advance(150 + 650 + 100);
        EXPECT_EQ(h.currentScene(), kFixtureParent);
    }
}

TEST(KitKeyLock, TheKeyholeAnswersOtherItemsAndNoItem) {
    for (const auto& m : kMembers) {
        SCOPED_TRACE(m.name);
        for (const bool other : {true, false}) {
            // The key is in the satchel in both rounds but never selected: the keyhole goes by the
            // selection, not by what the player holds.
            GameHarness h(seeded({}, {m.spec.key, "flint"}));
            enterWith(h, m.spec);
            if (other) selectItem(h, "flint");
            h.tap(m.spec.holeX, m.spec.holeY);
            if (other) {
                // A wrong item is refused without the locked sound and stays selected.
                EXPECT_TRUE(wrongItemText(messageText(h)));
                EXPECT_EQ(effectCount(h, "chestLocked"), 0);
                EXPECT_EQ(h.game().currentSelectedItem, "flint");
            } else {
                EXPECT_EQ(messageText(h), m.lockedText);
                expectEffect(h, "chestLocked", 0.5);
            }
            // Neither answer costs the key or opens the lock.
            EXPECT_TRUE(holds(h, m.spec.key));
            EXPECT_FALSE(savedFlag(h, m.spec.flag));
        }
    }
}

// A member's key put in its hole and turning for 300 ms.
void turnTheKey(GameHarness& h, const Member& m) {
    enterWith(h, m.spec);
    selectItem(h, m.spec.key);
    h.tap(m.spec.holeX, m.spec.holeY);
    // 300 ms is well before the 1200 ms of the way back, so that is still to come when the tests
    // act.
    h.advance(300);
}

TEST(KitKeyLock, NothingIsLockedWhileTheKeyTurnsAndBackLeavesOnlyOnce) {
    const auto& m = kMembers[0];
    GameHarness h(seeded({}, {m.spec.key}));
    turnTheKey(h, m);
    h.tap(m.spec.holeX, m.spec.holeY);  // the key is gone: the keyhole finds nothing selected
    EXPECT_EQ(messageText(h), m.lockedText);
    h.key("back");
    // The back button takes the player out ahead of the timed way back.
    h.advance(450);
    EXPECT_EQ(h.currentScene(), kFixtureParent);
    // Runs to 300 + 450 + 1500 = 2250 ms, past the moment the timed way back was due. A single
    // curtain change shows that it did not leave a second time.
    h.advance(1500);
    EXPECT_EQ(h.currentScene(), kFixtureParent);
    EXPECT_EQ(curtainChanges(h), 1);
}

// The way back is the visit's own: a player who has gone to the map meanwhile stays there.
TEST(KitKeyLock, TheMapTakenWhileTheKeyTurnsIsNotUndoneByTheWayBack) {
    const auto& m = kMembers[0];
    GameHarness h(seeded({}, {m.spec.key}));
    turnTheKey(h, m);
    ASSERT_TRUE(h.tap("btnMap"));
    // By 2300 ms the way back would have fired; the player is still on the map, and the lock stays
    // open because its flag was saved at the tap.
    h.advance(2000);
    EXPECT_EQ(h.currentScene(), "ui.map");
    EXPECT_TRUE(savedFlag(h, m.spec.flag));
}

}  // namespace
