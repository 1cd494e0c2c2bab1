/*
 * Plays the clearing and the pot scene through a GameHarness, tapping at picture coordinates and
 * then reading the message, the saved tables, the held items and the alpha of objects. A test
 * prepares GameOptions, mostly through outside(), starts a harness on them, lets the scene settle
 * and only then taps. The starting state comes from those options, so a test that needs a
 * different one builds another harness.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// In the coordinates of the unscaled picture; on a wide screen they have to be scaled and shifted
// before they are tapped.
constexpr double kCarvingX = 514, kCarvingY = 147;

// Seeds the flag that the first show of the clearing would otherwise set, so the taps are tested
// without the fast travel offer. The arguments are taken by value because the flag is added to the
// copy. A caller's {} arrives as a null Json, which the keyed assignment turns into an object.
GameOptions outside(Json steps = Json::object(), Json items = Json::array()) {
    steps["hutOutsideFastTravelClosed"] = true;
    return seeded(steps, items);
}

// ---------------------------------------------------------------- the clearing

TEST(HutOutside, TheCarvingAnswersEachItemAndOnlyTheGaffPullsItDown) {
    struct Case {
        const char* name;
        const char* item;     // "" : none
        const char* text;     // "" : a stock wrong-item text
        bool taken;
    };
    const Case cases[] = {
        {"no item", "", "There is a stone carving up on the wall, too high to reach by hand", false},
        {"the ladder", "ladder", "The ladder is not tall enough to reach it", false},
        {"another item", "rope", "", false},
        {"the gaff", "gaff", "You take the stone carving", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row, since a taken carving and a spent gaff would otherwise carry
        // over into the next one.
        GameHarness h(outside({}, {"ladder", "rope", "gaff"}));
        enterSettled(h, "scenes.hut_outside");
        if (*c.item) selectItem(h, c.item);
        h.tap(kCarvingX, kCarvingY);
        if (*c.text) EXPECT_EQ(messageText(h), c.text);
        else EXPECT_TRUE(wrongItemText(messageText(h)));
        EXPECT_EQ(savedFlag(h, "itemStoneCarving1Taken"), c.taken);
        EXPECT_EQ(holds(h, "stone_carving_1"), c.taken);
        EXPECT_EQ(holds(h, "gaff"), !c.taken);
        // The gaff is used up and nothing is left selected; other items stay selected.
        EXPECT_EQ(h.game().currentSelectedItem, c.taken ? "" : c.item);
        EXPECT_EQ(alphaOf(h, "stone_carving_1"), c.taken ? 0 : 1);
    }
}

TEST(HutOutside, TheLadderRefusesAgainAndAgainAndATakenCarvingIsGone) {
    GameHarness h(outside({}, {"ladder"}));
    enterSettled(h, "scenes.hut_outside");
    selectItem(h, "ladder");
    for (int i = 0; i < 3; ++i) {
        h.tap(kCarvingX, kCarvingY);
        EXPECT_EQ(messageText(h), "The ladder is not tall enough to reach it");
        EXPECT_EQ(h.game().currentSelectedItem, "ladder");
    }
    // This game starts from the saved flag instead of a take, so it checks that the scene also
    // hides the carving when it is entered from a save.
    GameHarness later(outside({{"itemStoneCarving1Taken", true}}));
    enterSettled(later, "scenes.hut_outside");
    EXPECT_EQ(alphaOf(later, "stone_carving_1"), 0);
    EXPECT_FALSE(takesTouches(later, "stone_carving_1"));
    later.tap(kCarvingX, kCarvingY);
    EXPECT_FALSE(messageShown(later));
}

TEST(HutOutside, LeadsIntoTheHutToThePotAndBackToTheTrail) {
    {
        GameHarness h(outside());
        enterSettled(h, "scenes.hut_outside");
        h.tap(515, 470);
        expectEffect(h, "ladderFootsteps", 0.5);
        expectZoomTo(h, "scenes.hut_outside", "scenes.hut_inside_1", 521, 452, 4);
    }
    {
        GameHarness h(outside());
        enterSettled(h, "scenes.hut_outside");
        h.tap(670, 530);
        expectZoomTo(h, "scenes.hut_outside", "scenes.hut_outside_pot", 653, 515, 4);
    }
    GameHarness h(outside());
    enterSettled(h, "scenes.hut_outside");
    h.tap(520, 670);
    expectEffect(h, "ladderFootsteps", 0.5);
    expectFade(h, "scenes.hut_outside", "scenes.trail_2");
}

TEST(HutOutside, TheFirstShowOffersFastTravelOnceAndEveryShowRecordsTheScene) {
    // Seeded without outside(), because the flag has to be unset for the first show to play its
    // sound and set it.
    GameHarness h(seeded());
    enterSettled(h, "scenes.hut_outside");
    EXPECT_TRUE(savedFlag(h, "hutOutsideFastTravelClosed"));
    EXPECT_TRUE(h.effectPlaying("bling1"));
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.hut_outside");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
    EXPECT_EQ(h.saved("table_map.json")["hutOutside"], true);
    h.advance(3000);
    enterSettled(h, "scenes.hut_outside_pot");
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.hut_outside_pot");
    h.advance(3000);
    enterSettled(h, "scenes.hut_outside");
    // The flag is saved by now, so the second show stays silent although the scene was left and
    // entered again.
    EXPECT_FALSE(h.effectPlaying("bling1"));
}

TEST(HutOutside, OnAWideScreenTheContentShrinksAboutTheCentreButNotTheBackground) {
    GameOptions o = outside();
    o.width = 2048;
    o.height = 1024;
    GameHarness h(o);
    ASSERT_TRUE(h.game().device.isWide);
    enterSettled(h, "scenes.hut_outside");
    auto content = h.find("content");
    // Shrinking 1024 by 768 to 0.9 leaves margins of 51.2 and 38.4 on a side; the whole parts of
    // these are expected.
    EXPECT_EQ(content->xScale, 0.9);
    EXPECT_EQ(content->x, 51);
    EXPECT_EQ(content->y, 38);
    // As a sibling of the content group, the background is not reached by that group's scale.
    EXPECT_EQ(h.find("background")->parent(), h.find("content")->parent());
    // The carving is reached where the shrunk picture shows it.
    h.tap(51 + 0.9 * kCarvingX, 38 + 0.9 * kCarvingY);
    EXPECT_EQ(messageText(h), "There is a stone carving up on the wall, too high to reach by hand");
}

// ---------------------------------------------------------------- the pot

TEST(HutOutsidePot, GivesTheBrassTileOnceAndLeadsBack) {
    GameHarness h(outside());
    enterSettled(h, "scenes.hut_outside_pot");
    h.tap(545, 364);
    EXPECT_EQ(messageText(h), "You take the small brass tile");
    EXPECT_TRUE(holds(h, "small_brass_tile"));
    EXPECT_TRUE(savedFlag(h, "itemSmallBrassTileTaken"));
    h.key("back");
    expectEffect(h, "menuButtonClick", 1);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.hut_outside");
    // A second visit must not offer the tile again.
    enterSettled(h, "scenes.hut_outside_pot");
    EXPECT_EQ(alphaOf(h, "small_brass_tile"), 0);
}

}  // namespace
