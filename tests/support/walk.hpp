#pragma once
// Moving about the island the player's way: the shortest route through the ways open in the
// game's tables as they stand, each way taken by a tap on its hotspot where it shows (or the back
// key for a back button), on the virtual clock alone, arriving at each scene as the steps do.
#include <string>
#include <vector>

#include "tests/support/game_harness.hpp"
#include "tests/support/scene_ways.hpp"
#include "tests/support/steps.hpp"

namespace testing_support {

// From the scene shown now to `scene`: closes the satchel when it is open, then takes the
// shortest open route one way at a time, arriving at each scene before the next tap. Fails the
// test (fatally: check with ASSERT_NO_FATAL_FAILURE) when no route is open, naming the closed
// ways of the route it could not take, and when the engine catches an error in a handler on a
// way, naming the way.
void walkTo(GameHarness& h, const std::string& scene);

// The open route from one scene to another in these tables, way by way; empty when there is
// none (or when already there).
std::vector<const Way*> routeTo(const std::string& from, const std::string& to, const nlohmann::json& steps,
                                const std::vector<const Way*>& avoid = {});

}  // namespace testing_support
