// The roof, the altar and its pairs, the pool cells, and the altar light cut scene from each of
// its four senders through both stages.
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// Tap points on the screen: the altar itself, and the figure slot, which is at the same place in
// all three pool cells.
constexpr double kAltarX = 515, kAltarY = 300, kSlotX = 512, kSlotY = 395;
// The symbol of each of the sixteen cells in reading order. Cells count from 1, so cell c is at
// index c - 1; symbol 1, for example, is in cells 1 and 7.
const std::vector<int> kPairs = {1, 4, 2, 3, 5, 3, 1, 8, 2, 8, 6, 7, 6, 4, 5, 7};

// Four cells to a row, 100 units apart. The integer division has to come before the
// multiplication, as it gives the row: cell 7 is in column 2 of row 1, at 562, 327.
engine::Point cellAt(int cell) { return {362.0 + (cell - 1) % 4 * 100, 227.0 + (cell - 1) / 4 * 100}; }

// Together with the diamond these make the four placements that the cut scene waits for. Tests
// leave one out and lay it during play.
const Json kAllFigures = {{"goldFigurePlaced", true}, {"obsidianFigurePlaced", true}, {"silverFigurePlaced", true}};
const Json kAltarOpen = {{"templeTopAltarPuzzleSolved", true}, {"templeTopAltarDoorTopOpen", true}};

Json merged(std::initializer_list<Json> parts) {
    // Starting from an object keeps an empty result an object and not null. On a repeated key the
    // later part wins.
    Json out = Json::object();
    for (const auto& p : parts)
        for (auto& [k, v] : p.items()) out[k] = v;
    return out;
}

// ---------------------------------------------------------------- the roof

TEST(TempleTop, LeadsToTheAltarAndDownTheLadder) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_top");
    EXPECT_EQ(h.saved("table_map.json")["templeTop"], true);
    h.tap(680, 320);
    expectZoomTo(h, "scenes.temple_top", "scenes.temple_top_altar", 645, 364, 4);
    h.enter("scenes.temple_top");
    // A new tap has to wait until then to be tried on its own.
    h.advance(1000);  // the curtain of the zoom is gone
    h.tap(450, 620);
    expectEffect(h, "ladderFootsteps", 0.5);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.temple_outside");
}

// ---------------------------------------------------------------- the altar

TEST(TempleTopAltar, TheAltarAnswersByItsState) {
    struct Case {
        const char* name;
        Json steps;
        const char* selected;
        const char* text;  // "" : none, "wrong" : a stock text
        const char* scene;
    };
    // The rows follow the altar through its states. While it is shut, a tap leads to the puzzle
    // even with an item selected; once it is open, the player stays and the answer depends on the
    // item and on the flags. The lifted platform silences it, although the two earlier flags are
    // still set.
    const Case cases[] = {
        {"shut, with an item", Json::object(), "diamond", "", "scenes.temple_top_altar_puzzle"},
        {"open, nothing", kAltarOpen, "", "The pipe is open at the top. Something could rest on it", "scenes.temple_top_altar"},
        {"open, another item", kAltarOpen, "gear_x", "wrong", "scenes.temple_top_altar"},
        {"diamond laid", merged({kAltarOpen, {{"templeTopAltarDiamondPlaced", true}}}), "", "The diamond rests on top of the pipe",
         "scenes.temple_top_altar"},
        {"glowing", merged({kAltarOpen, {{"templeTopAltarDiamondPlaced", true}, {"templeInside2LightShown", true}}}), "",
         "The diamond glows with a bright light", "scenes.temple_top_altar"},
        {"silent", merged({kAltarOpen, {{"templeTopAltarDiamondPlaced", true}, {"templeInside2LightShown", true},
                                        {"templeInside2PlatformLifted", true}}}),
         "", "", "scenes.temple_top_altar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json items = Json::array({"diamond"});
        // gear_x is a label in the table above, not an item. For that row z_key goes into the
        // satchel and is the one selected.
        if (std::string(c.selected) == "gear_x") items.push_back("z_key");
        GameHarness h(seeded(c.steps, items));
        enterSettled(h, "scenes.temple_top_altar");
        const std::string sel = std::string(c.selected) == "gear_x" ? "z_key" : c.selected;
        if (!sel.empty()) selectItem(h, sel);
        // A message left over from the entry or from selecting the item has to go first, so that
        // what is read after the tap is the altar's own answer.
        h.game().message.hide();
        h.advance(300);
        h.tap(kAltarX, kAltarY);
        h.frame();
        if (std::string(c.text) == "wrong") EXPECT_TRUE(wrongItemText(messageText(h)));
        else if (*c.text) EXPECT_EQ(messageText(h), c.text);
        else EXPECT_FALSE(messageShown(h)) << messageText(h);
        // Long enough for the zoom into the puzzle to finish, and equally for a wrong one to show
        // itself in the rows that should stay.
        h.advance(1300);
        EXPECT_EQ(h.currentScene(), c.scene);
    }
}

TEST(TempleTopAltar, TheSolvedPuzzleOpensTheTopOnceAndItsThingsCanBeTaken) {
    // The puzzle is solved but the top is not yet marked open, which is the state that makes the
    // entry play the opening.
    GameHarness h(seeded({{"templeTopAltarPuzzleSolved", true}}));
    enterSettled(h, "scenes.temple_top_altar");
    // The flag is stored before the stones are heard, so the opening does not depend on the player
    // watching it to its end.
    EXPECT_TRUE(savedFlag(h, "templeTopAltarDoorTopOpen"));
    h.advance(760);
    expectEffect(h, "stonesSliding", 0.5);
    h.advance(2300);
    EXPECT_EQ(h.find("obj_temple_top_altar_puzzle")->y, 425);
    // The parts move one after the other: the puzzle slab reaches its place first, and the pipe is
    // checked 2500 ms later.
    h.advance(2500);
    EXPECT_EQ(h.find("obj_temple_top_altar_pipe")->y, 313);
    h.tap(78, 429);
    EXPECT_EQ(messageText(h), "You take the gear");
    h.tap(842, 438);
    EXPECT_EQ(messageText(h), "You take the iron key");
    // The items stand in the order in which they were taken.
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"gear", "iron_key"}));
    h.enter("scenes.temple_top_altar");
    h.advance(1000);
    EXPECT_EQ(alphaOf(h, "obj_temple_top_altar_puzzle"), 0);
    EXPECT_EQ(h.find("obj_temple_top_altar_pipe")->y, 313);
    // A volume of -1 means that there is no such sound. The second entry shows the end state at
    // once, with the pipe already at 313.
    EXPECT_EQ(effectVolume(h, "stonesSliding"), -1);
    EXPECT_EQ(alphaOf(h, "gear"), 0);
    h.tap(512, 645);
    expectFade(h, "scenes.temple_top_altar", "scenes.temple_top");
}

TEST(TempleTopAltar, ADiamondThatIsNotTheLastPlacementOpensTheDoorAndFreesTheParchment) {
    // One figure of the three is in place, so the diamond is only the second of the four
    // placements and must not start the cut scene.
    GameHarness h(seeded(merged({kAltarOpen, {{"goldFigurePlaced", true}}}), {"diamond"}));
    enterSettled(h, "scenes.temple_top_altar");
    selectItem(h, "diamond");
    h.tap(kAltarX, kAltarY);
    expectEffect(h, "placeDiamond", 1);
    // The step and the satchel change at the tap, ahead of the 500 ms pause before the door moves.
    EXPECT_TRUE(savedFlag(h, "templeTopAltarDiamondPlaced"));
    EXPECT_FALSE(holds(h, "diamond"));
    EXPECT_EQ(alphaOf(h, "obj_temple_top_altar_diamond"), 1);
    EXPECT_EQ(alphaOf(h, "clue_temple_top_altar_parchment"), 1);
    EXPECT_FALSE(savedFlag(h, "templeTopAltarShowingCutScene"));
    h.advance(520);
    expectEffect(h, "stonesSliding", 0.5);
    h.advance(5000);
    EXPECT_EQ(h.find("obj_temple_top_altar_door")->y, 553);
    EXPECT_EQ(h.find("obj_temple_top_altar_diamond")->y, 254);
    // Staying here with the HUD still visible is the sign that no cut scene has taken over.
    EXPECT_EQ(h.currentScene(), "scenes.temple_top_altar");
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
    h.tap(527, 476);
    EXPECT_EQ(messageText(h), "You take the parchment");
    EXPECT_TRUE(holds(h, "clue_temple_top_altar_parchment"));
}

// ---------------------------------------------------------------- the pairs

void turn(GameHarness& h, int cell) {
    const auto p = cellAt(cell);
    h.tap(p.x, p.y);
}

TEST(TempleTopAltarPuzzle, EightPairsSolveItAndTheAltarOpens) {
    GameHarness h(seeded());
    enterSettled(h, "scenes.temple_top_altar_puzzle", 600);
    for (int sym = 1; sym <= 8; ++sym) {
        std::vector<int> cells;
        // Collects the two cells that hold this symbol. For symbol 8 they are cells 8 and 10.
        for (int c = 1; c <= 16; ++c)
            if (kPairs[c - 1] == sym) cells.push_back(c);
        turn(h, cells[0]);
        // The first cell needs time to finish its turn before the second is tapped.
        h.advance(650);
        turn(h, cells[1]);
        // The last pair is left just short of the solve: the flag is still unset 790 ms after the
        // final tap and set at 810. Earlier pairs only need their own turns to end.
        h.advance(sym == 8 ? 790 : 650);
    }
    EXPECT_FALSE(savedFlag(h, "templeTopAltarPuzzleSolved"));
    // One entry for each symbol, not for each cell. The last match is stored before the puzzle
    // counts as solved.
    EXPECT_EQ(h.saved("table_settings.json")["puzzleTempleTopAltar"], Json::array({1, 1, 1, 1, 1, 1, 1, 1}));
    h.advance(20);
    EXPECT_TRUE(savedFlag(h, "templeTopAltarPuzzleSolved"));
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.temple_top_altar");
    EXPECT_TRUE(savedFlag(h, "templeTopAltarDoorTopOpen"));
}

TEST(TempleTopAltarPuzzle, TheLastMatchSolvesAlsoWhenThePlayerHasJustLeftAndTheMusicSwitchesOnce) {
    Json s = game::tables::settings();
    // Seven symbols are already matched and only the eighth is open, so one pair ends the puzzle.
    s["puzzleTempleTopAltar"] = {1, 1, 1, 1, 1, 1, 1, 0};
    GameHarness h(seeded({}, Json::array(), s));
    enterSettled(h, "scenes.temple_top_altar_puzzle", 3000);
    turn(h, 8);
    h.advance(650);
    turn(h, 10);
    // The key comes while the last match is still pending. Leaving and solving both lead to the
    // altar, so the solve must neither be lost nor change the scene and its music a second time.
    h.key("escape");
    const int starts = mainStarts(h, 4000);
    EXPECT_EQ(h.currentScene(), "scenes.temple_top_altar");
    EXPECT_TRUE(savedFlag(h, "templeTopAltarPuzzleSolved"));
    EXPECT_EQ(starts, 1);
}

// ---------------------------------------------------------------- the pool cells

struct Cell {
    // Counts from 1 and is also the ending of the scene id and of the map key.
    int n;
    const char* figure;
    const char* flag;
    // Where to tap in the cell, and the item that the tap gives.
    std::vector<std::pair<engine::Point, const char*>> items;
};
const Cell kCells[] = {
    {1, "gold_figure", "goldFigurePlaced", {{{841, 530}, "water_stone"}}},
    {2, "obsidian_figure", "obsidianFigurePlaced", {{{661, 516}, "wind_stone"}, {{173, 537}, "totem_2_amulet"}}},
    {3, "silver_figure", "silverFigurePlaced", {{{170, 537}, "fire_stone"}}},
};
std::string cellId(const Cell& c) { return "scenes.temple_pool_cell_" + std::to_string(c.n); }

TEST(TemplePoolCell, EachSlotTakesOnlyItsOwnFigureWhichGlowsAtOnce) {
    for (const auto& c : kCells) {
        SCOPED_TRACE(c.n);
        // As n counts from 1, n % 3 is the index of the following cell: 1 gives the second, and 3
        // wraps round to the first. The figure is therefore never the cell's own.
        const Cell& other = kCells[c.n % 3];
        GameHarness h(seeded({}, {c.figure, other.figure}));
        enterSettled(h, cellId(c));
        EXPECT_EQ(h.saved("table_map.json")["templePoolCell" + std::to_string(c.n)], true);
        h.tap(kSlotX, kSlotY);
        EXPECT_EQ(messageText(h), "There is a slot here shaped like a small figure");
        h.tap(240, 330);
        EXPECT_EQ(messageText(h), "An old statue guards the cell");
        selectItem(h, other.figure);
        h.tap(kSlotX, kSlotY);
        EXPECT_TRUE(wrongItemText(messageText(h)));
        // A refused figure stays with the player, or its own cell could no longer be completed.
        EXPECT_TRUE(holds(h, other.figure));
        selectItem(h, c.figure);
        h.tap(kSlotX, kSlotY);
        expectEffect(h, "puzzleNotch", 0.5);
        expectEffect(h, "flashSound1", 0.8);
        EXPECT_TRUE(savedFlag(h, c.flag));
        EXPECT_FALSE(holds(h, c.figure));
        EXPECT_EQ(alphaOf(h, "figure"), 1);
        // The glow starts close to 0 and rises slowly; three seconds later it is above 0.3.
        EXPECT_LT(alphaOf(h, "glow"), 0.1);
        h.advance(3000);
        EXPECT_GT(alphaOf(h, "glow"), 0.3);
        // With one placement of four the altar is not yet due.
        EXPECT_FALSE(savedFlag(h, "templeTopAltarShowingCutScene"));
        h.tap(kSlotX, kSlotY);
        EXPECT_EQ(messageText(h), "The figure sits firmly in its slot");
        h.tap(502, 173);
        EXPECT_EQ(messageText(h), "The figure glows with a strange light");
        for (const auto& [at, item] : c.items) {
            h.tap(at.x, at.y);
            EXPECT_TRUE(holds(h, item)) << item;
        }
        h.enter(cellId(c));
        h.frame();
        // A later entry begins with the glow at half strength on its first frame instead of
        // raising it from 0 again.
        EXPECT_EQ(alphaOf(h, "glow"), 0.5);
        h.tap(512, 650);
        expectFade(h, cellId(c), "scenes.temple_pool_room_2");
    }
}

// ---------------------------------------------------------------- the altar light cut scene

// From the last placement to the return: the altar's stage 1, the hall's stage 2, the sender.
void expectStagesAndReturn(GameHarness& h, const std::string& sender) {
    // A failed assertion in a helper returns from the helper only, and the calling test goes on.
    ASSERT_EQ(h.currentScene(), "scenes.temple_top_altar");
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    EXPECT_TRUE(savedFlag(h, "templeTopAltarShowingCutScene"));
    h.advance(900);
    EXPECT_GT(effectCount(h, "flashSound1"), 0);
    h.advance(3800);  // 4000 after "did", and the fade
    ASSERT_EQ(h.currentScene(), "scenes.temple_inside_2");
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    EXPECT_TRUE(savedFlag(h, "templeInside2LightShown"));
    // The pending mark is cleared when the second stage begins, at the moment the light is marked
    // as shown. From there on a new entry to the altar does not start the first stage again.
    EXPECT_FALSE(savedFlag(h, "templeTopAltarShowingCutScene"));
    h.advance(2000);
    EXPECT_EQ(alphaOf(h, "obj_temple_inside_2_light_1_full"), 1);
    // The light alone does not lift the platform; that step stays open for the player.
    EXPECT_FALSE(savedFlag(h, "templeInside2PlatformLifted"));
    h.advance(2700);
    ASSERT_EQ(h.currentScene(), sender);
    // The HUD comes back after the return and not with it, so it gets half a second.
    h.advance(500);
    EXPECT_TRUE(h.game().hud.groupHUDVisible);
}

TEST(AltarLightCutScene, AFigureLaidLastSendsFromItsCellAndComesBackThere) {
    for (const auto& c : kCells) {
        SCOPED_TRACE(c.n);
        Json steps = merged({kAllFigures, {{"templeTopAltarDiamondPlaced", true}}});
        // Removes only this cell's own figure. In cell 1 the obsidian and silver figures and the
        // diamond stay set, and gold becomes the fourth placement.
        steps.erase(c.flag);
        GameHarness h(seeded(steps, {c.figure}));
        enterSettled(h, cellId(c));
        selectItem(h, c.figure);
        h.tap(kSlotX, kSlotY);
        // The sender is stored at the tap, before any scene change, because the second stage reads
        // it to find the way back.
        EXPECT_EQ(h.saved("table_settings.json")["templeAltarCutSceneCurrentScene"], cellId(c));
        EXPECT_TRUE(savedFlag(h, "templeTopAltarShowingCutScene"));
        EXPECT_FALSE(h.game().hud.groupHUDVisible);
        h.tap(512, 650);  // the exit is off
        // The way to the altar has not begun 1490 ms after the placement. If the exit had worked,
        // the cell would have been left by now.
        h.advance(1490);
        EXPECT_EQ(h.currentScene(), cellId(c));
        h.advance(700);
        EXPECT_EQ(h.currentScene(), "scenes.temple_top_altar");
        EXPECT_EQ(alphaOf(h, "obj_temple_top_altar_diamond"), 1);
        expectStagesAndReturn(h, cellId(c));
        EXPECT_GT(alphaOf(h, "glow"), 0);
    }
}

TEST(AltarLightCutScene, TheDiamondLaidLastShowsTheAltarAgainAndComesBackToIt) {
    // All three figures are in place, so the diamond completes the four and the altar sends to
    // itself.
    GameHarness h(seeded(merged({kAltarOpen, kAllFigures}), {"diamond"}));
    enterSettled(h, "scenes.temple_top_altar");
    selectItem(h, "diamond");
    h.tap(kAltarX, kAltarY);
    EXPECT_EQ(h.saved("table_settings.json")["templeAltarCutSceneCurrentScene"], "scenes.temple_top_altar");
    h.advance(4900);
    // The first 5000 ms belong to the altar's door, and the flashes must not begin before it has
    // finished.
    EXPECT_EQ(effectCount(h, "flashSound1"), 0);
    h.advance(150);  // 5000 after the tap: the altar shows itself again, with no curtain
    EXPECT_EQ(curtainChanges(h), 0);
    // The altar is entered anew, so the door that has just slid away is now simply hidden.
    EXPECT_EQ(alphaOf(h, "obj_temple_top_altar_door"), 0);
    expectStagesAndReturn(h, "scenes.temple_top_altar");
    EXPECT_GT(alphaOf(h, "obj_temple_top_altar_diamond_glow"), 0);
    h.tap(kAltarX, kAltarY);
    EXPECT_EQ(messageText(h), "The diamond glows with a bright light");
}

TEST(AltarLightCutScene, AGameLeftWhileItIsPendingPlaysTheStageOfTheSceneItResumesIn) {
    for (const char* stage : {"scenes.temple_top_altar", "scenes.temple_inside_2"}) {
        SCOPED_TRACE(stage);
        Json s = game::tables::settings();
        // The return target comes from the save and not from play, as after a restart in the
        // middle of the cut scene.
        s["templeAltarCutSceneCurrentScene"] = "scenes.temple_pool_cell_2";
        GameHarness h(seeded(merged({kAltarOpen, kAllFigures, {{"templeTopAltarDiamondPlaced", true},
                                                               {"templeTopAltarShowingCutScene", true}}}),
                             Json::array(), s));
        enterSettled(h, stage);
        // Resuming at the altar plays both stages. Resuming in the hall plays only the second,
        // which still returns to the stored cell.
        if (std::string(stage) == "scenes.temple_top_altar") expectStagesAndReturn(h, "scenes.temple_pool_cell_2");
        else {
            EXPECT_TRUE(savedFlag(h, "templeInside2LightShown"));
            h.advance(4800);
            EXPECT_EQ(h.currentScene(), "scenes.temple_pool_cell_2");
        }
    }
}

TEST(AltarLightCutScene, AStoredReturnThatIsNoSenderIsNotFollowed) {
    // A scene that exists but is no sender, one from another part of the game, and a value that is
    // not even a string.
    for (const Json& bad : {Json("ui.developer_tools"), Json("scenes.bow"), Json(3)}) {
        SCOPED_TRACE(bad.dump());
        Json s = game::tables::settings();
        s["templeAltarCutSceneCurrentScene"] = bad;
        GameHarness h(seeded({{"templeTopAltarShowingCutScene", true}}, Json::array(), s));
        enterSettled(h, "scenes.temple_inside_2");
        h.advance(4700);
        EXPECT_NE(h.currentScene(), bad.is_string() ? bad.get<std::string>() : "");
        // rfind with position 0 is a test for a beginning: whatever is chosen instead has to be a
        // temple scene.
        EXPECT_EQ(h.currentScene().rfind("scenes.temple", 0), 0u) << h.currentScene();
    }
}

}  // namespace
