/*
 * Plays the two temple halls and the use of the grappling hook at the lagoon, seeding flags and
 * inventory, tapping, and checking what is shown and saved. In the first hall a complete set of
 * carvings drains the water and opens the way to the pool room. In the second, mirrors and a staff
 * carry a light beam from holder to holder until the platform lifts and gives up a medallion.
 * Flags are saved as soon as a step is done, while the animation catches up later, so many checks
 * come before the clock moves and others after it.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

constexpr double kPanelX = 520, kPanelY = 217, kWaterX = 518, kWaterY = 410, kSlotX = 512, kSlotY = 460;
// Index n - 1 holds bracket n: a mirror hung at kBrackets[1] shows as mirror 2.
const engine::Point kBrackets[] = {{200, 148}, {825, 148}, {200, 388}, {825, 388}};

// Gives the placed flags with one carving left out; 0 matches no carving and yields the full set
// of five.
Json allCarvingsBut(int missing) {
    Json s = Json::object();
    for (int k = 1; k <= 5; ++k)
        if (k != missing) s["templeInside1Carving" + std::to_string(k) + "Placed"] = true;
    return s;
}

// ---------------------------------------------------------------- the first hall

TEST(TempleInside1, EachCarvingHasItsPlaceAndTheFifthDrainsTheWaterAtOnce) {
    // A different carving comes last in each round, which shows that the water waits for the
    // complete set and not for a certain carving or order.
    for (int last = 1; last <= 5; ++last) {
        SCOPED_TRACE(last);
        const std::string item = "stone_carving_" + std::to_string(last);
        GameHarness h(seeded(allCarvingsBut(last), {item}));
        enterSettled(h, "scenes.temple_inside_1");
        h.tap(kWaterX, kWaterY);
        EXPECT_EQ(messageText(h), "The water is too deep to wade through");
        EXPECT_EQ(alphaOf(h, "obj_temple_inside_1_carving_" + std::to_string(last)), 0);
        selectItem(h, item);
        h.tap(kPanelX, kPanelY);
        expectEffect(h, "grapplingOnBar", 0.5);
        expectEffect(h, "rumble2", 2);
        EXPECT_EQ(alphaOf(h, "obj_temple_inside_1_carving_" + std::to_string(last)), 1);
        // Both flags are set and the item is gone before the clock moves. The water takes longer:
        // it is near y 395 after 1500 ms, and at 595 and hidden by 6100 ms.
        EXPECT_TRUE(savedFlag(h, "templeInside1Carving" + std::to_string(last) + "Placed"));
        EXPECT_TRUE(savedFlag(h, "templeInside1CarvingWaterGone"));
        EXPECT_FALSE(holds(h, item));
        h.advance(1500);
        EXPECT_NEAR(h.find("obj_temple_inside_1_water")->y, 395, 0.5);
        h.advance(4600);
        EXPECT_EQ(h.find("obj_temple_inside_1_water")->y, 595);
        EXPECT_EQ(alphaOf(h, "obj_temple_inside_1_water"), 0);
    }
}

TEST(TempleInside1, ThePanelBeforeAndAfterTheWater) {
    GameHarness h(seeded(allCarvingsBut(3), {"z_key", "stone_carving_3"}));
    enterSettled(h, "scenes.temple_inside_1");
    h.tap(kPanelX, kPanelY);
    EXPECT_EQ(messageText(h), "The carved panel has five empty places. Carvings could fit into them");
    selectItem(h, "z_key");
    h.tap(kPanelX, kPanelY);
    EXPECT_TRUE(wrongItemText(messageText(h)));
    EXPECT_FALSE(savedFlag(h, "templeInside1CarvingWaterGone"));

    // The drained water has its own flag, so it is seeded beside the five carvings instead of
    // being left to follow from them.
    Json drained = allCarvingsBut(0);
    drained["templeInside1CarvingWaterGone"] = true;
    GameHarness after(seeded(drained, {"z_key"}));
    enterSettled(after, "scenes.temple_inside_1");
    EXPECT_EQ(alphaOf(after, "obj_temple_inside_1_water"), 0);
    after.tap(kPanelX, kPanelY);
    // With nothing selected the finished panel stays silent, yet a wrong item still gets its
    // answer.
    EXPECT_FALSE(messageShown(after));
    selectItem(after, "z_key");
    after.tap(kPanelX, kPanelY);
    EXPECT_TRUE(wrongItemText(messageText(after)));
    after.game().message.hide();
    after.tap(kWaterX, kWaterY);
    expectEffect(after, "stepsFootsteps", 0.3);
    expectZoomTo(after, "scenes.temple_inside_1", "scenes.temple_pool_room_1", 519, 393, 4);
}

TEST(TempleInside1, GivesTheTHandleAndLeadsOutBothWays) {
    GameHarness h(seeded({{"templeOutsideFastTravelClosed", true}}));
    enterSettled(h, "scenes.temple_inside_1");
    EXPECT_EQ(h.saved("table_map.json")["templeInside1"], true);
    h.tap(85, 350);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.temple_inside_2");
    h.enter("scenes.temple_inside_1");
    h.frame();
    h.tap(940, 350);
    expectFade(h, "scenes.temple_inside_1", "scenes.temple_outside");
    h.enter("scenes.temple_inside_1");
    h.advance(1000);
    h.tap(751, 351);
    EXPECT_EQ(messageText(h), "You take the T-handle");
    EXPECT_TRUE(holds(h, "t_handle"));
    // A fresh entry rebuilds the hall, and the handle must stay hidden because it was already
    // taken.
    h.enter("scenes.temple_inside_1");
    h.frame();
    EXPECT_EQ(alphaOf(h, "t_handle"), 0);
}

// ---------------------------------------------------------------- the second hall

Json lightAnd(Json extra) {
    extra["templeInside2LightShown"] = true;
    return extra;
}

// segment(4, true) gives obj_temple_inside_2_light_4_full, shown where the beam finds no further
// holder; the short form is shown where a holder passes it on.
std::string segment(int k, bool full) {
    return "obj_temple_inside_2_light_" + std::to_string(k) + (full ? "_full" : "");
}

// The beam visits brackets 3, 4, 1, 2 and then the staff. With n holders filled from the start of
// that order, segments 1 to n are short and n + 1 is full. With 3 and 1 filled but 4 empty, n is
// 1: segment 1 is short, segment 2 is full, and the mirror in bracket 1 adds nothing.
TEST(TempleInside2, TheBeamRunsAlongTheUnbrokenRunOfHolders) {
    struct Case {
        const char* name;
        Json filled;
        int shortUpTo;  // segments 1..n short, n + 1 full
    };
    const Case cases[] = {
        {"none", Json::object(), 0},
        {"bracket 3", {{"templeInside2Mirror3Placed", true}}, 1},
        {"brackets 3 and 1, a gap at 4", {{"templeInside2Mirror3Placed", true}, {"templeInside2Mirror1Placed", true}}, 1},
        {"brackets 3, 4, 1, 2",
         {{"templeInside2Mirror3Placed", true}, {"templeInside2Mirror4Placed", true}, {"templeInside2Mirror1Placed", true},
          {"templeInside2Mirror2Placed", true}},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(seeded(lightAnd(c.filled)));
        enterSettled(h, "scenes.temple_inside_2");
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(alphaOf(h, segment(k, false)), k <= c.shortUpTo ? 1 : 0) << k;
            EXPECT_EQ(alphaOf(h, segment(k, true)), k == c.shortUpTo + 1 ? 1 : 0) << k;
        }
    }
}

TEST(TempleInside2, BeforeTheLightNoBeamShowsAndTheStaffWaits) {
    // Holders are seeded without templeInside2LightShown: mirror and staff are in place, but no
    // full segment may show.
    GameHarness h(seeded({{"templeInside2Mirror3Placed", true}, {"templeInside2StaffPlaced", true}}));
    enterSettled(h, "scenes.temple_inside_2");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(alphaOf(h, segment(k, true)), 0);
    EXPECT_EQ(alphaOf(h, "obj_temple_inside_2_staff"), 1);
    h.tap(514, 250);
    EXPECT_EQ(messageText(h), "The staff stands in its slot, waiting for light");
    h.tap(kBrackets[2].x, kBrackets[2].y);
    EXPECT_EQ(messageText(h), "A mirror hangs in this bracket");
    h.tap(kBrackets[0].x, kBrackets[0].y);
    EXPECT_EQ(messageText(h), "An empty bracket. Something could hang here");
}

TEST(TempleInside2, AnyMirrorFitsAnyBracketAndTheLastHolderLiftsThePlatform) {
    // The Placed flags number the brackets, not the mirrors. So mirror_3 can still be carried
    // while bracket 3 is filled, and here it goes into bracket 2, the last empty one.
    GameHarness h(seeded(lightAnd({{"templeInside2Mirror3Placed", true}, {"templeInside2Mirror4Placed", true},
                                   {"templeInside2Mirror1Placed", true}}),
                         {"mirror_3", "staff"}));
    enterSettled(h, "scenes.temple_inside_2");
    selectItem(h, "mirror_3");
    h.tap(kBrackets[1].x, kBrackets[1].y);
    expectEffect(h, "placePryBar", 0.5);
    EXPECT_EQ(alphaOf(h, "obj_temple_inside_2_mirror_2"), 1);
    // Four mirrors make segments 1 to 4 short and 5 full. The staff, as fifth holder, shortens
    // segment 5 too, and only then is the lift recorded.
    EXPECT_EQ(alphaOf(h, segment(4, false)), 1);
    EXPECT_EQ(alphaOf(h, segment(5, true)), 1);
    EXPECT_FALSE(savedFlag(h, "templeInside2PlatformLifted"));
    // Bracket and slot share one sound at volumes 0.5 and 0.8, so the first must end before the
    // second is checked.
    h.advance(2000);  // the sounds are over
    h.tap(kSlotX, kSlotY);
    EXPECT_EQ(messageText(h), "There is a narrow slot in the platform");
    selectItem(h, "staff");
    h.tap(kSlotX, kSlotY);
    expectEffect(h, "placePryBar", 0.8);
    EXPECT_TRUE(savedFlag(h, "templeInside2PlatformLifted"));
    EXPECT_EQ(alphaOf(h, segment(5, false)), 1);
    // The lift was saved on the tap and its show follows: rumble and flash by 520 ms, the sliding
    // stone by 2020, final positions and no beam by 4120.
    h.advance(520);
    expectEffect(h, "rumble2", 2);
    expectEffect(h, "flashSound1", 1);
    h.advance(1500);
    expectEffect(h, "stoneSlidesDown", 1);
    h.advance(2100);
    EXPECT_EQ(h.find("obj_temple_inside_2_stone_bottom")->y, 440);
    EXPECT_EQ(h.find("obj_temple_inside_2_staff")->y, 262);
    EXPECT_EQ(h.find("obj_temple_inside_2_medallion")->y, 475);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(alphaOf(h, segment(k, false)), 0);
    // The brackets are silent; the slot leads to the medallion.
    h.advance(1000);  // the shake is over
    // A message left over from earlier would fail the silence check after the bracket tap.
    h.game().message.hide();
    h.advance(300);
    h.tap(kBrackets[0].x, kBrackets[0].y);
    EXPECT_FALSE(messageShown(h));
    h.tap(kSlotX, kSlotY);
    expectZoomTo(h, "scenes.temple_inside_2", "scenes.temple_inside_2_platform_slot", 512, 468, 4);
    h.advance(900);  // the curtain is gone
    h.tap(515, 451);
    EXPECT_EQ(messageText(h), "You take the skull medallion");
    EXPECT_TRUE(holds(h, "skull_medallion"));
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.temple_inside_2");
    EXPECT_EQ(alphaOf(h, "obj_temple_inside_2_medallion"), 0);
}

TEST(TempleInside2, EnteredWithEverythingInPlaceTheHallLifts500MsAfterItsShow) {
    GameHarness h(seeded(lightAnd({{"templeInside2Mirror1Placed", true}, {"templeInside2Mirror2Placed", true},
                                   {"templeInside2Mirror3Placed", true}, {"templeInside2Mirror4Placed", true},
                                   {"templeInside2StaffPlaced", true}})));
    // Plain enter makes the clock count from the entry itself. The flag is saved at once, and the
    // rumble starts between 480 and 520 ms.
    h.enter("scenes.temple_inside_2");
    EXPECT_TRUE(savedFlag(h, "templeInside2PlatformLifted"));
    h.advance(480);
    EXPECT_EQ(effectVolume(h, "rumble2"), -1);
    h.advance(40);
    expectEffect(h, "rumble2", 2);
}

TEST(TempleInside2, GivesTheHookAndLeadsBackToTheFirstHall) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_inside_2");
    EXPECT_EQ(h.saved("table_map.json")["templeInside2"], true);
    h.tap(117, 499);
    EXPECT_EQ(messageText(h), "You take the grappling hook");
    EXPECT_TRUE(holds(h, "grappling"));
    h.advance(1000);
    h.tap(960, 350);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.temple_inside_1");
}

// ---------------------------------------------------------------- the hook at the far shore

TEST(Lagoon2, TheHookThrownIntoTheTreeLeadsUpItAndIsTakenBackAtThePost) {
    GameHarness h(seeded({{"lagoon2FastTravelClosed", true}}, {"grappling"}));
    enterSettled(h, "scenes.lagoon_2");
    h.tap(290, 200);
    EXPECT_EQ(messageText(h), "The branches of the tree are too high to reach");
    selectItem(h, "grappling");
    h.tap(290, 200);
    EXPECT_TRUE(savedFlag(h, "lagoon2GrapplingPlaced"));
    EXPECT_FALSE(holds(h, "grappling"));
    h.tap(290, 200);
    expectZoomTo(h, "scenes.lagoon_2", "scenes.lagoon_2_tree", 275, 148, 4);
    h.enter("scenes.lagoon_2");
    h.advance(1000);
    h.tap(340, 400);
    EXPECT_EQ(messageText(h), "You take the grappling hook");
    EXPECT_TRUE(holds(h, "grappling"));
    EXPECT_FALSE(savedFlag(h, "lagoon2GrapplingPlaced"));
}

}  // namespace
