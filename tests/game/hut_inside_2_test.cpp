#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

constexpr double kCrateX = 915, kCrateY = 370;

GameOptions upstairs(Json steps = Json::object(), Json items = Json::array(), std::function<void(Json&)> tweak = nullptr) {
    auto s = framework_test::settingsInGame("scenes.hut_inside_2");
    if (tweak) tweak(s);
    return seeded(steps, items, s);
}

// ---------------------------------------------------------------- the upper room

TEST(HutInside2, TheShutCrateLeadsIntoItsPuzzleWhateverIsSelected) {
    for (const char* item : {"", "small_brass_tile"}) {
        SCOPED_TRACE(item);
        GameHarness h(upstairs({}, {"small_brass_tile"}));
        enterSettled(h, "scenes.hut_inside_2");
        EXPECT_EQ(h.saved("table_map.json")["hutInside2"], true);
        if (*item) selectItem(h, item);
        h.tap(kCrateX, kCrateY);
        expectZoomTo(h, "scenes.hut_inside_2", "scenes.hut_inside_2_crate_puzzle", 890, 354, 4);
        h.advance(1000);
        EXPECT_FALSE(h.playingOn(3).empty());
        EXPECT_TRUE(holds(h, "small_brass_tile"));
    }
}

TEST(HutInside2, TheCrateOpensOnceAfterItsPuzzleAndThenLeadsToTheHacksaw) {
    GameHarness h(upstairs({{"hutInside2CratePuzzleSolved", true}}));
    enterSettled(h, "scenes.hut_inside_2", 0);
    EXPECT_TRUE(savedFlag(h, "hutInside2CrateOpen"));
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_2_crate_open"), 0);
    h.advance(780);
    EXPECT_FALSE(h.effectPlaying("openHatch"));
    h.advance(40);
    expectEffect(h, "openHatch", 0.2);
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_2_crate_open"), 1);
    h.tap(kCrateX, kCrateY);
    expectZoomTo(h, "scenes.hut_inside_2", "scenes.hut_inside_2_crate", 890, 374, 4);
    h.advance(900);  // the curtain clears
    h.tap(525, 331);
    EXPECT_EQ(messageText(h), "You take the hacksaw");
    EXPECT_TRUE(holds(h, "hacksaw"));
    EXPECT_TRUE(savedFlag(h, "itemHacksawTaken"));
    h.key("escape");
    expectEffect(h, "menuButtonClick", 1);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.hut_inside_2");
    h.advance(1000);
    EXPECT_FALSE(h.effectPlaying("openHatch"));
    EXPECT_EQ(alphaOf(h, "obj_hut_inside_2_crate_open"), 1);
    enterSettled(h, "scenes.hut_inside_2_crate");
    EXPECT_EQ(alphaOf(h, "hacksaw"), 0);
}

TEST(HutInside2, TheKeyTheBarrelAndTheHatchDown) {
    GameHarness h(upstairs());
    enterSettled(h, "scenes.hut_inside_2");
    h.tap(78, 400);
    EXPECT_EQ(messageText(h), "You take the pewter key");
    EXPECT_TRUE(holds(h, "pewter_key"));
    EXPECT_TRUE(savedFlag(h, "itemPewterKeyTaken"));
    EXPECT_EQ(alphaOf(h, "pewter_key"), 0);
    h.tap(270, 387);
    expectZoomTo(h, "scenes.hut_inside_2", "scenes.hut_inside_2_clue", 281, 394, 4);

    GameHarness down(upstairs());
    enterSettled(down, "scenes.hut_inside_2");
    down.tap(670, 240);
    expectEffect(down, "ladderFootsteps", 0.2);
    down.advance(1400);
    EXPECT_EQ(down.currentScene(), "scenes.hut_inside_1");
}

// ---------------------------------------------------------------- the barrel clue

TEST(HutInside2Clue, FilesTheBarrelPhotoAndCarriesTheCameraBubbleUnlessItWasShown) {
    for (const bool bubbleDue : {true, false}) {
        SCOPED_TRACE(bubbleDue);
        GameHarness h(upstairs({}, {"rope"}, [bubbleDue](Json& s) { s["showTooltipTouchCamera"] = bubbleDue; }));
        enterSettled(h, "scenes.hut_inside_2_clue");
        EXPECT_TRUE(savedFlag(h, "hutInside2ClueFound"));
        EXPECT_EQ(h.saved("table_settings.json")["showTooltipTouchCamera"], false);
        EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.hut_inside_2_clue");
        h.advance(300);
        EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"hut_inside_2_barrel"}));
        h.advance(8000);
        EXPECT_EQ(alphaOf(h, "cameraBubble"), bubbleDue ? 1 : 0);
        h.key("back");
        h.advance(900);
        EXPECT_EQ(h.currentScene(), "scenes.hut_inside_2");
        EXPECT_FALSE(h.saved("table_map.json").contains("hutInside2Clue"));
    }
}

}  // namespace
