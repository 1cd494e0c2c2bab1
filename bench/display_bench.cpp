// One frame of a full-stage background and 150 pictures (a third rotated, half blended), drawn
// through the display list and, for comparison, straight with the renderer's copy calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "bench/bench_engine.hpp"

using namespace engine;
using bench_support::BenchEngine;

namespace {

constexpr int kPictures = 150;

struct StageFrame {
    BenchEngine b;
    std::vector<std::shared_ptr<Image>> objects;  // the background first
    struct Direct {
        SDL_Texture* texture;
        SDL_FRect dst;
        double angle;
        Uint8 alpha;
        SDL_BlendMode blend;
    };
    std::vector<Direct> direct;
    // A fair raw loop: the same pictures and alphas, each faded picture from a copy faded once,
    // the background copied without blending: what is left of the difference is the display
    // list's own work.
    std::vector<Direct> prepared;
    SDL_Renderer* renderer = nullptr;

    // small: 8 x 8 pieces, so that the per-object work shows rather than the pixels.
    explicit StageFrame(bool small = false) {
        Display& d = b->display;
        bench_support::writeWarmPicture(b, "background.png", 1024, 768, 1, true);
        std::vector<std::string> names;
        for (int i = 0; i < 12; ++i)
            names.push_back(bench_support::writeWarmPicture(b, "piece" + std::to_string(i) + ".png",
                                                            small ? 8 : 48 + 8 * i, small ? 8 : 40 + 7 * i, 2 + i,
                                                            false));
        auto bg = d.newImage(nullptr, "background.png", Directory::Documents);
        bg->x = 512;
        bg->y = 384;
        objects.push_back(bg);
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> ux(40, 984), uy(40, 728), angle(5, 355), alpha(0.4, 0.9);
        for (int i = 0; i < kPictures; ++i) {
            auto img = d.newImage(nullptr, names[i % names.size()], Directory::Documents);
            img->x = ux(rng);
            img->y = uy(rng);
            if (i % 3 == 0) img->rotation = angle(rng);
            if (i % 2 == 0) img->alpha = alpha(rng);
            objects.push_back(img);
        }
        renderer = b.platform->renderer();
        b->render();  // textures are made on the first frame
        for (auto& o : objects) {
            const float w = static_cast<float>(o->width), h = static_cast<float>(o->height);
            const auto alpha = static_cast<Uint8>(o->alpha * 255 + 0.5);
            const SDL_FRect dst{static_cast<float>(o->x) - w / 2, static_cast<float>(o->y) - h / 2, w, h};
            const bool background = o == objects.front();
            direct.push_back({o->picture()->texture(renderer), dst, o->rotation, alpha, SDL_BLENDMODE_BLEND});
            prepared.push_back({alpha < 255 ? fadedCopy(*o->picture(), alpha) : o->picture()->texture(renderer), dst,
                                o->rotation, 255, background ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND});
        }
    }
    ~StageFrame() {
        for (SDL_Texture* t : own) SDL_DestroyTexture(t);
    }

    // A texture of the picture with its alpha scaled, as the display list draws faded pictures.
    SDL_Texture* fadedCopy(const Picture& pic, Uint8 alpha) {
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(pic.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_LockSurface(copy);
        for (int y = 0; y < copy->h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
            for (int x = 0; x < copy->w; ++x)
                row[x] = (row[x] & 0x00ffffffu) | ((((row[x] >> 24) * alpha + 127) / 255) << 24);
        }
        SDL_UnlockSurface(copy);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, copy);
        SDL_FreeSurface(copy);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        own.push_back(t);
        return t;
    }
    std::vector<SDL_Texture*> own;

    void displayFrame() {
        b->render();
        SDL_RenderFlush(renderer);
    }

    // What a hand-written loop over the pictures' textures does.
    void directFrame(const std::vector<Direct>& list) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Direct& o : list) {
            SDL_SetTextureAlphaMod(o.texture, o.alpha);
            SDL_SetTextureBlendMode(o.texture, o.blend);
            if (o.angle == 0)
                SDL_RenderCopyF(renderer, o.texture, nullptr, &o.dst);
            else
                SDL_RenderCopyExF(renderer, o.texture, nullptr, &o.dst, o.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
    }
};

void BM_StageFrameDisplayList(benchmark::State& state) {
    StageFrame f;
    for (auto _ : state) f.displayFrame();
    state.counters["copy_calls"] = f.b->display.lastCopyCalls();
    state.counters["geometry_calls"] = f.b->display.lastGeometryCalls();
}
BENCHMARK(BM_StageFrameDisplayList)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_StageFrameDirectCopy(benchmark::State& state) {
    StageFrame f;
    for (auto _ : state) f.directFrame(f.direct);
}
BENCHMARK(BM_StageFrameDirectCopy)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// All three in the same run, interleaved so that drift hits them alike. ratio: display list
// over the plain loop; ratio_same_textures: over the fair raw loop (goal: at most 1.10).
void BM_StageFrameDisplayVsDirect(benchmark::State& state) {
    StageFrame f(state.range(0) != 0);
    using clock = std::chrono::steady_clock;
    double displayNs = 0, directNs = 0, preparedNs = 0;
    auto ns = [](clock::time_point a, clock::time_point b) { return std::chrono::duration<double, std::nano>(b - a).count(); };
    for (auto _ : state) {
        const auto t0 = clock::now();
        f.displayFrame();
        const auto t1 = clock::now();
        f.directFrame(f.direct);
        const auto t2 = clock::now();
        f.directFrame(f.prepared);
        const auto t3 = clock::now();
        displayNs += ns(t0, t1);
        directNs += ns(t1, t2);
        preparedNs += ns(t2, t3);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["display_ms"] = displayNs / n / 1e6;
    state.counters["direct_ms"] = directNs / n / 1e6;
    state.counters["same_textures_ms"] = preparedNs / n / 1e6;
    state.counters["ratio"] = directNs > 0 ? displayNs / directNs : 0;
    state.counters["ratio_same_textures"] = preparedNs > 0 ? displayNs / preparedNs : 0;
}
BENCHMARK(BM_StageFrameDisplayVsDirect)->ArgName("small_pieces")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
