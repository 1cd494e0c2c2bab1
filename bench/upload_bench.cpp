// A decoded picture's texture made on the software renderer, at the art's sizes (a stage and a
// map): whole in one frame, or in bands of so many bytes a frame. Reports a band's mean cost as
// band_ms=, the heaviest band of all runs as worst_band_ms= (a shared machine's noise shows
// there first) and the whole upload as whole_ms=: what a frame that brings pictures in costs.
// A stage-sized picture is filled into the spare texture the last one left; a map is too big
// for a spare and is filled into fresh memory each time.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "bench/bench_engine.hpp"
#include "engine/display/decoder.hpp"
#include "engine/display/picture.hpp"

namespace {

void writeJpeg(const std::filesystem::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 3);
            p[1] = static_cast<Uint8>(y * 5);
            p[2] = static_cast<Uint8>(x ^ y);
            p[3] = 255;
        }
    IMG_SaveJPG(s, file.c_str(), 90);
    SDL_FreeSurface(s);
}

void BM_UploadDecodedPicture(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const size_t band = state.range(2) ? size_t(state.range(2)) << 10 : SIZE_MAX;
    bench_support::BenchEngine be;
    const auto file = be.resources.path() / "picture.jpg";
    writeJpeg(file, w, h);
    SDL_Renderer* r = be.platform->renderer();
    engine::PictureDecoder decoder(1);
    double worstBand = 0, whole = 0;
    int runs = 0, bands = 0;
    std::unique_ptr<engine::Picture> pic;
    for (auto _ : state) {
        state.PauseTiming();
        pic.reset();  // the last one goes outside the timing
        auto job = decoder.decode(file.string(), size_t(w) * h * 4);
        job->wait();
        pic = std::make_unique<engine::Picture>(w, h, job, nullptr, nullptr);
        state.ResumeTiming();
        double total = 0;
        bands = 0;
        while (!pic->isReady()) {
            const auto t0 = std::chrono::steady_clock::now();
            pic->prepare(r, band);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worstBand = std::max(worstBand, ms);
            total += ms;
            ++bands;
        }
        whole += total;
        ++runs;
    }
    pic.reset();
    state.counters["worst_band_ms"] = worstBand;
    state.counters["band_ms"] = runs && bands ? whole / runs / bands : 0;
    state.counters["whole_ms"] = runs ? whole / runs : 0;
    state.counters["bands"] = bands;
}
// Width, height, kilobytes a band (0: all at once).
BENCHMARK(BM_UploadDecodedPicture)
    ->ArgNames({"w", "h", "band_kb"})
    ->ArgsProduct({{1024}, {768}, {0, 1024, 2048}})
    ->ArgsProduct({{1728}, {1666}, {0, 1024, 2048}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
