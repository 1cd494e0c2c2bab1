// Memory over a long game: every registered scene visited twice, in the whole game, with stand-in
// art of the sizes the game names (EMBERWAKE_BENCH_ART=0: the placeholders the game makes in
// memory for every picture it has no art for). Prints the resident size before the tour, its peak and its end:
// the goal is a peak bounded by the picture cache's limit plus one scene, however many scenes.
// A breakdown at the peak and at the end tells what holds the memory: the pictures the cache
// keeps (those in use included), live pictures it does not keep, the placeholder lines kept,
// the fonts open, the letters of laid-out texts (drawn from, and kept for texts made again),
// and the heap's own figures (what is in use, what is free in it but not given back, and the
// blocks mapped on their own).
#include <benchmark/benchmark.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "bench/art_folder.hpp"
#include "bench/game_bench.hpp"

namespace {

// Resident size of this process, in megabytes, now (VmRSS) or at its highest (VmHWM).
double statusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024;
    return 0;
}
double residentMb() { return statusMb("VmRSS"); }

// The high-water mark starts again from the resident size (what making the art took is not the game's).
void resetHighWater() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The pictures an object and everything in it show.
void collectPictures(const engine::DisplayObject& o, std::set<const engine::Picture*>& into) {
    if (auto* img = dynamic_cast<const engine::Image*>(&o); img && img->picture()) into.insert(img->picture().get());
    if (o.isGroup())
        for (const auto& c : static_cast<const engine::Group&>(o).children()) collectPictures(*c, into);
}

constexpr double kMb = 1 << 20;

struct Breakdown {
    double rss = 0, cached = 0, uncached = 0, lines = 0, letters = 0, heapInUse = -1, heapFree = -1, mapped = -1;
    size_t livePictures = 0, fontsOpen = 0;

    static Breakdown now(engine::Engine& e) {
        Breakdown b;
        b.rss = residentMb();
        b.cached = static_cast<double>(e.assets.cachedBytes()) / kMb;
        b.uncached = static_cast<double>(engine::Picture::liveBytes(&b.livePictures)) / kMb - b.cached;
        b.lines = static_cast<double>(e.assets.paintedLinesBytes()) / kMb;
        b.fontsOpen = e.assets.fonts().openCount();
        b.letters = static_cast<double>(engine::LaidOutText::liveBytes()) / kMb;
#ifdef __GLIBC__
        const struct mallinfo2 m = mallinfo2();
        b.heapInUse = static_cast<double>(m.uordblks + m.hblkhd) / kMb;
        b.heapFree = static_cast<double>(m.fordblks) / kMb;
        b.mapped = static_cast<double>(m.hblkhd) / kMb;
#endif
        return b;
    }
    void print(const char* when) const {
        std::printf("%s: rss_mb=%.1f cached_mb=%.1f uncached_pictures_mb=%.1f live_pictures=%zu "
                    "placeholder_lines_mb=%.1f fonts_open=%zu text_letters_mb=%.1f heap_in_use_mb=%.1f heap_free_mb=%.1f heap_mapped_mb=%.1f\n",
                    when, rss, cached, uncached, livePictures, lines, fontsOpen, letters, heapInUse, heapFree, mapped);
    }
};

size_t pictureBytes(const engine::DisplayObject& o) {
    std::set<const engine::Picture*> pictures;
    collectPictures(o, pictures);
    size_t n = 0;
    for (const engine::Picture* p : pictures) n += p->bytes();
    return n;
}

void BM_EverySceneTwice(benchmark::State& state) {
    const bench_support::ArtFolder art;
    bench_support::TempFolder documents("memory");
    bench_support::HeadlessGame hg(documents.path(), art.resources());
    engine::Engine& e = hg.engine();
    game::Game& g = hg.game();
    hg.startMidGame();
    const auto scenes = bench_support::tourScenes();
    const double frame = e.frameMs();
    double before = 0, peak = 0, afterFirst = 0, end = 0, heaviestScene = 0;
    Breakdown atPeak, atEnd;
    for (auto _ : state) {
        resetHighWater();
        before = residentMb();
        peak = before;
        for (int round = 0; round < 2; ++round) {
            for (const std::string& id : scenes) {
                g.core.fadeToScene(id);
                for (double t = 0; t < 1000; t += frame) {
                    const auto t0 = std::chrono::steady_clock::now();
                    e.step(frame);
                    hg.render();
                    hg.paceWhilePicturesCome(t0);
                }
                if (const Breakdown b = Breakdown::now(e); b.rss > peak) {
                    peak = b.rss;
                    atPeak = b;
                }
                // What the shown scene itself holds in pictures, over all the cache keeps.
                if (engine::Scene* s = e.scenes.getScene(e.scenes.currentName()); s && s->hasView())
                    heaviestScene = std::max(heaviestScene, static_cast<double>(pictureBytes(s->view())) / kMb);
            }
            if (round == 0) afterFirst = residentMb();
        }
        end = residentMb();
        atEnd = Breakdown::now(e);
    }
    const double highWater = statusMb("VmHWM");
    const double limit = static_cast<double>(e.assets.cacheLimitBytes) / kMb;
    // The goal: the cache's bound, one scene and what the game held before the tour, at most.
    const double bound = limit + heaviestScene + before;
    std::printf("mode=%s scenes=%zu cache_limit_mb=%.0f heaviest_scene_mb=%.1f before_tour_mb=%.1f after_first_round_mb=%.1f "
                "peak_rss_mb=%.1f final_rss_mb=%.1f growth_over_tour_mb=%.1f high_water_mb=%.1f bound_mb=%.1f within_bound=%s\n",
                art.mode(), scenes.size(), limit, heaviestScene, before, afterFirst, peak, end, peak - before, highWater, bound,
                highWater <= bound ? "yes" : "no");
    atPeak.print("at_peak");
    atEnd.print("at_end");
    std::fflush(stdout);
    state.counters["peak_rss_mb"] = peak;
    state.counters["final_rss_mb"] = end;
    state.counters["growth_mb"] = peak - before;
    state.counters["high_water_mb"] = highWater;
    state.counters["cache_limit_mb"] = limit;
    state.counters["cached_mb"] = atEnd.cached;
    state.counters["uncached_pictures_mb"] = atEnd.uncached;
}
BENCHMARK(BM_EverySceneTwice)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
