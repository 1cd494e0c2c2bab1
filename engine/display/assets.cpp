#include "engine/display/assets.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace engine {
namespace {

struct FolderSize {
    const char* prefix;
    int w, h;
};
// Sizes that make a game without art readable: backgrounds cover the stage.
const FolderSize kFolderSizes[] = {
    {"images/scenes/", 1024, 768},     {"images/camera/", 1024, 768}, {"images/clues/", 640, 480},
    {"images/item_thumbs/", 90, 90},   {"images/hud/", 90, 90},       {"images/map/", 512, 384},
    {"images/objects/", 160, 120},     {"images/puzzles/", 110, 110}, {"images/ui/", 240, 80},
    {"images/objects_core/", 300, 200}, {"images/", 128, 128},
};

std::string shortName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

Assets::Assets(Files& files) : files_(files), fonts_(files) {
    if (auto manifest = files_.readJson("assets/placeholders.json", Directory::Resource)) {
        if (manifest->is_object())
            for (auto& [key, v] : manifest->items())
                if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
                    manifestSizes_[key] = {v[0].get<int>(), v[1].get<int>()};
    }
}

bool Assets::exists(const std::string& path, Directory dir) const {
    return files_.exists(dir == Directory::Resource ? "assets/" + path : path, dir);
}

std::pair<int, int> Assets::placeholderSize(const std::string& path) const {
    // The longest matching manifest entry wins (a file, then its folders).
    size_t best = 0;
    std::pair<int, int> size{0, 0};
    for (auto& [key, s] : manifestSizes_)
        if (path.rfind(key, 0) == 0 && key.size() > best) { best = key.size(); size = s; }
    if (best) return size;
    for (const auto& f : kFolderSizes)
        if (path.rfind(f.prefix, 0) == 0) return {f.w, f.h};
    return {128, 128};
}

PictureRef Assets::image(const std::string& path, Directory dir) {
    Key key{static_cast<int>(dir), path};
    if (auto it = cache_.find(key); it != cache_.end()) {
        recent_.splice(recent_.begin(), recent_, it->second);  // used again: the last to go
        return it->second->picture;
    }
    PictureRef pic;
    // Pictures of the resource directory live under its assets/ folder.
    const std::string stored = dir == Directory::Resource ? "assets/" + path : path;
    if (auto full = files_.pathFor(stored, dir); full && std::filesystem::is_regular_file(*full))
        if (SDL_Surface* s = IMG_Load(full->c_str())) pic = std::make_shared<Picture>(s);
    if (!pic) pic = makePlaceholder(path);
    recent_.push_front({key, pic});
    cache_[std::move(key)] = recent_.begin();
    trim();
    return pic;
}

size_t Assets::cachedBytes() const {
    size_t n = 0;
    for (const Entry& e : recent_) n += e.picture->bytes();
    return n;
}

void Assets::trim() {
    // Textures and faded copies grow after a picture is loaded: the bound is checked as each
    // new picture comes in. A picture something still holds stays (dropping it would free
    // nothing), but counts toward the bound.
    size_t total = cachedBytes();
    for (auto it = recent_.end(); total > cacheLimitBytes && it != recent_.begin();) {
        --it;
        if (it->picture.use_count() > 1) continue;
        total -= it->picture->bytes();
        cache_.erase(it->key);
        it = recent_.erase(it);
    }
}

void Assets::forget(const std::string& path, Directory dir) {
    if (auto it = cache_.find({static_cast<int>(dir), path}); it != cache_.end()) {
        recent_.erase(it->second);
        cache_.erase(it);
    }
}

PictureRef Assets::makePlaceholder(const std::string& path) {
    auto [w, h] = placeholderSize(path);
    SDL_Surface* s = newRgbaSurface(w, h);
    const size_t hash = std::hash<std::string>{}(path);
    // A colour of its own per path, never too dark for the label.
    const Uint8 r = 70 + hash % 150, g = 70 + (hash >> 8) % 150, b = 70 + (hash >> 16) % 150;
    const bool backdrop = path.rfind("images/scenes/", 0) == 0;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, backdrop ? 255 : 200));
    const Uint32 edge = SDL_MapRGBA(s->format, r / 2, g / 2, b / 2, 255);
    const int t = std::max(1, std::min(w, h) / 40);
    SDL_Rect edges[4] = {{0, 0, w, t}, {0, h - t, w, t}, {0, 0, t, h}, {w - t, 0, t, h}};
    SDL_FillRects(s, edges, 4, edge);
    const std::string label = shortName(path);
    int size = std::clamp(std::min(h / 5, w * 2 / std::max<int>(1, label.size())), 8, 28);
    if (TTF_WasInit())
        if (TTF_Font* font = fonts_.get("system", size, Script::Latin)) {
            SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, label.c_str(), SDL_Color{20, 20, 20, 255}, w - 2 * t);
            if (text) {
                SDL_Rect at{(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
                SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(text, nullptr, s, &at);
                SDL_FreeSurface(text);
            }
        }
    return std::make_shared<Picture>(s, true);
}

}  // namespace engine
