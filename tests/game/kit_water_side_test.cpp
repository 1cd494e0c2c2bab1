// The moving water of the beaches and ponds: its frames and its sound on the scene's own channel.
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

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
    const std::vector<std::vector<double>> ends = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}};
    for (size_t k = 0; k < ends.size(); ++k) {
        h.advance(450);
        const auto a = frameAlphas(h, "beach_1");
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], ends[k][i], 0.1) << "step " << k << " frame " << i + 1;
    }
    h.advance(225);
    EXPECT_NEAR(frameAlphas(h, "beach_1")[0], 0.5, 0.1);  // the next cycle
    // Leaving mid-cycle ends the chain; the next entry starts over the bare background.
    h.enter("scenes.beach_2");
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
        EXPECT_EQ(effectCount(h, "abmienceWaterStream"), c.heardDuringSlide ? 1 : 0);
        h.advance(700);
        ASSERT_EQ(h.currentScene(), c.to);
        EXPECT_EQ(effectCount(h, "abmienceWaterStream"), 1);
        EXPECT_NEAR(h.audio().getVolume(effectChannel(h, "abmienceWaterStream")), 0.75 * 0.1, 1e-9);
    }
}


TEST(KitWaterSide, TheBeachBirdsPerchInTheirRangesAndFlyOffToTheirTargets) {
    struct Bird {
        int xMin, xMax, yMin, yMax;
        double scale, targetX;
    };
    struct Case {
        const char* scene;
        Bird birds[3];
    };
    const Case cases[] = {
        {"scenes.beach_1", {{694, 772, 141, 168, 0.4, 860}, {828, 906, 194, 222, 0.4, 910}, {957, 1005, 162, 195, 0.4, 980}}},
        {"scenes.beach_2", {{393, 452, 198, 223, 0.4, 880}, {564, 618, 354, 394, 0.5, 900}, {635, 695, 344, 387, 0.5, 980}}},
    };
    int flights = 0;
    for (const auto& c : cases)
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.scene << " seed " << seed);
            GameOptions o = seeded();
            o.seed = seed;
            GameHarness h(o);
            enterSettled(h, c.scene);
            std::vector<bool> perched;
            for (int i = 0; i < 3; ++i) {
                const Bird& b = c.birds[i];
                auto sprite = h.find("birdFlying" + std::to_string(i + 1));
                ASSERT_TRUE(sprite);
                EXPECT_GE(sprite->x, b.xMin);
                EXPECT_LE(sprite->x, b.xMax);
                EXPECT_GE(sprite->y, b.yMin);
                EXPECT_LE(sprite->y, b.yMax);
                EXPECT_EQ(sprite->xScale, b.scale);
                perched.push_back(alphaOf(h, "birdPerched" + std::to_string(i + 1)) > 0);
            }
            h.advance(4000 + 200 + 2000 + 50);  // the latest flight timer, the last start and the flight
            for (int i = 0; i < 3; ++i) {
                auto sprite = h.find("birdFlying" + std::to_string(i + 1));
                if (!perched[i]) continue;
                if (sprite->alpha == 0) continue;  // this visit's draw let the flock stay
                EXPECT_EQ(sprite->x, c.birds[i].targetX) << i + 1;
                EXPECT_EQ(sprite->y, -10) << i + 1;
                EXPECT_EQ(sprite->xScale, 0.2) << i + 1;
                ++flights;
            }
        }
    EXPECT_GT(flights, 0);
}

}  // namespace
