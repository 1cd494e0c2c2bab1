#pragma once
// The steps the whole game's rows are played with: taps on a spot or a named object, items taken
// and used, ways in and out of close-ups, the hook moved between its posts, and the row wrapper
// that checks the row's goal. Each step does nothing once the test has failed fatally, so a row
// stops at its first broken step.
#include <functional>
#include <string>
#include <vector>

#include "tests/game/whole_game_rows.hpp"
#include "tests/support/game_harness.hpp"

namespace whole_game {

using testing_support::GameHarness;
using engine::Point;

bool failed();

// ---- moving about ----

// Waits for the scene and its way in, then `thenMs` more for what the scene does on arrival.
void reach(GameHarness& h, const std::string& scene, double thenMs = 0, double maxMs = 8000);
// Into a close-up or through a door that a step of the game opens: a tap, then the arrival.
void goAt(GameHarness& h, Point at, const std::string& scene, double thenMs = 0);
void go(GameHarness& h, const std::string& name, const std::string& scene, double thenMs = 0);
// Out by the back key.
void back(GameHarness& h, const std::string& scene, double thenMs = 0);

// ---- taps ----

void closeSatchel(GameHarness& h);
void tapAt(GameHarness& h, Point at, double thenMs = 450);
void tap(GameHarness& h, const std::string& name, double thenMs = 450);

// ---- items ----

// Picks up what lies in the scene under `shownAs` (the item's own name by default), once it shows.
void take(GameHarness& h, const std::string& item, const std::string& shownAs = "");
// The item selected from the satchel, then tapped on a spot or a named object.
void useAt(GameHarness& h, const std::string& item, Point at, double thenMs = 300);
void useOn(GameHarness& h, const std::string& item, const std::string& name, double thenMs = 300);

// ---- waits and checks ----

// Lets the clock run, frame by frame, until the game is ready for the next step.
void waitUntil(GameHarness& h, const std::function<bool()>& ready, const std::string& what, double maxMs);
// A clue's photo filed: its flag set and the photo in the album (a photo that comes a while
// after a step; the camera's blocker is waited for by the next arrival or walk).
void photoFiled(GameHarness& h, const std::string& flag, const std::string& photo, double maxMs = 10000);
// The row's goal, reached by the row's own steps.
void reached(GameHarness& h, const std::string& flag);

// ---- rows ----

// A row whose steps are played by `play` and whose goal flag is then checked.
Row row(int number, const std::string& category, const std::string& location, const std::string& goal,
        std::function<void(GameHarness&)> play);
// A row that walks to `scene` and picks up `item` there.
Row walkAndTake(int number, const std::string& location, const std::string& scene, const std::string& item,
                const std::string& goal);
// A row that walks to `scene` and uses `item` there, at a spot or on a named object.
Row walkAndUseAt(int number, const std::string& location, const std::string& scene, const std::string& item, Point at,
                 const std::string& goal, double thenMs = 300);
Row walkAndUseOn(int number, const std::string& location, const std::string& scene, const std::string& item,
                 const std::string& name, const std::string& goal, double thenMs = 300);
// The hook thrown at the target of the scene's hook place.
Row hangHook(int number, const std::string& location, const std::string& scene, const std::string& flag);
// The hook moved from the lagoon to the waterfall, or back: taken at the post where it hangs,
// then hung at the other place.
std::vector<Row> hookToTrail5(int number);
std::vector<Row> hookToLagoon2(int number);

// ---- puzzles ----

// A pool room door's dial, dragged along its rim from three o'clock by `byDegrees`.
void turnPoolDoorDial(GameHarness& h, double byDegrees);

}  // namespace whole_game
