#pragma once
// The steps every walkthrough plays with: arriving at a scene, going in and out, taps on a spot
// or a named object, items taken and used, and the one answer to a promotional overlay. Each step
// does nothing once the test has failed fatally, so a walk stops at its first broken step.
#include <functional>
#include <string>

#include "tests/support/game_harness.hpp"

namespace testing_support {

// A place on the stage: a hotspot without a name, by its centre.
using Spot = engine::Point;

// Whether the test has failed fatally (the steps then do nothing).
bool failed();

// ---- moving about ----

// Whether no curtain (black or white) covers the stage.
bool curtainsClear(GameHarness& h);
// Whether `scene` shows, its way in has ended and its curtain has cleared.
bool settled(GameHarness& h, const std::string& scene);

// The camera takes every touch while it takes a photo: waits, as the player does, until it has
// flashed.
void waitForCamera(GameHarness& h);

// A move is given this long to land (the longest: a cut scene and the ride after it).
constexpr double kArriveWithinMs = 12000;

// Waits until `scene` shows, its way in has ended and its curtain has cleared; fails the test
// when that takes longer than kArriveWithinMs. A promotional overlay that comes up on the arrival
// is answered (see answerOverlay). It then waits, as a player does, for what still swallows
// touches: a clue's camera until it has flashed, and a first visit's fast-travel notice until it
// has come to rest; the next tap then counts. Then `thenMs` more for what the scene does on
// arrival.
void arrive(GameHarness& h, const std::string& scene, double thenMs = 0);
// Into a close-up or through a door: the satchel closed, a tap, then the arrival.
void goAt(GameHarness& h, Spot at, const std::string& scene, double thenMs = 0);
void go(GameHarness& h, const std::string& name, const std::string& scene, double thenMs = 0);
// Out by the back key.
void back(GameHarness& h, const std::string& scene, double thenMs = 0);

// ---- taps ----

// The satchel lies over the bottom of the stage while it is open: closed by its button.
void closeSatchel(GameHarness& h);
void tapAt(GameHarness& h, Spot at, double thenMs = 450);
void tap(GameHarness& h, const std::string& name, double thenMs = 450);

// ---- items ----

// Picks up what lies in the scene under `shownAs` (the item's own name by default), once it
// shows; the item is then in the saved satchel.
void take(GameHarness& h, const std::string& item, const std::string& shownAs = "");
// The item (which the satchel must hold) selected the player's way, then tapped on a spot or a
// named object.
void useAt(GameHarness& h, const std::string& item, Spot at, double thenMs = 300);
void useOn(GameHarness& h, const std::string& item, const std::string& name, double thenMs = 300);

// ---- waits ----

// Lets the clock run, frame by frame, until the game is ready for the next step.
void waitUntil(GameHarness& h, const std::function<bool()>& ready, const std::string& what, double maxMs);

// ---- the promotional overlays ----

// The player's answer to an overlay that comes up on an arrival: the rating declined for good,
// the postcards introduction acknowledged.
void answerOverlay(GameHarness& h, const std::string& overlay);

// What answers an overlay instead (a test that watches the answers); an empty one restores
// answerOverlay. Returns the one before.
using OverlayAnswer = std::function<void(GameHarness&, const std::string& overlay)>;
OverlayAnswer setOverlayAnswer(OverlayAnswer answer);

}  // namespace testing_support
