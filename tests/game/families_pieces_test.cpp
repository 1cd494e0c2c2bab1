// The puzzle and tool families by their tables: snap distances, the tool rule at every site,
// the tile angles of the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/scenes/kit/drag_snap.hpp"
#include "game/scenes/kit/tap_to_turn.hpp"
#include "game/scenes/kit/tools.hpp"
#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// ---------------------------------------------------------------- drag and snap

const std::vector<engine::Point> kLid = {{376, 246}, {461, 230}, {560, 215}, {645, 201}, {385, 316}, {474, 303},
                                         {574, 287}, {662, 272}, {394, 393}, {489, 376}, {589, 360}, {679, 345},
                                         {405, 473}, {501, 456}, {605, 440}, {699, 422}};

// The half width of 35 is itself outside. Neighbouring lid points can be just 70 apart in height,
// such as 246 and 316, so the strict limit keeps their boxes from sharing an edge: y 281 is 35
// from both and belongs to neither. A miss is checked as "not this point" because a larger offset
// may reach some other point's box.
TEST(FamiliesPiecesSnap, APointCatchesAPieceStrictlyInsideItsBox) {
    struct Case {
        double dx, dy;
        bool caught;
    };
    const Case cases[] = {{0, 0, true},    {34, 0, true},     {-34, 0, true},   {0, 34.9, true}, {34.9, -34.9, true},
                          {35, 0, false},  {0, 35, false},    {-35, 0, false},  {0, -35, false}, {35, 35, false},
                          {34, 35, false}, {100, 100, false}};
    for (size_t p = 0; p < kLid.size(); ++p)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(p) + ": " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
            const int k = game::kit::DragSnap::catchingPoint(kLid, 35, kLid[p].x + c.dx, kLid[p].y + c.dy);
            if (c.caught) EXPECT_EQ(k, static_cast<int>(p));
            else EXPECT_NE(k, static_cast<int>(p));
        }
}

TEST(FamiliesPiecesSnap, NoHomePlaceOfTheChestLiesInABox) {
    // -1 means that no point catches the position. The homes end at x 230 and the lid points begin
    // at x 376, a gap of 146 against a reach of 35.
    for (const engine::Point home : {engine::Point{132, 285}, {230, 275}, {130, 382}, {230, 370}})
        EXPECT_EQ(game::kit::DragSnap::catchingPoint(kLid, 35, home.x, home.y), -1);
}

TEST(FamiliesPiecesSnap, TheFirstPointInTheListWinsWhereBoxesOverlap) {
    // The boxes span x 65 to 135 and 115 to 185. At 125 both would catch and the lower index wins;
    // at 140 the first is out of reach. The order of a point list therefore matters wherever its
    // boxes overlap.
    const std::vector<engine::Point> close = {{100, 100}, {150, 100}};
    EXPECT_EQ(game::kit::DragSnap::catchingPoint(close, 35, 125, 100), 0);
    EXPECT_EQ(game::kit::DragSnap::catchingPoint(close, 35, 140, 100), 1);
}

TEST(FamiliesPiecesSnap, ABallReleasedAtTheEdgeOfABoxSnapsOnlyInside) {
    struct Case {
        double dx, dy;
        bool snaps;
    };
    // The same limit, now through a real drag. A caught ball is stored at the exact point, not
    // where it was let go, and a missed one is stored at its home again. The misses lie outside
    // the boxes of the other lid points too; otherwise the ball would snap there instead of going
    // home.
    for (const Case c : {Case{34, 0, true}, Case{0, -34, true}, Case{34, 34, true}, Case{35, 0, false}, Case{0, 35, false},
                         Case{-35, 10, false}}) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        GameHarness h(seeded({{"shantyBeachChestOpen", true}}));
        enterSettled(h, "scenes.shanty_beach_chest");
        // Ball 2 from its home to near (474, 303).
        h.drag(230, 275, 474 + c.dx, 303 + c.dy);
        h.frame();
        const Json stored = h.saved("table_settings.json")["puzzleShantyBeachChest"][1];
        if (c.snaps) EXPECT_EQ(stored, Json::array({474, 303}));
        else EXPECT_EQ(stored, Json::array({230, 275}));
    }
}

TEST(FamiliesPiecesSnap, ADamagedChestStateReadsAsTheHomes) {
    // The last value has three good pairs and one that is too short. The whole list is dropped for
    // it: ball 1 stands at its home x of 132 and not at the stored 1, ball 4 at y 370 and not at
    // 8.
    for (const Json& bad : {Json("x"), Json::array({Json::array({1, 2})}), Json::array({1, 2, 3, 4}),
                           Json::array({Json::array({1, 2}), Json::array({3}), Json::array({5, 6}), Json::array({7, 8})})}) {
        SCOPED_TRACE(bad.dump());
        Json settings = game::tables::settings();
        settings["puzzleShantyBeachChest"] = bad;
        GameHarness h(seeded({{"shantyBeachChestOpen", true}}, Json::array(), settings));
        enterSettled(h, "scenes.shanty_beach_chest");
        EXPECT_EQ(h.find("ball1")->x, 132);
        EXPECT_EQ(h.find("ball4")->y, 370);
    }
}

// ---------------------------------------------------------------- tools

TEST(FamiliesPiecesTools, EverySiteRemovesItsToolOnlyAtTheLastUseOfTheSet) {
    struct Case {
        const char* tool;
        game::Flag site;
        std::vector<const char*> alreadySet;
        bool removed;
    };
    // A tool goes when the other uses of its set are already done. The hacksaw at bar 1 with bars
    // 2 and 3 cut still has bar 4 to do, so it stays; at bar 3 with 1, 2 and 4 cut it goes. The
    // torch and the flint stay even at their site, as neither is ever used up.
    const Case cases[] = {
        {"hatchet", game::flag::shantyBeachVinesCut, {}, false},
        {"hatchet", game::flag::shantyBeachVinesCut, {"trail10VinesCut"}, false},
        {"hatchet", game::flag::shantyBeachVinesCut, {"lagoon2TreeLimbCut"}, false},
        {"hatchet", game::flag::shantyBeachVinesCut, {"trail10VinesCut", "lagoon2TreeLimbCut"}, true},
        {"hatchet", game::flag::trail10VinesCut, {"shantyBeachVinesCut", "lagoon2TreeLimbCut"}, true},
        {"hatchet", game::flag::lagoon2TreeLimbCut, {"shantyBeachVinesCut"}, false},
        {"magnet", game::flag::itemHandCrankFound, {}, false},
        {"magnet", game::flag::itemHandCrankFound, {"itemScrewdriverFound"}, true},
        {"magnet", game::flag::itemScrewdriverFound, {"itemHandCrankFound"}, true},
        {"large_pry_bar", game::flag::shanty3Inside1PryBarPlaced, {}, false},
        {"large_pry_bar", game::flag::shanty3Inside1PryBarPlaced, {"wellTunnel2BoardsTaken"}, true},
        {"large_pry_bar", game::flag::wellTunnel2BoardsTaken, {"shanty3Inside1PryBarPlaced"}, true},
        {"screwdriver", game::flag::shanty1Floor2HooksScrew1Removed, {}, false},
        {"screwdriver", game::flag::shanty1Floor2HooksScrew2Removed, {"shanty1Floor2HooksScrew1Removed"}, true},
        {"hacksaw", game::flag::shanty2WindowBar1Cut, {"shanty2WindowBar2Cut", "shanty2WindowBar3Cut"}, false},
        {"hacksaw", game::flag::shanty2WindowBar3Cut, {"shanty2WindowBar1Cut", "shanty2WindowBar2Cut", "shanty2WindowBar4Cut"}, true},
        {"lit_torch", game::flag::wellTunnel1TorchLit, {"wellTunnel1TorchPlaced"}, false},
        {"flint", game::flag::wellTunnel1TorchLit, {"wellTunnel1TorchPlaced"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " at " + c.site.name());
        GameHarness h(seeded());
        for (const char* f : c.alreadySet) h.game().steps[f] = true;
        // The site's own flag is still unset here: lastUse is asked about the use that is about to
        // happen, and the flags set above stand for the earlier ones.
        EXPECT_EQ(game::kit::lastUse(h.game(), c.tool, c.site), c.removed);
    }
}

TEST(FamiliesPiecesTools, TheHatchetStaysForTwoCutsAndGoesAtTheThirdInEveryOrder) {
    // next_permutation returns false once it wraps round to the sorted order, so the array has to
    // begin in ascending order for the loop to reach all six. A start further on would skip the
    // orders before it without failing.
    std::array<game::Flag, 3> cuts = {game::flag::lagoon2TreeLimbCut, game::flag::shantyBeachVinesCut, game::flag::trail10VinesCut};
    do {
        SCOPED_TRACE(std::string(cuts[0].name()) + " " + cuts[1].name() + " " + cuts[2].name());
        GameHarness h(seeded());
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(game::kit::lastUse(h.game(), "hatchet", cuts[k]), k == 2) << k;
            // Set after the question, so that the next cut finds this one done. The harness is
            // built anew for each order, which keeps these flags from carrying over.
            h.game().steps[cuts[k].name()] = true;
        }
    } while (std::next_permutation(cuts.begin(), cuts.end()));
}

TEST(FamiliesPiecesTools, ToolsOfOneScenesHotspotsStaySelectedBetweenUses) {
    using game::kit::BetweenUses;
    const std::pair<const char*, BetweenUses> cases[] = {{"hatchet", BetweenUses::Deselect},
                                                         {"magnet", BetweenUses::Deselect},
                                                         {"large_pry_bar", BetweenUses::Deselect},
                                                         {"screwdriver", BetweenUses::StaySelected},
                                                         {"hacksaw", BetweenUses::StaySelected}};
    for (const auto& [tool, between] : cases) {
        // The ASSERT guards the dereference below, since a tool without a set would give nothing
        // to read.
        ASSERT_TRUE(game::kit::toolSet(tool)) << tool;
        EXPECT_EQ(game::kit::toolSet(tool)->between, between) << tool;
    }
    EXPECT_TRUE(game::kit::neverUsedUp("lit_torch"));
    EXPECT_TRUE(game::kit::neverUsedUp("flint"));
    EXPECT_FALSE(game::kit::neverUsedUp("hatchet"));
}

// The rule is followed here through the scene: select, tap the site, look at what is held. The
// selection is empty afterwards in both outcomes, because these two tools are deselected between
// uses and a used-up tool cannot stay selected.
TEST(FamiliesPiecesTools, TheBeachSitesKeepOrUseUpTheirToolsByTheOtherUses) {
    struct Case {
        const char* tool;
        double x, y;  // the site on the beach
        Json otherUses;
        bool stillHeld;
    };
    const Case cases[] = {
        {"hatchet", 890, 380, Json::object(), true},
        {"hatchet", 890, 380, {{"trail10VinesCut", true}}, true},
        {"hatchet", 890, 380, {{"trail10VinesCut", true}, {"lagoon2TreeLimbCut", true}}, false},
        {"magnet", 560, 600, Json::object(), true},
        {"magnet", 560, 600, {{"itemScrewdriverFound", true}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.otherUses.dump());
        GameHarness h(seeded(c.otherUses, {c.tool}));
        enterSettled(h, "scenes.shanty_beach");
        selectItem(h, c.tool);
        h.tap(c.x, c.y);
        EXPECT_EQ(holds(h, c.tool), c.stillHeld);
        EXPECT_EQ(h.game().currentSelectedItem, "");
    }
}

TEST(FamiliesPiecesTools, TheBoardsKeepOrUseUpThePryBarByTheCellDoor) {
    // The cell door is the other use in the pry bar's set. With it done the boards are the last
    // use and the bar goes; without it the bar stays. The boards are gained either way.
    for (const bool doorDone : {false, true}) {
        SCOPED_TRACE(doorDone);
        GameHarness h(seeded({{"shanty3Inside1PryBarPlaced", doorDone}}, {"large_pry_bar"}));
        enterSettled(h, "scenes.well_tunnel_2");
        selectItem(h, "large_pry_bar");
        h.tap(348, 251);
        h.advance(420);
        EXPECT_EQ(holds(h, "large_pry_bar"), !doorDone);
        EXPECT_TRUE(holds(h, "boards"));
    }
}

// ---------------------------------------------------------------- tap to turn

TEST(FamiliesPiecesTurn, AStraightTileAcceptsBothOfItsAnglesAndAnAngleTileOne) {
    using game::kit::TapToTurn;
    struct Case {
        std::vector<int> accepted;
        double angle;
        bool ok;
    };
    // Angles are compared within one turn, so 360 counts as 0, 450 as 90 and -90 as 270. An empty
    // list accepts nothing, not everything.
    const Case cases[] = {{{0, 180}, 0, true},    {{0, 180}, 180, true}, {{0, 180}, 360, true}, {{0, 180}, 90, false},
                          {{90, 270}, 270, true}, {{90}, 90, true},      {{90}, 450, true},     {{90}, 270, false},
                          {{}, 0, false},         {{270}, -90, true}};
    for (const auto& c : cases) EXPECT_EQ(TapToTurn::accepts(c.accepted, c.angle), c.ok) << c.angle;
}

// The box solved: the ball's path through tiles 5, 6, 11, 10, 15, 16, 17, 12, 7, 2, 3, 4, 9, 8, 13, 18.
const std::vector<double> kSolved = {0, 90, 0, 180, 0, 180, 90, 90, 270, 90, 270, 90, 90, 0, 0, 0, 270, 0};
// Tap positions in tile order, so the index is the tile number less 1, as in kSolved. The rows
// hold 4, 5, 5 and 4 tiles: the top one starts a column further right and the bottom one ends a
// column earlier.
const engine::Point kCells[18] = {{412, 234}, {512, 234}, {612, 234}, {712, 234}, {312, 334}, {412, 334},
                                  {512, 334}, {612, 334}, {712, 334}, {312, 434}, {412, 434}, {512, 434},
                                  {612, 434}, {712, 434}, {312, 534}, {412, 534}, {512, 534}, {612, 534}};

// Seeds the box with `angles`, turns `tile` once, and tells whether that solved it.
bool solvesWith(std::vector<double> angles, int tile) {
    Json settings = game::tables::settings();
    settings["puzzleWellCaveBox"] = angles;
    // Both tile flags are seeded as placed, which gives a full board of 18 tiles to turn.
    GameHarness h(seeded({{"wellCave2BoxPuzzleTile1Placed", true}, {"wellCave2BoxPuzzleTile2Placed", true}}, Json::array(), settings));
    enterSettled(h, "scenes.well_cave_2_box_puzzle");
    h.tap(kCells[tile - 1].x, kCells[tile - 1].y);
    h.advance(320);
    return h.game().step(game::flag::wellCave2PuzzleSolved);
}

TEST(FamiliesPiecesTurn, EveryPathTileMustShowAnAcceptedAngle) {
    for (int tile = 1; tile <= 18; ++tile) {
        SCOPED_TRACE(tile);
        auto angles = kSolved;
        // A tap adds a quarter turn, so adding 270 beforehand leaves exactly one tap to go: 180
        // becomes 90 and the tap brings it back. Straight tiles are caught too, because a quarter
        // off is neither of their two angles.
        angles[tile - 1] = std::fmod(angles[tile - 1] + 270, 360);  // one quarter short
        const bool offPath = tile == 1 || tile == 14;
        // Turning it home solves; a path tile left a quarter short leaves the board unsolved.
        EXPECT_TRUE(solvesWith(angles, tile));
        if (!offPath) {
            auto other = angles;
            const int helper = tile == 1 ? 14 : 1;  // turn a tile off the path instead
            // Tile 1 has no part in the path, so turning it sets off a check of the board without
            // mending the tile under test.
            EXPECT_FALSE(solvesWith(other, helper));
        }
    }
}

// Tiles 1 and 14 lie off the path and may show anything. The other five are straight, and each is
// set to its solved angle plus 180. Tile 2 is put back to 0 because the board is judged after a
// turn: one tap takes it to its 90.
TEST(FamiliesPiecesTurn, TilesOffThePathAndStraightTwinsMayShowAnyOfTheirAngles) {
    struct Case {
        int tile;
        double angle;
    };
    // Tile 2 is then turned home to finish the board.
    for (const Case c : {Case{1, 90}, Case{1, 270}, Case{14, 180}, Case{3, 180}, Case{7, 270}, Case{12, 270}, Case{13, 270},
                         Case{16, 180}}) {
        SCOPED_TRACE(std::to_string(c.tile) + " at " + std::to_string(c.angle));
        auto angles = kSolved;
        angles[c.tile - 1] = c.angle;
        angles[1] = 0;
        EXPECT_TRUE(solvesWith(angles, 2));
    }
}

TEST(FamiliesPiecesTurn, TheDefaultBoardLeavesTilesEightTwelveAndSeventeenInPlace) {
    const Json defaults = game::tables::settings()["puzzleWellCaveBox"];
    for (int tile = 1; tile <= 18; ++tile) {
        // Tiles off the path fit at any angle, so being in place means nothing for them.
        if (tile == 1 || tile == 14) continue;
        const double d = defaults[tile - 1].get<double>();
        const bool straight = tile == 3 || tile == 7 || tile == 12 || tile == 13 || tile == 16;
        // A straight tile may also stand half a turn away: 270 plus 180 is 450, which comes down
        // to the solved 90. The other tiles need the exact angle. Changing the default table so
        // that one more path tile starts in place, or one fewer, breaks this test.
        const bool inPlace = d == kSolved[tile - 1] || (straight && std::fmod(d + 180, 360) == kSolved[tile - 1]);
        EXPECT_EQ(inPlace, tile == 8 || tile == 12 || tile == 17) << tile;
    }
}

}  // namespace
