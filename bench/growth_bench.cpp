// Costs that must grow with the work and no faster: cancelling the tweens of many objects one
// object at a time, hit-testing a tap through many stacked objects, and emptying a group one
// child at a time (from the top and from the bottom). Compare the two sizes of each.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_engine.hpp"

using namespace engine;
using bench_support::BenchEngine;

namespace {

void BM_CancelTweensObjectByObject(benchmark::State& state) {
    BenchEngine b;
    const auto n = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<Rect>> objects;
    for (int i = 0; i < n; ++i) objects.push_back(b->display.newRect(nullptr, i % 1024, i % 768, 4, 4));
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& o : objects) b->tweens.to(o, {.time = 1000, .x = 500});
        state.ResumeTiming();
        for (auto& o : objects) b->tweens.cancel(o);
    }
}
BENCHMARK(BM_CancelTweensObjectByObject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TapThroughStackedObjects(benchmark::State& state) {
    BenchEngine b;
    const auto n = static_cast<int>(state.range(0));
    // Stacked in groups of 64 under one parent, each listening and letting the touch through.
    auto top = b->display.newGroup();
    std::shared_ptr<Group> g;
    for (int i = 0; i < n; ++i) {
        if (i % 64 == 0) g = b->display.newGroup(top.get());
        b->display.newRect(g.get(), 512, 384, 100, 100)->addTouchListener([](TouchEvent&) { return false; });
    }
    for (auto _ : state) benchmark::DoNotOptimize(b->touch.hitObjects(512, 384).size());
}
BENCHMARK(BM_TapThroughStackedObjects)->Arg(1024)->Arg(16384)->Unit(benchmark::kMillisecond);

void BM_EmptyAGroupChildByChild(benchmark::State& state) {
    BenchEngine b;
    const auto n = static_cast<int>(state.range(0));
    const bool fromTop = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = b->display.newGroup();
        std::vector<ObjRef> kids;
        for (int i = 0; i < n; ++i) kids.push_back(b->display.newRect(g.get(), 0, 0, 1, 1));
        state.ResumeTiming();
        if (fromTop)
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) (*it)->removeSelf();
        else
            for (auto& k : kids) k->removeSelf();
        state.PauseTiming();
        g->removeSelf();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyAGroupChildByChild)->ArgNames({"children", "from_top"})->ArgsProduct({{1024, 16384}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
