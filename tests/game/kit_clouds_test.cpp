// The trail-4 clouds and their rows in the temple scenes, on a fixture scene.
#include <gtest/gtest.h>

#include "game/scenes/kit/ambience.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::CloudRow;
using game::kit::TrailClouds;

namespace {

// The rows are kept by address and read whenever the scene is built, so the table must outlast the
// harness.
GameOptions sky(const std::vector<CloudRow>* rows) {
    GameOptions o = seeded();
    addFixture(o, {.kind = game::kit::Kind::Location, .place = "kit_sky"}, [rows](Family& s) {
        s.make<TrailClouds>(s, *rows);
    });
    return o;
}

TEST(KitClouds, EachMembersCloudsStartInPlaceAndDriftToTheRightEdgeInTheirTime) {
    for (const auto* rows : {&game::kit::trail4Clouds(), &game::kit::templeTopClouds(), &game::kit::templeTopAltarClouds()}) {
        SCOPED_TRACE(rows->size());
        GameHarness h(sky(rows));
        h.enter("scenes.kit_sky");
        for (size_t i = 0; i < rows->size(); ++i) {
            // Cloud names count from 1, so cloud1 belongs to row 0.
            auto cloud = h.find("cloud" + std::to_string(i + 1));
            const CloudRow& r = (*rows)[i];
            EXPECT_DOUBLE_EQ(cloud->x, r.x);
            EXPECT_DOUBLE_EQ(cloud->y, r.y);
            EXPECT_DOUBLE_EQ(cloud->alpha, r.alpha);
            EXPECT_DOUBLE_EQ(cloud->xScale, r.scale);
        }
        h.advance(75000);
        for (size_t i = 0; i < rows->size(); ++i) {
            const CloudRow& r = (*rows)[i];
            // The drift is linear from the row's x to 1024 over driftMs. A cloud starting at -200
            // with a drift of 150000 ms would stand at 412 after 75000 ms.
            EXPECT_NEAR(h.find("cloud" + std::to_string(i + 1))->x, r.x + (1024 - r.x) * 75000 / r.driftMs, 1);
        }
        // After 325000 ms in all, each cloud rests at the right edge with its alpha unchanged; it
        // neither wraps round nor fades.
        h.advance(250000);
        for (size_t i = 0; i < rows->size(); ++i) {
            auto cloud = h.find("cloud" + std::to_string(i + 1));
            EXPECT_DOUBLE_EQ(cloud->x, 1024);
            EXPECT_DOUBLE_EQ(cloud->alpha, (*rows)[i].alpha);
        }
    }
}

TEST(KitClouds, EveryEntryStartsTheDriftAgainFromTheStart) {
    GameHarness h(sky(&game::kit::trail4Clouds()));
    enterSettled(h, "scenes.kit_sky", 30000);
    // The cloud must first have left its start, or the last check could not tell a restart from a
    // cloud that never moved.
    EXPECT_GT(h.find("cloud1")->x, -200);
    h.enter("scenes.bow");
    h.advance(100);
    h.enter("scenes.kit_sky");
    EXPECT_DOUBLE_EQ(h.find("cloud1")->x, -200);
}

}  // namespace
