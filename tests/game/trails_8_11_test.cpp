/*
 * Covers the rules shared by the trail's locations, then the obstacles from the ninth trail to the
 * eleventh: the pit, the two walls of vines, the magnet and the fast travel notice. The obstacles
 * follow one pattern, where a tap with nothing or the wrong item gives a text, the right item
 * clears the way without walking on, and a further tap leads through. The vines of two scenes
 * share one table, because the hatchet's life in the satchel depends on cuts made in different
 * places.
 */
#include <gtest/gtest.h>

#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

TEST(TrailsLocations, EachRecordsItselfUnderTheMainSoundtrackAndMarksItsMapKey) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"scenes.trail_1", "trail1"}, {"scenes.trail_2", "trail2"}, {"scenes.trail_3", "trail3"},
        {"scenes.trail_4", "trail4"}, {"scenes.trail_5", "trail5"}, {"scenes.trail_6", "trail6"},   {"scenes.trail_7", "trail7"},
        {"scenes.trail_8", "trail8"}, {"scenes.trail_9", "trail9"}, {"scenes.trail_10", "trail10"}, {"scenes.trail_10_cave", "trail10Cave"},
        {"scenes.trail_11", "trail11"},
    };
    for (const auto& [scene, key] : cases) {
        SCOPED_TRACE(scene);
        // A new game for every scene keeps the map table down to the one key compared below. With
        // a shared game the keys of earlier scenes would add up.
        GameHarness h(seeded());
        enterSettled(h, scene, 500);
        EXPECT_EQ(h.saved("table_settings.json")["currentScene"], scene);
        EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
        EXPECT_EQ(h.saved("table_map.json"), Json({{key, true}}));
        EXPECT_TRUE(h.game().hud.groupHUDVisible);
        // A location has no back button, unlike a close-up such as the wall puzzle.
        EXPECT_EQ(h.find("btnBack"), nullptr);
    }
}

// ---------------------------------------------------------------- the pit

constexpr double kPitX = 520, kPitY = 600;

TEST(Trail9, ThePitTakesTheLadderOnceAndIsThenTheWayOn) {
    GameHarness h(seeded({}, {"ladder", "rope"}));
    enterSettled(h, "scenes.trail_9");
    h.tap(kPitX, kPitY);
    EXPECT_EQ(messageText(h), "The pit is too wide to jump across");
    selectItem(h, "rope");
    h.tap(kPitX, kPitY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    // A refused item stays selected, and the ladder needs a selection of its own.
    EXPECT_EQ(h.game().currentSelectedItem, "rope");

    selectItem(h, "ladder");
    h.tap(kPitX, kPitY);
    expectEffect(h, "placeWood", 1);
    EXPECT_EQ(alphaOf(h, "obj_trail_9_ladder"), 1);
    EXPECT_FALSE(holds(h, "ladder"));
    EXPECT_TRUE(savedFlag(h, "trail9LadderPlaced"));
    // Time enough for a crossing to show, had the tap that places the ladder also started one.
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "scenes.trail_9");

    selectItem(h, "rope");  // whatever is selected, the ladder now leads across
    h.tap(kPitX, kPitY);
    h.advance(500);
    EXPECT_EQ(h.currentScene(), "scenes.trail_10");
    // The rope was selected during the crossing but not used up by it.
    EXPECT_TRUE(holds(h, "rope"));
}

TEST(Trail9, ItsContentMovesUpOnAWideScreen) {
    for (const bool isWide : {false, true}) {
        SCOPED_TRACE(isWide);
        GameHarness h(onScreen(seeded({{"trail9LadderPlaced", true}}), isWide));
        enterSettled(h, "scenes.trail_9");
        // On the 2048 x 1024 screen the content sits 50 higher, and on the stage's own shape it
        // stays at 0.
        EXPECT_EQ(h.find("content")->y, isWide ? -50 : 0);
        EXPECT_EQ(alphaOf(h, "obj_trail_9_ladder"), 1);
    }
}

// ---------------------------------------------------------------- the hatchet's vines

struct VinesSite {
    const char* scene;
    const char* flag;      // this site's cut
    const char* others[2]; // the hatchet's other two cuts
    double x, y;
    const char* picture;
    const char* text;
    // The move expected from a tap once the vines are cut.
    Way through;
};

// Flag and others together name the same three cuts in both rows, so either site can be tested as
// the first, second or third.
const VinesSite kSites[] = {
    {"scenes.trail_10", "trail10VinesCut", {"shantyBeachVinesCut", "lagoon2TreeLimbCut"}, 170, 390, "obj_trail_10_vines",
     "Thick vines cover the rock face", {Move::SlideRight, "scenes.trail_10_cave"}},
    {"scenes.trail_11", "shantyBeachVinesCut", {"trail10VinesCut", "lagoon2TreeLimbCut"}, 130, 350, "obj_trail_11_vines",
     "Large vines block the path ahead", {Move::SlideRight, "scenes.shanty_beach"}},
};

TEST(TrailsVines, NothingOrAnotherItemLeavesTheVinesStanding) {
    for (const auto& site : kSites) {
        SCOPED_TRACE(site.scene);
        // The seeded step marks the eleventh trail's fast travel notice as already shown, so it
        // does not open on entry and mix with the texts and sounds under test.
        GameHarness h(seeded({{"trail11FastTravelClosed", true}}, {"rope"}));
        enterSettled(h, site.scene);
        h.tap(site.x, site.y);
        EXPECT_EQ(messageText(h), site.text);
        expectEffect(h, "cutBush", 0.5);
        selectItem(h, "rope");
        h.tap(site.x, site.y);
        EXPECT_TRUE(wrongItemText(messageText(h)));
        EXPECT_FALSE(h.game().step(game::flag::named(site.flag).value()));
        EXPECT_EQ(alphaOf(h, site.picture), 1);
    }
}

TEST(TrailsVines, TheHatchetCutsAndLeavesTheSatchelOnlyAtItsThirdCut) {
    for (const auto& site : kSites) {
        // Before counts the cuts already made elsewhere. With 0 or 1 the hatchet stays in the
        // satchel, and with 2 this cut is the third and the hatchet is gone. The selection is
        // cleared in all three cases.
        for (int before = 0; before <= 2; ++before) {
            SCOPED_TRACE(std::string(site.scene) + " after " + std::to_string(before) + " cuts");
            Json steps = {{"trail11FastTravelClosed", true}};
            for (int i = 0; i < before; ++i) steps[site.others[i]] = true;
            GameHarness h(seeded(steps, {"hatchet"}));
            enterSettled(h, site.scene);
            selectItem(h, "hatchet");
            h.tap(site.x, site.y);
            expectEffect(h, "woodChop", 1);
            EXPECT_TRUE(savedFlag(h, site.flag));
            EXPECT_EQ(holds(h, "hatchet"), before < 2);
            EXPECT_EQ(h.game().currentSelectedItem, "");
            // The vines fade rather than vanish: about half gone after 250 ms and fully gone by
            // 550 ms.
            h.advance(250);
            EXPECT_NEAR(alphaOf(h, site.picture), 0.5, 0.05);
            h.advance(300);
            EXPECT_EQ(alphaOf(h, site.picture), 0);
            EXPECT_EQ(h.currentScene(), site.scene);  // the cut does not walk through
        }
    }
}

TEST(TrailsVines, CutVinesAreGoneAndLeadThroughWhateverIsSelected) {
    for (const auto& site : kSites) {
        SCOPED_TRACE(site.scene);
        GameHarness h(seeded({{site.flag, true}, {"trail11FastTravelClosed", true}}, {"hatchet"}));
        enterSettled(h, site.scene);
        EXPECT_EQ(alphaOf(h, site.picture), 0);
        // Selecting the hatchet shows that cut vines no longer treat it as a tool: the tap walks
        // through and the hatchet is kept.
        selectItem(h, "hatchet");
        h.tap(site.x, site.y);
        EXPECT_TRUE(holds(h, "hatchet"));
        expectWay(h, site.scene, site.through);
    }
}

// ---------------------------------------------------------------- the cave and the crossroads

TEST(Trail10Cave, TheMagnetIsTakenOnce) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.trail_10_cave");
    ASSERT_TRUE(h.tap("magnet"));
    EXPECT_EQ(messageText(h), "You take the magnet");
    EXPECT_TRUE(holds(h, "magnet"));
    EXPECT_TRUE(savedFlag(h, "itemMagnetTaken"));
    // The second game knows only what the first one saved, so a magnet taken but not recorded
    // would be back on view.
    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.trail_10_cave");
    EXPECT_EQ(alphaOf(again, "magnet"), 0);
}

TEST(Trail11, TheFastTravelNoticeShowsOnTheFirstVisitOnly) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.trail_11");
    // The step is saved on arrival, without a tap on the notice, and that is what keeps the sound
    // quiet after the restart.
    EXPECT_TRUE(savedFlag(h, "trail11FastTravelClosed"));
    expectEffect(h, "bling1", 0.6);
    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.trail_11");
    EXPECT_EQ(effectChannel(again, "bling1"), 0);
}

}  // namespace
