// Costs that must grow with the work and no faster: cancelling the tweens of many objects one
// object at a time, hit-testing a tap through many stacked objects and delivering it to their
// owned listeners, emptying a group one child at a time (from the top and from the bottom), a
// frame of many tweens or timers, and drawing a display list nested many levels deep. Compare the
// sizes of each: the work per item (`items_per_second`) should stay flat, short of what is lost
// as the items outgrow the caches.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>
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

// The same stack, each object with a listener of one visit and one of its own, the tap delivered
// to every listener: what asking each listener's owner costs on the way.
void BM_TapDeliveredToOwnedListeners(benchmark::State& state) {
    BenchEngine b;
    const auto n = static_cast<int>(state.range(0));
    Scope visit;
    auto top = b->display.newGroup();
    std::shared_ptr<Group> g;
    for (int i = 0; i < n; ++i) {
        if (i % 64 == 0) g = b->display.newGroup(top.get());
        auto r = b->display.newRect(g.get(), 512, 384, 100, 100);
        r->addTouchListener([](TouchEvent&) { return false; }, visit);
        r->addTouchListener([](TouchEvent&) { return false; }, r);
    }
    for (auto _ : state) {
        b->touch.press(512, 384);
        b->touch.release(512, 384);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TapDeliveredToOwnedListeners)->Arg(1024)->Arg(16384)->Unit(benchmark::kMillisecond);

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

// One frame of n running tweens, four to an object; each starts another when it ends, so a
// few end and begin every frame.
void BM_FrameOfManyTweens(benchmark::State& state) {
    BenchEngine b;
    const auto n = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<Rect>> objects;
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> time(300, 3000);
    std::function<void(const std::shared_ptr<Rect>&, int)> start = [&](const std::shared_ptr<Rect>& r, int prop) {
        TweenSpec s{.time = time(rng)};
        if (prop == 0) s.x = 500; else if (prop == 1) s.y = 300; else if (prop == 2) s.alpha = 0.5; else s.rotation = 90;
        std::weak_ptr<Rect> weak = r;
        s.onComplete = [&start, weak, prop] { if (auto o = weak.lock()) start(o, prop); };
        b->tweens.to(r, std::move(s));
    };
    for (int i = 0; i < n / 4; ++i) {
        objects.push_back(b->display.newRect(nullptr, i % 1024, i % 768, 4, 4));
        for (int p = 0; p < 4; ++p) start(objects.back(), p);
    }
    for (auto _ : state) {
        b->clock.advance(1000.0 / 60);
        b->tweens.update();
    }
    state.SetItemsProcessed(state.iterations() * n);
    b->tweens.cancelAll();
}
BENCHMARK(BM_FrameOfManyTweens)->Arg(1 << 10)->Arg(1 << 13)->Arg(1 << 16)->Arg(1 << 18)->Unit(benchmark::kMicrosecond);

// One frame of n repeating timers of different rhythms: a few fire every frame.
void BM_FrameOfManyTimers(benchmark::State& state) {
    BenchEngine b;
    const auto n = static_cast<int>(state.range(0));
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> delay(16, 1000);
    long fired = 0;
    for (int i = 0; i < n; ++i) b->timers.performWithDelay(delay(rng), [&fired] { ++fired; }, -1);
    for (auto _ : state) {
        b->clock.advance(1000.0 / 60);
        b->timers.update();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameOfManyTimers)->Arg(1 << 10)->Arg(1 << 13)->Arg(1 << 16)->Arg(1 << 18)->Unit(benchmark::kMicrosecond);

// A frame of a display list nested n levels deep, a small square on each level, none of
// which covers the stage.
void BM_DrawDeepDisplayList(benchmark::State& state) {
    BenchEngine b;
    const auto n = static_cast<int>(state.range(0));
    auto top = b->display.newGroup();
    Group* level = top.get();
    for (int i = 0; i < n; ++i) {
        b->display.newRect(level, 8 + i % 1000, 8 + i % 750, 2, 2);
        level = b->display.newGroup(level).get();
    }
    for (auto _ : state) b->display.render(b.platform->renderer(), Viewport{});
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DrawDeepDisplayList)->RangeMultiplier(4)->Range(1 << 8, 1 << 12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
