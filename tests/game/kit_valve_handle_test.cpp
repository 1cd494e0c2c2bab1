/*
 * Checks the choice Handle::tap makes from the handle's state, the selected item and the name of
 * the item that fits.
 */
#include <gtest/gtest.h>

#include "game/scenes/kit/valve_handle.hpp"

namespace {

using game::kit::Handle;
using Tap = Handle::Tap;

TEST(KitValveHandle, ATapTakesTheFirstRowThatApplies) {
    struct Case {
        const char* what;
        Handle::State state;
        const char* selected;
        Tap tap;
    };
    // Progress outranks the selection: once placed is set, "staff" gives Turn instead of
    // WrongItem, and once turned is set without stageSolved, even the handle itself gives Locked.
    const Case cases[] = {
        {"not fitted, the handle selected", {}, "valve_handle", Tap::Fit},
        {"not fitted, another item", {}, "staff", Tap::WrongItem},
        {"not fitted, nothing selected", {}, "", Tap::Hint},
        {"fitted: turns whatever is selected", {.placed = true}, "staff", Tap::Turn},
        {"fitted, nothing selected", {.placed = true}, "", Tap::Turn},
        {"turned, stage unsolved", {.placed = true, .turned = true}, "valve_handle", Tap::Locked},
        {"stage solved", {.placed = true, .turned = true, .stageSolved = true}, "", Tap::Run},
        {"run: nothing more", {.placed = true, .turned = true, .stageSolved = true, .ran = true}, "valve_handle", Tap::Nothing},
    };
    for (const auto& c : cases) EXPECT_EQ(Handle::tap(c.state, c.selected, "valve_handle"), c.tap) << c.what;
}

}  // namespace
