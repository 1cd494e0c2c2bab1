/*
 * Makes uniquely named temporary folders that are deleted with their owner, builds an engine that
 * reads resources from one and documents from another, and paints seeded test pictures as PNG
 * files. A picture has to be written into a folder before the engine is asked to load it by the
 * returned name.
 */
#pragma once
// A headless engine for the benchmarks: software renderer, silent audio, fresh temporary
// folders, and generated pictures written as real PNG files.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/engine.hpp"
#include "engine/platform/headless_platform.hpp"

namespace bench_support {

class TempFolder {
public:
    explicit TempFolder(const std::string& tag) {
        std::random_device rd;
        for (;;) {
            path_ = std::filesystem::temp_directory_path() / ("emberwake-bench-" + tag + "-" + std::to_string(rd()));
            // create_directory returns false when the name already exists, so the loop draws
            // another number and never adopts a folder it did not create; other failures throw.
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, while the first owner may still be using
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct BenchEngine {
    // Declared before the engine, so destroyed after it: the folders outlast the engine that was
    // given their paths.
    TempFolder resources{"res"}, documents{"docs"};
    engine::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<engine::Engine> engine;

    BenchEngine() {
        auto p = std::make_unique<engine::HeadlessPlatform>(1024, 768);
        // Taken before the move below empties p; this pointer does not own the platform.
        platform = p.get();
        engine::EngineConfig config;
        config.resourceDir = resources.path();
        config.documentsDir = documents.path();
        config.silentAudio = true;
        config.wallClockBase = 1798286400;
        engine = std::make_unique<engine::Engine>(std::move(p), config);
        engine->echoConsole = false;
    }
    engine::Engine& operator*() { return *engine; }
    engine::Engine* operator->() { return engine.get(); }
};

// A warm-coloured picture with a soft round edge (or opaque, for backgrounds), saved as a PNG
// in a folder; returns its name.
inline std::string writeWarmPictureAt(const std::filesystem::path& folder, const std::string& name, int w, int h,
                                      unsigned seed, bool opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    std::mt19937 rng(seed);
    const int r0 = 180 + static_cast<int>(rng() % 70), g0 = 80 + static_cast<int>(rng() % 90), b0 = 20 + static_cast<int>(rng() % 50);
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w - 0.5, v = (y + 0.5) / h - 0.5;
            const double d = std::sqrt(u * u + v * v) * 2;  // 0 at the centre, 1 at the edge midpoints
            // Ranges from 0.5 to 1, so the scaled channels stay within a byte: red is at most 249.
            const double shade = 0.75 + 0.25 * std::sin(x * 0.11 + seed) * std::cos(y * 0.07);
            // Solid up to d = 0.75, then fading to nothing at 1: d = 0.875 gives 0.5, so alpha
            // 127. Corners, where d exceeds 1, clamp to 0.
            const Uint8 a = opaque ? 255 : static_cast<Uint8>(255 * std::clamp((1.0 - d) * 4, 0.0, 1.0));
            row[x] = SDL_MapRGBA(s->format, static_cast<Uint8>(r0 * shade), static_cast<Uint8>(g0 * shade),
                                 static_cast<Uint8>(b0 * shade), a);
        }
    }
    SDL_UnlockSurface(s);
    const auto file = folder / name;
    if (IMG_SavePNG(s, file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
    SDL_FreeSurface(s);
    return name;
}

// The same, in the bench engine's documents folder.
inline std::string writeWarmPicture(const BenchEngine& b, const std::string& name, int w, int h, unsigned seed,
                                    bool opaque) {
    return writeWarmPictureAt(b.documents.path(), name, w, h, seed, opaque);
}

}  // namespace bench_support
