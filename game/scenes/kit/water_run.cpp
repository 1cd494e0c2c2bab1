/*
 * Finds which pipe tiles are joined to the inlet and fades their water in by distance. Each type
 * gives a set of opening bits, which is rotated to the tile's angle; waterSteps then searches
 * outward from the inlet, and runWater turns the step counts into delays.
 */
#include "game/scenes/kit/water_run.hpp"

#include <cmath>
#include <deque>

namespace game::kit {

unsigned pipeOpenings(const std::string& type) {
    if (type == "end") return East;
    if (type == "straight") return East | West;
    if (type == "elbow") return North | East;
    if (type == "3way") return West | East | South;
    if (type == "start") return West;
    return 0;
}

// Each quarter turn shifts the four bits up by one, and West (8) wraps round to North (1). An
// elbow is North | East = 3; at 90 degrees it becomes 6, East | South. An angle of -90 gives -1
// quarters, raised to 3.
unsigned turnedOpenings(unsigned openings, double angle) {
    int quarters = static_cast<int>(std::lround(angle / 90.0)) % 4;
    if (quarters < 0) quarters += 4;
    for (int q = 0; q < quarters; ++q) openings = ((openings << 1) | (openings >> 3)) & 0xF;  // N->E->S->W->N
    return openings;
}

std::vector<int> waterSteps(const PipeBoard& board, const std::vector<double>& angles) {
    const int n = static_cast<int>(board.types.size());
    std::vector<int> steps(static_cast<size_t>(n), -1);
    // An empty board leaves here as well, since its inlet of 1 is greater than 0 tiles.
    if (board.columns <= 0 || board.inlet < 1 || board.inlet > n) return steps;
    std::vector<unsigned> open(static_cast<size_t>(n));
    // A tile without an angle of its own is taken as unturned.
    for (int i = 0; i < n; ++i)
        open[i] = turnedOpenings(pipeOpenings(board.types[i]), i < static_cast<int>(angles.size()) ? angles[i] : 0);
    struct Dir {
        unsigned out, in;
        int dc, dr;
    };
    const Dir dirs[] = {{North, South, 0, -1}, {East, West, 1, 0}, {South, North, 0, 1}, {West, East, -1, 0}};
    // Rounded up for a last row that is not full: 10 tiles in 4 columns make 3 rows, and the check
    // u >= n below skips the 2 places without a tile.
    const int rows = (n + board.columns - 1) / board.columns;
    std::deque<int> queue{board.inlet - 1};
    steps[board.inlet - 1] = 0;
    // A breadth-first search: tiles leave the queue in order of distance, so the first count a
    // tile gets is its shortest, even where pipes form a loop.
    while (!queue.empty()) {
        const int t = queue.front();
        queue.pop_front();
        const int c = t % board.columns, r = t / board.columns;
        for (const Dir& d : dirs) {
            const int nc = c + d.dc, nr = r + d.dr;
            // Columns are checked apart from the tile number, or the right end of one row would
            // join the left end of the next.
            if (nc < 0 || nc >= board.columns || nr < 0 || nr >= rows) continue;
            const int u = nr * board.columns + nc;
            // A joint needs both sides open: going east, this tile must open East and its
            // neighbour West. A count of 0 or more also marks a tile as visited.
            if (u >= n || steps[u] >= 0 || !(open[t] & d.out) || !(open[u] & d.in)) continue;
            steps[u] = steps[t] + 1;
            queue.push_back(u);
        }
    }
    return steps;
}

void runWater(WorldScene& s, const PipeBoard& board, const std::vector<double>& angles,
              const std::vector<std::shared_ptr<engine::Image>>& water, const WaterRunSpec& spec) {
    const auto steps = waterSteps(board, angles);
    for (size_t i = 0; i < water.size() && i < steps.size(); ++i) {
        if (steps[i] < 0) continue;
        std::weak_ptr<engine::Image> pic = water[i];
        // The picture is held weakly, so a waiting fill does not keep it alive and does nothing
        // once it is gone. The spec is copied because the default argument is a temporary that
        // ends with the call.
        auto fill = [&s, pic, spec] {
            if (auto p = pic.lock()) s.tween(p, {.time = spec.fadeMs, .alpha = 1});
        };
        if (steps[i] == 0) fill();
        else s.duringVisit(spec.stepMs * steps[i], fill);
    }
}

}  // namespace game::kit
