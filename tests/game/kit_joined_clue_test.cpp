/*
 * Two halves of a clay tablet, lying in two scenes, are taken in either order, and the saved
 * satchel and steps are compared after each taking. One half lies in the game's own hut scene, the
 * other in a drawer close-up that is registered before start-up. The first half taken goes in
 * under its own id; the second brings the joined tablet in place of both. That joining depends on
 * the saved step of the other half, not on its being in the satchel.
 */
#include <gtest/gtest.h>

#include "game/scenes/kit/joined_clue.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;

namespace {

// The other half's scene, as the pond cave's drawer lays it out.
GameOptions withDrawer(GameOptions o) {
    addFixture(o, {.kind = game::kit::Kind::CloseUp, .place = "drawer", .parent = "scenes.bow"},
               [](Family& s) { game::kit::clueHalf(s, game::kit::clayTabletHalf(2)); });
    return o;
}

// Enters the scene, taps the half by its picture's name and lets the taking finish. A failed
// ASSERT leaves just this helper and the calling test runs on, so the picture's name is given with
// the failure.
void take(GameHarness& h, const std::string& scene, const std::string& picture) {
    enterSettled(h, scene);
    ASSERT_TRUE(h.tap(picture)) << picture;
    EXPECT_EQ(messageText(h), "You take the piece of clay tablet");
    h.advance(500);
}

TEST(KitJoinedClue, WhicheverHalfIsTakenSecondBecomesTheJoinedTablet) {
    struct Case {
        const char* firstScene;
        const char* firstPicture;
        const char* firstId;
        const char* secondScene;
        const char* secondPicture;
    } cases[] = {
        {"scenes.hut_2_inside", "clue_clay_tablet_part_1", "clue_clay_tablet_part_1", "scenes.drawer", "clue_clay_tablet_part_2"},
        {"scenes.drawer", "clue_clay_tablet_part_2", "clue_clay_tablet_part_2", "scenes.hut_2_inside", "clue_clay_tablet_part_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstScene);
        // The rope is there from the start to show that joining leaves other items and their order
        // alone.
        GameHarness h(withDrawer(seeded({}, Json::array({"rope"}))));
        take(h, c.firstScene, c.firstPicture);
        EXPECT_EQ(h.saved("table_items.json"), Json::array({"rope", c.firstId}));
        // Visiting the first scene again changes nothing: the half stays under its own id.
        enterSettled(h, c.firstScene);
        EXPECT_FALSE(h.isShown(c.firstPicture));
        take(h, c.secondScene, c.secondPicture);
        // Still two entries: the first half's id is gone and the joined tablet stands after the
        // rope, while both halves keep their own steps.
        EXPECT_EQ(h.saved("table_items.json"), Json::array({"rope", "clue_clay_tablet_both"}));
        EXPECT_TRUE(savedFlag(h, "clayTabletPart1Taken"));
        EXPECT_TRUE(savedFlag(h, "clayTabletPart2Taken"));
    }
}

TEST(KitJoinedClue, TheSecondHalfJoinsEvenWhenTheFirstIsNoLongerInTheSatchel) {
    // The first half already gone (a damaged satchel): nothing is lost, the joined tablet arrives.
    GameHarness h(withDrawer(seeded({{"clayTabletPart1Taken", true}})));
    take(h, "scenes.drawer", "clue_clay_tablet_part_2");
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"clue_clay_tablet_both"}));
}

}  // namespace
