#pragma once
// Straight copies blended by the engine itself onto the software renderer's output. That
// renderer blends through a generic per-pixel loop, and a scaled copy through a slower one
// still (one past the output's edge through a new surface every time); a full-stage
// translucent picture costs it 2-4 ms, this a fraction of that. Only the common case is taken:
// 32-bit pixels, nearest scaling, the renderer's own blend formula; opaque copies too.
// A big one is drawn in bands of rows by several threads at once (row_bands.hpp).
#include <SDL.h>

namespace engine {

struct BlendSource {
    const Uint32* pixels = nullptr;  // ARGB8888; RGB888 where copied as it is
    int pitch = 0;                   // bytes
    const Uint32* const* rows = nullptr;  // where set, where each row starts (rows kept once each)
    const Uint32* row(int y) const {
        return rows ? rows[y] : reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) + y * pitch);
    }
};

struct BlendMod {
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

// Whether `out` is a surface blendCopy draws on.
bool blendsOnto(const SDL_Surface* out);

// The source rectangle `s` scaled (nearest) to `d` on `out`, blended, within `clip`. With
// `replace` the source's pixels are copied as they are (an opaque copy, `mod` not applied).
void blendCopy(SDL_Surface* out, const SDL_Rect& clip, const BlendSource& src, const SDL_Rect& s, const SDL_Rect& d,
               BlendMod mod, bool replace = false);

// An opaque source (its alpha byte not read) copied the same size, faded to `alpha`, as the
// renderer fades a picture without an alpha channel: every pixel a mix of the two by alpha / 256.
void blendFaded(SDL_Surface* out, const SDL_Rect& clip, const BlendSource& src, const SDL_Rect& s, const SDL_Rect& d,
                Uint8 alpha);

// A flat colour (ARGB8888, translucent) blended over `d` on `out`, within `clip`, as the
// renderer blends a copy of pixels of that colour.
void blendFill(SDL_Surface* out, const SDL_Rect& clip, const SDL_Rect& d, Uint32 argb);
// `d` on `out` set to `pixel` (in the output's own format), within `clip`.
void fillOpaque(SDL_Surface* out, const SDL_Rect& clip, const SDL_Rect& d, Uint32 pixel);

// Where a turned copy lands: its centre, its size on the output, the turn (degrees, clockwise on
// the output) and whether it is mirrored top to bottom first.
struct Turned {
    double cx = 0, cy = 0, w = 0, h = 0, angle = 0;
    bool flip = false;
};

// The source rectangle `s` turned (nearest sampling) and blended onto `out`, within `clip`: the
// renderer turns a copy into a new surface of its own every time, and blends that.
void blendTurned(SDL_Surface* out, const SDL_Rect& clip, const BlendSource& src, const SDL_Rect& s, const Turned& t,
                 BlendMod mod);

}  // namespace engine
