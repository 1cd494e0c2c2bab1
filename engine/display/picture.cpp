#include "engine/display/picture.hpp"

#include <SDL.h>

#include <set>

namespace engine {
namespace {
std::set<const Picture*>& livePictures() {
    static std::set<const Picture*> live;
    return live;
}
}  // namespace

SDL_Surface* newRgbaSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w < 1 ? 1 : w, h < 1 ? 1 : h, 32, SDL_PIXELFORMAT_RGBA32);
}

Picture::Picture(SDL_Surface* surface, bool placeholder) : placeholder_(placeholder) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    surface_ = surface ? surface : newRgbaSurface(1, 1);
    livePictures().insert(this);
}

Picture::~Picture() {
    livePictures().erase(this);
    for (auto& [r, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    SDL_FreeSurface(surface_);
}

int Picture::width() const { return surface_->w; }
int Picture::height() const { return surface_->h; }

SDL_Texture* Picture::texture(SDL_Renderer* r) const {
    Tex& t = textures_[r];
    if (t.texture && t.version == version_) return t.texture;
    if (t.texture) SDL_DestroyTexture(t.texture);
    t.texture = SDL_CreateTextureFromSurface(r, surface_);
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.version = version_;
    return t.texture;
}

void Picture::forgetRenderer(SDL_Renderer* r) {
    for (const Picture* p : livePictures()) {
        auto it = p->textures_.find(r);
        if (it == p->textures_.end()) continue;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        p->textures_.erase(it);
    }
}

}  // namespace engine
