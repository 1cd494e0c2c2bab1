// Entering a scene of 80 objects through the scene manager and showing its first frame
// (goal: under 2 ms), the pictures already loaded and their textures made.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_engine.hpp"

using namespace engine;
using bench_support::BenchEngine;

namespace {

constexpr int kPictures = 72, kTexts = 3, kRects = 4;  // with the background: 80 objects

// Keeps references to the display and the picture list, so both must outlive the scene; only the
// background's name is its own copy.
struct WorldScene : Scene {
    Display& display;
    const std::vector<std::string>& pictures;
    std::string background;
    WorldScene(Display& d, const std::vector<std::string>& p, std::string bg)
        : display(d), pictures(p), background(std::move(bg)) {}

    void create(const SceneEvent&) override {
        Group* v = &view();
        auto bg = display.newImage(v, background, Directory::Documents);
        bg->x = 512;
        bg->y = 384;
        for (int i = 0; i < kPictures; ++i) {
            // The list must not be empty, or the remainder divides by zero. With the 16 files made
            // below, 72 pieces show the first eight files five times and the others four times.
            auto img = display.newImage(v, pictures[i % pictures.size()], Directory::Documents);
            // Twelve to a row, six rows: piece 71 lands in column 11, row 5, at x = 60 + 880 = 940
            // and y = 80 + 550 = 630.
            img->x = 60 + (i % 12) * 80;
            img->y = 80 + (i / 12) * 110;
            // The angle runs through multiples of 15: piece 4 gets 60 degrees, piece 8 gets 15,
            // and piece 28 gets 0 again.
            if (i % 4 == 0) img->rotation = 15.0 * (i % 7);
            if (i % 5 == 0) img->alpha = 0.7;
            img->name = "piece" + std::to_string(i);
        }
        display.newText(v, "The lantern is lit", 512, 40, {"GeorgiaBold.ttf", 28, 600, 0, Align::Center});
        display.newText(v, "Tap the door", 200, 730, {"Georgia", 18});
        display.newEmbossedText(v, "CONTINUE", 850, 730, {"Phosphate.ttc", 36});
        for (int i = 0; i < kRects; ++i) {
            auto r = display.newRect(v, 150 + i * 240, 700, 180, 30);
            r->setFillColor(0, 0, 0, 0.4);
        }
    }
};

void BM_SceneChangeWithFirstFrame(benchmark::State& state) {
    BenchEngine b;
    Engine& e = *b;
    std::vector<std::string> pictures;
    for (int i = 0; i < 16; ++i)
        pictures.push_back(bench_support::writeWarmPicture(b, "obj" + std::to_string(i) + ".png", 50 + 4 * i,
                                                           60 + 3 * i, 20 + i, false));
    const std::string bgA = bench_support::writeWarmPicture(b, "scene_a.png", 1024, 768, 3, true);
    const std::string bgB = bench_support::writeWarmPicture(b, "scene_b.png", 1024, 768, 4, true);
    e.scenes.recycleOnSceneChange = true;
    // Both factories capture by reference, so the names and the list must stay alive for as long
    // as a scene can still be made.
    e.scenes.registerScene("scenes.a", [&] { return std::make_unique<WorldScene>(e.display, pictures, bgA); });
    e.scenes.registerScene("scenes.b", [&] { return std::make_unique<WorldScene>(e.display, pictures, bgB); });
    // Warm: every picture loaded and its texture made once.
    for (const char* id : {"scenes.a", "scenes.b"}) {
        e.scenes.gotoScene(id);
        e.render();
    }
    SDL_Renderer* r = b.platform->renderer();
    using clock = std::chrono::steady_clock;
    double buildNs = 0, frameNs = 0;
    // The warm-up ends in scenes.b, so the first timed change has to go to scenes.a; flipping
    // after each pass makes every pass a real change of scene.
    bool toA = true;
    for (auto _ : state) {
        const auto t0 = clock::now();
        e.scenes.gotoScene(toA ? "scenes.a" : "scenes.b");
        const auto t1 = clock::now();
        e.render();
        // SDL may hold draw calls in a queue; flushing before the last clock reading counts their
        // submission in this frame.
        SDL_RenderFlush(r);
        const auto t2 = clock::now();
        buildNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        frameNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        toA = !toA;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(e.scenes.getScene(e.scenes.currentName())->view().numChildren());
    // Nanoseconds summed over all passes, then averaged and scaled: 160e6 over 80 passes gives 2
    // ms.
    state.counters["build_ms"] = buildNs / n / 1e6;
    state.counters["frame_ms"] = frameNs / n / 1e6;
    state.counters["total_ms"] = (buildNs + frameNs) / n / 1e6;
}
BENCHMARK(BM_SceneChangeWithFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
