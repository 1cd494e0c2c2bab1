// Tap-to-turn tiles on a fixture scene: the turning rules of each mode, what is saved and
// when, the solve that comes once, and the members' own switches.
#include <gtest/gtest.h>

#include "game/scenes/kit/tap_to_turn.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::TapToTurn;
using game::kit::TapToTurnSpec;
using game::kit::TurnMode;

namespace {

// Plays turning tiles on a fixture scene: a test seeds a save, enters through enterWith, taps,
// moves the clock by hand and reads back rotations, stored angles and the solve count. The modes
// differ in what a tap in mid-turn does: a default tile ignores it, a Restart ring begins its step
// again and a Flip knob turns back. The first two store an angle when the turn ends, Flip at the
// tap itself. A table of members then plays whole puzzles from their defaults. Seeded saves and
// specs have to share the key below, or the seeded angles would not reach the tiles.
const std::string kKey = "puzzleKitTurn";

// Three tiles in a row: 1 wants 90, 2 is a straight piece (0 or 180), 3 lies off the path.
TapToTurnSpec threeTiles() {
    // The last list in each tile holds the angles that count as home, and an empty list accepts
    // any angle. From the defaults two taps solve it, tile 1 from 0 to 90 and tile 2 from 90 to
    // 180, so a test that turns a single tile cannot solve by accident.
    return {.tiles = {{"tile_angle.jpg", 300, 300, {90}}, {"tile_straight.jpg", 500, 300, {0, 180}}, {"tile_angle.jpg", 700, 300, {}}},
            .stateKey = kKey,
            .defaults = {0, 90, 0},
            .solvedFlag = game::flag::hut2InsidePuzzleSolved};
}

struct Probe {
    // Not owned: it points at the member built inside the fixture and stays null until the scene
    // has been entered.
    TapToTurn* tiles = nullptr;
    // Counts calls of onSolved rather than reading the flag, so a second solve shows up even when
    // the flag is already set.
    int solves = 0;
};

// Enters the fixture with `spec`; the solve sets the flag through the skeleton's solve exit.
void enterWith(GameHarness& h, Probe& p, TapToTurnSpec spec, bool exits = true) {
    // The closure keeps its own copy of the spec but holds the probe by reference, so counts made
    // during later taps reach the test.
    enterFixture(h, [&p, spec, exits](Family& f) {
        // A captured copy is const inside this lambda, so a second copy is needed before onSolved
        // can be set; that callback needs the family, which exists only here.
        auto s = spec;
        s.onSolved = [&p, &f, exits] {
            ++p.solves;
            // With exits false the solve is only counted and the scene stays open, which lets a
            // test go on tapping after it.
            if (exits) f.solve({.solvedFlag = game::flag::hut2InsidePuzzleSolved});
        };
        p.tiles = &f.make<TapToTurn>(f, s);
    });
}

// Reads the stored angles, not the sprites, so a test can tell what is saved from what is shown in
// mid-turn.
Json savedAngles(GameHarness& h) { return h.saved("table_settings.json")[kKey]; }

TEST(KitTapToTurn, ATapTurnsOneStepOverTheTurnTimeAndSavesWhenTheTurnEnds) {
    // Tile 1 stays at 0 throughout, so turning tile 3 cannot solve and end the scene.
    GameHarness h(withState({}, {}, {{kKey, {0, 90, 0}}}));
    Probe p;
    enterWith(h, p, threeTiles());
    h.tap("tile3");
    h.advance(150);
    // Half of a 300 ms turn through 90 degrees is 45; the margin allows for frame steps.
    EXPECT_NEAR(rotationOf(h, "tile3"), 45, 3);
    EXPECT_EQ(savedAngles(h), Json::array({0, 90, 0}));  // nothing yet mid-turn
    h.tap("tile3");                                      // ignored: not at a step
    h.advance(200);
    // Had the second tap been queued or counted, the tile would be past 90 by now or on its way to
    // 180.
    EXPECT_EQ(rotationOf(h, "tile3"), 90);
    EXPECT_EQ(savedAngles(h), Json::array({0, 90, 90}));
}

TEST(KitTapToTurn, AFourthTurnSavesZeroNeverThreeSixty) {
    GameHarness h(withState({}, {}, {{kKey, {0, 90, 270}}}));
    Probe p;
    enterWith(h, p, threeTiles());
    h.tap("tile3");
    // 270 plus 90 is 360, which has to be wrapped to 0 both on the sprite and in the save, since
    // the accepted lists name that position 0.
    h.advance(320);
    EXPECT_EQ(rotationOf(h, "tile3"), 0);
    EXPECT_EQ(savedAngles(h)[2], 0);
}

TEST(KitTapToTurn, TheSolveComesAtTheEndOfTheSolvingTurnAndOnlyOnce) {
    struct Case {
        const char* name;
        Json start;
        const char* tap;
        bool solves;
    };
    // Each row is one tap from its result. The last row starts with tiles 1 and 2 already home and
    // turns tile 1 on to 180, so it also shows that entering on a matching layout does not solve
    // without a turn.
    const Case cases[] = {
        {"the last path tile home", {0, 0, 0}, "tile1", true},
        {"a straight tile at its other angle", {90, 90, 0}, "tile2", true},
        {"a tile off the path changes nothing", {90, 90, 0}, "tile3", false},
        {"a path tile turned away", {90, 0, 0}, "tile1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(withState({}, {}, {{kKey, c.start}}));
        Probe p;
        enterWith(h, p, threeTiles(), false);
        h.tap(c.tap);
        // The turn lasts 300 ms, so 200 ms is still inside it and the further 150 ms carries it
        // past its end.
        h.advance(200);
        EXPECT_EQ(p.solves, 0);  // not before the turn ends
        h.advance(150);
        EXPECT_EQ(p.solves, c.solves ? 1 : 0);
    }
}

TEST(KitTapToTurn, OnceSolvedTapsTurnNothingUnlessTheMemberStaysLive) {
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live);
        GameHarness h(withState({}, {}, {{kKey, {0, 0, 0}}}));
        Probe p;
        auto spec = threeTiles();
        spec.liveAfterSolve = live;
        enterWith(h, p, spec, false);
        h.tap("tile1");
        h.advance(350);
        ASSERT_EQ(p.solves, 1);
        // Turned away and back again: a second solving turn never solves twice.
        for (int k = 0; k < 4; ++k) {
            // A live tile 2 goes 0, 90, 180, 270, 0 and meets an accepted angle at 180 and again
            // at 0, which gives two chances to solve twice. A locked one never moves, so both runs
            // end at 0.
            h.tap("tile2");
            h.advance(350);
        }
        EXPECT_EQ(rotationOf(h, "tile2"), 0);
        EXPECT_EQ(savedAngles(h)[1], 0);
        // Four turns of tile 2 look the same as none, so this single turn is what tells the live
        // run from the locked one.
        h.tap("tile3");
        h.advance(350);
        EXPECT_EQ(savedAngles(h)[2], live ? 90 : 0);
        EXPECT_EQ(p.solves, 1);
    }
}

TEST(KitTapToTurn, ASavedSolvedFlagLocksTheTiles) {
    // The saved angles are one tap short of the solution, so a tile that was not locked would both
    // turn and solve here.
    GameHarness h(withState({{"hut2InsidePuzzleSolved", true}}, {}, {{kKey, {0, 0, 0}}}));
    Probe p;
    enterWith(h, p, threeTiles());
    h.tap("tile1");
    h.advance(350);
    EXPECT_EQ(rotationOf(h, "tile1"), 0);
    EXPECT_EQ(p.solves, 0);
}

TEST(KitTapToTurn, ATurnThatEndsAfterTheBackTapSolvesWithoutASecondWayOut) {
    GameHarness h(withState({}, {}, {{kKey, {0, 0, 0}}}));
    Probe p;
    enterWith(h, p, threeTiles());
    h.tap("tile1");
    h.advance(100);
    // The turn still has 200 ms to run when the scene is asked to leave; its end must still save
    // the angle and set the flag.
    h.key("back");
    h.advance(300);
    EXPECT_TRUE(h.game().step(game::flag::hut2InsidePuzzleSolved));
    EXPECT_EQ(savedAngles(h)[0], 90);
    // Both the back tap and the solve ask for a way out, and the scene must end up in the parent,
    // not one scene further.
    h.advance(700);
    EXPECT_EQ(h.currentScene(), kFixtureParent);
}

TEST(KitTapToTurn, ADamagedSaveReadsAsTheDefaults) {
    // In order: not a list, an angle that is no multiple of the 90 degree step, one tile too few,
    // and angles outside 0 to 270.
    for (const Json& bad : {Json("x"), Json::array({45, 90, 0}), Json::array({0, 90}), Json::array({-90, 720, 0})}) {
        SCOPED_TRACE(bad.dump());
        GameHarness h(withState({}, {}, {{kKey, bad}}));
        Probe p;
        enterWith(h, p, threeTiles());
        // Tile 2 is the telling one, since its default is 90 and a fallback to plain zeros would
        // show.
        EXPECT_EQ(rotationOf(h, "tile2"), 90);
        EXPECT_EQ(rotationOf(h, "tile3"), 0);
    }
}

TEST(KitTapToTurn, UntappableTilesAndSecondPicturesOfThePipeBoard) {
    GameHarness h(withState({}, {}, {{kKey, {0, 90, 0}}}));
    Probe p;
    auto spec = threeTiles();
    spec.tiles[0].second = "tile_angle_water.jpg";
    spec.tiles[2].tappable = false;
    enterWith(h, p, spec);
    // The second picture starts invisible but has to turn along with the first, so that the two
    // line up whenever it is shown.
    EXPECT_EQ(alphaOf(h, "tile1Second"), 0);
    h.tap("tile1");
    h.advance(150);
    EXPECT_NEAR(rotationOf(h, "tile1Second"), rotationOf(h, "tile1"), 1e-9);
    h.advance(200);
    EXPECT_EQ(rotationOf(h, "tile1Second"), 90);
    h.tap("tile3");
    h.advance(350);
    EXPECT_EQ(rotationOf(h, "tile3"), 0);
}

TEST(KitTapToTurn, TheOnOffConditionDecidesWhetherATapTurns) {
    GameHarness h(withState({}, {}, {{kKey, {0, 90, 0}}}));
    Probe p;
    bool on = false;
    auto spec = threeTiles();
    // The condition is flipped below without entering again, so it has to be asked at the tap and
    // not once when the tiles are built.
    spec.live = [&on] { return on; };
    enterWith(h, p, spec);
    h.tap("tile3");
    h.advance(350);
    EXPECT_EQ(rotationOf(h, "tile3"), 0);
    on = true;
    h.tap("tile3");
    h.advance(350);
    EXPECT_EQ(rotationOf(h, "tile3"), 90);
}

TEST(KitTapToTurn, WithoutAStateKeyNothingIsSavedAndEveryEntryStartsAtTheDefaults) {
    GameHarness h(seeded());
    Probe p;
    auto spec = threeTiles();
    spec.stateKey = "";
    enterWith(h, p, spec, false);
    h.tap("tile3");
    h.advance(350);
    EXPECT_EQ(rotationOf(h, "tile3"), 90);
    EXPECT_FALSE(h.settings().contains(kKey));
    // Tile 3 stood at 90 on leaving, so finding it at 0 shows that the turn was not carried over.
    leaveAndReturn(h);
    EXPECT_EQ(rotationOf(h, "tile3"), 0);
    EXPECT_EQ(rotationOf(h, "tile2"), 90);
}

TEST(KitTapToTurn, AResetTurnsEveryTileBackCuttingATurnShort) {
    GameHarness h(seeded());
    Probe p;
    auto spec = threeTiles();
    spec.stateKey = "";
    spec.turnMs = 500;
    enterWith(h, p, spec, false);
    h.tap("tile1");
    // Tile 1 is home at 90 while tile 2 is still at 90, so nothing has solved and the tiles stay
    // tappable.
    h.advance(520);
    h.tap("tile3");
    h.advance(250);  // tile 3 half way
    p.tiles->resetAll(100);
    h.advance(120);
    // The reset goes to angle 0 and not to the defaults: tile 2 starts at 90 and ends at 0 as
    // well.
    for (const char* t : {"tile1", "tile2", "tile3"}) EXPECT_EQ(rotationOf(h, t), 0) << t;
    // Longer than the 250 ms the cut turn had left, so a leftover end of that turn would show
    // here.
    h.advance(500);
    EXPECT_EQ(rotationOf(h, "tile3"), 0);  // the cut turn does not come back
    // The tile must also be free again: if the reset left it marked as turning, this tap would be
    // ignored.
    h.tap("tile3");
    h.advance(520);
    EXPECT_EQ(rotationOf(h, "tile3"), 90);
}

// ---------------------------------------------------------------- the members' tables

struct MemberRow {
    const char* name;
    TurnMode mode;
    double step, turnMs;
    std::vector<double> defaults;
    // One list per tile in tile order, as in the spec; an empty list means the tile does not
    // matter.
    std::vector<std::vector<int>> accepted;
    // For example the totem's third tile goes from 270 over 0 and 90 to 180, which takes 3 taps,
    // and a ring that needs 225 in steps of 45 takes 5.
    std::vector<int> taps;  // how often each tile is tapped, in tile order
};

const MemberRow kMembers[] = {
    {"the second totem's path", TurnMode::Step, 90, 300,
     {0, 0, 270, 180, 90, 0, 0, 90, 0, 90, 270, 180, 180, 90, 0, 90},
     {{90}, {90, 270}, {180}, {}, {270}, {90}, {270}, {}, {}, {0, 180}, {}, {90}, {}, {0}, {90, 270}, {270}},
     {1, 1, 3, 0, 2, 1, 3, 0, 0, 1, 0, 3, 0, 3, 1, 2}},
    {"the village dials", TurnMode::Step, 90, 500, {0, 0, 0, 0}, {{270}, {180}, {270}, {90}}, {3, 2, 3, 1}},
    {"the timed door's dials", TurnMode::Step, 90, 500, {0, 0, 0, 0}, {{90}, {270}, {180}, {270}}, {1, 3, 2, 3}},
    {"the ring door", TurnMode::Restart, 45, 300, {0, 0, 0}, {{225}, {270}, {180}}, {5, 6, 4}},
    {"the chair's knobs", TurnMode::Flip, 180, 300, {90, 135, 180, 225, 270, 315, 0, 45},
     {{270}, {315}, {180}, {225}, {90}, {135}, {0}, {225}}, {1, 1, 0, 0, 1, 1, 0, 1}},
};

TEST(KitTapToTurn, EachMemberIsSolvedFromItsDefaultsByItsLeastTapsAndNotBefore) {
    for (const auto& m : kMembers) {
        SCOPED_TRACE(m.name);
        GameHarness h(seeded());
        Probe p;
        TapToTurnSpec spec{.mode = m.mode, .step = m.step, .turnMs = m.turnMs, .stateKey = kKey, .defaults = m.defaults};
        // Sixteen cells, as many as the longest member has tiles; a longer row in the table would
        // need a larger grid, because tiles index into it.
        const auto cells = game::kit::gridCells({250, 400, 550, 700}, {150, 280, 410, 540});
        for (size_t i = 0; i < m.accepted.size(); ++i) spec.tiles.push_back({"tile.png", cells[i].x, cells[i].y, m.accepted[i]});
        enterWith(h, p, spec, false);
        int left = 0;
        for (int n : m.taps) left += n;
        for (size_t i = 0; i < m.taps.size(); ++i)
            for (int k = 0; k < m.taps[i]; ++k) {
                // Checked before every tap, the last one included, so a solve that comes a tap
                // early fails here with the number of taps still to go.
                EXPECT_EQ(p.solves, 0) << left;
                h.tap("tile" + std::to_string(i + 1));
                // Waits out the whole turn, because a tap on a tile still turning would be lost or
                // start the step again.
                h.advance(m.turnMs + 20);
                --left;
            }
        EXPECT_EQ(p.solves, 1);
    }
}

// ---------------------------------------------------------------- the chair's knobs

TEST(KitTapToTurn, FlipKnobsSwitchBetweenTheirTwoAnglesAndTestAtOnce) {
    GameHarness h(seeded());
    Probe p;
    // Knob 2 already stands at its accepted 180, so the first tap on knob 1 completes the match.
    TapToTurnSpec spec{.tiles = {{"knob.png", 400, 300, {270}}, {"knob.png", 600, 300, {180}}},
                       .tileName = "knob",
                       .mode = TurnMode::Flip,
                       .step = 180,
                       .sound = "keyInSlot",
                       .soundFactor = 0.5,
                       .stateKey = kKey,
                       .defaults = {90, 180},
                       .liveAfterSolve = true};
    enterWith(h, p, spec, false);
    h.tap("knob1");
    EXPECT_EQ(h.settings()[kKey], Json::array({270, 180}));  // stored at the tap
    EXPECT_EQ(p.solves, 1);                                    // while the knob still turns
    h.advance(150);
    EXPECT_NEAR(rotationOf(h, "knob1"), 180, 3);  // clockwise from 90 to 270
    h.advance(200);
    EXPECT_EQ(rotationOf(h, "knob1"), 270);
    // 270 back to 90 passes 180 from the other side, so the half-way reading is the same while the
    // direction is reversed.
    h.tap("knob1");  // back to its default, anticlockwise
    h.advance(150);
    EXPECT_NEAR(rotationOf(h, "knob1"), 180, 3);
    h.advance(200);
    EXPECT_EQ(rotationOf(h, "knob1"), 90);
    h.tap("knob1");
    h.advance(350);
    EXPECT_EQ(h.saved("table_settings.json")[kKey], Json::array({270, 180}));
    EXPECT_EQ(p.solves, 1);  // matched again, solved once
}

// A flipping knob's two angles come back from the save whatever its default is; any other
// angle reads as the default.
TEST(KitTapToTurn, FlipKnobsComeBackAtEitherOfTheirTwoAngles) {
    // Defaults 135, 315 and 45 allow the pairs 135 and 315, 315 and 135, 45 and 225, so only the
    // third saved angle, 100, is refused, and it does not spoil the other two.
    GameHarness h(withState(Json::object(), Json::array(), {{kKey, {315, 315, 100}}}));
    Probe p;
    TapToTurnSpec spec{.tiles = {{"knob.png", 300, 300, {}}, {"knob.png", 500, 300, {}}, {"knob.png", 700, 300, {}}},
                       .tileName = "knob",
                       .mode = TurnMode::Flip,
                       .step = 180,
                       .stateKey = kKey,
                       .defaults = {135, 315, 45}};
    enterWith(h, p, spec, false);
    EXPECT_EQ(rotationOf(h, "knob1"), 315);  // the default plus the step
    EXPECT_EQ(rotationOf(h, "knob2"), 315);  // the default
    EXPECT_EQ(rotationOf(h, "knob3"), 45);   // neither: the default
}

TEST(KitTapToTurn, AFlipKnobTappedInMidTurnTurnsBackFromWhereItStands) {
    GameHarness h(seeded());
    Probe p;
    TapToTurnSpec spec{.tiles = {{"knob.png", 400, 300, {0}}}, .tileName = "knob", .mode = TurnMode::Flip, .step = 180,
                       .stateKey = kKey, .defaults = {0}};
    enterWith(h, p, spec, false);
    h.tap("knob1");
    h.advance(150);
    h.tap("knob1");
    // The stored angle is the target and not the position, so it is 0 again while the knob still
    // stands about half way to 180.
    EXPECT_EQ(h.settings()[kKey], Json::array({0}));
    // Read before the clock moves, so it is the place where the second tap caught the knob.
    const double from = rotationOf(h, "knob1");
    h.advance(150);
    EXPECT_LT(rotationOf(h, "knob1"), from);
    h.advance(200);
    EXPECT_EQ(rotationOf(h, "knob1"), 0);
}

// ---------------------------------------------------------------- the ring door

// One ring: its half-disc area lies on the right at angle 0 and turns with it.
TapToTurnSpec ring() {
    // The outline is given from the ring's centre with y growing downwards and has no point left
    // of x 0, so at angle 0 only the right half takes taps.
    return {.tiles = {{"dial_1.png", 512, 385, {180}, "", true,
                       {{0, -275}, {100, -255}, {200, -185}, {255, -75}, {270, -15}, {255, 105}, {200, 185}, {100, 255}, {0, 275}}}},
            .tileName = "ring",
            .mode = TurnMode::Restart,
            .step = 45,
            .sound = "pinSlideIn",
            .soundFactor = 1,
            .stateKey = kKey,
            .defaults = {0},
            .liveAfterSolve = true};  // the rings still turn while the solve leaves
}

TEST(KitTapToTurn, ARingTurnsOnlyWhereItsAreaLiesAndTheAreaTurnsWithIt) {
    GameHarness h(withState({}, {}, {{kKey, {135}}}));
    Probe p;
    enterWith(h, p, ring(), false);
    // The point lies 150 right and 150 above the centre at 512, 385, directly opposite to where
    // the half-disc faces at 135.
    h.tap(662, 235);  // up and to the right: the area faces away at 135
    h.advance(350);
    EXPECT_EQ(rotationOf(h, "ring1"), 135);
    h.tap(412, 485);  // down and to the left, where the area faces at 135
    h.advance(350);
    EXPECT_EQ(rotationOf(h, "ring1"), 180);
    // The area hangs under a node that turns with the ring, which is why the place that takes taps
    // moves too.
    EXPECT_EQ(h.find("ring1Area")->parent()->rotation, 180);
    EXPECT_EQ(p.solves, 1);
    h.tap(312, 385);  // the area lies on the left now
    h.advance(350);
    EXPECT_EQ(rotationOf(h, "ring1"), 225);
}

TEST(KitTapToTurn, ASecondTapOnATurningRingRestartsTheSameStep) {
    // 315 is one step short of a full circle, so the turn also has to end at 0 and not at 360.
    GameHarness h(withState({}, {}, {{kKey, {315}}}));
    Probe p;
    enterWith(h, p, ring(), false);
    h.tap(712, 385);
    h.advance(200);
    EXPECT_EQ(effectCount(h, "pinSlideIn"), 1);
    h.tap(712, 385);
    EXPECT_EQ(effectCount(h, "pinSlideIn"), 2);
    h.advance(200);
    EXPECT_GT(rotationOf(h, "ring1"), 315);  // still on its way, a new 300 ms from the second tap
    // The first turn would have ended 100 ms after the second tap; an unchanged save at 200 ms
    // shows that its end was dropped and not merely overtaken.
    EXPECT_EQ(savedAngles(h), Json::array({315}));
    h.advance(150);
    EXPECT_EQ(rotationOf(h, "ring1"), 0);
    EXPECT_EQ(savedAngles(h), Json::array({0}));
}

}  // namespace
