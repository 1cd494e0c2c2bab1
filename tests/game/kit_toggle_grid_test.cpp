// The toggle grid on a fixture scene: each member's test time, looks and touch circles, the
// flag with holes, and the solve that comes once whether or not the cells stay live.
#include <gtest/gtest.h>

#include "game/scenes/kit/toggle_grid.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::CellLook;
using game::kit::ToggleGrid;
using game::kit::ToggleGridSpec;

namespace {

// Both the seeded state and the checks go through this one key. Names such as "cell3" count from
// 1, while the saved array counts from 0, so cell3 is element 2.
const std::string kKey = "puzzleKitGrid";
const std::string kLocked = "wellCave2BoxTileMissing";  // any text of the game will do

// Four cells in a row; cells 1 and 3 on solve it.
ToggleGridSpec fourCells() {
    // gridCells takes the columns and then the rows, so this is one row at y 300. With {1, 0, 0,
    // 0} saved, a single tap on cell3 completes the pattern, and most tests below start from
    // there.
    return {.cellPicture = "shadow.png",
            .cells = game::kit::gridCells({200, 400, 600, 800}, {300}),
            .stateKey = kKey,
            .pattern = {1, 0, 1, 0},
            .onSound = "stoneGrindIn",
            .offSound = "stoneGrindOut",
            .fadeMs = 300};
}

// What a test can observe from outside the scene. enterWith captures it by reference, so it has to
// stay alive for as long as the harness runs taps or time.
struct Probe {
    ToggleGrid* grid = nullptr;
    int solves = 0;
    std::shared_ptr<engine::Image> cover;
};

// Builds the scene around one grid. A caller's own onSolved is replaced by the counter, so a test
// that needs another reaction has to build its scene itself.
void enterWith(GameHarness& h, Probe& p, ToggleGridSpec spec) {
    enterFixture(h, [&p, spec](Family& f) {
        // The captured spec is const inside this lambda, so the cover and the callback go into a
        // local copy.
        auto s = spec;
        if (s.gate) {
            p.cover = f.picture("flag.jpg", 512, 384);
            // The cover starts invisible, so any alpha above 0 seen later was set by the grid.
            p.cover->alpha = 0;
            s.gate->cover = p.cover;
            // The hotspot is made before the grid exists. That works because it looks up p.grid at
            // the tap, not here.
            f.hotspot(512, 600, 1024, 100, [&p] { p.grid->gateTap(false); })->name = "table";
        }
        s.onSolved = [&p] { ++p.solves; };
        p.grid = &f.make<ToggleGrid>(f, s);
    });
}

Json savedCells(GameHarness& h) { return h.saved("table_settings.json")[kKey]; }

TEST(KitToggleGrid, TheValueIsSavedAtTheTapAndTheTestRunsAtEachMembersTime) {
    struct Case {
        const char* name;
        bool whenFadeEnds;
        double fadeMs;
    };
    // Both kinds of member save at the tap and differ only in when the pattern is tested. With a
    // 300 ms fade, solves is still 0 right after the tap and 1 at 320 ms; without the wait it is 1
    // at once.
    for (const Case c : {Case{"at once, the lower tree", false, 200}, Case{"when the fade ends, the table", true, 300},
                         Case{"when the fade ends, the wall ring", true, 300}}) {
        SCOPED_TRACE(c.name);
        GameHarness h(withState({}, {}, {{kKey, {1, 0, 0, 0}}}));
        Probe p;
        auto spec = fourCells();
        spec.testWhenFadeEnds = c.whenFadeEnds;
        spec.fadeMs = c.fadeMs;
        enterWith(h, p, spec);
        h.tap("cell3");
        EXPECT_EQ(savedCells(h), Json::array({1, 0, 1, 0}));
        EXPECT_EQ(p.solves, c.whenFadeEnds ? 0 : 1);
        h.advance(c.fadeMs / 2);
        EXPECT_NEAR(alphaOf(h, "cell3"), 0.5, 0.1);
        // The extra 20 ms carry the clock safely past the end of the fade, where the delayed test
        // runs.
        h.advance(c.fadeMs / 2 + 20);
        EXPECT_EQ(p.solves, 1);
    }
}

// The first test falls due at 300 ms, but cell2 went on at 100 ms, so it reads {1, 1, 1, 0} and
// finds no match. Had the values been kept from the tap, it would have solved. Switching cell2 off
// at 500 ms brings the match at 800 ms.
TEST(KitToggleGrid, EachTestAfterAFadeReadsTheValuesAsTheyStandThen) {
    GameHarness h(withState({}, {}, {{kKey, {1, 0, 0, 0}}}));
    Probe p;
    auto spec = fourCells();
    spec.testWhenFadeEnds = true;
    enterWith(h, p, spec);
    h.tap("cell3");  // completes the pattern...
    h.advance(100);
    h.tap("cell2");  // ...and spoils it before the first fade ends
    h.advance(400);
    EXPECT_EQ(p.solves, 0);
    h.tap("cell2");
    h.advance(320);
    EXPECT_EQ(p.solves, 1);
}

TEST(KitToggleGrid, TwoPendingTestsThatBothFindThePatternSolveOnce) {
    GameHarness h(withState({}, {}, {{kKey, {1, 0, 0, 0}}}));
    Probe p;
    auto spec = fourCells();
    spec.testWhenFadeEnds = true;
    // Keeping the cells live shows that the single solve does not depend on the grid closing. From
    // 200 ms on the values are the pattern again, so the tests at 300 ms and at 500 ms both find
    // it.
    spec.liveAfterSolve = true;
    enterWith(h, p, spec);
    h.tap("cell3");  // the pattern, tested at 300 ms...
    h.advance(100);
    h.tap("cell3");
    h.advance(100);
    h.tap("cell3");  // ...and again at 500 ms
    h.advance(400);
    EXPECT_EQ(p.solves, 1);
}

// After the solve, cell4 goes on and off again, which in a live grid meets the pattern a second
// time without a second solve. The tap on cell2 then tells the two cases apart.
TEST(KitToggleGrid, ASolvedGridClosesUnlessTheMemberKeepsItLive) {
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live);
        GameHarness h(withState({}, {}, {{kKey, {1, 0, 0, 0}}}));
        Probe p;
        auto spec = fourCells();
        spec.liveAfterSolve = live;
        enterWith(h, p, spec);
        h.tap("cell3");
        ASSERT_EQ(p.solves, 1);
        h.tap("cell4");
        h.tap("cell4");  // a second match
        // Holds in both cases: a closed grid ignored the two taps, a live one toggled there and
        // back.
        EXPECT_EQ(savedCells(h)[3], 0);
        h.tap("cell2");
        EXPECT_EQ(savedCells(h)[1], live ? 1 : 0);
        EXPECT_EQ(p.solves, 1);
    }
}

TEST(KitToggleGrid, ASavedSolvedFlagClosesTheGridOnEntry) {
    GameHarness h(withState({{"hut3Inside1PuzzleSolved", true}}, {}, {{kKey, {1, 0, 1, 0}}}));
    Probe p;
    auto spec = fourCells();
    // The stored flag closes the grid here, before any tap has been tested. The tap on cell2 must
    // therefore leave the saved pattern as it was.
    spec.solvedFlag = game::flag::hut3Inside1PuzzleSolved;
    enterWith(h, p, spec);
    h.tap("cell2");
    EXPECT_EQ(h.settings()[kKey], Json::array({1, 0, 1, 0}));
    EXPECT_FALSE(takesTouches(h, "cell2"));
}

TEST(KitToggleGrid, APatternMetAgainAndAgainFiresEachTime) {
    GameHarness h(withState({}, {}, {{kKey, {1, 0, 0, 0}}}));
    Probe p;
    auto spec = fourCells();
    // The three taps give on, off, on: pattern, {1, 0, 0, 0}, pattern. That makes two solves,
    // where the default would stop after the first.
    spec.matchesEveryTime = true;
    enterWith(h, p, spec);
    h.tap("cell3");
    h.tap("cell3");
    h.tap("cell3");
    EXPECT_EQ(p.solves, 2);
}

TEST(KitToggleGrid, FixedTapCirclesTakeTheTapsAndTheStonesPressInByScale) {
    GameHarness h(withState({}, {}, {{kKey, {0, 0, 0, 0}}}));
    Probe p;
    auto spec = fourCells();
    spec.look = CellLook::Scale;
    spec.fadeMs = 200;
    // Each circle's centre lies 20 right of and 20 below its picture's centre, so a tap can hit
    // one and miss the other. From (220, 320), the point (150, 250) is about 99 away and misses
    // the radius of 60, while (260, 360) is about 57 away and hits.
    spec.circles = {{220, 320, 60}, {420, 320, 60}, {620, 320, 60}, {820, 320, 60}};
    enterWith(h, p, spec);
    EXPECT_EQ(alphaOf(h, "cell1"), 1);
    h.tap(150, 250);  // on the picture's corner, outside its circle
    EXPECT_EQ(h.settings()[kKey][0], 0);
    h.tap(260, 360);  // inside the circle, off the picture's centre
    EXPECT_EQ(h.settings()[kKey][0], 1);
    h.advance(100);
    // Halfway through the 200 ms the scale is halfway from 1 to 0.9. Alpha stays at 1 throughout,
    // since with this look a cell that is off is still visible.
    EXPECT_NEAR(h.find("cell1")->xScale, 0.95, 0.01);
    h.advance(120);
    EXPECT_EQ(h.find("cell1")->xScale, 0.9);
    EXPECT_EQ(alphaOf(h, "cell1"), 1);
    // With fixed circles the touch target has its own name, the cell's name followed by Spot.
    h.tap("cell1Spot");
    h.advance(220);
    EXPECT_EQ(h.find("cell1")->xScale, 1);
}

TEST(KitToggleGrid, TheMemberMayTakeATapForItselfAndSetTheValuesAtOnce) {
    GameHarness h(withState({}, {}, {{kKey, {1, 1, 1, 1}}}));
    Probe p;
    int taken = 0;
    auto spec = fourCells();
    // The index handed to takeTap counts from 1, so cell2 arrives as 2 though its value is element
    // 1. Returning true uses up the tap and the cell does not toggle; false lets the grid go on as
    // usual.
    spec.takeTap = [&taken](int i) {
        if (i != 2) return false;
        ++taken;
        return true;
    };
    enterWith(h, p, spec);
    h.tap("cell2");
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(h.settings()[kKey][1], 1);
    p.grid->setValues({1, 0, 0, 0});
    EXPECT_EQ(savedCells(h), Json::array({1, 0, 0, 0}));
    // No time has passed since setValues, so the look has to jump to the new value without a fade.
    EXPECT_EQ(alphaOf(h, "cell2"), 0);
    EXPECT_EQ(p.solves, 0);  // put, not played: no test
}

// ---------------------------------------------------------------- the members' patterns

TEST(KitToggleGrid, EachMembersPatternSolvesExactlyAndAnExtraCellSpoilsIt) {
    struct Member {
        const char* name;
        std::vector<int> pattern;
    };
    const Member members[] = {
        {"the lower tree", {1, 1, 0, 1, 1, 0, 1, 0}},
        {"the table's holes", {1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0}},
        {"the cave wall ring", {1, 0, 1, 0, 0, 1, 1, 0}},
        {"the trail-7 stones", {1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0}},
        {"the ring lock's stones", {0, 1, 0, 0, 1, 1, 0, 1}},
        {"the ring lock's lights", {0, 0, 0, 1, 1, 0, 1, 1}},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.name);
        GameHarness h(seeded());
        Probe p;
        auto spec = fourCells();
        // Five columns by three rows give 15 places, cut down to the pattern's length. A pattern
        // longer than 15 would need more rows here, or resize would add cells without a position.
        spec.cells = game::kit::gridCells({150, 300, 450, 600, 750}, {150, 280, 410});
        spec.cells.resize(m.pattern.size());
        spec.pattern = m.pattern;
        enterWith(h, p, spec);
        // The number of the first cell that must stay off: for {1, 1, 0, ...} the zero is at index
        // 2, so this is cell 3. Each pattern needs at least one zero, or the name would point past
        // the last cell.
        const int off = static_cast<int>(std::find(m.pattern.begin(), m.pattern.end(), 0) - m.pattern.begin()) + 1;
        h.tap("cell" + std::to_string(off));  // one cell too many, on from the start
        for (size_t i = 0; i < m.pattern.size(); ++i)
            if (m.pattern[i]) h.tap("cell" + std::to_string(i + 1));
        EXPECT_EQ(p.solves, 0);
        h.tap("cell" + std::to_string(off));
        EXPECT_EQ(p.solves, 1);
    }
}

// The ring lock as its scene declares it: lights under stones, one set of circles; the stones'
// code opens a window in which the circles switch the lights instead.
TEST(KitToggleGrid, TwoGridsShareOneSetOfCirclesAndTheMemberRoutesTheTaps) {
    GameHarness h(seeded());
    ToggleGrid* lights = nullptr;
    ToggleGrid* stones = nullptr;
    bool window = false;
    int lightSolves = 0;
    // The callbacks capture the two pointers by reference and read them only at a tap, after both
    // grids are made.
    enterFixture(h, [&](Family& f) {
        auto l = fourCells();
        l.stateKey = "puzzleKitLights";
        l.cellName = "light";
        l.pattern = {0, 1, 1, 0};
        // The lights take no touches of their own; they change only when the stones' takeTap calls
        // toggle on them.
        l.ownTouches = false;
        l.liveAfterSolve = true;
        l.onSolved = [&lightSolves] { ++lightSolves; };
        lights = &f.make<ToggleGrid>(f, l);
        auto st = fourCells();
        st.cellName = "stone";
        st.look = CellLook::Scale;
        st.circles = {{200, 300, 60}, {400, 300, 60}, {600, 300, 60}, {800, 300, 60}};
        st.matchesEveryTime = true;
        st.takeTap = [&](int i) {
            if (!window) return false;
            lights->toggle(i);
            return true;
        };
        // Once window is true, takeTap sends later taps to the lights. Clearing the stones by
        // setValues puts them back without a tap, so their own values stay at zero from then on.
        st.onSolved = [&] {
            window = true;
            stones->setValues({0, 0, 0, 0});
        };
        stones = &f.make<ToggleGrid>(f, st);
    });
    h.tap(200, 300);
    h.tap(600, 300);  // the stones' code: the window opens, the stones come out again
    EXPECT_TRUE(window);
    EXPECT_EQ(h.settings()[kKey], Json::array({0, 0, 0, 0}));
    EXPECT_EQ(h.find("stone1")->xScale, 1);
    h.tap(400, 300);
    h.tap(600, 300);
    EXPECT_EQ(h.settings()["puzzleKitLights"], Json::array({0, 1, 1, 0}));
    EXPECT_EQ(h.settings()[kKey], Json::array({0, 0, 0, 0}));
    EXPECT_EQ(lightSolves, 1);
    // The lights become {0, 1, 1, 1}: the tap still counts, but it is no match and the solve count
    // stays at 1.
    h.tap(800, 300);  // still live during the way out
    EXPECT_EQ(h.settings()["puzzleKitLights"][3], 1);
    EXPECT_EQ(lightSolves, 1);
}

// ---------------------------------------------------------------- the flag with holes

ToggleGridSpec gated() {
    auto s = fourCells();
    // The holes count from 1 and are the very cells the pattern needs, so the puzzle can be solved
    // with the flag lying. The cover is left out here because enterWith makes the picture.
    s.gate = game::kit::ToggleGate{.item = "flag", .flag = game::flag::hut3Inside1FlagPlaced, .holes = {1, 3}, .lockedText = kLocked};
    return s;
}

// The flag is held but not selected, and that is not enough: the cell keeps its value and the
// locked text appears.
TEST(KitToggleGrid, BeforeTheFlagLiesACellAnswersLockedWhateverIsSelected) {
    for (const char* item : {"", "rope"}) {
        SCOPED_TRACE(item);
        GameHarness h(withState({}, {"flag", "rope"}, {{kKey, {0, 1, 0, 0}}}));
        Probe p;
        enterWith(h, p, gated());
        if (*item) selectItem(h, item);
        h.tap("cell2");
        EXPECT_EQ(messageText(h), "A tile is missing here");
        EXPECT_EQ(h.settings()[kKey], Json::array({0, 1, 0, 0}));
        EXPECT_TRUE(holds(h, "rope"));
    }
}

TEST(KitToggleGrid, TheTableWithoutTheFlagDoesNothing) {
    GameHarness h(withState({}, {"rope"}, {{kKey, {0, 1, 0, 0}}}));
    Probe p;
    enterWith(h, p, gated());
    selectItem(h, "rope");
    h.tap("table");
    EXPECT_FALSE(messageShown(h));
    EXPECT_EQ(h.game().currentSelectedItem, "rope");
}

TEST(KitToggleGrid, LayingTheFlagClearsEveryCellAndLeavesOnlyTheHolesOpen) {
    // A tap on a cell and a tap on the table must both lay the flag. Cell1 starts on and is a
    // hole, yet it is cleared too, unlike on a later entry.
    for (const char* where : {"cell2", "table"}) {
        SCOPED_TRACE(where);
        GameHarness h(withState({}, {"flag"}, {{kKey, {1, 1, 0, 1}}}));
        Probe p;
        enterWith(h, p, gated());
        selectItem(h, "flag");
        h.tap(where);
        EXPECT_FALSE(holds(h, "flag"));
        EXPECT_TRUE(savedFlag(h, "hut3Inside1FlagPlaced"));
        EXPECT_EQ(savedCells(h), Json::array({0, 0, 0, 0}));  // that tap toggles nothing
        // The cover waits before it fades in: still at 0 after 190 ms, about half in at 410 ms.
        h.advance(190);
        EXPECT_EQ(p.cover->alpha, 0);
        h.advance(220);
        EXPECT_NEAR(p.cover->alpha, 0.5, 0.1);
        EXPECT_EQ(effectCount(h, "moveCloth"), 1);
        h.advance(300);
        EXPECT_EQ(alphaOf(h, "cell1"), 0);
        h.tap("cell2");
        EXPECT_EQ(savedCells(h)[1], 0);
        h.tap("cell1");
        h.tap("cell3");
        EXPECT_EQ(savedCells(h), Json::array({1, 0, 1, 0}));
        EXPECT_EQ(p.solves, 1);
    }
}

TEST(KitToggleGrid, EveryEntryUnderTheFlagForcesTheCoveredCellsOff) {
    // Cells 2 and 4 are saved as on but lie under the flag, so entry switches them off and saves
    // that. Cell 1 is a hole and keeps its value, which is why one tap on cell3 solves.
    GameHarness h(withState({{"hut3Inside1FlagPlaced", true}}, {}, {{kKey, {1, 1, 0, 1}}}));
    Probe p;
    enterWith(h, p, gated());
    EXPECT_EQ(savedCells(h), Json::array({1, 0, 0, 0}));
    EXPECT_EQ(alphaOf(h, "cell1"), 1);
    EXPECT_EQ(alphaOf(h, "cell2"), 0);
    EXPECT_FALSE(takesTouches(h, "cell2"));
    EXPECT_EQ(p.cover->alpha, 1);
    h.tap("cell3");
    EXPECT_EQ(p.solves, 1);
}

TEST(KitToggleGrid, LeavingBeforeTheCoverFadesInStillLaysIt) {
    GameHarness h(withState({}, {"flag"}, {{kKey, {0, 0, 0, 0}}}));
    Probe p;
    enterWith(h, p, gated());
    selectItem(h, "flag");
    h.tap("cell1");
    h.key("back");
    h.advance(1000);
    h.enter(kScene);
    // 50 ms is shorter than the wait before a fade-in, so a full cover here comes from the saved
    // flag and not from a second laying.
    h.advance(50);
    EXPECT_EQ(p.cover->alpha, 1);
    EXPECT_TRUE(takesTouches(h, "cell1"));
    EXPECT_FALSE(takesTouches(h, "cell2"));
}

}  // namespace
