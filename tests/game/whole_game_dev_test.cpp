// Development only: the late rows from the tables as they stand after the fire stone's cube.
#include <gtest/gtest.h>

#include "game/lib/walkthrough.hpp"
#include "tests/game/framework_fixtures.hpp"
#include "tests/game/whole_game_rows.hpp"
#include "tests/support/play.hpp"
#include "tests/support/walk.hpp"

using namespace testing_support;

// Builds a save that already holds the goals of the order numbered up to 130, starts the game from
// it at the second beach and plays the late rows one after another. Each row is played only after
// the engine's next hint matches it, so a wrong hint ends the test at that row.
TEST(WholeGameDev, TheLateRowsFromTheFireStonesCube) {
    Json steps = Json::object();
    for (const auto& r : game::walkthrough::order())
        if (r.number <= 130) steps[std::string(r.goal)] = true;
    // Set on top of the goals from the loop above; a key that is already there just stays true.
    for (const char* f : {"lagoon2GrapplingPlaced", "hut1OutsideFastTravelClosed", "hut3OutsideFastTravelClosed", "hutOutsideFastTravelClosed",
                          "lagoon2FastTravelClosed", "shantyCourtyardFastTravelClosed", "templeOutsideFastTravelClosed",
                          "templePoolRoom2FastTravelClosed", "trail11FastTravelClosed", "trail5FastTravelClosed",
                          "templeInside1CarvingWaterGone", "templePoolRoom2Door3Lifted", "beach1DoorOpen", "beach1Tunnel1DoorOpen",
                          "trail4DoorOpen", "templeOutsideDoorOpen", "templeTrail1SparksStopped", "hut3Inside1TableLifted",
                          "trail7WallPuzzle1Hidden", "beach2TabletRisen"})
        steps[f] = true;
    const Json items = {"hatchet", "lit_torch", "flint", "firewood", "gold_figure", "mirror_1", "mirror_2", "weight"};
    const OverlayAnswer before = setOverlayAnswer(whole_game::answerOverlay);
    GameHarness h(seeded(steps, items, framework_test::settingsInGame("scenes.beach_2")));
    enterSettled(h, "scenes.beach_2", 1500);
    const auto& hints = h.game().languages.at("english").at("hints");
    for (const auto& row : whole_game::lateRows()) {
        SCOPED_TRACE("row " + std::to_string(row.number));
        ASSERT_EQ(h.game().hints.findNext().text, hints.at(row.category).get<std::string>() + row.location);
        row.play(h);
        // A fatal assertion inside play returns only from the function it stands in, so it is
        // asked for here; the next rows build on what this one leaves behind.
        if (::testing::Test::HasFatalFailure()) break;
    }
    setOverlayAnswer(before);
}
