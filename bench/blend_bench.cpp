// The engine's own blend onto a stage-sized output, one full-stage picture per run: straight,
// scaled, faded, turned and flat fills, from whole pixels and from pictures kept as their
// distinct rows (stand-ins, shapes). What each costs bounds what a frame full of them can do.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <random>
#include <vector>

#include "engine/display/software_blend.hpp"

namespace {

constexpr int kW = 1024, kH = 768;

struct Stage {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    std::vector<Uint32> pixels = std::vector<Uint32>(size_t(kW) * kH);
    std::vector<Uint32> distinct = std::vector<Uint32>(size_t(3) * kW);  // an edge, a fill, a label row
    std::vector<const Uint32*> rows = std::vector<const Uint32*>(kH);
    Stage() {
        std::mt19937 rng(3);
        for (Uint32& p : pixels) p = rng() | 0x80000000u;
        for (Uint32& p : distinct) p = 0xc8000000u | (rng() & 0xffffffu);
        for (int y = 0; y < kH; ++y) rows[y] = &distinct[size_t(y < 19 || y >= kH - 19 ? 0 : (y > 330 && y < 430) ? 2 : 1) * kW];
    }
    ~Stage() { SDL_FreeSurface(out); }
    engine::BlendSource source(bool keptAsRows) const {
        return keptAsRows ? engine::BlendSource{nullptr, 0, rows.data()}
                          : engine::BlendSource{pixels.data(), kW * 4};
    }
};

const SDL_Rect kWhole{0, 0, kW, kH};

void BM_Straight(benchmark::State& state) {
    Stage st;
    const bool rows = state.range(0);
    const engine::BlendMod mod{255, 255, 255, static_cast<Uint8>(state.range(1))};
    const SDL_Rect d = state.range(2) ? SDL_Rect{-300, -200, kW * 2, kH * 2} : kWhole;
    for (auto _ : state) engine::blendCopy(st.out, kWhole, st.source(rows), kWhole, d, mod);
    state.SetLabel(std::string(rows ? "rows" : "pixels") + (state.range(2) ? " scaled 2x" : "") +
                   (state.range(1) < 255 ? " faded" : ""));
}
BENCHMARK(BM_Straight)->Unit(benchmark::kMillisecond)->ArgsProduct({{0, 1}, {255, 128}, {0, 1}});

void BM_Turned(benchmark::State& state) {
    Stage st;
    const bool rows = state.range(0);
    const engine::Turned t{512, 384, kW * 1.2, kH * 1.2, 25, false};
    for (auto _ : state) engine::blendTurned(st.out, kWhole, st.source(rows), kWhole, t, {});
    state.SetLabel(rows ? "rows" : "pixels");
}
BENCHMARK(BM_Turned)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

void BM_Fill(benchmark::State& state) {
    Stage st;
    for (auto _ : state) engine::blendFill(st.out, kWhole, kWhole, 0x80204060u);
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
