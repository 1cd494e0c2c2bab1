// The tablet family on fixture scenes: the puzzle's cells, the lift in the location, and the
// slot with its glowing socket and the last-stone send of the stream cut scene.
#include <gtest/gtest.h>

#include "game/scenes/kit/tablet.hpp"
#include "game/tables/defaults.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::TabletMember;

namespace {

const TabletMember& member(const std::string& name) { return game::kit::tabletMember(name); }
const char* const kMembers[] = {"trail_3", "beach_2", "pond_1"};

// Every member's puzzle, location and slot as fixture scenes.
GameOptions tablets(GameOptions o) {
    // Registers a puzzle, a location and a slot for each member. The slot and the puzzle name the
    // location as their parent, which is where the tests expect to be after backing out.
    for (const auto& m : game::kit::tabletMembers()) {
        // The builders stored in the options keep this pointer after the function has returned, so
        // it has to point into the member list itself and not at a copy made for the loop.
        const TabletMember* mp = &m;
        addFixture(o, {.kind = game::kit::Kind::Puzzle, .place = m.name + "_tablet_puzzle", .parent = m.location()},
                   [mp](Family& s) {
                       s.make<game::kit::TabletPuzzle>(s, *mp);
                   });
        addFixture(o, {.kind = game::kit::Kind::Location, .place = m.name}, [mp](Family& s) {
            s.make<game::kit::TabletLift>(s, *mp);
        });
        addFixture(o, {.kind = game::kit::Kind::CloseUp, .place = m.name + "_tablet_slot", .parent = m.location()},
                   [mp](Family& s) { s.make<game::kit::TabletSlot>(s, *mp); });
    }
    return o;
}

// Turns a pattern into the saved form: L and R become marks, and every other character, such as
// the dot used in the tests, becomes a blank.
Json cells(const std::string& pattern) {
    Json list = Json::array();
    for (char c : pattern) list.push_back(c == 'L' ? "left" : c == 'R' ? "right" : "blank");
    return list;
}

// Cells count from 0 along rows of four. Cell 5 is the second column of the second row, at 462,
// 327. The pictures count from 1, so that cell shows as left6 and right6.
engine::Point cellCentre(int i) { return {362.0 + 100 * (i % 4), 227.0 + 100 * (i / 4)}; }
void tapCell(GameHarness& h, int i) { h.tap(cellCentre(i).x, cellCentre(i).y); }

// ---------------------------------------------------------------- the puzzle

TEST(KitTabletPuzzle, ATapCyclesItsCellBlankLeftRightBlankAndEachStepIsSaved) {
    GameHarness h(tablets(seeded()));
    const TabletMember& m = member("trail_3");
    enterSettled(h, m.puzzle());
    // Each state with the alpha that the left and the right mark should have once the fade is
    // over.
    const std::pair<const char*, std::pair<double, double>> expected[] = {
        {"left", {1, 0}}, {"right", {0, 1}}, {"blank", {0, 0}}};
    for (const auto& [state, marks] : expected) {
        SCOPED_TRACE(state);
        tapCell(h, 5);
        expectEffect(h, "tileChange", 1);
        h.advance(290);
        // The step lands 300 ms after the tap, not with it: at 290 the old state is still saved
        // and at 310 the new one is.
        EXPECT_NE(h.saved("table_settings.json")[m.stateKey][5], state);
        h.advance(20);
        EXPECT_EQ(h.saved("table_settings.json")[m.stateKey][5], state);
        h.advance(320);
        EXPECT_DOUBLE_EQ(alphaOf(h, "left6"), marks.first);
        EXPECT_DOUBLE_EQ(alphaOf(h, "right6"), marks.second);
        EXPECT_DOUBLE_EQ(alphaOf(h, "shadow6"), 0);
    }
}

TEST(KitTabletPuzzle, TwoQuickTapsMoveACellOnTwice) {
    GameHarness h(tablets(seeded()));
    enterSettled(h, member("beach_2").puzzle());
    tapCell(h, 0);
    // The second tap comes before the first step has landed. It must count on from that pending
    // step, giving blank, left, right, rather than repeat it.
    h.advance(100);
    tapCell(h, 0);
    h.advance(800);
    EXPECT_EQ(h.saved("table_settings.json")["puzzleBeach2Tablet"][0], "right");
}

TEST(KitTabletPuzzle, EachMemberSolvesOnTheTapThatCompletesItsPatternWhenTheShadeIsOut) {
    for (const char* name : kMembers) {
        SCOPED_TRACE(name);
        const TabletMember& m = member(name);
        // Every cell right but the last, which is one step short of its mark.
        std::string start = m.pattern;
        // The cycle runs blank, left, right, so the state before L is a blank and the state before
        // R is left. Either way a single tap brings the cell onto its mark.
        start[15] = m.pattern[15] == 'L' ? '.' : 'L';
        GameHarness h(tablets(withState({}, {}, {{m.stateKey, cells(start)}})));
        // The solve takes the member's photo out of the slideshow and nothing else, so "bow" is
        // there to be left over.
        h.game().slideshow = Json::array({m.photo, "bow"});
        enterSettled(h, m.puzzle());
        tapCell(h, 15);
        // The step itself has landed at 300 ms, but the solve waits for the shade to go as well,
        // until about 600; 590 and 610 lie on either side of that.
        h.advance(590);
        EXPECT_FALSE(h.game().step(m.solvedFlag));
        EXPECT_TRUE(hudUp(h));
        h.advance(20);
        EXPECT_TRUE(savedFlag(h, m.solvedFlag));
        expectEffect(h, "amuletLock", 1);
        EXPECT_EQ(h.saved("table_slideshow.json"), Json::array({"bow"}));
        EXPECT_FALSE(h.game().hud.groupHUDVisible);
        EXPECT_DOUBLE_EQ(alphaOf(h, "btnBack"), 0);
        // At 1210 ms after the tap the finished tablet is still on show, and by 1410 the location
        // has taken over.
        h.advance(600);
        EXPECT_EQ(h.currentScene(), m.puzzle());
        h.advance(200);
        EXPECT_EQ(h.currentScene(), m.location());
    }
}

TEST(KitTabletPuzzle, FifteenRightCellsAndABlankOneAreNotSolved) {
    const TabletMember& m = member("pond_1");
    std::string start = m.pattern;
    start[7] = '.';
    GameHarness h(tablets(withState({}, {}, {{m.stateKey, cells(start)}})));
    enterSettled(h, m.puzzle());
    tapCell(h, 2);  // a right cell moves on, away from its mark
    h.advance(1000);
    EXPECT_FALSE(h.game().step(m.solvedFlag));
    EXPECT_EQ(h.currentScene(), m.puzzle());
}

TEST(KitTabletPuzzle, ATapRightAfterTheSolvingOneLeavesTheFinishedPatternSaved) {
    const TabletMember& m = member("trail_3");
    std::string start = m.pattern;
    start[0] = '.';  // one tap from left
    GameHarness h(tablets(withState({}, {}, {{m.stateKey, cells(start)}})));
    enterSettled(h, m.puzzle());
    tapCell(h, 0);
    h.advance(610);
    // Without a lock on the cells after the solve, this tap would move a right cell off its mark
    // and save a broken pattern under a set flag.
    tapCell(h, 1);  // during the way out
    h.advance(1500);
    EXPECT_EQ(h.saved("table_settings.json")[m.stateKey], cells(m.pattern));
}

TEST(KitTabletPuzzle, AStepAndItsSolveLandAfterThePlayerHasBackedOut) {
    const TabletMember& m = member("beach_2");
    std::string start = m.pattern;
    // One step short of the mark, as for the last cell above, so the tap on cell 4 is the solving
    // one.
    start[4] = m.pattern[4] == 'L' ? '.' : 'L';
    GameHarness h(tablets(withState({}, {}, {{m.stateKey, cells(start)}})));
    enterSettled(h, m.puzzle());
    tapCell(h, 4);
    // Backs out before the step has landed. Both the saved cell and the solve are still owed to
    // the player and must arrive while the location is coming up or on show.
    h.key("escape");
    h.advance(2000);
    EXPECT_EQ(h.currentScene(), m.location());
    EXPECT_TRUE(savedFlag(h, m.solvedFlag));
    EXPECT_EQ(h.saved("table_settings.json")[m.stateKey], cells(m.pattern));
}

TEST(KitTabletPuzzle, ASolvedTabletShowsItsPatternAndIgnoresTaps) {
    const TabletMember& m = member("pond_1");
    GameHarness h(tablets(withState({{m.solvedFlag, true}}, {}, {{m.stateKey, cells(m.pattern)}})));
    enterSettled(h, m.puzzle());
    for (int i = 0; i < 16; ++i) {
        // A solved pattern has no blanks, so exactly one of the two marks shows in every cell.
        const bool left = m.pattern[i] == 'L';
        EXPECT_DOUBLE_EQ(alphaOf(h, "left" + std::to_string(i + 1)), left ? 1 : 0);
        EXPECT_DOUBLE_EQ(alphaOf(h, "right" + std::to_string(i + 1)), left ? 0 : 1);
    }
    tapCell(h, 3);
    h.advance(700);
    EXPECT_EQ(effectVolume(h, "tileChange"), -1);
    EXPECT_EQ(h.game().settings[m.stateKey], cells(m.pattern));
    // Only the cells are dead on a solved tablet; the way back still works.
    h.tap("btnBack");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), m.location());
}

TEST(KitTabletPuzzle, ADamagedSavedEntryReadsAsBlankCells) {
    const TabletMember& m = member("trail_3");
    // Three kinds of damage: no list at all, a short list with one good cell among bad ones, and
    // an empty list.
    for (const Json& bad : {Json("left"), Json::array({"left", 3, "up", nullptr}), Json::array()}) {
        SCOPED_TRACE(bad.dump());
        GameHarness h(tablets(withState({}, {}, {{m.stateKey, bad}})));
        const auto read = game::kit::TabletPuzzle::state(m).read(h.game().settings);
        ASSERT_EQ(read.size(), 16u);
        // Damage is mended cell by cell: a good "left" in front is kept, while 3, "up", null and
        // the cells beyond the end of the list turn blank.
        EXPECT_EQ(read[0], bad.is_array() && !bad.empty() ? "left" : "blank");
        for (int i = 1; i < 16; ++i) { EXPECT_EQ(read[i], "blank"); }
        enterSettled(h, m.puzzle());
        tapCell(h, 1);
        h.advance(700);
        // The first step after the damage writes a full list of sixteen, so the entry is sound
        // from then on.
        EXPECT_EQ(h.saved("table_settings.json")[m.stateKey].size(), 16u);
        EXPECT_EQ(h.saved("table_settings.json")[m.stateKey][1], "left");
    }
}

// ---------------------------------------------------------------- the lift

TEST(KitTabletLift, TheFirstShowAfterTheSolveLiftsTheTabletOnceThenShowsItRaised) {
    for (const char* name : kMembers) {
        SCOPED_TRACE(name);
        const TabletMember& m = member(name);
        GameHarness h(tablets(seeded({{m.solvedFlag, true}})));
        const std::string stem = "obj_" + m.name;
        enterSettled(h, m.location(), 20);
        // The flag is saved as the lift begins to wait, not when it ends. That is why leaving
        // halfway never makes it run a second time.
        EXPECT_TRUE(savedFlag(h, m.liftedFlag));
        EXPECT_DOUBLE_EQ(alphaOf(h, stem + "_tablet"), 0);
        EXPECT_DOUBLE_EQ(alphaOf(h, stem + "_tablet_completed"), 1);
        EXPECT_DOUBLE_EQ(h.find(stem + "_tablet_completed")->y, m.tabletY);
        // With the 20 ms of settling this stops at 790, and the next 30 reach 820, on either side
        // of the crank sound at about 800.
        h.advance(770);
        EXPECT_EQ(effectVolume(h, "turnCrankHandle"), -1);
        h.advance(30);
        expectEffect(h, "turnCrankHandle", 0.5);
        // Reaches 1040 ms: the slot has opened and the tablet has just set off.
        h.advance(220);
        EXPECT_DOUBLE_EQ(alphaOf(h, stem + "_slot_open"), 1);
        expectEffect(h, "stoneSlidesDown", 1);
        h.advance(1000);
        // Half way through the rise the tablet is midway between its two heights, with a margin of
        // 2 for the frame.
        EXPECT_NEAR(h.find(stem + "_tablet_completed")->y, (m.tabletY + m.raisedY) / 2, 2);
        h.advance(1100);
        EXPECT_DOUBLE_EQ(h.find(stem + "_tablet_completed")->y, m.raisedY);

        h.enter("scenes.bow");
        h.advance(100);
        enterSettled(h, m.location(), 20);
        // On the second show the lifted flag places the tablet at its raised height at once, with
        // the slot open and no sound.
        EXPECT_DOUBLE_EQ(h.find(stem + "_tablet_completed")->y, m.raisedY);
        EXPECT_DOUBLE_EQ(alphaOf(h, stem + "_slot_open"), 1);
        h.advance(3000);
        EXPECT_EQ(effectVolume(h, "turnCrankHandle"), -1);
    }
}

TEST(KitTabletLift, LeavingDuringTheWaitKeepsTheSoundsOfEveryMember) {
    for (const char* name : kMembers) {
        SCOPED_TRACE(name);
        const TabletMember& m = member(name);
        GameHarness h(tablets(seeded({{m.solvedFlag, true}})));
        enterSettled(h, m.location(), 20);
        h.enter("scenes.bow");
        // The waits go on in the other scene: the crank sound is due near 800 ms after the show,
        // of which 20 were spent before leaving.
        h.advance(790);
        expectEffect(h, "turnCrankHandle", 0.5);
        h.advance(220);
        expectEffect(h, "stoneSlidesDown", 1);
        enterSettled(h, m.location(), 20);
        // The rise was never seen, yet the tablet stands raised on return, because the flag and
        // not the animation decides its place.
        EXPECT_DOUBLE_EQ(h.find("obj_" + m.name + "_tablet_completed")->y, m.raisedY);
    }
}

TEST(KitTabletLift, AStoneLaidBeforeTheSolveGlowsInTheClosedSlot) {
    const TabletMember& m = member("trail_3");
    // Only the stone's flag is set. The stone and its glow do not depend on the tablet being
    // solved, so both show while the slot is still closed.
    GameHarness h(tablets(seeded({{m.placedFlag, true}})));
    enterSettled(h, m.location(), 20);
    EXPECT_DOUBLE_EQ(alphaOf(h, "obj_trail_3_slot_open"), 0);
    EXPECT_DOUBLE_EQ(alphaOf(h, "obj_trail_3_slot_cube"), 1);
    // The glow pulses between 0.5 and 1, so it is compared with a lower bound and not with one
    // value.
    EXPECT_GE(alphaOf(h, "obj_trail_3_slot_glow"), 0.5);
    EXPECT_DOUBLE_EQ(alphaOf(h, "obj_trail_3_tablet"), 1);
}

// ---------------------------------------------------------------- the slot

GameOptions withStones(const std::vector<std::string>& laid, Json items = Json::array()) {
    // Marks stones as laid without solving any tablet, since a slot takes its stone either way.
    Json steps = Json::object();
    for (const auto& name : laid) steps[member(name).placedFlag.name()] = true;
    return tablets(seeded(steps, std::move(items)));
}

TEST(KitTabletSlot, AnswersByTheStateOfItsTabletAndStone) {
    struct Case {
        const char* name;
        bool solved, placed;
        const char* selected;  // "" : nothing
        const char* text;      // "wrong" : a stock wrong-item text
    };
    // A laid stone decides the answer first, even with an item selected and whether or not the
    // tablet is solved. An item that does not belong there gets a wrong-item text, and an empty
    // hand is told whether the slot is open.
    const Case cases[] = {
        {"trail_3", false, false, "", "pond1TabletSlot"},   {"beach_2", true, false, "", "pond1TabletSlotOpen"},
        {"pond_1", false, true, "", "pond1TabletCube"},     {"pond_1", true, true, "fire_stone", "pond1TabletCube"},
        {"beach_2", false, false, "water_stone", "wrong"},  {"trail_3", true, false, "fire_stone", "wrong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.selected);
        const TabletMember& m = member(c.name);
        // A solved row counts as lifted too, as it would after the player has passed through the
        // location.
        Json steps = {{m.solvedFlag, c.solved}, {m.liftedFlag, c.solved}, {m.placedFlag, c.placed}};
        GameHarness h(tablets(seeded(steps, Json::array({"fire_stone", "water_stone"}))));
        enterSettled(h, m.slot());
        EXPECT_DOUBLE_EQ(alphaOf(h, "obj_" + m.name + "_tablet_slot_open"), c.solved ? 1 : 0);
        if (*c.selected) selectItem(h, c.selected);
        h.tap(512, 300);
        const std::string text = messageText(h);
        // The wrong-item text is one of several, so the test accepts any of them.
        if (std::string(c.text) == "wrong") { EXPECT_TRUE(wrongItemText(text)) << text; }
        else EXPECT_EQ(text, h.game().core.getLangText(c.text));
        // None of these rows lays a stone, so the selected item must stay with the player.
        if (*c.selected) { EXPECT_TRUE(holds(h, c.selected)); }
    }
}

TEST(KitTabletSlot, LayingAFirstOrSecondStoneOnlyGlows) {
    // Beach 2 receives its stone after none, or after one of either other member, so in no round
    // are all three in.
    for (const std::vector<std::string>& before : {std::vector<std::string>{}, {"trail_3"}, {"pond_1"}}) {
        SCOPED_TRACE(before.size());
        GameHarness h(withStones(before, {"fire_stone"}));
        const TabletMember& m = member("beach_2");
        enterSettled(h, m.slot());
        selectItem(h, "fire_stone");
        h.tap(512, 300);
        EXPECT_FALSE(holds(h, "fire_stone"));
        expectEffect(h, "puzzlePieceSelect", 1);
        EXPECT_TRUE(savedFlag(h, m.placedFlag));
        EXPECT_DOUBLE_EQ(alphaOf(h, "obj_beach_2_tablet_slot_cube"), 1);
        // The stone shows at once but its glow waits 500 ms: at 480 it is dark and silent, at 520
        // the sound has started.
        h.advance(480);
        EXPECT_DOUBLE_EQ(alphaOf(h, "obj_beach_2_tablet_slot_glow"), 0);
        EXPECT_EQ(effectVolume(h, "flashSound1"), -1);
        h.advance(40);
        expectEffect(h, "flashSound1", 0.5);
        h.advance(2200);
        EXPECT_GE(alphaOf(h, "obj_beach_2_tablet_slot_glow"), 0.5);
        EXPECT_LE(alphaOf(h, "obj_beach_2_tablet_slot_glow"), 1);
        EXPECT_EQ(h.currentScene(), m.slot());
        EXPECT_TRUE(hudUp(h));
        EXPECT_DOUBLE_EQ(alphaOf(h, "btnBack"), 1);
        EXPECT_FALSE(h.game().step(game::flag::villageStreamLiftingRocks));
        EXPECT_EQ(h.game().settings["villageStreamCutSceneCurrentScene"], "");
    }
}

TEST(KitTabletSlot, WhicheverSlotTakesTheLastStoneSendsTheStreamCutScene) {
    for (const char* last : kMembers) {
        SCOPED_TRACE(last);
        // The stones of the two other slots are laid beforehand, so each member in turn is the one
        // that completes the three.
        std::vector<std::string> others;
        for (const char* n : kMembers)
            if (std::string(n) != last) others.push_back(n);
        const TabletMember& m = member(last);
        GameHarness h(withStones(others, {m.stone}));
        enterSettled(h, m.slot());
        selectItem(h, m.stone);
        h.tap(512, 300);
        // The slot that took the stone is saved at the tap itself, together with the flag, so the
        // cut scene has it before the change of scene begins.
        EXPECT_EQ(h.saved("table_settings.json")["villageStreamCutSceneCurrentScene"], m.slot());
        EXPECT_TRUE(savedFlag(h, "villageStreamLiftingRocks"));
        EXPECT_FALSE(h.game().hud.groupHUDVisible);
        EXPECT_DOUBLE_EQ(alphaOf(h, "btnBack"), 0);
        h.advance(1000);
        h.tap(512, 300);  // a tap in the pause
        // The HUD and the back button are gone, but the slot itself still answers during the
        // pause.
        EXPECT_EQ(messageText(h), h.game().core.getLangText("pond1TabletCube"));
        // 2100 ms after the stone was laid the slot is still the current scene, and 100 ms later
        // the stream is.
        h.advance(500 + 600);
        EXPECT_EQ(h.currentScene(), m.slot());
        h.advance(100);
        EXPECT_EQ(h.currentScene(), "scenes.village_stream");
    }
}

TEST(KitTabletSlot, TheSendFollowsWhenThePlayerBacksOutDuringThePauseAndRunsOnce) {
    const TabletMember& m = member("pond_1");
    GameHarness h(withStones({"trail_3", "beach_2"}, {m.stone}));
    enterSettled(h, m.slot());
    selectItem(h, m.stone);
    h.tap(512, 300);
    // The pending send does not belong to the slot's view, so going back to the location must
    // neither cancel it nor make it run twice.
    h.key("escape");
    h.advance(900);
    EXPECT_EQ(h.currentScene(), m.location());
    // 900 + 600 + 700 makes 2200 ms since the stone, the time at which the stream also appears for
    // a player who stays.
    h.advance(600 + 700);
    EXPECT_EQ(h.currentScene(), "scenes.village_stream");
    EXPECT_EQ(curtainChanges(h), 2);  // the way back and the one send
    // A long wait afterwards, to show that the saved slot is not changed by anything that follows
    // the send.
    h.advance(6000);
    EXPECT_EQ(h.game().settings["villageStreamCutSceneCurrentScene"], m.slot());
}

TEST(KitTabletSlot, ASlotEnteredWithAllThreeStonesInSendsNothing) {
    // The send hangs on the laying of a stone and not on finding three in place. Otherwise each
    // later visit to a slot would start the cut scene again.
    GameHarness h(withStones({"trail_3", "beach_2", "pond_1"}));
    enterSettled(h, member("trail_3").slot());
    EXPECT_DOUBLE_EQ(alphaOf(h, "obj_trail_3_tablet_slot_cube"), 1);
    EXPECT_GE(alphaOf(h, "obj_trail_3_tablet_slot_glow"), 0.5);
    h.tap(512, 300);
    h.advance(3000);
    EXPECT_EQ(h.currentScene(), "scenes.trail_3_tablet_slot");
    EXPECT_FALSE(h.game().step(game::flag::villageStreamLiftingRocks));
}

TEST(KitTabletSlot, LeavingWithinTheGlowWaitStillPlaysItsSound) {
    const TabletMember& m = member("trail_3");
    GameHarness h(withStones({}, {m.stone}));
    enterSettled(h, m.slot());
    selectItem(h, m.stone);
    h.tap(512, 300);
    // Leaves at once, so the whole 500 ms before the glow pass in another scene and the sound has
    // to play there.
    h.enter("scenes.bow");
    h.advance(520);
    expectEffect(h, "flashSound1", 0.5);
    enterSettled(h, m.slot(), 20);
    // On return the stone counts as laid long ago: the glow is up within 20 ms instead of waiting
    // again.
    EXPECT_GE(alphaOf(h, "obj_trail_3_tablet_slot_glow"), 0.5);
}

}  // namespace
