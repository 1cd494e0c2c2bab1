#pragma once
// Water running through a board of pipe tiles from its inlet: each tile fills in turn, by how
// many joints lie between it and the inlet. Only pipes whose openings meet are joined, so a
// tile turned the wrong way stays dry, and so does everything behind it.
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// Openings of a pipe as a bit set: north 1, east 2, south 4, west 8.
enum Opening : unsigned { North = 1, East = 2, South = 4, West = 8 };

// The openings of a pipe type at angle 0: "end" east; "straight" east and west; "elbow" north
// and east; "3way" west, east and south; "start" west. Unknown types have none.
unsigned pipeOpenings(const std::string& type);
// The openings after turning clockwise by `angle` (a multiple of 90; 360 counts as 0).
unsigned turnedOpenings(unsigned openings, double angle);

struct PipeBoard {
    int columns = 0;                 // tile number = row * columns + column + 1
    std::vector<std::string> types;  // one per tile, in tile order
    int inlet = 1;                   // 1-based tile the water enters
};

// Joints between each tile and the inlet through joined pipes; -1 for a dry tile.
std::vector<int> waterSteps(const PipeBoard& board, const std::vector<double>& angles);

struct WaterRunSpec {
    double stepMs = 200;  // a tile n joints from the inlet starts filling n steps after the start
    double fadeMs = 200;
};

// Fills the water pictures (one per tile, hidden) of a board in the scene's visit.
void runWater(WorldScene& s, const PipeBoard& board, const std::vector<double>& angles,
              const std::vector<std::shared_ptr<engine::Image>>& water, const WaterRunSpec& spec = {});

}  // namespace game::kit
