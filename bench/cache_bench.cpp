// The picture cache as it grows: what one more picture costs (made, kept, counted toward the
// bound, then forgotten again) with 100 to 100,000 pictures already cached. The goal is a cost
// that stays flat however many are cached; BM_CostFlat prints the ratio of the largest cache's
// cost to the smallest's (`ratio_100000_to_100=`, near 1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_engine.hpp"

namespace {

// A cache holding `count` pictures (stand-ins, painted only when drawn, so they cost little memory).
struct FilledCache {
    bench_support::BenchEngine b;
    engine::Assets& assets = b->assets;
    explicit FilledCache(int count) {
        assets.cacheLimitBytes = size_t(1) << 40;  // nothing goes: every picture stays counted
        for (int i = 0; i < count; ++i) assets.image("images/cached/picture_" + std::to_string(i) + ".png");
    }
    // One more picture in and out again; the cache is as it was.
    void onePicture(int i) {
        const std::string path = "images/new/picture_" + std::to_string(i) + ".png";
        benchmark::DoNotOptimize(assets.image(path));
        assets.forget(path, engine::Directory::Resource);
    }
};

void BM_OneMorePicture(benchmark::State& state) {
    FilledCache c(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) c.onePicture(i++);
    state.counters["cached"] = static_cast<double>(c.assets.cachedPictures());
}
BENCHMARK(BM_OneMorePicture)->ArgName("cached")->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

double nsPerPicture(FilledCache& c, int pictures) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < pictures; ++i) c.onePicture(i);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / pictures;
}

void BM_CostFlat(benchmark::State& state) {
    FilledCache small(100), large(100000);
    double ratio = 0;
    for (auto _ : state) {
        // The best of a few rounds each, so a stall of the shared machine does not count.
        double smallNs = 1e18, largeNs = 1e18;
        for (int round = 0; round < 5; ++round) {
            smallNs = std::min(smallNs, nsPerPicture(small, 2000));
            largeNs = std::min(largeNs, nsPerPicture(large, 2000));
        }
        ratio = largeNs / smallNs;
        state.counters["ns_per_picture_100"] = smallNs;
        state.counters["ns_per_picture_100000"] = largeNs;
    }
    state.counters["ratio_100000_to_100"] = ratio;
    std::printf("ratio_100000_to_100=%.2f\n", ratio);
}
BENCHMARK(BM_CostFlat)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
