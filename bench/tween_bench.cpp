// One frame's update of 2,000 running tweens and 500 timers (goal: under 500 us a frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "bench/bench_engine.hpp"

using namespace engine;
using bench_support::BenchEngine;

namespace {

// Both benchmarks build a Busy, whose constructor loads an engine with tweens that renew
// themselves and with repeating timers, and then time frame after frame. One advances the clock
// and updates timers and tweens directly; the other runs Engine::step, so the difference shows the
// share of the rest of the engine. The callbacks capture the Busy's address, so it must stay in
// place while its engine runs.
constexpr int kObjects = 500, kTweensPerObject = 4, kTimers = 500;

struct Busy {
    BenchEngine b;
    std::vector<std::shared_ptr<Rect>> objects;
    // The fixed seed repeats the same run of durations and targets, so results can be compared
    // between runs.
    std::mt19937 rng{11};
    long fired = 0, completed = 0;

    // Each tween starts another on the same property when it completes, so the count stays.
    void start(const std::shared_ptr<Rect>& r, int prop) {
        // Durations average 1650 ms, about 99 frames of 16.7 ms, so 2,000 tweens settle at roughly
        // 20 completions a frame.
        std::uniform_real_distribution<double> time(300, 3000), to(0, 1000);
        TweenSpec s;
        s.time = time(rng);
        s.easing = prop % 2 ? easing::outQuad : easing::inOutQuad;
        switch (prop) {
            case 0: s.x = to(rng); break;
            case 1: s.y = to(rng); break;
            case 2: s.alpha = to(rng) / 1000; break;
            default: s.rotation = to(rng); break;
        }
        // A shared_ptr captured here would let the stored callback keep its rect alive; with a
        // weak one the chain ends once the rect is gone.
        std::weak_ptr<Rect> weak = r;
        s.onComplete = [this, weak, prop] {
            ++completed;
            if (auto o = weak.lock()) start(o, prop);
        };
        b->tweens.to(r, std::move(s));
    }

    Busy() {
        for (int i = 0; i < kObjects; ++i) {
            objects.push_back(b->display.newRect(nullptr, i % 1024, i % 768, 10, 10));
            for (int p = 0; p < kTweensPerObject; ++p) start(objects.back(), p);
        }
        std::uniform_real_distribution<double> delay(16, 1000);
        for (int i = 0; i < kTimers; ++i) b->timers.performWithDelay(delay(rng), [this] { ++fired; }, -1);
    }
};

void BM_TweensAndTimersFrame(benchmark::State& state) {
    Busy busy;
    Engine& e = *busy.b;
    const double frame = 1000.0 / 60;
    double ns = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The clock moves first so that both updates run at the new frame's time.
        e.clock.advance(frame);
        e.timers.update();
        e.tweens.update();
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["tweens"] = static_cast<double>(e.tweens.count());
    state.counters["timers"] = static_cast<double>(e.timers.count());
    state.counters["fired_per_frame"] = static_cast<double>(busy.fired) / static_cast<double>(state.iterations());
    state.counters["completed_per_frame"] = static_cast<double>(busy.completed) / static_cast<double>(state.iterations());
    // ns is the sum over all iterations, hence the division by their count and then by 1000 for
    // microseconds.
    state.counters["us_per_frame"] = ns / static_cast<double>(state.iterations()) / 1e3;
}
BENCHMARK(BM_TweensAndTimersFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The same through a whole engine step (input, network, scenes, sprites and audio included).
void BM_EngineStepWithTweensAndTimers(benchmark::State& state) {
    Busy busy;
    Engine& e = *busy.b;
    double ns = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        e.step(1000.0 / 60);
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["us_per_frame"] = ns / static_cast<double>(state.iterations()) / 1e3;
}
BENCHMARK(BM_EngineStepWithTweensAndTimers)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
