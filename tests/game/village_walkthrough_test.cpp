// The village and the tree huts played through by taps, from the village trail to the last step
// this area has. What the other areas give (items, clue photos, the tablet stones) arrives the
// way a returning player brings it: through the saved tables, on a restart of the app, and the
// game goes on where it was left.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

struct Spot {
    double x, y;
};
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
        arrive("scenes.village_trail");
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
        arrive(resume);
    }

    void arrive(const std::string& scene, double settleMs = 1500) {
        if (HasFatalFailure()) return;
        for (double t = 0; h->currentScene() != scene && t < 8000; t += 1000.0 / 60) h->frame();
        ASSERT_EQ(h->currentScene(), scene);
        h->advance(settleMs);
        // A promotional overlay that falls due on the way is closed the way a player closes it.
        const std::string overlay = h->engine().scenes.overlayName();
        if (overlay.empty()) return;
        h->advance(600);
        auto* s = h->engine().scenes.getScene(overlay);
        ASSERT_TRUE(s && s->hasView() && h->tap(s->view().find(overlay == "overlays.rate_app" ? "btnNoThanks" : "btnOkay")))
            << overlay;
        h->advance(600);
    }

    void closeSatchel() {
        if (!h->game().inventory.itemsHolderOpen) return;
        ASSERT_TRUE(h->tap("satchelOpen"));
        h->advance(300);
    }

    void go(Spot s, const std::string& scene, double settleMs = 1500) {
        if (HasFatalFailure()) return;
        closeSatchel();
        h->tap(s.x, s.y);
        arrive(scene, settleMs);
    }
    void back(const std::string& scene) {
        if (HasFatalFailure()) return;
        closeSatchel();
        ASSERT_TRUE(h->tap("btnBack"));
        arrive(scene);
    }
    void tap(Spot s, double thenMs = 450) {
        if (HasFatalFailure()) return;
        h->tap(s.x, s.y);
        h->advance(thenMs);
    }
    void tapNamed(const std::string& name, double thenMs = 100) {
        if (HasFatalFailure()) return;
        ASSERT_TRUE(h->tap(name)) << name;
        h->advance(thenMs);
    }
    void take(const std::string& item) {
        if (HasFatalFailure()) return;
        closeSatchel();
        ASSERT_TRUE(h->tap(item)) << item;
        EXPECT_TRUE(holds(*h, item)) << item;
        h->advance(300);
    }
    void use(const std::string& item, Spot s, double thenMs = 100) {
        if (HasFatalFailure()) return;
        selectItem(*h, item);
        tap(s, thenMs);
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
            tapNamed("tile" + std::to_string(p + 1));
            tapNamed("tile" + std::to_string(q + 1));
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
        use("crank", kTrailCrankSlot);
        EXPECT_TRUE(done("villageTrailHandCrankPlaced"));
        closeSatchel();
        tap(kTrailCrankSlot, 3200);
        EXPECT_TRUE(done("villageTrailHandCrankTurned"));
        go(kTrailBasket, "scenes.hut_1_outside", 2500);
        tap({600, 700});  // the fast-travel notice goes, with a tap where nothing lies
        go(kHut1OutsidePath, "scenes.hut_2_outside");
        go(kHut2OutsideDoor, "scenes.hut_2_inside");
        take("clue_clay_tablet_part_1");
        go(kHut2InsideTable, "scenes.hut_2_inside_table_puzzle");
        for (int n = 1; n <= 7 && !HasFatalFailure(); ++n) {
            auto piece = h->find("piece" + std::to_string(n));
            h->drag(piece->x + 10, piece->y, kTangramTargets[n - 1].x + 10, kTangramTargets[n - 1].y);
            h->advance(50);
        }
        EXPECT_TRUE(done("hut2InsidePuzzleSolved"));
        arrive("scenes.hut_2_inside", 1300);
        go(kHut2InsideDrawer, "scenes.hut_2_inside_drawer");
        take("valve_handle");
        back("scenes.hut_2_inside");
        go(kHut2InsideOut, "scenes.hut_2_outside");
        go(kHut2OutsideToAltar, "scenes.hut_altar");
        take("small_carved_tile_2");
    }

    // With the gear, the T-handle, the flag with holes and the shanty cabinet's tablet: the bridge,
    // the third hut with its two grids, the lift to the tree top, and the fourth hut.
    void withTheBridgeParts() {
        comeBackWith({.brings = {"gear", "t_handle", "flag", "clue_shanty_1_floor_1_cabinet_tablet", "clue_trail_1_wood_tablet"}});
        go(kAltarUp, "scenes.hut_2_outside");
        go(kHut2OutsideDoor, "scenes.hut_2_inside");
        use("gear", kHut2InsideGear);
        use("t_handle", kHut2InsideCrank);
        closeSatchel();
        tap(kHut2InsideCrank, 100);
        EXPECT_TRUE(done("hut2OutsideBridgeDown"));
        arrive("scenes.hut_2_outside_bridge_cut_scene", 100);
        arrive("scenes.hut_2_inside");
        go(kHut2InsideOut, "scenes.hut_2_outside");
        go(kHut2OutsideBridge, "scenes.hut_3_outside", 2800);  // the slide, then the fast-travel notice
        tap({650, 700});
        go(kHut3OutsideDoor, "scenes.hut_3_inside_1");
        take("mirror_2");
        go(kHut3Inside1Table, "scenes.hut_3_inside_1_table_puzzle");
        selectItem(*h, "flag");
        tapNamed("cell1", 700);
        EXPECT_TRUE(done("hut3Inside1FlagPlaced"));
        for (int c : {1, 3, 8, 11}) tapNamed("cell" + std::to_string(c), 350);
        EXPECT_TRUE(done("hut3Inside1PuzzleSolved"));
        arrive("scenes.hut_3_inside_1");
        EXPECT_TRUE(done("hut3Inside1TableLifted"));
        go(kHut3Inside1Table, "scenes.hut_3_inside_1_table_clue", 5000);
        EXPECT_TRUE(done("hut3Inside1ClueFound"));
        back("scenes.hut_3_inside_1");
        go(kHut3Inside1ToRoom2, "scenes.hut_3_inside_2");
        take("mallet");
        go(kHut3Inside2Tree, "scenes.hut_3_inside_2_tree_puzzle");
        for (int c : {1, 2, 4, 5, 7}) tapNamed("cell" + std::to_string(c), 50);
        EXPECT_TRUE(done("hut3Inside2PuzzleSolved"));
        arrive("scenes.hut_3_inside_2", 3200);  // the platform's first descent
        EXPECT_TRUE(done("hut3Inside2BasketShown"));
        go(kHut3Inside2Platform, "scenes.hut_3_top", 3200);
        go(kHut3TopTree, "scenes.hut_3_top_tree_puzzle");
        swapHome("puzzleHut3TopTree", grid({361, 461, 561, 661}, {238, 338, 438, 538}));
        EXPECT_TRUE(done("hut3TopTreePuzzleSolved"));
        h->advance(9000);  // the drop, then the photo and its animation
        EXPECT_TRUE(done("hut3TopTreeClueFound"));
        back("scenes.hut_3_top");
        go(kHut3TopPlatform, "scenes.hut_3_inside_2", 3200);
        go(kHut3Inside2ToRoom1, "scenes.hut_3_inside_1");
        go(kHut3Inside1Out, "scenes.hut_3_outside");
        go(kHut3OutsideToHut4, "scenes.hut_4_outside");
        go(kHut4OutsideClue, "scenes.hut_4_outside_clue", 5000);
        EXPECT_TRUE(done("hut4OutsideClueFound"));
        back("scenes.hut_4_outside");
        take("gold_figure");
        go(kHut4OutsideDoor, "scenes.hut_4_inside");
        take("stone_carving_4");
        go(kHut4InsideChair, "scenes.hut_4_inside_chair_puzzle");
        for (int k : {1, 2, 5, 6, 8}) tapNamed("knob" + std::to_string(k), 50);
        EXPECT_TRUE(done("hut4InsidePuzzleSolved"));
        h->advance(2700);
        take("brass_key");
        back("scenes.hut_4_inside");
        go(kHut4InsideOut, "scenes.hut_4_outside");
        go(kHut4OutsideBack, "scenes.hut_3_outside");
        go(kHut3OutsideToHut2, "scenes.hut_2_outside");
    }

    // With the photo of the gongs, the weight and the rope tablet, and later the photo of the tune.
    void withTheGongsRopesAndTune() {
        comeBackWith({.brings = {"weight", "clue_beach_1_tunnel_2_tablet"},
                      .photos = {"beach_1_tunnel_2", "temple_court_wall_hole"}});
        go(kHut2OutsideToAltar, "scenes.hut_altar");
        selectItem(*h, "mallet");
        for (int k : {1, 1, 2, 3, 2, 3}) tap(kAltarGongs[k - 1], 1150);
        EXPECT_TRUE(done("hutAltarGongPuzzleSolved"));
        h->advance(2000);
        go(kAltarFloor, "scenes.hut_altar_floor_clue", 5000);
        EXPECT_TRUE(done("hutAltarFloorClueFound"));
        back("scenes.hut_altar");
        go(kAltarUp, "scenes.hut_2_outside");
        go({660, 700}, "scenes.hut_1_outside");
        go(kHut1OutsideDoor, "scenes.hut_1_inside");
        for (int r : {1, 3, 2, 1}) {
            if (HasFatalFailure()) break;
            selectItem(*h, "weight");
            auto rope = h->find("rope" + std::to_string(r));
            tap({rope->x, rope->y + 50}, 1100);
            if (!done("hut1InsideCabinetPuzzleSolved")) tapNamed("weight", 600);
        }
        EXPECT_TRUE(done("hut1InsideCabinetPuzzleSolved"));
        h->advance(2200);
        closeSatchel();
        tapNamed("cabinetOpen", 500);
        EXPECT_TRUE(done("hut1InsideCabinetOpen"));
        take("brass_hexagon");
        take("stone_carving_5");
        go(kHut1InsidePiano, "scenes.hut_1_inside_piano_puzzle");
        for (int k : {6, 7, 8, 8, 3, 2}) tapNamed("pianoKey" + std::to_string(k), 50);
        EXPECT_TRUE(done("hut1InsidePianoPuzzleSolved"));
        arrive("scenes.hut_1_inside", 1300);
        take("brass_star");
        go(kHut1InsideOut, "scenes.hut_1_outside");
        go({800, 460}, "scenes.village_trail", 2500);
    }

    // The third tablet stone laid elsewhere: the stream's stage, then the dial.
    void withTheStones() {
        comeBackWith({.steps = {{"villageStreamLiftingRocks", true}},
                      .settings = {{"villageStreamCutSceneCurrentScene", "scenes.pond_1_tablet_slot"}}});
        go(kTrailToStream, "scenes.village_stream", 1400);  // the stage begins as the slide ends
        EXPECT_TRUE(done("villageStreamRocksLifted"));
        arrive("scenes.pond_1_tablet_slot");
        h->enter("scenes.village_trail");
        arrive("scenes.village_trail");
        go(kTrailToStream, "scenes.village_stream");
        go(kStreamRocks, "scenes.village_dial");
        take("mirror_4");
        go(kDialDial, "scenes.village_dial_puzzle");
        for (auto [dial, turns] : {std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 1}})
            for (int t = 0; t < turns; ++t) tapNamed("dial" + std::to_string(dial), 550);
        EXPECT_TRUE(done("villageDialPuzzle1Solved"));
        h->advance(3000);
        swapHome("puzzleVillageDialPuzzle2", grid({311, 411, 511, 611, 711}, {285, 385, 485}));
        EXPECT_TRUE(done("villageDialPuzzle2Solved"));
        h->advance(11000);  // the glow, the drop, then the photo and its animation
        EXPECT_TRUE(done("villageDialClueFound"));
        back("scenes.village_dial");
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
