#pragma once
// The one walkthrough the hint engine knows: an ordered list of goals, each with what kind of
// action is due, where, and a video of the step. Its order is the behaviour.
#include <array>
#include <string_view>

#include "game/tables/steps.hpp"

namespace game::walkthrough {

enum class Test {
    Flag,         // passes while the goal flag of steps is not true
    NotEndScene,  // passes while the resume scene is not the end scene
    Otherwise,    // always passes
};

// Goals reached by way of the grappling hook, which hangs at trail 5 or at lagoon 2.
enum class Hook { None, Trail5, Lagoon2 };

struct Row {
    int number;  // 1-based place in the order
    Test test;
    Flag goal;  // none for the rows that test no flag
    Hook hook;
    std::string_view category;
    std::string_view location;  // appended to the category's text; "" for none
    std::string_view video;
};

inline constexpr std::size_t kRows = 198;
const std::array<Row, kRows>& order();

// The hook's detours of one side: taking it back from the other place, and hanging it here.
struct HookDetour {
    std::string_view category;
    std::string_view location;
    std::string_view video;
};
struct HookSide {
    HookDetour takeBack;  // the hook hangs at the other place
    HookDetour hang;      // the hook hangs nowhere
};
const HookSide& hookSide(Hook side);

inline constexpr Flag kTrail5Flag = flag::trail5GrapplingPlaced;
inline constexpr Flag kLagoon2Flag = flag::lagoon2GrapplingPlaced;
inline constexpr std::string_view kEndScene = "scenes.waterfall_cave_4";

}  // namespace game::walkthrough
