/*
 * Plays the lagoon tree scene and the inside of its cabinet through a game harness, from a seeded
 * save to taps at stage points, and checks messages, effects, saved flags and what is drawn. Each
 * test builds its own harness, so nothing carries over between tests. Inside a test the taps build
 * on one another: an item must be selected before the tap that uses it, and time must be advanced
 * before an animation's end can be read.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

constexpr double kLimbX = 190, kLimbY = 185, kCabinetX = 368, kCabinetY = 386;

// The limb is one of three cuts, and the hatchet leaves the satchel only when the other two are
// already saved. With trail10VinesCut alone the limb is the second cut and the hatchet stays; with
// both flags seeded it is the third and the hatchet goes.
TEST(Lagoon2Tree, TheHatchetGoesAtWhicheverOfItsThreeCutsComesLast) {
    struct Case {
        Json otherCuts;
        bool keptAfter;
    };
    const Case cases[] = {
        {Json::object(), true},
        {{{"shantyBeachVinesCut", true}}, true},
        {{{"trail10VinesCut", true}}, true},
        {{{"shantyBeachVinesCut", true}, {"trail10VinesCut", true}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.otherCuts.dump());
        // A fresh game for each row, since the cut is saved and would leave the next row without a
        // limb to chop.
        GameHarness h(seeded(c.otherCuts, {"hatchet"}));
        enterSettled(h, "scenes.lagoon_2_tree");
        selectItem(h, "hatchet");
        h.tap(kLimbX, kLimbY);
        expectEffect(h, "woodChop", 1);
        EXPECT_EQ(messageText(h), "You take the firewood");
        EXPECT_TRUE(savedFlag(h, "lagoon2TreeLimbCut"));
        EXPECT_TRUE(holds(h, "firewood"));
        EXPECT_EQ(holds(h, "hatchet"), c.keptAfter);
        EXPECT_EQ(h.game().currentSelectedItem, "");
        EXPECT_EQ(alphaOf(h, "obj_lagoon_2_tree_limb"), 0);
        h.advance(520);
        EXPECT_EQ(alphaOf(h, "obj_lagoon_2_tree_knot"), 1);
        // The cut limb is gone for good.
        h.enter("scenes.lagoon_2_tree");
        h.frame();
        EXPECT_EQ(alphaOf(h, "obj_lagoon_2_tree_limb"), 0);
        EXPECT_EQ(alphaOf(h, "obj_lagoon_2_tree_knot"), 1);
    }
}

TEST(Lagoon2Tree, TheLimbSwaysOnceAtATimeAndRefusesOtherItems) {
    GameHarness h(seeded({}, {"gold_key"}));
    enterSettled(h, "scenes.lagoon_2_tree");
    auto limb = h.find("obj_lagoon_2_tree_limb");
    h.tap(kLimbX, kLimbY);
    EXPECT_EQ(messageText(h), "This dry limb would make good firewood");
    expectEffect(h, "movingBranch", 0.5);
    // The second tap comes at 100, while the limb is still turned, and must not start another sway
    // or play the effect again. After 320 more, 420 in all, the rotation must be exactly 0.
    h.advance(100);
    EXPECT_NEAR(limb->rotation, 1, 0.15);
    h.tap(kLimbX, kLimbY);
    EXPECT_EQ(effectCount(h, "movingBranch"), 1);
    h.advance(320);
    EXPECT_EQ(limb->rotation, 0);
    selectItem(h, "gold_key");
    h.tap(kLimbX, kLimbY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_EQ(h.game().currentSelectedItem, "gold_key");
    EXPECT_FALSE(savedFlag(h, "lagoon2TreeLimbCut"));
}

TEST(Lagoon2Tree, TheGoldKeyOpensTheCabinetWhichTheNextTapEnters) {
    GameHarness h(seeded({}, {"hatchet", "gold_key"}));
    enterSettled(h, "scenes.lagoon_2_tree");
    h.tap(kCabinetX, kCabinetY);
    expectEffect(h, "hatchLockedShut", 0.2);
    EXPECT_EQ(messageText(h), "This cabinet in the trunk is locked");
    selectItem(h, "hatchet");
    h.tap(kCabinetX, kCabinetY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_EQ(h.game().currentSelectedItem, "hatchet");

    selectItem(h, "gold_key");
    h.tap(kCabinetX, kCabinetY);
    expectEffect(h, "chestOpen", 0.2);
    EXPECT_TRUE(savedFlag(h, "lagoon2TreeCabinetOpen"));
    EXPECT_FALSE(holds(h, "gold_key"));
    h.advance(420);
    for (const char* p : {"obj_lagoon_2_tree_trunk_open", "obj_lagoon_2_tree_amulet", "obj_lagoon_2_tree_mirror"})
        EXPECT_EQ(alphaOf(h, p), 1) << p;
    // Opening must not lead inside by itself: after 1420 in all the scene is still the tree, and
    // only the next tap zooms in.
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "scenes.lagoon_2_tree");
    h.tap(kCabinetX, kCabinetY);
    expectZoomTo(h, "scenes.lagoon_2_tree", "scenes.lagoon_2_tree_trunk_inside", 347, 285, 4);
}

TEST(Lagoon2Tree, TheOpenCabinetShowsWhatIsStillInIt) {
    struct Case {
        Json taken;
        double amulet, mirror;
    };
    const Case cases[] = {
        {Json::object(), 1, 1},
        {{{"itemTotem1AmuletTaken", true}}, 0, 1},
        {{{"itemMirror3Taken", true}}, 1, 0},
        {{{"itemTotem1AmuletTaken", true}, {"itemMirror3Taken", true}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken.dump());
        Json steps = c.taken;
        steps["lagoon2TreeCabinetOpen"] = true;
        GameHarness h(seeded(steps));
        enterSettled(h, "scenes.lagoon_2_tree");
        EXPECT_EQ(alphaOf(h, "obj_lagoon_2_tree_trunk_open"), 1);
        EXPECT_EQ(alphaOf(h, "obj_lagoon_2_tree_amulet"), c.amulet);
        EXPECT_EQ(alphaOf(h, "obj_lagoon_2_tree_mirror"), c.mirror);
    }
}

TEST(Lagoon2Tree, LeadsDownToTheShore) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.lagoon_2_tree");
    // Entering the scene is enough to put it on the map; this is read before the tap leads away.
    EXPECT_EQ(h.saved("table_map.json")["lagoon2Tree"], true);
    h.tap(800, 390);
    expectFade(h, "scenes.lagoon_2_tree", "scenes.lagoon_2");
}

TEST(Lagoon2TreeTrunkInside, GivesTheAmuletAndTheMirror) {
    GameHarness h(seeded({{"lagoon2TreeCabinetOpen", true}}));
    enterSettled(h, "scenes.lagoon_2_tree_trunk_inside");
    h.tap(227, 481);
    EXPECT_EQ(messageText(h), "You take the totem amulet");
    EXPECT_TRUE(savedFlag(h, "itemTotem1AmuletTaken"));
    h.tap(610, 503);
    EXPECT_EQ(messageText(h), "You take the large mirror");
    EXPECT_TRUE(savedFlag(h, "itemMirror3Taken"));
    // Json arrays compare in order, so the amulet must be saved before the mirror, as they were
    // taken.
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"totem_1_amulet", "mirror_3"}));
    // Leaving shows that the flags saved in here also empty the cabinet as seen from the tree.
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.lagoon_2_tree");
    EXPECT_EQ(alphaOf(h, "obj_lagoon_2_tree_amulet"), 0);
    EXPECT_EQ(alphaOf(h, "obj_lagoon_2_tree_mirror"), 0);
}

}  // namespace
