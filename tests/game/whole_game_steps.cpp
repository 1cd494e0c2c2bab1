/*
 * Builds the table rows that a test plays one after another. Each builder returns a Row whose
 * closure does its steps on the harness when played, then checks a flag of the game, so building a
 * row touches no game state. The plain walk rows go through row(), which ends in reached(); the
 * hook rows make their own closures because they also check whether the hook is held.
 */
#include "tests/game/whole_game_steps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/support/play.hpp"
#include "tests/support/walk.hpp"

namespace whole_game {

using namespace testing_support;

// The rows name their flags as text; a name the table does not declare throws.
static game::Flag declared(const std::string& flag) { return game::flag::named(flag).value(); }

void photoFiled(GameHarness& h, const std::string& flag, const std::string& photo, double maxMs) {
    waitUntil(h, [&] {
        const Json& album = h.game().slideshow;
        // Both halves must hold in the same check, so a flag set ahead of its photo keeps the wait
        // going.
        return h.game().step(declared(flag)) && std::find(album.begin(), album.end(), photo) != album.end();
    }, "the photo " + photo, maxMs);
}

void reached(GameHarness& h, const std::string& flag) {
    // A fatal assertion returns only from the function it stands in, so a row's earlier failure
    // still leads here; stopping avoids a second, misleading report.
    if (failed()) return;
    // Checked before declared(), which would throw on an unknown name instead of giving this
    // message.
    ASSERT_TRUE(game::flag::named(flag)) << flag << " is no flag of the table";
    ASSERT_TRUE(h.game().step(declared(flag))) << flag;
}

Row row(int number, const std::string& category, const std::string& location, const std::string& goal,
        std::function<void(GameHarness&)> play) {
    // Captured by value, since the closure runs after the arguments of this call are gone.
    return {number, category, location, [=](GameHarness& h) {
                play(h);
                reached(h, goal);
            }};
}

Row walkAndTake(int number, const std::string& location, const std::string& scene, const std::string& item,
                const std::string& goal) {
    return row(number, "itemCanBeFound", location, goal, [=](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, scene));
        take(h, item);
    });
}

Row walkAndUseAt(int number, const std::string& location, const std::string& scene, const std::string& item, Point at,
                 const std::string& goal, double thenMs) {
    return row(number, "itemCanBeUsed", location, goal, [=](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, scene));
        useAt(h, item, at, thenMs);
    });
}

Row walkAndUseOn(int number, const std::string& location, const std::string& scene, const std::string& item,
                 const std::string& name, const std::string& goal, double thenMs) {
    return row(number, "itemCanBeUsed", location, goal, [=](GameHarness& h) {
        ASSERT_NO_FATAL_FAILURE(walkTo(h, scene));
        useOn(h, item, name, thenMs);
    });
}

Row hangHook(int number, const std::string& location, const std::string& scene, const std::string& flag) {
    // The hook must have left the satchel too, a check that row() has no place for.
    return {number, "itemCanBeUsed", location, [=](GameHarness& h) {
                ASSERT_NO_FATAL_FAILURE(walkTo(h, scene));
                useOn(h, "grappling", "hookTarget", 600);
                reached(h, flag);
                EXPECT_FALSE(holds(h, "grappling"));
            }};
}

namespace {

// The reverse of hangHook: success is the flag cleared and the hook held again, so reached() would
// not fit.
Row takeHookBack(int number, const std::string& location, const std::string& scene, const std::string& flag) {
    return {number, "itemCanBeTaken", location, [=](GameHarness& h) {
                ASSERT_NO_FATAL_FAILURE(walkTo(h, scene));
                closeSatchel(h);
                tap(h, "hookPost", 300);
                if (failed()) return;
                EXPECT_FALSE(h.game().step(declared(flag)));
                EXPECT_TRUE(holds(h, "grappling"));
            }};
}

}  // namespace

// Order matters: the first row puts the hook in hand for the second to throw. Both carry the same
// number.
std::vector<Row> hookToTrail5(int number) {
    return {takeHookBack(number, "70", "scenes.lagoon_2", "lagoon2GrapplingPlaced"),
            hangHook(number, "37", "scenes.trail_5", "trail5GrapplingPlaced")};
}

std::vector<Row> hookToLagoon2(int number) {
    return {takeHookBack(number, "37", "scenes.trail_5", "trail5GrapplingPlaced"),
            hangHook(number, "70", "scenes.lagoon_2", "lagoon2GrapplingPlaced")};
}

void turnPoolDoorDial(GameHarness& h, double byDegrees) {
    if (failed()) return;
    // At most 10 degrees a step: 95 gives 10 steps of 9.5, and -95 the same count the other way.
    // Zero gives no moves, just a press and release.
    const int steps = static_cast<int>(std::ceil(std::abs(byDegrees) / 10));
    auto at = [](double deg) {
        const double r = deg * std::numbers::pi / 180;
        // The rim has radius 200 around (511, 384), so 0 degrees is (711, 384) and 90 is (511,
        // 584).
        return Point{511 + 200 * std::cos(r), 384 + 200 * std::sin(r)};
    };
    h.press(at(0).x, at(0).y);
    h.frame();
    for (int k = 1; k <= steps; ++k) {
        const Point q = at(byDegrees * k / steps);
        h.move(q.x, q.y);
        h.frame();
    }
    h.release(at(byDegrees).x, at(byDegrees).y);
    h.frame();
    h.advance(600);
}

}  // namespace whole_game
