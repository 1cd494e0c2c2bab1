#pragma once
// A picture in memory (RGBA) and its textures, one per renderer that has drawn it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

    // Every pixel fully opaque: such a picture may be copied without blending.
    bool isOpaque() const;

    SDL_Texture* texture(SDL_Renderer* r) const;
    // The picture with its alpha already scaled by alpha / 255. The software renderer blends
    // such a copy several times faster than it modulates alpha while blending; a few of the
    // latest alphas are kept, so a picture that stays faded is made once. Valid until the
    // next call.
    SDL_Texture* fadedTexture(SDL_Renderer* r, std::uint8_t alpha) const;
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
    mutable std::uint64_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
    mutable std::map<SDL_Renderer*, Tex> textures_;
    struct Faded {
        SDL_Renderer* renderer = nullptr;
        std::uint8_t alpha = 0;
        std::uint64_t version = 0, lastUse = 0;
        SDL_Texture* texture = nullptr;
    };
    mutable std::vector<Faded> faded_;
    mutable std::uint64_t fadedUses_ = 0;
};

using PictureRef = std::shared_ptr<Picture>;

// A new blank RGBA surface (transparent).
SDL_Surface* newRgbaSurface(int w, int h);

}  // namespace engine
