/*
 * Plays one shanty's front room, shoes close-up, back room and outside view through a game harness
 * and checks what the player would see, hear, hold and save. The tests seed step flags and held
 * items, enter a scene, tap it, and read the outcome at once or after moving the clock on.
 * Progress passes between rooms as step flags, so a later visit is imitated by seeding flags into
 * a fresh harness rather than replaying the puzzle. An item has to be selected before the tap that
 * uses it.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

struct FadeExit {
    double x, y;
    const char* target;
};

// Builds a new harness for every exit, because a successful tap leaves the scene and the next exit
// must be tried from its start. The same steps are seeded for all exits in a call. By default no
// step is done, so an exit behind a closed door needs its flag passed in.
void checkFades(const char* scene, std::initializer_list<FadeExit> exits, Json steps = Json::object()) {
    for (const auto& e : exits) {
        SCOPED_TRACE(std::string(scene) + " -> " + e.target);
        GameHarness h(seeded(steps));
        h.enter(scene);
        h.tap(e.x, e.y);
        expectFade(h, scene, e.target);
    }
}

// ---------------------------------------------------------------- front room

constexpr double kDoorX = 550, kDoorY = 270;

TEST(Shanty3Inside1, RecordsItselfAndLeadsOutToTheShoesAndTheClothes) {
    checkFades("scenes.shanty_3_inside_1", {{75, 320, "scenes.shanty_courtyard"}});
    GameHarness h(seeded());
    h.enter("scenes.shanty_3_inside_1");
    // Both records are expected from entering alone, before any tap.
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.shanty_3_inside_1");
    EXPECT_EQ(h.saved("table_map.json")["shanty3Inside1"], true);
    h.tap(930, 250);
    EXPECT_EQ(messageText(h), "You try the clothes but they don't fit");
    // The clock has not moved since the clothes message appeared, so that message must not swallow
    // this tap.
    h.tap(820, 440);
    expectZoomTo(h, "scenes.shanty_3_inside_1", "scenes.shanty_3_inside_1_shoes", 799, 403, 4);
}

TEST(Shanty3Inside1, TheShutDoorJoltsAndSaysItsBarsAreTooStrong) {
    GameHarness h(seeded());
    h.enter("scenes.shanty_3_inside_1");
    auto door = h.find("obj_shanty_3_inside_1_cell_door");
    EXPECT_EQ(door->x, 482);
    EXPECT_EQ(door->y, 422);
    h.tap(kDoorX, kDoorY);
    expectEffect(h, "tilesLock", 0.5);
    EXPECT_EQ(messageText(h), "These bars are too strong to break or cut");
    // The jolt is applied within the tap itself: 2 to the right (482 to 484) and narrowed to 0.99.
    // It still holds at 80 on the clock and is fully undone by 120.
    EXPECT_EQ(door->x, 484);
    EXPECT_DOUBLE_EQ(door->xScale, 0.99);
    h.advance(80);
    EXPECT_EQ(door->x, 484);
    h.advance(40);
    EXPECT_EQ(door->x, 482);
    EXPECT_EQ(door->xScale, 1);
    // A failed try must not count as placing the bar, since with this flag set the next tap would
    // lift the door.
    EXPECT_FALSE(h.game().step(game::flag::shanty3Inside1PryBarPlaced));
}

TEST(Shanty3Inside1, AWrongItemLeavesTheDoorAndTheSelection) {
    // The right tool is held too but not selected, which shows that the door goes by the selection
    // and not by what the player carries.
    GameHarness h(seeded(Json::object(), {"flint", "large_pry_bar"}));
    h.enter("scenes.shanty_3_inside_1");
    selectItem(h, "flint");
    h.tap(kDoorX, kDoorY);
    EXPECT_TRUE(wrongItemText(messageText(h))) << messageText(h);
    EXPECT_EQ(h.game().currentSelectedItem, "flint");
    EXPECT_FALSE(h.game().step(game::flag::shanty3Inside1PryBarPlaced));
    EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_1_pry_bar"), 0);
}

// The bar has a second use on the boards, so placing it here uses it up only if
// wellTunnel2BoardsTaken is already set. With the flag false the player still holds the bar
// afterwards; with it true the bar is gone.
TEST(Shanty3Inside1, ThePryBarStaysForTheBoardsOrGoesOnceTheyAreTaken) {
    for (bool boardsTaken : {false, true}) {
        SCOPED_TRACE(boardsTaken);
        GameHarness h(seeded({{"wellTunnel2BoardsTaken", boardsTaken}}, {"large_pry_bar"}));
        h.enter("scenes.shanty_3_inside_1");
        selectItem(h, "large_pry_bar");
        h.tap(kDoorX, kDoorY);
        EXPECT_EQ(holds(h, "large_pry_bar"), !boardsTaken);
        EXPECT_EQ(h.game().currentSelectedItem, "");
        expectEffect(h, "placePryBar", 1);
        EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_1_pry_bar"), 1);
        EXPECT_EQ(h.saved("table_steps.json")["shanty3Inside1PryBarPlaced"], true);
        // Placing and lifting are two separate taps. The first must neither set the lifted flag
        // nor lead into the next room.
        EXPECT_FALSE(h.game().step(game::flag::shanty3Inside1DoorLifted));
        EXPECT_EQ(h.currentScene(), "scenes.shanty_3_inside_1");
    }
}

TEST(Shanty3Inside1, TheNextTapLiftsTheDoorWhateverIsSelected) {
    GameHarness h(seeded({{"shanty3Inside1PryBarPlaced", true}}, {"flint"}));
    h.enter("scenes.shanty_3_inside_1");
    auto door = h.find("obj_shanty_3_inside_1_cell_door");
    auto bar = h.find("obj_shanty_3_inside_1_pry_bar");
    EXPECT_EQ(bar->alpha, 1);
    // Selecting an item that was refused before the bar was placed proves that the lifting tap
    // ignores the selection and neither uses up nor deselects the item.
    selectItem(h, "flint");
    h.tap(kDoorX, kDoorY);
    expectEffect(h, "metalGateOpening", 1);
    // The step is saved by the tap, not at the end of the animation, so leaving midway cannot lose
    // it.
    EXPECT_EQ(h.saved("table_steps.json")["shanty3Inside1DoorLifted"], true);
    EXPECT_EQ(h.game().currentSelectedItem, "flint");
    EXPECT_TRUE(holds(h, "flint"));
    // The clock readings add up: by 320 the door has shifted by 8 both ways (482 to 490, 422 to
    // 430), at 1960 it is still turning, by 2020 it rests at -94, and by 2340 the bar has faded
    // out. The bar stays opaque until the turn is nearly over.
    h.advance(320);
    EXPECT_EQ(door->x, 490);
    EXPECT_EQ(door->y, 430);
    EXPECT_GT(door->rotation, -20);  // an ease-in: slow at first
    h.advance(1640);
    EXPECT_LT(door->rotation, -60);
    EXPECT_GT(door->rotation, -94);
    EXPECT_EQ(bar->alpha, 1);
    h.advance(60);
    EXPECT_EQ(door->rotation, -94);
    EXPECT_EQ(bar->rotation, 40);
    h.advance(320);
    EXPECT_EQ(bar->alpha, 0);
}

TEST(Shanty3Inside1, TheDoorLeadsIntoTheBackRoomWhileItIsStillLifting) {
    GameHarness h(seeded({{"shanty3Inside1PryBarPlaced", true}}));
    h.enter("scenes.shanty_3_inside_1");
    h.tap(kDoorX, kDoorY);
    // Only 500 into a lift that is still turning at 1960. The second tap at the same point goes
    // through because the lifted flag is already set.
    h.advance(500);
    h.tap(kDoorX, kDoorY);
    expectZoomTo(h, "scenes.shanty_3_inside_1", "scenes.shanty_3_inside_2", 559, 261, 3);
}

TEST(Shanty3Inside1, LaterVisitsShowTheDoorAsItWasLeft) {
    struct Case {
        Json steps;
        // Expected resting state of the door, and the alpha of the pry bar. The last row must
        // match where the lifting animation ends: 490, 430 and -94, with the bar hidden although
        // its placed flag is still set.
        double doorX, doorY, rotation, bar;
    } cases[] = {
        {Json::object(), 482, 422, 0, 0},
        {{{"shanty3Inside1PryBarPlaced", true}}, 482, 422, 0, 1},
        {{{"shanty3Inside1PryBarPlaced", true}, {"shanty3Inside1DoorLifted", true}}, 490, 430, -94, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        h.enter("scenes.shanty_3_inside_1");
        auto door = h.find("obj_shanty_3_inside_1_cell_door");
        EXPECT_EQ(door->x, c.doorX);
        EXPECT_EQ(door->y, c.doorY);
        EXPECT_EQ(door->rotation, c.rotation);
        EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_1_pry_bar"), c.bar);
    }
    GameHarness h(seeded({{"shanty3Inside1PryBarPlaced", true}, {"shanty3Inside1DoorLifted", true}}));
    h.enter("scenes.shanty_3_inside_1");
    h.tap(kDoorX, kDoorY);
    expectZoomTo(h, "scenes.shanty_3_inside_1", "scenes.shanty_3_inside_2", 559, 261, 3);
}

// The front room draws its own copies of the back room's objects from the step flags, without the
// back room having been entered. The paddle needs two conditions, an open cabinet and not yet
// taken, so the last row expects 1, 1, 0.
TEST(Shanty3Inside1, TheBackRoomShowsThroughTheBarsAsItIs) {
    struct Case {
        Json steps;
        double ladder, cabinet, paddle;
    } cases[] = {
        {Json::object(), 1, 0, 0},
        {{{"itemLadderTaken", true}}, 0, 0, 0},
        {{{"shanty3Inside2CabinetOpen", true}}, 1, 1, 1},
        {{{"shanty3Inside2CabinetOpen", true}, {"itemPaddleTaken", true}}, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        h.enter("scenes.shanty_3_inside_1");
        EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_1_ladder"), c.ladder);
        EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_1_cabinet_open"), c.cabinet);
        EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_1_paddle"), c.paddle);
    }
}

// ---------------------------------------------------------------- the shoes

TEST(Shanty3Inside1Shoes, TheFlintIsTakenOnceAndTheBackButtonLeadsBack) {
    {
        GameHarness h(seeded());
        h.enter("scenes.shanty_3_inside_1_shoes");
        EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "scenes.shanty_3_inside_1_shoes");
        // Stops the test if the named tap fails, as the checks below all depend on the flint
        // having been taken.
        ASSERT_TRUE(h.tap("flint"));
        EXPECT_EQ(messageText(h), "You take the flint and steel");
        EXPECT_TRUE(holds(h, "flint"));
        EXPECT_EQ(h.saved("table_steps.json")["itemFlintTaken"], true);
        h.key("back");
        expectFade(h, "scenes.shanty_3_inside_1_shoes", "scenes.shanty_3_inside_1");
    }
    GameHarness h(seeded({{"itemFlintTaken", true}}));
    h.enter("scenes.shanty_3_inside_1_shoes");
    EXPECT_FALSE(h.isShown("flint"));
    // Taps by coordinates because the flint is no longer shown; the bare spot must not hand out a
    // second one.
    h.tap(348, 266);
    EXPECT_FALSE(holds(h, "flint"));
    // The on-screen button must lead to the same place as the back key above, and it also clicks.
    ASSERT_TRUE(h.tap("btnBack"));
    expectEffect(h, "menuButtonClick", 1);
    expectFade(h, "scenes.shanty_3_inside_1_shoes", "scenes.shanty_3_inside_1");
}

// ---------------------------------------------------------------- back room

constexpr double kCabinetX = 390, kCabinetY = 337;

TEST(Shanty3Inside2, ItsWayBackAndTheSacks) {
    checkFades("scenes.shanty_3_inside_2", {{512, 665, "scenes.shanty_3_inside_1"}});
    GameHarness h(seeded());
    h.enter("scenes.shanty_3_inside_2");
    EXPECT_EQ(h.saved("table_map.json")["shanty3Inside2"], true);
    h.tap(880, 440);
    EXPECT_EQ(messageText(h), "There is nothing I can do with this old grain");
}

TEST(Shanty3Inside2, TheLadderIsTakenOnce) {
    {
        GameHarness h(seeded());
        h.enter("scenes.shanty_3_inside_2");
        ASSERT_TRUE(h.tap("ladder"));
        EXPECT_EQ(messageText(h), "You take the ladder");
        EXPECT_TRUE(holds(h, "ladder"));
        EXPECT_EQ(h.saved("table_steps.json")["itemLadderTaken"], true);
    }
    GameHarness h(seeded({{"itemLadderTaken", true}}));
    h.enter("scenes.shanty_3_inside_2");
    EXPECT_FALSE(h.isShown("ladder"));
    h.tap(565, 307);
    EXPECT_FALSE(holds(h, "ladder"));
}

TEST(Shanty3Inside2, TheLockedCabinetRefusesNothingAndTheWrongItem) {
    GameHarness h(seeded(Json::object(), {"flint", "iron_key"}));
    h.enter("scenes.shanty_3_inside_2");
    // Nothing is selected yet, so the key in the player's hands must not open the cabinet by
    // itself.
    h.tap(kCabinetX, kCabinetY);
    expectEffect(h, "hatchLockedShut", 1);
    EXPECT_EQ(messageText(h), "This cabinet is locked");
    selectItem(h, "flint");
    h.tap(kCabinetX, kCabinetY);
    EXPECT_TRUE(wrongItemText(messageText(h))) << messageText(h);
    EXPECT_EQ(h.game().currentSelectedItem, "flint");
    EXPECT_FALSE(h.game().step(game::flag::shanty3Inside2CabinetOpen));
    EXPECT_TRUE(holds(h, "iron_key"));
}

TEST(Shanty3Inside2, TheIronKeyOpensTheCabinetAndThePaddleIsTaken) {
    GameHarness h(seeded(Json::object(), {"iron_key"}));
    h.enter("scenes.shanty_3_inside_2");
    selectItem(h, "iron_key");
    h.tap(kCabinetX, kCabinetY);
    // Unlike the pry bar, which can stay for a second use, the key is used up at once.
    EXPECT_FALSE(holds(h, "iron_key"));
    expectEffect(h, "metalBoxOpen", 1);
    EXPECT_EQ(h.saved("table_steps.json")["shanty3Inside2CabinetOpen"], true);
    // The open cabinet fades in: partly visible at 200, complete by 420. The saved flag does not
    // wait for it.
    h.advance(200);
    EXPECT_GT(alphaOf(h, "obj_shanty_3_inside_2_cabinet_open"), 0);
    EXPECT_LT(alphaOf(h, "obj_shanty_3_inside_2_cabinet_open"), 1);
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_2_cabinet_open"), 1);
    EXPECT_EQ(alphaOf(h, "paddle"), 1);

    h.tap(385, 340);  // the paddle lies over the cabinet's hotspot
    EXPECT_EQ(messageText(h), "You take the paddle");
    EXPECT_TRUE(holds(h, "paddle"));
    EXPECT_EQ(h.saved("table_steps.json")["itemPaddleTaken"], true);

    // The open cabinet does nothing more.
    h.game().message.hide();
    // Lets whatever the earlier taps started run out, so the checks below see only the effect of
    // the next tap. A volume below 0 is read as the locked sound not having played.
    h.advance(3000);
    h.tap(kCabinetX, kCabinetY);
    EXPECT_LT(effectVolume(h, "hatchLockedShut"), 0);
    EXPECT_EQ(alphaOf(h, "groupUserDisplayMessage"), 0);

    // The front room shows it open and empty (above the open satchel).
    h.tap(512, 600);
    // Long enough for the change to the front room to finish before its objects are looked up.
    h.advance(900);
    EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_1_cabinet_open"), 1);
    EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_1_paddle"), 0);
}

TEST(Shanty3Inside2, LaterVisitsShowTheOpenCabinetAndNoTakenPaddle) {
    GameHarness h(seeded({{"shanty3Inside2CabinetOpen", true}}));
    h.enter("scenes.shanty_3_inside_2");
    EXPECT_EQ(alphaOf(h, "obj_shanty_3_inside_2_cabinet_open"), 1);
    EXPECT_EQ(alphaOf(h, "paddle"), 1);
    GameHarness h2(seeded({{"shanty3Inside2CabinetOpen", true}, {"itemPaddleTaken", true}}));
    h2.enter("scenes.shanty_3_inside_2");
    EXPECT_EQ(alphaOf(h2, "obj_shanty_3_inside_2_cabinet_open"), 1);
    EXPECT_FALSE(h2.isShown("paddle"));
    // With the cabinet open and the paddle gone, a tap where it lay must not give it again.
    h2.tap(385, 340);
    EXPECT_FALSE(holds(h2, "paddle"));
}

// ---------------------------------------------------------------- outside

TEST(Shanty3Outside, ItsLeftWayLeadsToTheTrailAndTheOthersToTheCourtyard) {
    // The open door is seeded for the sake of the last exit, since a tap on a shut door only opens
    // it.
    checkFades("scenes.shanty_3_outside",
               {{125, 350, "scenes.trail_1"},
                {900, 350, "scenes.shanty_courtyard"},
                {500, 670, "scenes.shanty_courtyard"},
                {490, 350, "scenes.shanty_3_inside_1"}},
               {{"shanty3DoorOpen", true}});
    GameHarness h(seeded());
    h.enter("scenes.shanty_3_outside");
    EXPECT_EQ(h.saved("table_map.json")["shanty3Outside"], true);
}

TEST(Shanty3Outside, TheDoorOpensFirstAndIsSharedWithTheCourtyard) {
    GameHarness h(seeded());
    h.enter("scenes.shanty_3_outside");
    EXPECT_EQ(alphaOf(h, "obj_shanty_3_outside_door_open"), 0);
    h.tap(490, 350);
    expectEffect(h, "doorOpen", 0.5);
    EXPECT_EQ(h.saved("table_steps.json")["shanty3DoorOpen"], true);
    // The same wait completes a room change in the back room test, so still being here shows that
    // the first tap only opened the door.
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_3_outside");
    EXPECT_EQ(alphaOf(h, "obj_shanty_3_outside_door_open"), 1);
    // Stays in the same harness, so the courtyard has to pick up the flag that was set outside.
    h.enter("scenes.shanty_courtyard");
    EXPECT_EQ(alphaOf(h, "obj_shanty_courtyard_shanty_3_door_open"), 1);
}

TEST(Shanty3Outside, TheRaisedTotemWingShowsFromItsFlag) {
    for (bool lifted : {false, true}) {
        GameHarness h(seeded({{"trail1RightWingLifted", lifted}}));
        h.enter("scenes.shanty_3_outside");
        EXPECT_EQ(alphaOf(h, "obj_shanty_3_outside_totem_wing"), lifted ? 1 : 0);
    }
}

TEST(Shanty3Outside, IsReachedFromTheFirstShantysOutsideView) {
    GameHarness h(seeded());
    h.enter("scenes.shanty_1_outside");
    h.tap(110, 400);
    // Lets the scene change finish, so that the next tap lands in the new scene and not in the one
    // being left.
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_3_outside");
    h.tap(125, 350);
    expectFade(h, "scenes.shanty_3_outside", "scenes.trail_1");
}

}  // namespace
