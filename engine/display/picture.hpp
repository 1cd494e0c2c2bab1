#pragma once
// A picture in memory (RGBA) and its textures, one per renderer that has drawn it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Picture {
public:
    // Takes ownership of the surface; converts it to 32-bit RGBA.
    explicit Picture(SDL_Surface* surface, bool placeholder = false);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const;
    int height() const;
    SDL_Surface* surface() const { return surface_; }
    bool isPlaceholder() const { return placeholder_; }
    // The surface's pixels changed: textures are rebuilt at their next use.
    void touch() { ++version_; }

    SDL_Texture* texture(SDL_Renderer* r) const;
    // A renderer is going away: drop its textures from every live picture.
    static void forgetRenderer(SDL_Renderer* r);

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    SDL_Surface* surface_ = nullptr;
    bool placeholder_ = false;
    std::uint64_t version_ = 1;
    mutable std::map<SDL_Renderer*, Tex> textures_;
};

using PictureRef = std::shared_ptr<Picture>;

// A new blank RGBA surface (transparent).
SDL_Surface* newRgbaSurface(int w, int h);

}  // namespace engine
