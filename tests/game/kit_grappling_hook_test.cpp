// The movable grappling hook at its two places, on fixture scenes.
#include <gtest/gtest.h>

#include "game/scenes/kit/grappling_hook.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::HookPlace;

namespace {

// Registers both places in one game; addFixture runs the earlier beforeStartUp first, so the
// second registration adds to the first. The builds keep a pointer to the hook's values, which
// works because trail5Hook and lagoon2Hook return references to lasting objects.
GameOptions hooks(GameOptions o) {
    for (const auto& [place, hook] : {std::pair{"trail_5", &game::kit::trail5Hook()}, {"lagoon_2", &game::kit::lagoon2Hook()}})
        addFixture(o, {.kind = game::kit::Kind::Location, .place = place}, [hook](Family& s) {
            s.make<game::kit::GrapplingHook>(s, *hook);
        });
    return o;
}

// The hook is held by reference, so its address can be compared with that of trail5Hook to tell
// which place a case is about.
struct Place {
    const char* scene;
    const HookPlace& hook;
};
const Place kPlaces[] = {{"scenes.trail_5", game::kit::trail5Hook()}, {"scenes.lagoon_2", game::kit::lagoon2Hook()}};

// Taps go to the place's own coordinates, so a test follows the values if a hotspot is moved.
void tapTarget(GameHarness& h, const HookPlace& p) { h.tap(p.targetX, p.targetY); }
void tapPost(GameHarness& h, const HookPlace& p) { h.tap(p.postX, p.postY); }

TEST(KitGrapplingHook, AThrowFromEitherHotspotHangsTheHookWithoutClimbing) {
    for (const auto& pl : kPlaces)
        for (const bool fromPost : {false, true}) {
            SCOPED_TRACE(std::string(pl.scene) + (fromPost ? " post" : " target"));
            GameHarness h(hooks(seeded({}, {"grappling"})));
            enterSettled(h, pl.scene);
            selectItem(h, "grappling");
            // Either hotspot takes the throw when the hook is selected.
            fromPost ? tapPost(h, pl.hook) : tapTarget(h, pl.hook);
            expectEffect(h, "throwGrappling", 0.5);
            EXPECT_FALSE(holds(h, "grappling"));
            EXPECT_EQ(h.game().currentSelectedItem, "");
            // The step is saved at the throw, before the rope has faded in, so leaving early does
            // not lose the hook.
            EXPECT_TRUE(savedFlag(h, pl.hook.flag));
            // The rope is half visible at 250 ms and full by 550 ms, which fits a fade of 500 ms.
            h.advance(250);
            EXPECT_NEAR(alphaOf(h, "rope"), 0.5, 0.05);
            h.advance(300);
            EXPECT_DOUBLE_EQ(alphaOf(h, "rope"), 1);
            // Time enough for a climb to have changed the scene, had the throw started one.
            h.advance(1500);
            EXPECT_EQ(h.currentScene(), pl.scene);
        }
}

TEST(KitGrapplingHook, WhereItHangsTheTargetLeadsOnAndThePostGivesItBackWhateverIsSelected) {
    for (const auto& pl : kPlaces) {
        SCOPED_TRACE(pl.scene);
        // The magnet is of no use here; it is selected to show that a hanging hook is answered
        // before the selection is looked at.
        GameHarness h(hooks(seeded({{pl.hook.flag.name(), true}}, {"magnet"})));
        enterSettled(h, pl.scene);
        EXPECT_DOUBLE_EQ(alphaOf(h, "rope"), 1);
        selectItem(h, "magnet");
        tapTarget(h, pl.hook);
        tapTarget(h, pl.hook);  // a second tap while it climbs
        // A place may have no climbing sound. Where it has one, a count of 1 shows that the second
        // tap did not start a second climb.
        if (!pl.hook.climbSound.empty()) {
            expectEffect(h, pl.hook.climbSound, pl.hook.climbFactor);
            EXPECT_EQ(effectCount(h, pl.hook.climbSound), 1);
        }
        expectZoomTo(h, pl.scene, pl.hook.leadsTo, pl.hook.zoomX, pl.hook.zoomY, pl.hook.zoomFactor);
        // The selected magnet drew no refusal on the way up.
        EXPECT_FALSE(messageShown(h));

        enterSettled(h, pl.scene, 1000);  // the zoom's curtain lifts
        selectItem(h, "magnet");
        tapPost(h, pl.hook);
        // Taking the hook back hides the rope at once, with no fade, and clears the step in the
        // same tap.
        EXPECT_DOUBLE_EQ(alphaOf(h, "rope"), 0);
        EXPECT_FALSE(savedFlag(h, pl.hook.flag));
        EXPECT_EQ(messageText(h), h.game().core.getLangText("takeGrappling"));
        EXPECT_TRUE(holds(h, "grappling"));
        EXPECT_TRUE(holds(h, "magnet"));
        expectEffect(h, "takeItem", 0.3);
        // The way on is closed until the next throw.
        tapTarget(h, pl.hook);
        h.advance(1500);
        EXPECT_EQ(h.currentScene(), pl.scene);
        // A fresh entry builds the scene from the saved step, so the rope must stay hidden here
        // too.
        enterSettled(h, pl.scene);
        EXPECT_DOUBLE_EQ(alphaOf(h, "rope"), 0);
    }
}

TEST(KitGrapplingHook, WithoutTheHookBothHotspotsDescribeOrRefuse) {
    for (const auto& pl : kPlaces) {
        SCOPED_TRACE(pl.scene);
        // The hook hangs at the other place: nothing here tells of it.
        const std::string other = &pl.hook == &game::kit::trail5Hook() ? "lagoon2GrapplingPlaced" : "trail5GrapplingPlaced";
        // The step of the other place is set, which shows that each place reads its own flag and
        // not merely whether the hook hangs somewhere.
        GameHarness h(hooks(seeded({{other, true}}, {"magnet"})));
        enterSettled(h, pl.scene);
        tapTarget(h, pl.hook);
        // The target's description comes from the place's values, while the post has the same text
        // at both places.
        EXPECT_EQ(messageText(h), h.game().core.getLangText(pl.hook.targetText));
        tapPost(h, pl.hook);
        EXPECT_EQ(messageText(h), h.game().core.getLangText("trail5Post"));
        selectItem(h, "magnet");
        tapTarget(h, pl.hook);
        EXPECT_TRUE(wrongItemText(messageText(h)));
        tapPost(h, pl.hook);
        EXPECT_TRUE(wrongItemText(messageText(h)));
        EXPECT_FALSE(h.game().step(pl.hook.flag));
        h.advance(1500);
        EXPECT_EQ(h.currentScene(), pl.scene);
    }
}

TEST(KitGrapplingHook, TakenBackAndThrownAgainTheWayUpIsOpenAgain) {
    const auto& pl = kPlaces[0];
    GameHarness h(hooks(seeded({{pl.hook.flag.name(), true}})));
    enterSettled(h, pl.scene);
    // The same post does both jobs: with the hook hanging it gives it back, and with the hook in
    // hand it takes the throw.
    tapPost(h, pl.hook);
    h.advance(400);
    selectItem(h, "grappling");
    tapPost(h, pl.hook);
    EXPECT_TRUE(savedFlag(h, pl.hook.flag));
    // Waits out the rope's fade before the target is tapped.
    h.advance(600);
    tapTarget(h, pl.hook);
    h.advance(2000);
    EXPECT_EQ(h.currentScene(), pl.hook.leadsTo);
}

}  // namespace
