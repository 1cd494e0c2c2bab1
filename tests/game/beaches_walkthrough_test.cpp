// The beaches, the ponds and the pond cave played through by taps in the order of the hints.
// What the other areas give (the z-shaped key, the torch, the tools, the stones, the photos that
// explain the puzzles) arrives through the saved tables, on a restart of the app that resumes
// where the player comes back in.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/support/play.hpp"
#include "tests/support/steps.hpp"

using namespace testing_support;

namespace {

class BeachesWalkthrough : public ::testing::Test {
protected:
    std::unique_ptr<GameHarness> h;

    // The app opened again at `scene` with what the other areas have given meanwhile.
    void resumeAt(const std::string& scene, Json steps = Json::object(), std::vector<std::string> brings = {},
                  std::vector<std::string> photos = {}) {
        if (HasFatalFailure()) return;
        GameOptions o = h ? restartFrom(*h) : GameOptions{};
        Json savedSteps = h && h->savedExists("table_steps.json") ? h->saved("table_steps.json") : Json::object();
        if (!steps.is_null()) savedSteps.update(steps);
        Json items = h && h->savedExists("table_items.json") ? h->saved("table_items.json") : Json::array();
        for (const auto& i : brings) items.push_back(i);
        Json album = h && h->savedExists("table_slideshow.json") ? h->saved("table_slideshow.json") : Json::array();
        for (const auto& p : photos) album.push_back(p);
        o.save("table_steps.json", savedSteps).save("table_items.json", items).save("table_slideshow.json", album);
        h = std::make_unique<GameHarness>(o);
        enterSettled(*h, scene, 1500);
    }

    void done(const std::string& goal) {
        if (HasFatalFailure()) return;
        ASSERT_TRUE(savedFlag(*h, goal)) << goal;
    }

    // A tablet: a tap for a left mark, two for a right one.
    void solveTablet(const std::string& pattern) {
        for (int i = 0; i < 16; ++i) {
            const Spot c{362.0 + 100 * (i % 4), 227.0 + 100 * (i / 4)};
            tapAt(*h, c, 0);
            if (pattern[i] == 'R') tapAt(*h, c, 0);
        }
        h->advance(700);
    }
};

constexpr Spot kPond1ToPond2{920, 400}, kPond1Tablet{490, 190}, kPond1Slot{485, 365};
constexpr Spot kPond2ToCave{740, 220}, kPond2Jigsaw{400, 410}, kPond2Clue{400, 365}, kPond2ToPond1{100, 400};
constexpr Spot kCaveTrunkLeft{310, 350}, kCaveOut{512, 700}, kKeyhole{653, 370};
constexpr Spot kBeach1Door{706, 350}, kBeach1ToBeach2{924, 350};
constexpr Spot kTunnel1Holder{448, 286}, kTunnel1Door{850, 350}, kTunnel1Back{160, 350};
constexpr Spot kTunnel2Fire{550, 440}, kTunnel2Grate{550, 250}, kTunnel2Carving{340, 228}, kTunnel2Back{140, 350};
constexpr Spot kBeach2ToBeach1{60, 350}, kBeach2Tablet{240, 320}, kBeach2Slot{240, 460}, kBeach2Sand{570, 490};
constexpr Spot kSlot{512, 420};

TEST_F(BeachesWalkthrough, FromThePondCaveToTheDiamondAndTheSlabsClue) {
    // The pond cave, with the key of the well caves and the first clay tablet half of the huts.
    resumeAt("scenes.pond_1", {{"itemZKeyTaken", true}, {"clayTabletPart1Taken", true}}, {"z_key", "clue_clay_tablet_part_1"});
    goAt(*h, kPond1ToPond2, "scenes.pond_2");
    goAt(*h, kPond2ToCave, "scenes.pond_2_cave");
    take(*h, "hatchet");
    done("itemHatchetTaken");
    goAt(*h, kCaveTrunkLeft, "scenes.pond_2_cave_trunk_lock");
    useAt(*h, "z_key", kKeyhole, 0);
    done("pond2CaveTrunkUnlocked");
    arrive(*h, "scenes.pond_2_cave");
    tapAt(*h, kCaveTrunkLeft);
    done("pond2CaveTrunkDrawerOpen");
    goAt(*h, kCaveTrunkLeft, "scenes.pond_2_cave_drawer");
    take(*h, "clue_clay_tablet_both", "clue_clay_tablet_part_2");
    done("clayTabletPart2Taken");
    EXPECT_FALSE(holds(*h, "clue_clay_tablet_part_1"));
    back(*h, "scenes.pond_2_cave");

    // The first beach, down from the trail with a lit torch.
    resumeAt("scenes.beach_1", {{"itemLitTorchTaken", true}}, {"lit_torch"});
    goAt(*h, kBeach1Door, "scenes.beach_1_tunnel_entrance_puzzle");
    for (const auto& [reel, steps] : std::vector<std::pair<int, int>>{{1, 2}, {2, 6}, {3, 8}})
        for (int i = 0; i < steps; ++i) tapAt(*h, {159.0 + 150 * reel, 290}, 0);
    h->advance(400);
    ASSERT_TRUE(h->tap("lever"));
    done("beach1DoorPuzzleSolved");
    EXPECT_FALSE(holds(*h, "clue_clay_tablet_both"));
    arrive(*h, "scenes.beach_1");
    done("beach1DoorOpen");
    goAt(*h, kBeach1Door, "scenes.beach_1_tunnel_1");
    useAt(*h, "lit_torch", kTunnel1Holder);
    done("beach1Tunnel1TorchPlaced");
    take(*h, "cork");
    done("itemCorkTaken");

    // The ring door, with the photo of the third tree hut's table.
    resumeAt("scenes.beach_1_tunnel_1", {}, {}, {"hut_3_inside_1_table"});
    goAt(*h, kTunnel1Door, "scenes.beach_1_tunnel_1_door_puzzle");
    const double radius[3] = {220, 140, 50}, side[3] = {0, 180, 0};
    const int turns[3] = {5, 6, 4};  // 225, 270 and 180 degrees
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < turns[r]; ++k) {
            const double a = (side[r] + 45 * k) * M_PI / 180;
            tapAt(*h, {512 + radius[r] * std::cos(a), 385 + radius[r] * std::sin(a)}, 350);
        }
    done("beach1Tunnel1DoorPuzzleSolved");
    arrive(*h, "scenes.beach_1_tunnel_1");
    goAt(*h, kTunnel1Door, "scenes.beach_1_tunnel_2");
    take(*h, "clue_beach_1_tunnel_2_tablet");
    goAt(*h, kTunnel2Carving, "scenes.beach_1_tunnel_2_clue");
    done("beach1Tunnel2ClueFound");
    h->advance(3000);
    back(*h, "scenes.beach_1_tunnel_2");
    goAt(*h, kTunnel2Back, "scenes.beach_1_tunnel_1");
    goAt(*h, kTunnel1Back, "scenes.beach_1");

    // The second beach, with the magnet of the trails.
    resumeAt("scenes.beach_1", {{"itemMagnetTaken", true}}, {"magnet"}, {"temple_pool_room_2"});
    goAt(*h, kBeach1ToBeach2, "scenes.beach_2");
    useAt(*h, "magnet", kBeach2Sand);
    done("itemScrewdriverFound");
    take(*h, "screwdriver");
    goAt(*h, kBeach2Tablet, "scenes.beach_2_tablet_puzzle");
    solveTablet("RLRLLRLRRLRLLRLR");
    done("beach2TabletPuzzleSolved");
    arrive(*h, "scenes.beach_2");
    h->advance(3500);  // the tablet rises
    resumeAt("scenes.beach_2", {}, {"fire_stone"});
    goAt(*h, kBeach2Slot, "scenes.beach_2_tablet_slot");
    useAt(*h, "fire_stone", kSlot);
    done("beach2TabletCubePlaced");
    back(*h, "scenes.beach_2");
    goAt(*h, kBeach2ToBeach1, "scenes.beach_1");

    // The fireplace, with the firewood of the lagoon tree, the flint and the coal of the caves.
    resumeAt("scenes.beach_1_tunnel_2", {}, {"firewood", "flint", "coal"});
    useAt(*h, "firewood", kTunnel2Fire);
    done("beach1Tunnel2FirewoodPlaced");
    useAt(*h, "coal", kTunnel2Grate);
    done("beach1Tunnel2CoalPlaced");
    useAt(*h, "flint", kTunnel2Fire, 3100);
    done("beach1Tunnel2FireLit");
    closeSatchel(*h);
    take(*h, "diamond");
    done("itemDiamondTaken");

    // The first pond's tablet and stone, then the jigsaw, with the photos of the temple.
    resumeAt("scenes.pond_1", {}, {"water_stone"}, {"temple_inside_2", "temple_pool_cell_1"});
    goAt(*h, kPond1Tablet, "scenes.pond_1_tablet_puzzle");
    solveTablet("LLRRLLRRRRLLRRLL");
    done("pond1TabletPuzzleSolved");
    arrive(*h, "scenes.pond_1");
    h->advance(3500);
    goAt(*h, kPond1Slot, "scenes.pond_1_tablet_slot");
    useAt(*h, "water_stone", kSlot);
    done("pond1TabletCubePlaced");
    back(*h, "scenes.pond_1");
    goAt(*h, kPond1ToPond2, "scenes.pond_2");
    goAt(*h, kPond2Jigsaw, "scenes.pond_2_puzzle");
    const Spot tray[7] = {{173, 238}, {130, 388}, {221, 533}, {754, 188}, {881, 308}, {906, 442}, {790, 501}};
    const Spot target[7] = {{455, 552}, {625, 495}, {625, 382}, {455, 325}, {511, 156}, {285, 382}, {342, 438}};
    for (int n = 0; n < 7; ++n) h->drag(tray[n].x, tray[n].y, target[n].x, target[n].y);
    done("pond2PuzzleSolved");
    arrive(*h, "scenes.pond_2");
    done("pond2PuzzleClueShown");
    h->advance(3500);
    goAt(*h, kPond2Clue, "scenes.pond_2_clue");
    done("pond2PuzzleClueFound");
    h->advance(3000);
    back(*h, "scenes.pond_2");
    goAt(*h, kPond2ToPond1, "scenes.pond_1");
    EXPECT_EQ(h->saved("table_slideshow.json"), Json::array({"beach_1_tunnel_2", "pond_2"}));
}

}  // namespace
