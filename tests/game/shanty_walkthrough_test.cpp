// The shanty town and the well played through by taps, from a new game on the main menu to the
// last step this area has. What the other areas give (items, clue photos, their progress) comes
// the way a returning player brings it: through the saved tables, on a restart of the app, and
// the game goes on from Continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/lib/walkthrough.hpp"
#include "tests/support/play.hpp"
#include "tests/support/steps.hpp"

using namespace testing_support;

namespace {

// The goals of the walkthrough order that the scenes of this area reach, in the order's order.
const std::vector<std::string> kAreaGoals = {
    "itemRopeTaken", "wellRopePlaced", "shanty1DoorOpen", "shanty3DoorOpen", "shanty1Floor1DrawerOpen",
    "itemRustyKeyTaken", "shantyBeachChestOpen", "shanty2WindowOpen", "shanty2Floor2ClueFound", "itemWoodDiscTaken",
    "shantyBeachChestPuzzleSolved", "itemSilverAmuletTaken", "shanty2Floor1CabinetPuzzle1Solved", "itemFlintTaken",
    "wellTunnel1TorchPlaced", "wellTunnel1TorchLit", "itemLargePryBarTaken", "wellTunnel2BoardsTaken", "itemGaffTaken",
    "itemMirror1Taken", "shanty3Inside1PryBarPlaced", "shanty3Inside1DoorLifted", "itemLadderTaken",
    "shantyBeachVinesCut", "shanty2Floor1CabinetPuzzle2Solved", "itemSmallCarvedTileTaken", "itemHandCrankFound",
    "itemHandCrankTaken", "wellCave2BoxPuzzleTile1Placed", "wellCave2BoxPuzzleTile2Placed", "wellCave2PuzzleSolved",
    "itemZKeyTaken", "itemWellCave2ParchmentTaken", "shanty3Inside2CabinetOpen", "itemPaddleTaken",
    "shanty2Floor1PianoPuzzleSolved", "itemStoneCarving3Taken", "itemFlagTaken", "shanty1Floor2HooksScrew1Removed",
    "shanty1Floor2HooksScrew2Removed", "itemStoneCarving2Taken", "shanty1Floor1CabinetOpen",
    "itemShanty1Floor1TabletTaken",
};

bool isAreaGoal(std::string_view goal) { return std::find(kAreaGoals.begin(), kAreaGoals.end(), goal) != kAreaGoals.end(); }

// The row of the order whose goal this is (0 when none).
int rowOf(const std::string& goal) {
    for (const auto& r : game::walkthrough::order())
        if (r.goal.name() == goal) return r.number;
    return 0;
}

// What the other areas have done by the time the player comes back from them: every goal of the
// order up to `row` that is not this area's.
Json doneElsewhereThrough(int row) {
    Json done = Json::object();
    for (const auto& r : game::walkthrough::order())
        if (r.number <= row && r.test == game::walkthrough::Test::Flag && !isAreaGoal(r.goal.name())) done[r.goal.name()] = true;
    return done;
}

// A return from the other areas.
struct Arrival {
    int throughRow;                      // their goals are done up to this row of the order
    std::vector<std::string> brings;     // items taken there
    std::vector<std::string> photos = {};     // clue photos filed there
    std::vector<std::string> usedThere = {};  // items of the satchel used up there
};

// Hotspots without a name, by their centres.
constexpr Spot kBowPath{250, 290};
constexpr Spot kCourtyardShanty1Door{680, 293}, kCourtyardShanty3Door{300, 220}, kCourtyardToShanty2{928, 300},
    kCourtyardWell{336, 455};
constexpr Spot kShanty2OutsideToCourtyard{60, 300}, kShanty2OutsideToBeach{962, 300}, kShanty2FrontDoor{594, 320},
    kShanty2Window{397, 318};
constexpr Spot kBeachToShanty2{60, 420}, kBeachChest{419, 316}, kBeachVines{890, 330}, kBeachSandPile{640, 580};
constexpr Spot kShanty1Floor1Door{75, 320}, kShanty1Floor1Cabinet{370, 270}, kShanty1Floor1StairsUp{760, 280};
constexpr Spot kShanty1CabinetDrawer{430, 300}, kShanty1CabinetLock{620, 486};
constexpr Spot kShanty1Floor2Hooks{955, 220}, kShanty1Floor2StairsDown{680, 370};
constexpr Spot kShanty3Inside1Out{75, 320}, kShanty3CellDoor{550, 270}, kShanty3Shoes{820, 440};
constexpr Spot kShanty3Inside2Back{512, 665}, kShanty3Inside2Cabinet{390, 337};
constexpr Spot kShanty2Floor1FrontDoor{945, 324};
constexpr Spot kShanty2Floor2Clue{310, 151}, kShanty2Floor2Table{672, 405}, kShanty2Floor2StairsDown{150, 620};

// The chest's balls, from their homes to their places of the solution.
constexpr Spot kBallHomes[4] = {{132, 285}, {230, 275}, {130, 382}, {230, 370}};
constexpr Spot kBallPlaces[4] = {{589, 360}, {385, 316}, {501, 456}, {645, 201}};
// The cabinet: presses of each reel from 0, 0, 0, 0, and the cells of the grid's pattern.
constexpr int kReelPresses[4] = {4, 9, 7, 3};
constexpr int kLitCells[] = {1, 3, 5, 7, 8, 9, 11, 12, 14, 15, 17, 18, 19, 21, 23, 25};
// The box: quarter turns of each tile from its start to the open path.
constexpr int kTileTurns[18] = {0, 3, 1, 2, 3, 2, 1, 0, 2, 3, 2, 0, 1, 0, 2, 1, 0, 1};
// The piano's tune.
constexpr int kTune[] = {2, 1, 3, 4, 7, 7, 8};

class ShantyWalkthrough : public ::testing::Test {
protected:
    std::unique_ptr<GameHarness> h;

    // ---- the way in and back ----

    // First start: the main menu, Start, the tutorial offer declined, the opening letter.
    void newGame() {
        h = std::make_unique<GameHarness>(offline());
        toMenu();
        ASSERT_TRUE(tapIn("ui.main_menu", "btnStart"));
        h->advance(520);
        ASSERT_TRUE(tapIn("ui.main_menu", "btnNoThanks"));
        arrive(*h, "ui.story_intro");
        h->advance(7100);  // the letter unfolds
        ASSERT_TRUE(tapIn("ui.story_intro", "btnContinue"));
        arrive(*h, "scenes.bow");
    }

    // The app closed and opened again, with what the other areas have given meanwhile.
    void comeBackWith(const Arrival& a) {
        if (HasFatalFailure()) return;
        GameOptions o = offline(restartFrom(*h));
        Json steps = h->saved("table_steps.json");
        steps.update(doneElsewhereThrough(a.throughRow));
        Json items = h->saved("table_items.json");
        for (const auto& used : a.usedThere) items.erase(std::remove(items.begin(), items.end(), used), items.end());
        for (const auto& item : a.brings) items.push_back(item);
        Json album = h->savedExists("table_slideshow.json") ? h->saved("table_slideshow.json") : Json::array();
        for (const auto& photo : a.photos) album.push_back(photo);
        o.save("table_steps.json", steps).save("table_items.json", items).save("table_slideshow.json", album);
        const std::string resume = h->saved("table_settings.json")["currentScene"];
        h.reset();
        h = std::make_unique<GameHarness>(o);
        toMenu();
        ASSERT_TRUE(tapIn("ui.main_menu", "btnContinue"));
        arrive(*h, resume);
    }

    void toMenu() {
        h->skipSplash();
        h->advance(650);  // the curtain clears
        ASSERT_EQ(h->currentScene(), "ui.main_menu");
    }

    bool tapIn(const std::string& scene, const std::string& name) { return tapInScene(*h, scene, name); }

    // ---- checks ----

    bool done(const std::string& goal) const { return savedFlag(*h, goal); }

    // The hint engine has passed every goal of this area before `row`, and the goal it names is
    // that row's.
    void expectNextHintIsRow(int row) {
        for (const auto& goal : kAreaGoals)
            if (rowOf(goal) < row) {
                EXPECT_TRUE(done(goal)) << goal;
            }
        const auto& expected = game::walkthrough::order()[row - 1];
        const game::Hint next = h->game().hints.findNext();
        EXPECT_EQ(next.video, expected.video) << "the next hint is not row " << row << ": " << next.text;
        EXPECT_TRUE(next.text.ends_with(std::string(expected.location))) << next.text;
    }

    // ---- the walk, place by place ----

    // All the area gives with nothing from elsewhere.
    void onOurOwn() {
        newGame();
        goAt(*h, kBowPath, "scenes.shanty_courtyard");
        tapAt(*h, kCourtyardShanty1Door);
        tapAt(*h, kCourtyardShanty3Door);
        EXPECT_TRUE(done("shanty1DoorOpen"));
        EXPECT_TRUE(done("shanty3DoorOpen"));

        // The rope from the beach, tied in the well.
        goAt(*h, kCourtyardToShanty2, "scenes.shanty_2_outside");
        goAt(*h, kShanty2OutsideToBeach, "scenes.shanty_beach");
        take(*h, "rope");
        goAt(*h, kBeachToShanty2, "scenes.shanty_2_outside");
        goAt(*h, kShanty2OutsideToCourtyard, "scenes.shanty_courtyard");
        goAt(*h, kCourtyardWell, "scenes.well");
        useOn(*h, "rope", "hook");
        EXPECT_TRUE(done("wellRopePlaced"));
        EXPECT_FALSE(holds(*h, "rope"));
        go(*h, "hook", "scenes.well_tunnel_1");
        // The hallway stays dark without a torch.
        ASSERT_TRUE(h->tap("hallway"));
        h->advance(1500);
        EXPECT_EQ(h->currentScene(), "scenes.well_tunnel_1");
        go(*h, "rope", "scenes.shanty_courtyard");

        // The first shanty: the drawer's rusty key downstairs, the black flag upstairs.
        goAt(*h, kCourtyardShanty1Door, "scenes.shanty_1_floor_1");
        goAt(*h, kShanty1Floor1Cabinet, "scenes.shanty_1_floor_1_cabinet");
        tapAt(*h, kShanty1CabinetDrawer);
        EXPECT_TRUE(done("shanty1Floor1DrawerOpen"));
        take(*h, "rusty_key");
        back(*h, "scenes.shanty_1_floor_1");
        goAt(*h, kShanty1Floor1StairsUp, "scenes.shanty_1_floor_2");
        take(*h, "flag");
        goAt(*h, kShanty1Floor2StairsDown, "scenes.shanty_1_floor_1");
        goAt(*h, kShanty1Floor1Door, "scenes.shanty_courtyard");

        // The third shanty: the flint in the shoes.
        goAt(*h, kCourtyardShanty3Door, "scenes.shanty_3_inside_1");
        goAt(*h, kShanty3Shoes, "scenes.shanty_3_inside_1_shoes");
        take(*h, "flint");
        back(*h, "scenes.shanty_3_inside_1");
        goAt(*h, kShanty3Inside1Out, "scenes.shanty_courtyard");
        expectNextHintIsRow(7);
    }

    // Back from the trail hut with the pewter key and the hacksaw.
    void withThePewterKeyAndTheHacksaw() {
        comeBackWith({14, {"pewter_key", "hacksaw"}});
        goAt(*h, kCourtyardToShanty2, "scenes.shanty_2_outside");
        goAt(*h, kShanty2OutsideToBeach, "scenes.shanty_beach");
        useAt(*h, "pewter_key", kBeachChest);
        EXPECT_TRUE(done("shantyBeachChestOpen"));
        EXPECT_FALSE(holds(*h, "pewter_key"));
        goAt(*h, kBeachToShanty2, "scenes.shanty_2_outside");

        // Four bars, the saw selected from the first cut to the last.
        goAt(*h, kShanty2Window, "scenes.shanty_2_window");
        selectItem(*h, "hacksaw");
        for (int bar = 1; bar <= 4; ++bar) {
            ASSERT_TRUE(h->tap("bar" + std::to_string(bar)));
            h->advance(100);
            const std::string still = bar < 4 ? "hacksaw" : "";
            EXPECT_EQ(h->game().currentSelectedItem, still) << bar;
    }
    EXPECT_TRUE(done("shanty2WindowOpen"));
    EXPECT_FALSE(holds(*h, "hacksaw"));
    h->advance(1500);  // the last bar falls
    go(*h, "windowOpening", "scenes.shanty_2_floor_1");
    tapAt(*h, kShanty2Floor1FrontDoor);  // opened from inside
    EXPECT_TRUE(done("shanty2DoorOpen"));

    // Upstairs: the clue on the wall and the wood disc.
    go(*h, "stairs", "scenes.shanty_2_floor_2");
    goAt(*h, kShanty2Floor2Clue, "scenes.shanty_2_floor_2_clue");
    h->advance(8000);  // the photo is filed, the camera bubble comes
    EXPECT_EQ(h->saved("table_slideshow.json"), Json::array({"shanty_2_floor_2"}));
    back(*h, "scenes.shanty_2_floor_2");
    goAt(*h, kShanty2Floor2Table, "scenes.shanty_2_floor_2_table");
    take(*h, "clue_wood_disc");
    back(*h, "scenes.shanty_2_floor_2");
    goAt(*h, kShanty2Floor2StairsDown, "scenes.shanty_2_floor_1");

    // Out by the front door to the chest, and its balls on the places of the photo.
    goAt(*h, kShanty2Floor1FrontDoor, "scenes.shanty_2_outside");
    goAt(*h, kShanty2OutsideToBeach, "scenes.shanty_beach");
    goAt(*h, kBeachChest, "scenes.shanty_beach_chest");
    for (int ball = 0; ball < 4; ++ball) {
        h->drag(kBallHomes[ball].x, kBallHomes[ball].y, kBallPlaces[ball].x, kBallPlaces[ball].y);
        h->frame();
    }
    EXPECT_TRUE(done("shantyBeachChestPuzzleSolved"));
    EXPECT_EQ(h->saved("table_slideshow.json"), Json::array());
    h->advance(2600);  // the amulet fades in as the doors slide apart
    take(*h, "silver_amulet");
    back(*h, "scenes.shanty_beach");
    expectNextHintIsRow(21);
    }

    // Back with the torch and the photo of the reels.
    void withTheTorchAndTheFirstPhoto() {
        comeBackWith({26, {"unlit_torch"}, {"trail_6"}, {"clue_wood_disc"}});
        goAt(*h, kBeachToShanty2, "scenes.shanty_2_outside");
        goAt(*h, kShanty2FrontDoor, "scenes.shanty_2_floor_1");
        go(*h, "cabinet", "scenes.shanty_2_floor_1_cabinet");
        for (int reel = 1; reel <= 4; ++reel)
            for (int i = 0; i < kReelPresses[reel - 1]; ++i) {
                ASSERT_TRUE(h->tap("reelButton" + std::to_string(reel)));
                h->advance(450);  // the button blinks back
            }
        EXPECT_TRUE(done("shanty2Floor1CabinetPuzzle1Solved"));
        EXPECT_EQ(h->saved("table_slideshow.json"), Json::array());
        h->advance(1700);  // the grid comes in behind the outer door
        back(*h, "scenes.shanty_2_floor_1");

        // Down the well: the torch laid in and lit with the flint.
        goAt(*h, kShanty2Floor1FrontDoor, "scenes.shanty_2_outside");
        goAt(*h, kShanty2OutsideToCourtyard, "scenes.shanty_courtyard");
        goAt(*h, kCourtyardWell, "scenes.well_tunnel_1");
        useOn(*h, "unlit_torch", "torchHolder");
        EXPECT_TRUE(done("wellTunnel1TorchPlaced"));
        EXPECT_FALSE(holds(*h, "unlit_torch"));
        useOn(*h, "flint", "torchHolder");
        EXPECT_TRUE(done("wellTunnel1TorchLit"));
        EXPECT_TRUE(holds(*h, "lit_torch"));
        EXPECT_TRUE(holds(*h, "flint"));
        h->advance(700);  // the dark lifts
        go(*h, "hallway", "scenes.well_tunnel_2");
        go(*h, "leftEdge", "scenes.well_cave_1");
        take(*h, "large_pry_bar");
        go(*h, "rightEdge", "scenes.well_tunnel_2");
        // Its first use: the bar stays for the cell door.
        useOn(*h, "large_pry_bar", "opening");
        h->advance(450);
        EXPECT_TRUE(done("wellTunnel2BoardsTaken"));
        EXPECT_TRUE(holds(*h, "boards"));
        EXPECT_TRUE(holds(*h, "large_pry_bar"));
        go(*h, "opening", "scenes.well_cave_2");
        take(*h, "gaff");
        take(*h, "mirror_1");
        go(*h, "bottomEdge", "scenes.well_tunnel_2");
        go(*h, "rightEdge", "scenes.well_tunnel_1");
        go(*h, "rope", "scenes.shanty_courtyard");

        // Its second use: under the cell door, then the door lifted, and the ladder behind it.
        goAt(*h, kCourtyardShanty3Door, "scenes.shanty_3_inside_1");
        useAt(*h, "large_pry_bar", kShanty3CellDoor);
        EXPECT_TRUE(done("shanty3Inside1PryBarPlaced"));
        EXPECT_FALSE(holds(*h, "large_pry_bar"));
        tapAt(*h, kShanty3CellDoor, 2400);
        EXPECT_TRUE(done("shanty3Inside1DoorLifted"));
        goAt(*h, kShanty3CellDoor, "scenes.shanty_3_inside_2");
        take(*h, "ladder");
        goAt(*h, kShanty3Inside2Back, "scenes.shanty_3_inside_1");
        goAt(*h, kShanty3Inside1Out, "scenes.shanty_courtyard");
        expectNextHintIsRow(35);  // another area's, between the mirror and the pry bar at the door
    }

    // Back with the hatchet.
    void withTheHatchet() {
        comeBackWith({41, {"hatchet"}});
        goAt(*h, kCourtyardToShanty2, "scenes.shanty_2_outside");
        goAt(*h, kShanty2OutsideToBeach, "scenes.shanty_beach");
        useAt(*h, "hatchet", kBeachVines);
        EXPECT_TRUE(done("shantyBeachVinesCut"));
        EXPECT_TRUE(holds(*h, "hatchet"));  // the other vines and the limb still want it
        EXPECT_EQ(h->game().currentSelectedItem, "");
        expectNextHintIsRow(43);
    }

    // Back with the magnet and the photo of the grid.
    void withTheMagnetAndTheSecondPhoto() {
        comeBackWith({45, {"magnet"}, {"trail_10_cave"}});
        useAt(*h, "magnet", kBeachSandPile);
        EXPECT_TRUE(done("itemHandCrankFound"));
        EXPECT_TRUE(holds(*h, "magnet"));  // the sand of the second beach still wants it
        h->advance(350);
        take(*h, "crank");
        goAt(*h, kBeachToShanty2, "scenes.shanty_2_outside");
        goAt(*h, kShanty2FrontDoor, "scenes.shanty_2_floor_1");
        go(*h, "cabinet", "scenes.shanty_2_floor_1_cabinet");
        for (int cell : kLitCells) {
            ASSERT_TRUE(h->tap("cell" + std::to_string(cell)));
            h->advance(250);
    }
    EXPECT_TRUE(done("shanty2Floor1CabinetPuzzle2Solved"));
    EXPECT_EQ(h->saved("table_slideshow.json"), Json::array());
    h->advance(600);
    take(*h, "small_carved_tile");
    back(*h, "scenes.shanty_2_floor_1");
    expectNextHintIsRow(50);
    }

    // Back with the second carved tile.
    void withTheSecondCarvedTile() {
        comeBackWith({59, {"small_carved_tile_2"}});
        goAt(*h, kShanty2Floor1FrontDoor, "scenes.shanty_2_outside");
        goAt(*h, kShanty2OutsideToCourtyard, "scenes.shanty_courtyard");
        goAt(*h, kCourtyardWell, "scenes.well_tunnel_1");
        go(*h, "hallway", "scenes.well_tunnel_2");
        go(*h, "opening", "scenes.well_cave_2");
        go(*h, "box", "scenes.well_cave_2_box_puzzle");
        useOn(*h, "small_carved_tile", "slot1");
        useOn(*h, "small_carved_tile_2", "slot2");
        EXPECT_TRUE(done("wellCave2BoxPuzzleTile1Placed"));
        EXPECT_TRUE(done("wellCave2BoxPuzzleTile2Placed"));
        for (int tile = 1; tile <= 18; ++tile)
            for (int turn = 0; turn < kTileTurns[tile - 1]; ++turn) {
                ASSERT_TRUE(h->tap("tile" + std::to_string(tile)));
                h->advance(350);  // one quarter turn
            }
        EXPECT_TRUE(done("wellCave2PuzzleSolved"));
        arrive(*h, "scenes.well_cave_2");  // after the ball's run
        h->advance(800);               // the box opens
        EXPECT_TRUE(done("wellCave2BoxOpen"));
        ASSERT_TRUE(h->tap("z_keySpot"));
        ASSERT_TRUE(h->tap("clue_well_cave_2_parchmentSpot"));
        EXPECT_TRUE(holds(*h, "z_key"));
        EXPECT_TRUE(holds(*h, "clue_well_cave_2_parchment"));
        expectNextHintIsRow(65);
    }

    // Back with the iron key; the parchment has served elsewhere.
    void withTheIronKey() {
        comeBackWith({74, {"iron_key"}, {}, {"clue_well_cave_2_parchment"}});
        go(*h, "bottomEdge", "scenes.well_tunnel_2");
        go(*h, "rightEdge", "scenes.well_tunnel_1");
        go(*h, "rope", "scenes.shanty_courtyard");
        goAt(*h, kCourtyardShanty3Door, "scenes.shanty_3_inside_1");
        goAt(*h, kShanty3CellDoor, "scenes.shanty_3_inside_2");
        useAt(*h, "iron_key", kShanty3Inside2Cabinet);
        EXPECT_TRUE(done("shanty3Inside2CabinetOpen"));
        h->advance(450);
        take(*h, "paddle");
        goAt(*h, kShanty3Inside2Back, "scenes.shanty_3_inside_1");
        goAt(*h, kShanty3Inside1Out, "scenes.shanty_courtyard");
        expectNextHintIsRow(77);
    }

    // Back with the photo of the tune.
    void withThePhotoOfTheTune() {
        comeBackWith({86, {}, {"waterfall_cave_1"}});
        goAt(*h, kCourtyardToShanty2, "scenes.shanty_2_outside");
        goAt(*h, kShanty2FrontDoor, "scenes.shanty_2_floor_1");
        go(*h, "piano", "scenes.shanty_2_floor_1_piano_puzzle");
        for (int key : kTune) {
            ASSERT_TRUE(h->tap("pianoKey" + std::to_string(key)));
            h->advance(100);
    }
    EXPECT_TRUE(done("shanty2Floor1PianoPuzzleSolved"));
    EXPECT_EQ(h->saved("table_slideshow.json"), Json::array());
    arrive(*h, "scenes.shanty_2_floor_1");
    h->advance(2500);  // the piano's door slides down
    take(*h, "stone_carving_3");
    expectNextHintIsRow(90);
    }

    // Back with the screwdriver; the magnet has served its last sand pile.
    void withTheScrewdriver() {
        comeBackWith({106, {"screwdriver"}, {}, {"magnet"}});
        goAt(*h, kShanty2Floor1FrontDoor, "scenes.shanty_2_outside");
        goAt(*h, kShanty2OutsideToCourtyard, "scenes.shanty_courtyard");
        goAt(*h, kCourtyardShanty1Door, "scenes.shanty_1_floor_1");
        goAt(*h, kShanty1Floor1StairsUp, "scenes.shanty_1_floor_2");
        goAt(*h, kShanty1Floor2Hooks, "scenes.shanty_1_floor_2_hooks");
        useOn(*h, "screwdriver", "screwLeft");
        EXPECT_TRUE(done("shanty1Floor2HooksScrew1Removed"));
        EXPECT_EQ(h->game().currentSelectedItem, "screwdriver");  // on to the other screw
        h->advance(1200);
        ASSERT_TRUE(h->tap("screwRight"));
        EXPECT_TRUE(done("shanty1Floor2HooksScrew2Removed"));
        EXPECT_FALSE(holds(*h, "screwdriver"));
        h->advance(2500);  // the board falls
        take(*h, "stone_carving_2");
        back(*h, "scenes.shanty_1_floor_2");
        expectNextHintIsRow(110);
    }

    // Back with the brass key; the hatchet has cut its last limb.
    void withTheBrassKey() {
        comeBackWith({177, {"brass_key"}, {}, {"hatchet"}});
        goAt(*h, kShanty1Floor2StairsDown, "scenes.shanty_1_floor_1");
        goAt(*h, kShanty1Floor1Cabinet, "scenes.shanty_1_floor_1_cabinet");
        useAt(*h, "brass_key", kShanty1CabinetLock);
        EXPECT_TRUE(done("shanty1Floor1CabinetOpen"));
        h->advance(450);
        take(*h, "clue_shanty_1_floor_1_cabinet_tablet");
        back(*h, "scenes.shanty_1_floor_1");
    }

    // Where the area leaves the player.
    void whereTheAreaLeavesThePlayer() {
        for (const auto& goal : kAreaGoals) EXPECT_TRUE(done(goal)) << goal;
        expectNextHintIsRow(180);

        // Used up here, and what the area gives that the player carries on.
        for (const char* gone : {"rope", "pewter_key", "hacksaw", "unlit_torch", "large_pry_bar", "small_carved_tile",
                                 "small_carved_tile_2", "iron_key", "screwdriver", "brass_key"})
            EXPECT_FALSE(holds(*h, gone)) << gone;
        for (const char* kept : {"rusty_key", "flag", "flint", "lit_torch", "silver_amulet", "boards", "gaff", "mirror_1", "ladder",
                                 "crank", "z_key", "paddle", "stone_carving_3", "stone_carving_2",
                                 "clue_shanty_1_floor_1_cabinet_tablet"})
            EXPECT_TRUE(holds(*h, kept)) << kept;
        // Every photo that explains a puzzle here has gone with its solve.
        EXPECT_EQ(h->saved("table_slideshow.json"), Json::array());
        // Every location that play reaches is on the map.
        for (const char* key : {"bow", "shantyCourtyard", "shanty1Floor1", "shanty1Floor2", "shanty2Outside", "shanty2Floor1",
                                "shanty2Floor2", "shanty3Inside1", "shanty3Inside2", "shantyBeach", "wellTunnel1", "wellTunnel2",
                                "wellCave1", "wellCave2"})
            EXPECT_EQ(h->saved("table_map.json")[key], true) << key;
    }
};

TEST_F(ShantyWalkthrough, FromTheBowToTheLastStepOfTheShantyTownAndTheWell) {
    ASSERT_NO_FATAL_FAILURE(onOurOwn());
    ASSERT_NO_FATAL_FAILURE(withThePewterKeyAndTheHacksaw());
    ASSERT_NO_FATAL_FAILURE(withTheTorchAndTheFirstPhoto());
    ASSERT_NO_FATAL_FAILURE(withTheHatchet());
    ASSERT_NO_FATAL_FAILURE(withTheMagnetAndTheSecondPhoto());
    ASSERT_NO_FATAL_FAILURE(withTheSecondCarvedTile());
    ASSERT_NO_FATAL_FAILURE(withTheIronKey());
    ASSERT_NO_FATAL_FAILURE(withThePhotoOfTheTune());
    ASSERT_NO_FATAL_FAILURE(withTheScrewdriver());
    ASSERT_NO_FATAL_FAILURE(withTheBrassKey());
    whereTheAreaLeavesThePlayer();
}

}  // namespace
