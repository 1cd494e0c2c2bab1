#pragma once
// What the whole game's rows are played with besides the shared steps: the row wrappers that
// check each row's goal, the hook moved between its posts, and the pool door's dial.
#include <string>
#include <vector>

#include "tests/game/whole_game_rows.hpp"
#include "tests/support/steps.hpp"

namespace whole_game {

using testing_support::GameHarness;
using engine::Point;

// ---- checks ----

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
