#pragma once
// Stand-in art for the benchmarks: a resource folder of its own, made for the run, holding a file
// for every picture the game names on a tour of its scenes, a JPEG where it names a .jpg and a PNG
// with an alpha channel where it names a .png, each at the size the placeholders give it (the
// stage, the maps, the placeholders' table). The game's data is linked in, so the game reads it
// as from the source tree. EMBERWAKE_BENCH_ART=0 tours the placeholders instead.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/game_bench.hpp"

namespace bench_support {

// Whether the benchmarks draw stand-in art (the default) or the game's placeholders.
inline bool withArt() {
    const char* v = std::getenv("EMBERWAKE_BENCH_ART");
    return !v || std::string(v) != "0";
}

namespace art_detail {

// A picture that costs what art costs to decode: a warm gradient, soft shapes and a grain, so
// that neither the JPEG nor the PNG packs it far better than a painting; a .png is round-edged
// (its corners transparent), as cut-outs are.
inline void writeStandIn(const std::filesystem::path& file, int w, int h, unsigned seed) {
    const bool png = file.extension() == ".png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    const int r0 = 120 + static_cast<int>(seed * 37 % 120), g0 = 70 + static_cast<int>(seed * 53 % 110),
              b0 = 30 + static_cast<int>(seed * 71 % 90);
    std::uint32_t grain = seed * 2654435761u + 1;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint8*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int n = static_cast<int>(grain >> 28) - 8;  // -8..7
            const int band = ((x / 37 + y / 23 + static_cast<int>(seed)) % 5) * 9;
            const double u = (x + 0.5) / w - 0.5, v = (y + 0.5) / h - 0.5;
            const double d = std::sqrt(u * u + v * v) * 2;
            Uint8* p = row + x * 4;
            p[0] = static_cast<Uint8>(std::clamp(r0 + band + n - y * 40 / h, 0, 255));
            p[1] = static_cast<Uint8>(std::clamp(g0 + band / 2 + n + x * 30 / w, 0, 255));
            p[2] = static_cast<Uint8>(std::clamp(b0 + n, 0, 255));
            p[3] = png ? static_cast<Uint8>(255 * std::clamp((1.0 - d) * 3, 0.0, 1.0)) : 255;
        }
    }
    std::filesystem::create_directories(file.parent_path());
    const int written = png ? IMG_SavePNG(s, file.c_str()) : IMG_SaveJPG(s, file.c_str(), 85);
    SDL_FreeSurface(s);
    if (written != 0) throw std::runtime_error(IMG_GetError());
}

// Every picture the game asks for on a tour of every scene it can enter, with the size its
// placeholder has: the game walked with no art, each scene entered and its timed steps run.
inline std::map<std::string, std::pair<int, int>> picturesNamed() {
    TempFolder documents("naming");
    HeadlessGame hg(documents.path());
    engine::Engine& e = hg.engine();
    hg.startMidGame();
    hg.game().inventory.showItemsHolder();
    for (const std::string& id : tourScenes()) {
        e.scenes.gotoScene(id);
        e.advance(2500);  // a clue view files its photo, the camera comes in
    }
    std::map<std::string, std::pair<int, int>> named;
    for (const auto& [path, rule] : e.assets.placeholdersMade()) {
        const auto ext = std::filesystem::path(path).extension();
        if (ext == ".png" || ext == ".jpg") named[path] = e.assets.placeholderSize(path);
    }
    return named;
}

}  // namespace art_detail

// The resource folder the benchmarks run the game in: the source tree itself without art, or a
// temporary one with stand-in art, made once per run and removed at its end.
class ArtFolder {
public:
    ArtFolder() {
        if (!withArt()) return;
        folder_ = std::make_unique<TempFolder>("art");
        const std::filesystem::path source = EMBERWAKE_SOURCE_DIR, top = folder_->path();
        std::filesystem::create_directory_symlink(source / "data", top / "data");
        std::filesystem::create_directories(top / "assets");
        std::filesystem::copy_file(source / "assets/placeholders.json", top / "assets/placeholders.json");
        const auto named = art_detail::picturesNamed();
        std::vector<std::pair<std::string, std::pair<int, int>>> todo(named.begin(), named.end());
        std::atomic<size_t> next{0};
        std::atomic<bool> failed{false};
        std::vector<std::thread> workers;
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        for (unsigned i = 0; i < n; ++i)
            workers.emplace_back([&] {
                for (size_t k; (k = next++) < todo.size() && !failed;) {
                    try {
                        const auto& [path, size] = todo[k];
                        art_detail::writeStandIn(top / "assets" / path, size.first, size.second, static_cast<unsigned>(k));
                    } catch (const std::exception&) {
                        failed = true;
                    }
                }
            });
        for (auto& w : workers) w.join();
        if (failed) throw std::runtime_error("stand-in art could not be written");
        for (const auto& [path, size] : todo) {
            ++files_;
            pixels_ += static_cast<double>(size.first) * size.second;
        }
        std::printf("art: %zu stand-in pictures (%.0f megapixels) in %s\n", files_, pixels_ / 1e6, top.c_str());
        std::fflush(stdout);
    }
    // Where the game finds its data and pictures.
    std::filesystem::path resources() const { return folder_ ? folder_->path() : std::filesystem::path(EMBERWAKE_SOURCE_DIR); }
    bool hasArt() const { return folder_ != nullptr; }
    const char* mode() const { return hasArt() ? "art" : "placeholders"; }

private:
    std::unique_ptr<TempFolder> folder_;
    size_t files_ = 0;
    double pixels_ = 0;
};

}  // namespace bench_support
