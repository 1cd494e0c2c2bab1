// The village and the tree huts played through by taps, from the village trail to the last step
// this area has. What the other areas give (items, clue photos, the tablet stones) arrives the
// way a returning player brings it: through the saved tables, on a restart of the app, and the
// game goes on where it was left.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/support/play.hpp"
#include "tests/support/steps.hpp"

using namespace testing_support;

namespace {

constexpr Spot kTrailCrankSlot{390, 340}, kTrailBasket{640, 360}, kTrailToStream{890, 360};
constexpr Spot kHut1OutsideDoor{540, 460}, kHut1OutsidePath{240, 320};
constexpr Spot kHut1InsideOut{942, 440}, kHut1InsidePiano{160, 320};
constexpr Spot kHut2OutsideDoor{500, 470}, kHut2OutsideToAltar{240, 405}, kHut2OutsideBridge{830, 390};
constexpr Spot kHut2InsideTable{230, 320}, kHut2InsideDrawer{240, 430}, kHut2InsideGear{650, 390}, kHut2InsideCrank{812, 360},
    kHut2InsideOut{512, 700};
constexpr Spot kAltarUp{815, 440}, kAltarFloor{350, 500};
constexpr Spot kAltarGongs[3] = {{170, 300}, {340, 290}, {510, 300}};
constexpr Spot kHut3OutsideDoor{520, 360}, kHut3OutsideToHut4{900, 300}, kHut3OutsideToHut2{130, 350};
constexpr Spot kHut3Inside1Table{620, 200}, kHut3Inside1ToRoom2{920, 350}, kHut3Inside1Out{110, 350};
constexpr Spot kHut3Inside2Tree{454, 270}, kHut3Inside2Platform{450, 490}, kHut3Inside2ToRoom1{90, 350};
constexpr Spot kHut3TopTree{445, 250}, kHut3TopPlatform{450, 460};
constexpr Spot kHut4OutsideClue{687, 504}, kHut4OutsideDoor{470, 420}, kHut4OutsideBack{260, 620};
constexpr Spot kHut4InsideChair{576, 294}, kHut4InsideOut{110, 350};
constexpr Spot kStreamRocks{660, 470}, kDialDial{517, 302};

const engine::Point kTangramTargets[7] = {{512, 455}, {433, 376}, {593, 295}, {473, 256}, {590, 375}, {511, 334}, {629, 453}};

// What the other areas have given by the time the player comes back.
struct Arrival {
    std::vector<std::string> brings;
    std::vector<std::string> photos = {};
    Json steps = Json::object();
    Json settings = Json::object();
};

class VillageWalkthrough : public ::testing::Test {
protected:
    std::unique_ptr<GameHarness> h;

    void start(const Arrival& a) {
        GameOptions o = seeded(a.steps, a.brings);
        o.save("table_slideshow.json", a.photos);
        h = std::make_unique<GameHarness>(o);
        h->enter("scenes.village_trail");
        arrive(*h, "scenes.village_trail");
    }

    // The app closed and opened again where it was left, with what the other areas gave meanwhile.
    void comeBackWith(const Arrival& a) {
        if (HasFatalFailure()) return;
        GameOptions o = restartFrom(*h);
        Json steps = h->saved("table_steps.json");
        steps.update(a.steps);
        Json items = h->saved("table_items.json");
        for (const auto& item : a.brings) items.push_back(item);
        Json album = h->savedExists("table_slideshow.json") ? h->saved("table_slideshow.json") : Json::array();
        for (const auto& photo : a.photos) album.push_back(photo);
        Json settings = h->saved("table_settings.json");
        settings.update(a.settings);
        o.save("table_steps.json", steps).save("table_items.json", items).save("table_slideshow.json", album);
        o.save("table_settings.json", settings);
        const std::string resume = settings["currentScene"];
        h.reset();
        h = std::make_unique<GameHarness>(o);
        h->enter(resume);
        arrive(*h, resume);
    }

    bool done(const std::string& goal) const { return savedFlag(*h, goal); }

    // Swaps every tile of a tile-swap puzzle into its home, one swap per misplaced tile.
    void swapHome(const std::string& key, const std::vector<engine::Point>& home) {
        for (size_t p = 0; p < home.size() && !HasFatalFailure(); ++p) {
            const Json& at = h->settings()[key];
            if (at[p][0] == home[p].x && at[p][1] == home[p].y) continue;
            size_t q = 0;
            while (q < home.size() && !(at[q][0] == home[p].x && at[q][1] == home[p].y)) ++q;
            ASSERT_LT(q, home.size());
            tap(*h, "tile" + std::to_string(p + 1), 100);
            tap(*h, "tile" + std::to_string(q + 1), 100);
        }
    }

    std::vector<engine::Point> grid(std::vector<double> xs, std::vector<double> ys) {
        std::vector<engine::Point> out;
        for (double y : ys)
            for (double x : xs) out.push_back({x, y});
        return out;
    }

    // ---- the walk ----

    // With the hand crank from the shanty beach: the lift, the second hut and the altar hut.
    void withTheCrank() {
        start({.brings = {"crank"}, .steps = {{"hut1OutsideFastTravelClosed", false}}});
        useAt(*h, "crank", kTrailCrankSlot);
        EXPECT_TRUE(done("villageTrailHandCrankPlaced"));
        closeSatchel(*h);
        tapAt(*h, kTrailCrankSlot, 3200);
        EXPECT_TRUE(done("villageTrailHandCrankTurned"));
        goAt(*h, kTrailBasket, "scenes.hut_1_outside", 2500);
        tapAt(*h, {600, 700});  // the fast-travel notice goes, with a tap where nothing lies
        goAt(*h, kHut1OutsidePath, "scenes.hut_2_outside");
        goAt(*h, kHut2OutsideDoor, "scenes.hut_2_inside");
        take(*h, "clue_clay_tablet_part_1");
        goAt(*h, kHut2InsideTable, "scenes.hut_2_inside_table_puzzle");
        for (int n = 1; n <= 7 && !HasFatalFailure(); ++n) {
            auto piece = h->find("piece" + std::to_string(n));
            h->drag(piece->x + 10, piece->y, kTangramTargets[n - 1].x + 10, kTangramTargets[n - 1].y);
            h->advance(50);
        }
        EXPECT_TRUE(done("hut2InsidePuzzleSolved"));
        arrive(*h, "scenes.hut_2_inside", 1300);
        goAt(*h, kHut2InsideDrawer, "scenes.hut_2_inside_drawer");
        take(*h, "valve_handle");
        back(*h, "scenes.hut_2_inside");
        goAt(*h, kHut2InsideOut, "scenes.hut_2_outside");
        goAt(*h, kHut2OutsideToAltar, "scenes.hut_altar");
        take(*h, "small_carved_tile_2");
    }

    // With the gear, the T-handle, the flag with holes and the shanty cabinet's tablet: the bridge,
    // the third hut with its two grids, the lift to the tree top, and the fourth hut.
    void withTheBridgeParts() {
        comeBackWith({.brings = {"gear", "t_handle", "flag", "clue_shanty_1_floor_1_cabinet_tablet", "clue_trail_1_wood_tablet"}});
        goAt(*h, kAltarUp, "scenes.hut_2_outside");
        goAt(*h, kHut2OutsideDoor, "scenes.hut_2_inside");
        useAt(*h, "gear", kHut2InsideGear);
        useAt(*h, "t_handle", kHut2InsideCrank);
        closeSatchel(*h);
        tapAt(*h, kHut2InsideCrank, 100);
        EXPECT_TRUE(done("hut2OutsideBridgeDown"));
        arrive(*h, "scenes.hut_2_outside_bridge_cut_scene", 100);
        arrive(*h, "scenes.hut_2_inside");
        goAt(*h, kHut2InsideOut, "scenes.hut_2_outside");
        goAt(*h, kHut2OutsideBridge, "scenes.hut_3_outside", 2800);  // the slide, then the fast-travel notice
        tapAt(*h, {650, 700});
        goAt(*h, kHut3OutsideDoor, "scenes.hut_3_inside_1");
        take(*h, "mirror_2");
        goAt(*h, kHut3Inside1Table, "scenes.hut_3_inside_1_table_puzzle");
        selectItem(*h, "flag");
        tap(*h, "cell1", 700);
        EXPECT_TRUE(done("hut3Inside1FlagPlaced"));
        for (int c : {1, 3, 8, 11}) tap(*h, "cell" + std::to_string(c), 350);
        EXPECT_TRUE(done("hut3Inside1PuzzleSolved"));
        arrive(*h, "scenes.hut_3_inside_1");
        EXPECT_TRUE(done("hut3Inside1TableLifted"));
        goAt(*h, kHut3Inside1Table, "scenes.hut_3_inside_1_table_clue", 5000);
        EXPECT_TRUE(done("hut3Inside1ClueFound"));
        back(*h, "scenes.hut_3_inside_1");
        goAt(*h, kHut3Inside1ToRoom2, "scenes.hut_3_inside_2");
        take(*h, "mallet");
        goAt(*h, kHut3Inside2Tree, "scenes.hut_3_inside_2_tree_puzzle");
        for (int c : {1, 2, 4, 5, 7}) tap(*h, "cell" + std::to_string(c), 50);
        EXPECT_TRUE(done("hut3Inside2PuzzleSolved"));
        arrive(*h, "scenes.hut_3_inside_2", 3200);  // the platform's first descent
        EXPECT_TRUE(done("hut3Inside2BasketShown"));
        goAt(*h, kHut3Inside2Platform, "scenes.hut_3_top", 3200);
        goAt(*h, kHut3TopTree, "scenes.hut_3_top_tree_puzzle");
        swapHome("puzzleHut3TopTree", grid({361, 461, 561, 661}, {238, 338, 438, 538}));
        EXPECT_TRUE(done("hut3TopTreePuzzleSolved"));
        h->advance(9000);  // the drop, then the photo and its animation
        EXPECT_TRUE(done("hut3TopTreeClueFound"));
        back(*h, "scenes.hut_3_top");
        goAt(*h, kHut3TopPlatform, "scenes.hut_3_inside_2", 3200);
        goAt(*h, kHut3Inside2ToRoom1, "scenes.hut_3_inside_1");
        goAt(*h, kHut3Inside1Out, "scenes.hut_3_outside");
        goAt(*h, kHut3OutsideToHut4, "scenes.hut_4_outside");
        goAt(*h, kHut4OutsideClue, "scenes.hut_4_outside_clue", 5000);
        EXPECT_TRUE(done("hut4OutsideClueFound"));
        back(*h, "scenes.hut_4_outside");
        take(*h, "gold_figure");
        goAt(*h, kHut4OutsideDoor, "scenes.hut_4_inside");
        take(*h, "stone_carving_4");
        goAt(*h, kHut4InsideChair, "scenes.hut_4_inside_chair_puzzle");
        for (int k : {1, 2, 5, 6, 8}) tap(*h, "knob" + std::to_string(k), 50);
        EXPECT_TRUE(done("hut4InsidePuzzleSolved"));
        h->advance(2700);
        take(*h, "brass_key");
        back(*h, "scenes.hut_4_inside");
        goAt(*h, kHut4InsideOut, "scenes.hut_4_outside");
        goAt(*h, kHut4OutsideBack, "scenes.hut_3_outside");
        goAt(*h, kHut3OutsideToHut2, "scenes.hut_2_outside");
    }

    // With the photo of the gongs, the weight and the rope tablet, and later the photo of the tune.
    void withTheGongsRopesAndTune() {
        comeBackWith({.brings = {"weight", "clue_beach_1_tunnel_2_tablet"},
                      .photos = {"beach_1_tunnel_2", "temple_court_wall_hole"}});
        goAt(*h, kHut2OutsideToAltar, "scenes.hut_altar");
        selectItem(*h, "mallet");
        for (int k : {1, 1, 2, 3, 2, 3}) tapAt(*h, kAltarGongs[k - 1], 1150);
        EXPECT_TRUE(done("hutAltarGongPuzzleSolved"));
        h->advance(2000);
        goAt(*h, kAltarFloor, "scenes.hut_altar_floor_clue", 5000);
        EXPECT_TRUE(done("hutAltarFloorClueFound"));
        back(*h, "scenes.hut_altar");
        goAt(*h, kAltarUp, "scenes.hut_2_outside");
        goAt(*h, {660, 700}, "scenes.hut_1_outside");
        goAt(*h, kHut1OutsideDoor, "scenes.hut_1_inside");
        for (int r : {1, 3, 2, 1}) {
            if (HasFatalFailure()) break;
            selectItem(*h, "weight");
            auto rope = h->find("rope" + std::to_string(r));
            tapAt(*h, {rope->x, rope->y + 50}, 1100);
            if (!done("hut1InsideCabinetPuzzleSolved")) tap(*h, "weight", 600);
        }
        EXPECT_TRUE(done("hut1InsideCabinetPuzzleSolved"));
        h->advance(2200);
        closeSatchel(*h);
        tap(*h, "cabinetOpen", 500);
        EXPECT_TRUE(done("hut1InsideCabinetOpen"));
        take(*h, "brass_hexagon");
        take(*h, "stone_carving_5");
        goAt(*h, kHut1InsidePiano, "scenes.hut_1_inside_piano_puzzle");
        for (int k : {6, 7, 8, 8, 3, 2}) tap(*h, "pianoKey" + std::to_string(k), 50);
        EXPECT_TRUE(done("hut1InsidePianoPuzzleSolved"));
        arrive(*h, "scenes.hut_1_inside", 1300);
        take(*h, "brass_star");
        goAt(*h, kHut1InsideOut, "scenes.hut_1_outside");
        goAt(*h, {800, 460}, "scenes.village_trail", 2500);
    }

    // The third tablet stone laid elsewhere: the stream's stage, then the dial.
    void withTheStones() {
        comeBackWith({.steps = {{"villageStreamLiftingRocks", true}},
                      .settings = {{"villageStreamCutSceneCurrentScene", "scenes.pond_1_tablet_slot"}}});
        goAt(*h, kTrailToStream, "scenes.village_stream", 1400);  // the stage begins as the slide ends
        EXPECT_TRUE(done("villageStreamRocksLifted"));
        arrive(*h, "scenes.pond_1_tablet_slot");
        h->enter("scenes.village_trail");
        arrive(*h, "scenes.village_trail");
        goAt(*h, kTrailToStream, "scenes.village_stream");
        goAt(*h, kStreamRocks, "scenes.village_dial");
        take(*h, "mirror_4");
        goAt(*h, kDialDial, "scenes.village_dial_puzzle");
        for (auto [dial, turns] : {std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 1}})
            for (int t = 0; t < turns; ++t) tap(*h, "dial" + std::to_string(dial), 550);
        EXPECT_TRUE(done("villageDialPuzzle1Solved"));
        h->advance(3000);
        swapHome("puzzleVillageDialPuzzle2", grid({311, 411, 511, 611, 711}, {285, 385, 485}));
        EXPECT_TRUE(done("villageDialPuzzle2Solved"));
        h->advance(11000);  // the glow, the drop, then the photo and its animation
        EXPECT_TRUE(done("villageDialClueFound"));
        back(*h, "scenes.village_dial");
    }
};

TEST_F(VillageWalkthrough, FromTheVillageTrailToTheLastStepOfTheTreeHuts) {
    ASSERT_NO_FATAL_FAILURE(withTheCrank());
    ASSERT_NO_FATAL_FAILURE(withTheBridgeParts());
    ASSERT_NO_FATAL_FAILURE(withTheGongsRopesAndTune());
    ASSERT_NO_FATAL_FAILURE(withTheStones());
    // Everything the area hands on to the others is in the satchel or the album.
    for (const char* item : {"valve_handle", "small_carved_tile_2", "mirror_2", "gold_figure", "stone_carving_4", "brass_key",
                             "brass_hexagon", "stone_carving_5", "brass_star", "mirror_4", "clue_clay_tablet_part_1"})
        EXPECT_TRUE(holds(*h, item)) << item;
    const Json album = h->saved("table_slideshow.json");
    for (const char* photo : {"hut_3_inside_1_table", "hut_4_outside", "hut_altar_floor", "village_dial"})
        EXPECT_NE(std::find(album.begin(), album.end(), photo), album.end()) << photo;
}

}  // namespace
