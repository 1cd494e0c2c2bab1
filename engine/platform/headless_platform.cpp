#include "engine/platform/headless_platform.hpp"

#include <SDL.h>

#include "engine/display/picture.hpp"

namespace engine {

HeadlessPlatform::HeadlessPlatform(int width, int height) : width_(width), height_(height) { makeTarget(); }

HeadlessPlatform::~HeadlessPlatform() {
    if (renderer_) {
        Picture::forgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessPlatform::makeTarget() {
    if (renderer_) {
        Picture::forgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
    // The window's own layout (XRGB8888), so what is drawn here costs what it costs players.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
    // Pictures scale smoothly, as in the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

void HeadlessPlatform::resize(int width, int height) {
    width_ = width;
    height_ = height;
    makeTarget();
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Resize;
    queue_.push_back(e);
}

std::vector<PlatformEvent> HeadlessPlatform::pollEvents() {
    std::vector<PlatformEvent> out;
    out.swap(queue_);
    return out;
}

}  // namespace engine
