// Start-up from nothing to the first drawn frame of the splash (goal: under 150 ms): the engine
// on the headless platform, the game, its start-up, and one frame, in a fresh documents folder;
// in this process, and as a whole process of its own (loading, static set-up and exit included).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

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
        game::startUp(g->game());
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
    state.counters["startup_ms"] = startUpMs / n;   // game::startUp
    state.counters["frame_ms"] = frameMs / n;       // the splash's first frame
    state.counters["total_ms"] = (engineMs + startUpMs + frameMs) / n;
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

constexpr const char* kChildFlag = "--first-splash-frame-in";

// The child: up to the splash's first frame, then gone at once.
int firstSplashFrame(const char* documents) {
    bench_support::HeadlessGame g{std::filesystem::path(documents)};
    game::startUp(g.game());
    g.render();
    std::_Exit(g.engine().scenes.currentName() == "app.launch" ? 0 : 1);
}

void BM_ProcessToFirstSplashFrame(benchmark::State& state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        bench_support::TempFolder documents("startup-process");
        const std::string folder = documents.path().string();
        char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(kChildFlag), const_cast<char*>(folder.c_str()),
                        nullptr};
        const auto t0 = clock_type::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("could not start the child");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        state.SetIterationTime(msBetween(t0, clock_type::now()) / 1000);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child did not reach the splash");
            break;
        }
    }
}
BENCHMARK(BM_ProcessToFirstSplashFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0) return firstSplashFrame(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
