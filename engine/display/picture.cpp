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
    for (auto& f : faded_)
        if (f.texture) SDL_DestroyTexture(f.texture);
    SDL_FreeSurface(surface_);
}

int Picture::width() const { return surface_->w; }
int Picture::height() const { return surface_->h; }

bool Picture::isOpaque() const {
    if (opaqueVersion_ == version_) return opaque_;
    opaque_ = true;
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h && opaque_; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        for (int x = 0; x < surface_->w; ++x)
            if (row[4 * x + 3] != 255) { opaque_ = false; break; }  // RGBA32: alpha is the fourth byte
    }
    SDL_UnlockSurface(surface_);
    opaqueVersion_ = version_;
    return opaque_;
}

SDL_Texture* Picture::texture(SDL_Renderer* r) const {
    Tex& t = textures_[r];
    if (t.texture && t.version == version_) return t.texture;
    if (t.texture) SDL_DestroyTexture(t.texture);
    t.texture = SDL_CreateTextureFromSurface(r, surface_);
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.version = version_;
    return t.texture;
}

SDL_Texture* Picture::fadedTexture(SDL_Renderer* r, std::uint8_t alpha) const {
    // Small pictures keep more copies (several objects may share one at different alphas);
    // big ones, a fading background say, only the latest two.
    const size_t kKept = static_cast<size_t>(surface_->w) * surface_->h <= 256 * 256 ? 8 : 2;
    ++fadedUses_;
    for (auto& f : faded_)
        if (f.renderer == r && f.alpha == alpha && f.version == version_ && f.texture) {
            f.lastUse = fadedUses_;
            return f.texture;
        }
    std::erase_if(faded_, [this](const Faded& f) {  // copies of pixels that have changed since
        if (f.version == version_) return false;
        if (f.texture) SDL_DestroyTexture(f.texture);
        return true;
    });
    SDL_Surface* copy = newRgbaSurface(surface_->w, surface_->h);
    if (!copy) return nullptr;
    SDL_LockSurface(surface_);
    SDL_LockSurface(copy);
    for (int y = 0; y < surface_->h; ++y) {
        const Uint8* in = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint8* out = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < 4 * surface_->w; x += 4) {  // RGBA32: bytes R, G, B, A
            out[x] = in[x];
            out[x + 1] = in[x + 1];
            out[x + 2] = in[x + 2];
            out[x + 3] = static_cast<Uint8>((in[x + 3] * alpha + 127) / 255);
        }
    }
    SDL_UnlockSurface(copy);
    SDL_UnlockSurface(surface_);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, copy);
    SDL_FreeSurface(copy);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Replace the least recently used copy once enough are kept.
    Faded* slot = nullptr;
    if (faded_.size() < kKept) {
        slot = &faded_.emplace_back();
    } else {
        slot = &faded_.front();
        for (auto& f : faded_)
            if (f.lastUse < slot->lastUse) slot = &f;
        if (slot->texture) SDL_DestroyTexture(slot->texture);
    }
    *slot = {r, alpha, version_, fadedUses_, tex};
    return tex;
}

void Picture::forgetRenderer(SDL_Renderer* r) {
    for (const Picture* p : livePictures()) {
        std::erase_if(p->faded_, [r](const Faded& f) {
            if (f.renderer != r) return false;
            if (f.texture) SDL_DestroyTexture(f.texture);
            return true;
        });
        auto it = p->textures_.find(r);
        if (it == p->textures_.end()) continue;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        p->textures_.erase(it);
    }
}

}  // namespace engine
