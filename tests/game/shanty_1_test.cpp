/*
 * Plays through the rooms of one shanty in a simulated game: a harness is seeded with step flags
 * and items, enters a scene, gets taps and has its clock moved by hand. The results are read back
 * as scenes, picture alphas, messages, held items and saved tables. Plain exits go through one
 * table-driven checker, while the cabinet, the hooks and the doors get scripts of their own. A
 * seeded flag stands for something done on an earlier visit. Order matters in the scripts: effects
 * due at once are checked right after the tap, animations only after the clock has moved.
 */
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// Fade and Zoom have their own checks in checkExits, and the four slides share its default branch.
// A further value that is no slide would land there too, get a direction of 0 on both axes and
// fail the check for a sum above 0.
enum class Move { Fade, Zoom, SlideLeft, SlideRight, SlideUp, SlideDown };

// Rows are filled by position, so the order of the fields is part of each exit table. A fade can
// stop after move, but a slide with a sound has to write 0, 0, 0 for the zoom fields first, or the
// sound's name would land in zoomX.
struct Exit {
    const char* scene;
    double x, y;  // where to tap
    const char* target;
    Move move;
    double zoomX = 0, zoomY = 0, factor = 0;  // a zoom's fixed point and factor
    const char* sound = "";                   // "" : none
    // Read only when sound is not empty.
    double soundFactor = 0;
};

// Starts a new game for each row, so an exit taken in one row can't change the flags or the scene
// for the next. The same steps seed all rows, so an exit that needs a flag gets it through them.
void checkExits(std::initializer_list<Exit> exits, Json steps = Json::object()) {
    for (const auto& e : exits) {
        SCOPED_TRACE(std::string(e.scene) + " -> " + e.target);
        GameHarness h(seeded(steps));
        h.enter(e.scene);
        h.tap(e.x, e.y);
        // Looked up straight after the tap, before the slide branch moves the clock. The first
        // character decides whether there is a sound, so the field must point to a string and
        // can't be null.
        if (*e.sound) expectEffect(h, e.sound, e.soundFactor);
        switch (e.move) {
            case Move::Fade: expectFade(h, e.scene, e.target); break;
            case Move::Zoom: expectZoomTo(h, e.scene, e.target, e.zoomX, e.zoomY, e.factor); break;
            // A failed ASSERT in this branch returns from checkExits, not from the test that
            // called it: the remaining rows are skipped, while the caller's own checks still run.
            default: {
                // A slide changes at once; the new view comes in from the side it names.
                ASSERT_EQ(h.currentScene(), e.target);
                // After 650 ms the view must still be on its way, because its offset is what shows
                // the direction. With an offset of 0 the sum below would be 0 and fail.
                h.advance(650);
                auto view = h.engine().scenes.getScene(e.target)->viewRef();
                // dx and dy hold the sign expected of the offset. SlideLeft gives dx 1, so the
                // view's x must be above 0. SlideDown gives dy -1, so a y of -200 yields 200 and
                // passes, while a y of 200 yields -200 and fails.
                const double dx = e.move == Move::SlideLeft ? 1 : e.move == Move::SlideRight ? -1 : 0;
                const double dy = e.move == Move::SlideUp ? 1 : e.move == Move::SlideDown ? -1 : 0;
                EXPECT_GT(view->x * dx + view->y * dy, 0);
                // The axis the slide does not use has to be exactly 0: y for a sideways slide, x
                // for an upright one.
                EXPECT_EQ(dx ? view->y : view->x, 0);
                h.advance(700);
            }
        }
        // For a slide this is the second look at the scene, 1350 ms after the tap, and shows that
        // it did not change again.
        EXPECT_EQ(h.currentScene(), e.target);
    }
}

// ---------------------------------------------------------------- ground floor

TEST(Shanty1Floor1, ExitsLeadToTheCourtyardTheCabinetAndUpstairs) {
    checkExits({
        {"scenes.shanty_1_floor_1", 75, 320, "scenes.shanty_courtyard", Move::Fade},
        {"scenes.shanty_1_floor_1", 370, 270, "scenes.shanty_1_floor_1_cabinet", Move::Zoom, 470, 300, 4},
        {"scenes.shanty_1_floor_1", 760, 280, "scenes.shanty_1_floor_2", Move::SlideDown, 0, 0, 0, "stepsFootsteps", 0.3},
    });
}

// The drawer follows its own flag. The tablet depends on two: it is drawn with the cabinet open
// and the tablet not yet taken, which is why the last two rows differ in the tablet alone.
TEST(Shanty1Floor1, TheCabinetIsDrawnAsTheFlagsSay) {
    struct Case {
        Json steps;
        double drawer, cabinet, tablet;
    } cases[] = {
        {Json::object(), 0, 0, 0},
        {{{"shanty1Floor1DrawerOpen", true}}, 1, 0, 0},
        {{{"shanty1Floor1CabinetOpen", true}}, 0, 1, 1},
        {{{"shanty1Floor1CabinetOpen", true}, {"itemShanty1Floor1TabletTaken", true}}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        h.enter("scenes.shanty_1_floor_1");
        EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_drawer_open"), c.drawer);
        EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_cabinet_open"), c.cabinet);
        EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_tablet"), c.tablet);
    }
}

// ---------------------------------------------------------------- the cabinet

TEST(Shanty1Floor1Cabinet, TheDrawerOpensOnceAndGivesTheRustyKey) {
    GameHarness h(seeded());
    h.enter("scenes.shanty_1_floor_1_cabinet");
    // The key must stay hidden until the drawer is open, or it could be taken from a closed one.
    EXPECT_FALSE(h.isShown("rusty_key"));
    h.tap(430, 300);
    expectEffect(h, "woodDoorSlide", 0.5);
    // The flag is already saved at the tap, before the clock moves, so the opening doesn't depend
    // on the animation being watched to its end.
    EXPECT_EQ(h.saved("table_steps.json")["shanty1Floor1DrawerOpen"], true);
    h.advance(420);
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_cabinet_drawer_open"), 1);
    EXPECT_EQ(alphaOf(h, "rusty_key"), 1);

    // The tap goes to the object by name and reports whether it worked. ASSERT ends the test here,
    // since the checks that follow all build on the key being taken.
    ASSERT_TRUE(h.tap("rusty_key"));
    EXPECT_EQ(messageText(h), "You take the rusty key");
    EXPECT_TRUE(holds(h, "rusty_key"));
    EXPECT_EQ(h.saved("table_steps.json")["itemRustyKeyTaken"], true);
    EXPECT_EQ(alphaOf(h, "rusty_key"), 0);

    // The drawer's hotspot is off: a tap there is no second opening.
    h.advance(1000);
    h.tap(430, 260);
    // A volume below 0 means that the sound is not playing. The opening tap lies 1420 ms back by
    // now (420 + 1000), so the first slide is not taken for a second one.
    EXPECT_LT(effectVolume(h, "woodDoorSlide"), 0);
}

TEST(Shanty1Floor1Cabinet, LaterVisitsShowTheOpenDrawerAndNoTakenKey) {
    GameHarness h(seeded({{"shanty1Floor1DrawerOpen", true}, {"itemRustyKeyTaken", true}}));
    h.enter("scenes.shanty_1_floor_1_cabinet");
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_cabinet_drawer_open"), 1);
    EXPECT_FALSE(h.isShown("rusty_key"));
    // This tap goes to a point, not to a named object, so it tests whatever still answers there:
    // it must neither give the key again nor replay the drawer.
    h.tap(370, 308);
    EXPECT_FALSE(holds(h, "rusty_key"));
    EXPECT_LT(effectVolume(h, "woodDoorSlide"), 0);
}

// The taps fall at 0, 150 and 450 ms. The lock is visible at 150, gone at 450 and visible again at
// 550, so the tap during the flash neither prolongs it nor keeps the third tap from starting a new
// one.
TEST(Shanty1Floor1Cabinet, TheLockedDoorFlashesItsLockOncePerTap) {
    GameHarness h(seeded());
    h.enter("scenes.shanty_1_floor_1_cabinet");
    h.tap(620, 486);
    expectEffect(h, "chestLocked", 0.3);
    EXPECT_EQ(messageText(h), "This cabinet is locked");
    h.advance(150);
    EXPECT_GT(alphaOf(h, "obj_shanty_1_floor_1_lock"), 0);
    h.tap(620, 486);  // during the flash: no second one
    h.advance(300);
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_lock"), 0);
    h.tap(620, 486);  // after it: a new one
    h.advance(100);
    EXPECT_GT(alphaOf(h, "obj_shanty_1_floor_1_lock"), 0);
    EXPECT_FALSE(h.game().step(game::flag::shanty1Floor1CabinetOpen));
}

// The right key is in the satchel too, but only the selected item counts: the door must stay
// locked and the brass key must not be used up.
TEST(Shanty1Floor1Cabinet, AWrongItemLeavesTheLockAndTheSelection) {
    GameHarness h(seeded(Json::object(), {"rusty_key", "brass_key"}));
    h.enter("scenes.shanty_1_floor_1_cabinet");
    selectItem(h, "rusty_key");
    h.tap(620, 486);
    EXPECT_TRUE(wrongItemText(messageText(h))) << messageText(h);
    EXPECT_EQ(h.game().currentSelectedItem, "rusty_key");
    EXPECT_FALSE(h.game().step(game::flag::shanty1Floor1CabinetOpen));
    EXPECT_TRUE(holds(h, "brass_key"));
}

TEST(Shanty1Floor1Cabinet, TheBrassKeyOpensTheDoorAndGivesTheTablet) {
    GameHarness h(seeded(Json::object(), {"brass_key"}));
    h.enter("scenes.shanty_1_floor_1_cabinet");
    selectItem(h, "brass_key");
    h.tap(620, 486);
    EXPECT_FALSE(holds(h, "brass_key"));
    EXPECT_EQ(h.game().currentSelectedItem, "");
    expectEffect(h, "turnCrankHandle", 0.5);
    // Key, selection and flag are all settled at the tap. The door is still drawn closed at this
    // moment, and the picture catches up later.
    EXPECT_EQ(h.saved("table_steps.json")["shanty1Floor1CabinetOpen"], true);
    // The door's sound starts between 180 and 220 ms after the tap, and by 440 ms (180 + 40 + 220)
    // the door is gone and the tablet shows.
    h.advance(180);
    EXPECT_LT(effectVolume(h, "doorOpen"), 0);
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_cabinet_door"), 1);
    h.advance(40);
    expectEffect(h, "doorOpen", 0.3);
    h.advance(220);
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_cabinet_door"), 0);
    EXPECT_EQ(alphaOf(h, "clue_shanty_1_floor_1_cabinet_tablet"), 1);

    ASSERT_TRUE(h.tap("clue_shanty_1_floor_1_cabinet_tablet"));
    EXPECT_EQ(messageText(h), "You take the clay tablet");
    EXPECT_TRUE(holds(h, "clue_shanty_1_floor_1_cabinet_tablet"));
    EXPECT_EQ(h.saved("table_steps.json")["itemShanty1Floor1TabletTaken"], true);

    // The lock is done: no locked sound, no text.
    h.game().message.hide();
    h.advance(3000);
    h.tap(620, 486);
    EXPECT_LT(effectVolume(h, "chestLocked"), 0);
}

TEST(Shanty1Floor1Cabinet, LeavingAtOnceAfterUnlockingStillFindsItOpen) {
    GameHarness h(seeded(Json::object(), {"brass_key"}));
    h.enter("scenes.shanty_1_floor_1_cabinet");
    selectItem(h, "brass_key");
    h.tap(620, 486);
    // Leaves with no time passed since the unlocking tap, so the door has had no chance to open on
    // screen. Both scenes must then be drawn from the flag alone.
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_1_floor_1");
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_tablet"), 1);
    h.enter("scenes.shanty_1_floor_1_cabinet");
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_cabinet_door"), 0);
    EXPECT_EQ(alphaOf(h, "clue_shanty_1_floor_1_cabinet_tablet"), 1);
}

TEST(Shanty1Floor1Cabinet, ATakenTabletStaysTaken) {
    GameHarness h(seeded({{"shanty1Floor1CabinetOpen", true}, {"itemShanty1Floor1TabletTaken", true}}));
    h.enter("scenes.shanty_1_floor_1_cabinet");
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_1_cabinet_door"), 0);
    EXPECT_FALSE(h.isShown("clue_shanty_1_floor_1_cabinet_tablet"));
    h.tap(787, 472);
    EXPECT_FALSE(holds(h, "clue_shanty_1_floor_1_cabinet_tablet"));
}

TEST(Shanty1Floor1Cabinet, AWideScreenMovesTheContentUp) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        GameOptions o = seeded();
        if (wide) {
            o.width = 2048;
            o.height = 1080;
        }
        GameHarness h(o);
        // The expected offset is picked by this value, so the test stops if the device is not
        // classed as the row says.
        ASSERT_EQ(h.game().device.isWide, wide);
        h.enter("scenes.shanty_1_floor_1_cabinet");
        EXPECT_EQ(h.find("content")->y, wide ? -30 : 0);
        // The back button is a sibling of the content, not its child, so the shift of -30 on a
        // wide screen does not carry the button along.
        EXPECT_EQ(h.find("btnBack")->parent(), h.find("content")->parent());
    }
}

// ---------------------------------------------------------------- upper floor

TEST(Shanty1Floor2, ExitsLeadToTheHooksAndDownstairsAndTheBedIsEmpty) {
    checkExits({
        {"scenes.shanty_1_floor_2", 955, 220, "scenes.shanty_1_floor_2_hooks", Move::Zoom, 891, 220, 4},
        {"scenes.shanty_1_floor_2", 680, 370, "scenes.shanty_1_floor_1", Move::SlideUp, 0, 0, 0, "stepsFootsteps", 0.3},
    });
    GameHarness h(seeded());
    h.enter("scenes.shanty_1_floor_2");
    // Entering the room is enough to mark it on the map; no tap comes before this check.
    EXPECT_EQ(h.saved("table_map.json")["shanty1Floor2"], true);
    h.tap(294, 334);
    EXPECT_EQ(messageText(h), "You look through the old sheets, but find nothing");
}

TEST(Shanty1Floor2, TheFlagIsTakenOnce) {
    {
        GameHarness h(seeded());
        h.enter("scenes.shanty_1_floor_2");
        ASSERT_TRUE(h.tap("flag"));
        EXPECT_EQ(messageText(h), "You take the black flag with holes");
        EXPECT_TRUE(holds(h, "flag"));
        EXPECT_EQ(h.saved("table_steps.json")["itemFlagTaken"], true);
    }
    // This second game is seeded with the flag instead of continuing the first, whose harness is
    // gone with the inner block.
    GameHarness h(seeded({{"itemFlagTaken", true}}));
    h.enter("scenes.shanty_1_floor_2");
    EXPECT_FALSE(h.isShown("flag"));
    h.tap(340, 172);
    EXPECT_FALSE(holds(h, "flag"));
}

// The board hangs until both screws are out: with screw 2 alone removed it is still drawn. The
// item picture behind it outlasts the board and goes only when the carving is taken.
TEST(Shanty1Floor2, TheWallShowsTheBoardTheCarvingOrNothing) {
    struct Case {
        Json steps;
        double wall, board;
    } cases[] = {
        {Json::object(), 1, 1},
        {{{"shanty1Floor2HooksScrew2Removed", true}}, 1, 1},
        {{{"shanty1Floor2HooksScrew1Removed", true}, {"shanty1Floor2HooksScrew2Removed", true}}, 1, 0},
        {{{"shanty1Floor2HooksScrew1Removed", true}, {"shanty1Floor2HooksScrew2Removed", true}, {"itemStoneCarving2Taken", true}},
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.dump());
        GameHarness h(seeded(c.steps));
        h.enter("scenes.shanty_1_floor_2");
        EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_2_hooks_item"), c.wall);
        EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_2_hooks"), c.board);
    }
}

// ---------------------------------------------------------------- the hooks

constexpr double kLeftX = 167, kLeftY = 362, kRightX = 852, kRightY = 359;

// Either screw may come first, so the same script runs in both orders. What the screwdriver does
// depends on how many screws are left, not on which one is tapped.
TEST(Shanty1Floor2Hooks, TheFirstScrewKeepsTheScrewdriverSelectedTheSecondUsesItUp) {
    struct Order {
        const char* name;
        double firstX, firstY, secondX, secondY;
        const char *firstFlag, *secondFlag, *firstScrew, *secondScrew;
        // How long after the 1080 ms mark the board lands, to within 50 ms. With 1000 it is still
        // above 990 at 2030 ms and has landed at 2130; with 1300 the two looks are at 2330 and
        // 2430.
        double fallMs;
    } orders[] = {
        {"right then left", kRightX, kRightY, kLeftX, kLeftY, "shanty1Floor2HooksScrew2Removed",
         "shanty1Floor2HooksScrew1Removed", "screwRight", "screwLeft", 1000},
        {"left then right", kLeftX, kLeftY, kRightX, kRightY, "shanty1Floor2HooksScrew1Removed",
         "shanty1Floor2HooksScrew2Removed", "screwLeft", "screwRight", 1300},
    };
    for (const auto& o : orders) {
        SCOPED_TRACE(o.name);
        GameHarness h(seeded(Json::object(), {"screwdriver"}));
        h.enter("scenes.shanty_1_floor_2_hooks");
        selectItem(h, "screwdriver");
        auto first = h.find(o.firstScrew);
        auto board = h.find("hooks");
        const double boardY = board->y;

        h.tap(o.firstX, o.firstY);
        EXPECT_EQ(h.game().currentSelectedItem, "screwdriver");
        EXPECT_TRUE(holds(h, "screwdriver"));
        expectEffect(h, "unscrewingScrews", 1);
        EXPECT_EQ(h.saved("table_steps.json")[o.firstFlag], true);
        EXPECT_LT(effectVolume(h, "woodenBoardFalling"), 0);
        // The screw is still drawn at 980 ms and hidden at 1140. Its full turn is checked at 2140
        // ms, when it is long out of sight.
        h.advance(980);
        EXPECT_EQ(first->alpha, 1);
        h.advance(160);
        EXPECT_EQ(first->alpha, 0);
        h.advance(1000);
        EXPECT_DOUBLE_EQ(first->rotation, -360);
        EXPECT_EQ(board->y, boardY);  // one screw still holds it

        h.tap(o.secondX, o.secondY);
        EXPECT_FALSE(holds(h, "screwdriver"));
        EXPECT_EQ(h.game().currentSelectedItem, "");
        EXPECT_EQ(h.saved("table_steps.json")[o.secondFlag], true);
        // The sound starts with the tap, although the board does not move for at least another
        // 1080 ms.
        expectEffect(h, "woodenBoardFalling", 1);
        h.advance(1080);
        EXPECT_EQ(board->y, boardY);
        h.advance(o.fallMs - 50);
        EXPECT_LT(board->y, 990);
        h.advance(100);
        EXPECT_EQ(board->y, 990);
        EXPECT_DOUBLE_EQ(board->rotation, 40);
    }
}

TEST(Shanty1Floor2Hooks, AFallenScrewDropsToTheFloor) {
    GameHarness h(seeded(Json::object(), {"screwdriver"}));
    h.enter("scenes.shanty_1_floor_2_hooks");
    selectItem(h, "screwdriver");
    h.tap(kLeftX, kLeftY);
    auto falling = h.find("screwLeftFalling");
    ASSERT_TRUE(falling);
    EXPECT_EQ(falling->alpha, 0);
    // One second for turning the screw out, one for its drop, and 50 ms to spare.
    h.advance(1000 + 1000 + 50);
    EXPECT_EQ(falling->alpha, 1);
    EXPECT_EQ(falling->x, 201);
    EXPECT_EQ(falling->y, 959);
    EXPECT_DOUBLE_EQ(falling->rotation, 20);
    EXPECT_EQ(alphaOf(h, "screwRightFalling"), 0);
    // The screw is gone: its place is the board's now.
    h.tap(kLeftX, kLeftY);
    EXPECT_EQ(messageText(h), "These hooks seem to be secured to the wall");
    // The board answers with its own text even to the screwdriver, and the selection stays for the
    // other screw.
    EXPECT_EQ(h.game().currentSelectedItem, "screwdriver");
}

TEST(Shanty1Floor2Hooks, TheBoardAndTheScrewsAnswerWithoutTheScrewdriver) {
    struct Case {
        const char* name;
        double x, y;
        const char* item;  // "" : none selected
        bool wrongText;
    } cases[] = {
        {"board, screwdriver", 512, 250, "screwdriver", false},
        {"board, nothing", 512, 250, "", false},
        {"screw, nothing", kLeftX, kLeftY, "", false},
        {"screw, wrong item", kRightX, kRightY, "rusty_key", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(seeded(Json::object(), {"screwdriver", "rusty_key"}));
        h.enter("scenes.shanty_1_floor_2_hooks");
        if (*c.item) selectItem(h, c.item);
        h.tap(c.x, c.y);
        // The wrong-item answer comes from a screw tapped with something other than the
        // screwdriver. The board gives its one text whatever is selected.
        if (c.wrongText) {
            EXPECT_TRUE(wrongItemText(messageText(h))) << messageText(h);
        } else {
            EXPECT_EQ(messageText(h), "These hooks seem to be secured to the wall");
        }
        EXPECT_EQ(h.game().currentSelectedItem, c.item);
        EXPECT_FALSE(h.game().step(game::flag::shanty1Floor2HooksScrew1Removed));
        EXPECT_FALSE(h.game().step(game::flag::shanty1Floor2HooksScrew2Removed));
        EXPECT_TRUE(holds(h, "screwdriver"));
    }
}

TEST(Shanty1Floor2Hooks, AfterOneScrewTheOtherAndTheBoardRemainAndTheCarvingIsOutOfReach) {
    GameHarness h(seeded({{"shanty1Floor2HooksScrew1Removed", true}}, {"screwdriver"}));
    h.enter("scenes.shanty_1_floor_2_hooks");
    EXPECT_EQ(alphaOf(h, "screwLeft"), 0);
    EXPECT_EQ(alphaOf(h, "screwRight"), 1);
    EXPECT_EQ(alphaOf(h, "hooks"), 1);
    // The board still hangs on one screw and takes this tap, so the carving behind it can't be
    // reached.
    h.tap(512, 364);
    EXPECT_EQ(messageText(h), "These hooks seem to be secured to the wall");
    EXPECT_FALSE(holds(h, "stone_carving_2"));
    // The remaining screw is the last one: it uses the screwdriver up.
    selectItem(h, "screwdriver");
    h.tap(kRightX, kRightY);
    EXPECT_FALSE(holds(h, "screwdriver"));
}

TEST(Shanty1Floor2Hooks, TheFallenBoardLeavesTheCarvingToTake) {
    GameHarness h(seeded({{"shanty1Floor2HooksScrew1Removed", true}, {"shanty1Floor2HooksScrew2Removed", true}}));
    h.enter("scenes.shanty_1_floor_2_hooks");
    EXPECT_EQ(alphaOf(h, "hooks"), 0);
    EXPECT_EQ(alphaOf(h, "screwLeft"), 0);
    EXPECT_EQ(alphaOf(h, "screwRight"), 0);
    ASSERT_TRUE(h.tap("stone_carving_2"));
    EXPECT_EQ(messageText(h), "You take the stone carving");
    EXPECT_TRUE(holds(h, "stone_carving_2"));
    EXPECT_EQ(h.saved("table_steps.json")["itemStoneCarving2Taken"], true);

    ASSERT_TRUE(h.tap("btnBack"));
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_1_floor_2");
    // The room is drawn anew from the flags on return, so both the board and the carving are
    // missing from its wall.
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_2_hooks_item"), 0);
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_floor_2_hooks"), 0);

    h.enter("scenes.shanty_1_floor_2_hooks");
    EXPECT_FALSE(h.isShown("stone_carving_2"));
}

// ---------------------------------------------------------------- outside

TEST(Shanty1Outside, ItsWaysLeadToTheNeighboursAndTheCourtyard) {
    // The door flag is needed by the last row: with the door closed, the first tap would only open
    // it and the scene would not change.
    checkExits({
        {"scenes.shanty_1_outside", 110, 400, "scenes.shanty_3_outside", Move::SlideRight},
        {"scenes.shanty_1_outside", 910, 400, "scenes.shanty_2_outside", Move::SlideLeft},
        {"scenes.shanty_1_outside", 512, 670, "scenes.shanty_courtyard", Move::Fade},
        {"scenes.shanty_1_outside", 530, 370, "scenes.shanty_1_floor_1", Move::Fade},
    }, {{"shanty1DoorOpen", true}});
    GameHarness h(seeded());
    h.enter("scenes.shanty_1_outside");
    EXPECT_EQ(h.saved("table_map.json")["shanty1Outside"], true);
    h.tap(470, 90);
    EXPECT_EQ(messageText(h), "The sign warns of pirates, but they are long gone by now");
}

TEST(Shanty1Outside, TheDoorOpensFirstAndIsSharedWithTheCourtyard) {
    GameHarness h(seeded(Json::object(), {"rusty_key"}));
    h.enter("scenes.shanty_1_outside");
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_outside_door_open"), 0);
    selectItem(h, "rusty_key");
    h.tap(530, 370);
    expectEffect(h, "doorOpen", 0.5);
    EXPECT_EQ(h.saved("table_steps.json")["shanty1DoorOpen"], true);
    EXPECT_EQ(h.game().currentSelectedItem, "rusty_key");
    // One tap opens the door and does no more. After 900 ms the player is still outside, and going
    // in takes another tap.
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_1_outside");
    EXPECT_EQ(alphaOf(h, "obj_shanty_1_outside_door_open"), 1);
    // The courtyard draws the same door from the same flag, without having been visited in this
    // game before.
    h.enter("scenes.shanty_courtyard");
    EXPECT_EQ(alphaOf(h, "obj_shanty_courtyard_shanty_1_door_open"), 1);
}

}  // namespace
