// The moving water of the beaches and ponds: its frames and its sound on the scene's own channel.
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

// Alphas of frames 1 to 4 in order, so element 0 is frame 1.
std::vector<double> frameAlphas(GameHarness& h, const std::string& place) {
    std::vector<double> a;
    for (int i = 1; i <= 4; ++i) a.push_back(alphaOf(h, "obj_" + place + "_water_" + std::to_string(i)));
    return a;
}

TEST(KitWaterSide, TheFramesFadeInTurnAndFrameFourCoversTheOthersOnItsWayOut) {
    GameHarness h(seeded());
    h.enter("scenes.beach_1");
    EXPECT_EQ(h.find("obj_beach_1_water_1")->x, 512);
    EXPECT_EQ(h.find("obj_beach_1_water_1")->y, 666);
    // One row for each 450 ms step. At 1800 ms frame 4 is fully in and the three others are gone;
    // at 2250 ms it has faded out as well and the cycle is over.
    const std::vector<std::vector<double>> ends = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}};
    for (size_t k = 0; k < ends.size(); ++k) {
        h.advance(450);
        const auto a = frameAlphas(h, "beach_1");
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], ends[k][i], 0.1) << "step " << k << " frame " << i + 1;
    }
    // Half of a 450 ms step into the second cycle, so frame 1 is half in again.
    h.advance(225);
    EXPECT_NEAR(frameAlphas(h, "beach_1")[0], 0.5, 0.1);  // the next cycle
    // Leaving mid-cycle ends the chain; the next entry starts over the bare background.
    h.enter("scenes.beach_2");
    // No time passes after this entry, so an alpha above 0 would be left over from the earlier
    // visit.
    h.enter("scenes.beach_1");
    EXPECT_EQ(frameAlphas(h, "beach_1"), (std::vector<double>{0, 0, 0, 0}));
}

TEST(KitWaterSide, ThePondsWaitForTheEndOfTheirSlideBeforeTheWaterIsHeard) {
    struct Case {
        const char* from;
        double tapX, tapY;
        const char* to;
        bool heardDuringSlide;
    };
    // Each row taps the way to the neighbouring scene. The beaches start their water while the
    // slide still runs, the ponds only after it.
    const Case cases[] = {
        {"scenes.beach_1", 924, 350, "scenes.beach_2", true},
        {"scenes.beach_2", 60, 350, "scenes.beach_1", true},
        {"scenes.pond_1", 920, 400, "scenes.pond_2", false},
        {"scenes.pond_2", 100, 400, "scenes.pond_1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        GameHarness h(seeded());
        enterSettled(h, c.from);
        const int before = effectChannel(h, "abmienceWaterStream");
        ASSERT_GT(before, 0);
        EXPECT_NEAR(h.audio().getVolume(before), 0.75 * 0.1, 1e-9);
        h.tap(c.tapX, c.tapY);
        h.advance(700);  // the old scene's sound has faded by now
        // Checked twice around the end of the slide: at 700 ms the pond must still be silent, at
        // 1400 ms the new scene is current and its stream plays once, at the same volume as
        // before.
        EXPECT_EQ(effectCount(h, "abmienceWaterStream"), c.heardDuringSlide ? 1 : 0);
        h.advance(700);
        ASSERT_EQ(h.currentScene(), c.to);
        EXPECT_EQ(effectCount(h, "abmienceWaterStream"), 1);
        EXPECT_NEAR(h.audio().getVolume(effectChannel(h, "abmienceWaterStream")), 0.75 * 0.1, 1e-9);
    }
}

}  // namespace
