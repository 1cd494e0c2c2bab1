#pragma once
// A board or cover that has done its work gives a little (shrinks to 98 % while it shifts a few
// units) and then slides straight down out of sight behind the close-up's frame. The scene saves
// its flag before the drop; every later show hides the board at once.
//
// Members: scenes.trail_1_totem_1_puzzle and scenes.trail_1_totem_2_puzzle (amulet doors),
// scenes.trail_7_wall_puzzle (cover door, pipe board, stone board), scenes.hut_3_top_tree_puzzle,
// scenes.village_dial_puzzle (both stages), scenes.temple_trail_1_puzzle (stage 1).
#include <functional>
#include <optional>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct BoardDropSpec {
    Flag goneWhen;                   // the flag after which every show hides the board
    double delay = 0;                // from the event that starts the drop
    std::string sound;               // played when the drop starts, after the delay
    double soundFactor = 1;
    std::optional<double> giveX, giveY;  // where the give shifts it (unset: unchanged)
    double giveScale = 0.98, giveMs = 300;
    double endY = 0, slideMs = 2000;
    std::function<void()> onGiven;   // the member's own lines as the slide starts
    std::function<void()> followUp;  // when the slide ends
};

class BoardDrop {
public:
    // `board` is one display object without a touch handler of its own.
    BoardDrop(WorldScene& s, engine::ObjRef board, BoardDropSpec spec);

    // Starts the drop; a second call does nothing. The drop belongs to the visit: leaving drops
    // what is left of it, and the next show draws the board gone.
    void start();
    bool started() const { return started_; }
    // The give alone, there and straight back (the pipe board's jolt at its solve).
    static void jolt(WorldScene& s, const engine::ObjRef& board, double dx, double dy, double ms = 100);

private:
    WorldScene& s_;
    engine::ObjRef board_;
    BoardDropSpec spec_;
    bool started_ = false;
};

}  // namespace game::kit
