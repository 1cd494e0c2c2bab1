// A timer-heavy visit of a world scene: enter it, let 200 late steps (tables and view halves) and
// 200 view steps fall due, leave. Both scenes are cut-scene stages, which save nothing on show, so
// the disk stays out of the figure. The visit's scope must not make a step dearer as steps grow:
// the per-step cost at 50, 200 and 800 steps stays flat, and sits near the plain-timer baseline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/game_bench.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace {

const char* const kBusy = "scenes.bench_busy";
const char* const kQuiet = "scenes.bench_quiet";

class Busy : public game::kit::WorldScene {
public:
    Busy(game::Game& g, int steps, long& sink)
        : WorldScene(g, {.kind = game::kit::Kind::CutScene, .place = "bench_busy"}), steps_(steps), sink_(sink) {}

private:
    void build() override {
        for (int i = 0; i < steps_; ++i) {
            later(10 + i % 50, {.tables = [this] { ++sink_; }, .view = [this] { ++sink_; }});
            duringVisit(10 + i % 50, [this] { ++sink_; });
        }
    }
    int steps_;
    long& sink_;
};

class Quiet : public game::kit::WorldScene {
public:
    explicit Quiet(game::Game& g) : WorldScene(g, {.kind = game::kit::Kind::CutScene, .place = "bench_quiet"}) {}

private:
    void build() override {}
};

void BM_TimerHeavyVisit(benchmark::State& state) {
    bench_support::TempFolder documents("scene-visit");
    bench_support::HeadlessGame hg(documents.path());
    engine::Engine& e = hg.engine();
    game::Game& g = hg.game();
    const int steps = static_cast<int>(state.range(0));
    long sink = 0;
    e.scenes.registerScene(kBusy, [&] { return std::make_unique<Busy>(g, steps, sink); });
    e.scenes.registerScene(kQuiet, [&] { return std::make_unique<Quiet>(g); });
    game::startUp(g);
    e.advance(2500 + 650 + 50);
    e.scenes.gotoScene(kQuiet);
    const double frame = e.frameMs();
    for (auto _ : state) {
        e.scenes.gotoScene(kBusy);
        for (int i = 0; i < 5; ++i) e.step(frame);  // every step falls due within 60 ms
        e.scenes.gotoScene(kQuiet);
        e.step(frame);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["ns_per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * steps,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TimerHeavyVisit)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

// The same number of steps as plain engine timers, without owners: the baseline.
void BM_PlainTimers(benchmark::State& state) {
    bench_support::TempFolder documents("scene-visit-plain");
    bench_support::HeadlessGame hg(documents.path());
    engine::Engine& e = hg.engine();
    const int steps = static_cast<int>(state.range(0));
    long sink = 0;
    const double frame = e.frameMs();
    for (auto _ : state) {
        for (int i = 0; i < steps; ++i) {
            e.timers.performWithDelay(10 + i % 50, [&sink] { sink += 2; });
            e.timers.performWithDelay(10 + i % 50, [&sink] { ++sink; });
        }
        for (int i = 0; i < 6; ++i) e.step(frame);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["ns_per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * steps,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainTimers)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
