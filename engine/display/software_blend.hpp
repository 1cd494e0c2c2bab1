#pragma once
// Straight copies blended by the engine itself onto the software renderer's output. That
// renderer blends through a generic per-pixel loop, and a scaled copy through a slower one
// still; a full-stage translucent picture costs it 2-4 ms, this about a third of that. Only
// the common case is taken: 32-bit pixels, nearest scaling, the renderer's own blend formula.
#include <SDL.h>

namespace engine {

struct BlendSource {
    const Uint32* pixels = nullptr;  // ARGB8888
    int pitch = 0;                   // bytes
};

struct BlendMod {
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

// Whether `out` is a surface blendCopy draws on.
bool blendsOnto(const SDL_Surface* out);

// The source rectangle `s` scaled (nearest) to `d` on `out`, blended, within `clip`.
void blendCopy(SDL_Surface* out, const SDL_Rect& clip, const BlendSource& src, const SDL_Rect& s, const SDL_Rect& d,
               BlendMod mod);

}  // namespace engine
