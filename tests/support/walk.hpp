#pragma once
// Moving about the island the player's way: the shortest route through the ways open in the
// game's tables as they stand, each way taken by a tap on its hotspot where it shows (or the back
// key for a back button), on the virtual clock alone.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/game_harness.hpp"
#include "tests/support/scene_ways.hpp"

namespace testing_support {

// Waits until `scene` shows, its way in has ended and its curtain has cleared; fails the test
// when that takes longer than `maxMs`. A promotional overlay that comes up on the arrival is
// handed to the overlay answer (see below). It then waits, as a player does, for what still
// swallows touches: a clue's camera until it has flashed, and a first visit's fast-travel notice
// until it has come to rest; the next tap then counts.
void arrive(GameHarness& h, const std::string& scene, double maxMs = 4000);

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

// What answers a promotional overlay when one comes up on an arrival (the walkthrough's own
// answer; none by default: walkTo then fails at the overlay, naming it). Returns the one before.
using OverlayAnswer = std::function<void(GameHarness&, const std::string& overlay)>;
OverlayAnswer setOverlayAnswer(OverlayAnswer answer);

}  // namespace testing_support
