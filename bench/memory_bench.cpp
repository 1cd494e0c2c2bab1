// Memory over a long game: every registered scene visited twice, in the whole game, each with
// its full-stage background (a stand-in picture made in memory, as the game makes for every
// picture it has no art for). Prints the resident size before the tour, its peak and its end:
// the goal is a peak bounded by the picture cache's limit plus one scene, however many scenes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "bench/game_bench.hpp"

namespace {

// Resident size of this process, in megabytes.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// The pictures an object and everything in it show.
void collectPictures(const engine::DisplayObject& o, std::set<const engine::Picture*>& into) {
    if (auto* img = dynamic_cast<const engine::Image*>(&o); img && img->picture()) into.insert(img->picture().get());
    if (o.isGroup())
        for (const auto& c : static_cast<const engine::Group&>(o).children()) collectPictures(*c, into);
}

size_t pictureBytes(const engine::DisplayObject& o) {
    std::set<const engine::Picture*> pictures;
    collectPictures(o, pictures);
    size_t n = 0;
    for (const engine::Picture* p : pictures) n += p->bytes();
    return n;
}

void BM_EverySceneTwice(benchmark::State& state) {
    bench_support::TempFolder documents("memory");
    bench_support::HeadlessGame hg(documents.path());
    engine::Engine& e = hg.engine();
    game::Game& g = hg.game();
    hg.startMidGame();
    const auto scenes = bench_support::tourScenes();
    const double frame = e.frameMs();
    double before = 0, peak = 0, afterFirst = 0, end = 0, heaviestScene = 0;
    for (auto _ : state) {
        before = residentMb();
        peak = before;
        for (int round = 0; round < 2; ++round) {
            for (const std::string& id : scenes) {
                g.core.fadeToScene(id);
                for (double t = 0; t < 1000; t += frame) {
                    e.step(frame);
                    hg.render();
                }
                peak = std::max(peak, residentMb());
                // What the shown scene itself holds in pictures, over all the cache keeps.
                if (engine::Scene* s = e.scenes.getScene(e.scenes.currentName()); s && s->hasView())
                    heaviestScene = std::max(heaviestScene, static_cast<double>(pictureBytes(s->view())) / (1 << 20));
            }
            if (round == 0) afterFirst = residentMb();
        }
        end = residentMb();
    }
    const double limit = static_cast<double>(e.assets.cacheLimitBytes) / (1 << 20);
    std::printf("scenes=%zu cache_limit_mb=%.0f heaviest_scene_mb=%.1f before_tour_mb=%.1f after_first_round_mb=%.1f "
                "peak_rss_mb=%.1f final_rss_mb=%.1f growth_over_tour_mb=%.1f\n",
                scenes.size(), limit, heaviestScene, before, afterFirst, peak, end, peak - before);
    std::fflush(stdout);
    state.counters["peak_rss_mb"] = peak;
    state.counters["final_rss_mb"] = end;
    state.counters["growth_mb"] = peak - before;
    state.counters["cache_limit_mb"] = limit;
    state.counters["cached_mb"] = static_cast<double>(e.assets.cachedBytes()) / (1 << 20);
}
BENCHMARK(BM_EverySceneTwice)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
