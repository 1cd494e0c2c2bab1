// Start-up from nothing to the first drawn frame of the splash (goal: under 150 ms): the engine
// on the headless platform, the game, its start-up, and one frame, in a fresh documents folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "bench/game_bench.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

double msBetween(clock_type::time_point a, clock_type::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    double engineMs = 0, startUpMs = 0, frameMs = 0;
    for (auto _ : state) {
        bench_support::TempFolder documents("startup");
        std::optional<bench_support::HeadlessGame> g;
        const auto t0 = clock_type::now();
        g.emplace(documents.path());
        const auto t1 = clock_type::now();
        g->game().startUp();
        const auto t2 = clock_type::now();
        g->render();
        const auto t3 = clock_type::now();
        if (g->engine().scenes.currentName() != "app.launch") state.SkipWithError("start-up did not end in the splash");
        engineMs += msBetween(t0, t1);
        startUpMs += msBetween(t1, t2);
        frameMs += msBetween(t2, t3);
        state.SetIterationTime(msBetween(t0, t3) / 1000);
        g.reset();  // untimed: the game and the engine going away
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineMs / n;     // the engine and the Game object
    state.counters["startup_ms"] = startUpMs / n;   // Game::startUp
    state.counters["frame_ms"] = frameMs / n;       // the splash's first frame
    state.counters["total_ms"] = (engineMs + startUpMs + frameMs) / n;
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
