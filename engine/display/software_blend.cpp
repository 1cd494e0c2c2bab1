#include "engine/display/software_blend.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/display/row_bands.hpp"

// The row loops are built for several processors and the best the machine has is taken at
// start: the plain x86-64 set has no 32-bit multiply across a vector, and these need one.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
#define EMBERWAKE_ROW_LOOP __attribute__((target_clones("avx2", "sse4.1", "default")))
#else
#define EMBERWAKE_ROW_LOOP
#endif

namespace engine {
namespace {

// One pixel over another as the software renderer blends them: each channel s*a/256 plus
// d*(255-a)/256 (the alpha byte likewise, from 255); fully transparent leaves the pixel, fully
// opaque replaces it. Red and blue are worked out side by side in one word.
// Written without branches, so that a row of them runs several pixels at a time.
inline Uint32 over(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    const Uint32 na = 255 - a;
    const Uint32 rb = ((((s & 0xff00ffu) * a) >> 8) & 0xff00ffu) + ((((d & 0xff00ffu) * na) >> 8) & 0xff00ffu);
    const Uint32 g = ((((s & 0xff00u) * a) >> 8) & 0xff00u) + ((((d & 0xff00u) * na) >> 8) & 0xff00u);
    const Uint32 da = ((255 * a) >> 8) + (((d >> 24) * na) >> 8);
    const Uint32 blended = rb | g | (da << 24);
    return a == 0 ? d : a == 255 ? s : blended;
}

EMBERWAKE_ROW_LOOP void overRow(const Uint32* __restrict s, Uint32* __restrict d, int n) {
    for (int i = 0; i < n; ++i) d[i] = over(s[i], d[i]);
}

EMBERWAKE_ROW_LOOP void overRowOf(Uint32 s, Uint32* __restrict d, int n) {
    for (int i = 0; i < n; ++i) d[i] = over(s, d[i]);
}

EMBERWAKE_ROW_LOOP void setRow(Uint32 v, Uint32* __restrict d, int n) {
    for (int i = 0; i < n; ++i) d[i] = v;
}

// An opaque row faded over another as the renderer fades a picture without alpha: red and blue
// side by side, then green, each d + (s - d) * alpha / 256; alpha 128 is the two averaged.
EMBERWAKE_ROW_LOOP void fadedRow(const Uint32* __restrict s, Uint32* __restrict d, int n, Uint32 alpha) {
    if (alpha == 128) {
        for (int i = 0; i < n; ++i)
            d[i] = ((((s[i] & 0xfefefeu) + (d[i] & 0xfefefeu)) >> 1) + (s[i] & d[i] & 0x010101u)) | 0xff000000u;
        return;
    }
    for (int i = 0; i < n; ++i) {
        const Uint32 sp = s[i], dp = d[i];
        const Uint32 s1 = sp & 0xff00ffu, d1 = dp & 0xff00ffu;
        const Uint32 rb = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ffu;
        const Uint32 sg = sp & 0xff00u, dg = dp & 0xff00u;
        const Uint32 g = (dg + ((sg - dg) * alpha >> 8)) & 0xff00u;
        d[i] = rb | g | 0xff000000u;
    }
}

// The copy's colour and alpha applied to a row, as the renderer modulates them.
EMBERWAKE_ROW_LOOP void modulateRow(const Uint32* __restrict s, Uint32* __restrict out, int n, BlendMod m) {
    for (int i = 0; i < n; ++i) {
        const Uint32 p = s[i];
        const Uint32 a = ((p >> 24) * m.a) / 255;
        const Uint32 r = (((p >> 16) & 0xff) * m.r) / 255, g = (((p >> 8) & 0xff) * m.g) / 255, b = ((p & 0xff) * m.b) / 255;
        out[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

// A row faded by the copy's alpha alone and blended in the one pass: the same pixels as
// modulating it first, without writing them out in between.
EMBERWAKE_ROW_LOOP void overRowFaded(const Uint32* __restrict s, Uint32* __restrict d, int n, Uint32 alpha) {
    for (int i = 0; i < n; ++i) {
        const Uint32 p = s[i];
        d[i] = over((p & 0xffffffu) | ((((p >> 24) * alpha) / 255) << 24), d[i]);
    }
}

inline bool fadesOnly(BlendMod m) { return m.r == 255 && m.g == 255 && m.b == 255; }

// Source pixels along a line through them, in 16.16 fixed point, every one on the source.
// Likewise from pixels `stride` apart a row: worked out in 32 bits, a vector of them at a time.
EMBERWAKE_ROW_LOOP void pickAlongStrided(const Uint32* __restrict base, int stride, std::int64_t fx, std::int64_t fy,
                                         std::int64_t dfx, std::int64_t dfy, Uint32* __restrict out, int n) {
    const std::int32_t x0 = static_cast<std::int32_t>(fx), y0 = static_cast<std::int32_t>(fy);
    const std::int32_t dx = static_cast<std::int32_t>(dfx), dy = static_cast<std::int32_t>(dfy);
    for (int i = 0; i < n; ++i) out[i] = base[((y0 + i * dy) >> 16) * stride + ((x0 + i * dx) >> 16)];
}

EMBERWAKE_ROW_LOOP void pickAlong(const Uint32* const* rows, std::int64_t fx, std::int64_t fy, std::int64_t dfx,
                                  std::int64_t dfy, Uint32* __restrict out, int n) {
    for (int i = 0; i < n; ++i, fx += dfx, fy += dfy) out[i] = rows[fy >> 16][fx >> 16];
}

// The source pixel that the centre of output pixel `i` of `n` falls on, of `len` from `start`.
inline int nearest(int i, int n, int start, int len) {
    return start + static_cast<int>((2LL * i + 1) * len / (2LL * n));
}

}  // namespace

bool blendsOnto(const SDL_Surface* out) {
    return out && (out->format->format == SDL_PIXELFORMAT_RGB888 || out->format->format == SDL_PIXELFORMAT_ARGB8888);
}

void blendCopy(SDL_Surface* out, const SDL_Rect& clip, const BlendSource& src, const SDL_Rect& s, const SDL_Rect& d,
               BlendMod mod, bool replace) {
    if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) return;
    const int x0 = std::max({d.x, clip.x, 0}), x1 = std::min({d.x + d.w, clip.x + clip.w, out->w});
    const int y0 = std::max({d.y, clip.y, 0}), y1 = std::min({d.y + d.h, clip.y + clip.h, out->h});
    if (x0 >= x1 || y0 >= y1) return;
    const bool plain = replace || (mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255);
    const bool scaled = s.w != d.w || s.h != d.h;
    const int n = x1 - x0;
    // A scaled row is picked out first, then blended like any other.
    static thread_local std::vector<int> columnsOf;
    if (scaled) {
        columnsOf.resize(n);
        for (int x = x0; x < x1; ++x) columnsOf[x - x0] = nearest(x - d.x, d.w, s.x, s.w);
    }
    const int* columns = columnsOf.data();  // this thread's, read by every band
    const bool locked = SDL_MUSTLOCK(out);
    if (locked && SDL_LockSurface(out) != 0) return;
    inRowBands(y0, y1, long(n) * (y1 - y0), [&](int from, int to) {
        static thread_local std::vector<Uint32> picked, tinted;
        if (scaled) picked.resize(n);
        if (!plain) tinted.resize(n);
        // A row the source keeps once for many (a flat part) is picked out and tinted once for them.
        const Uint32* lastRow = nullptr;
        for (int y = from; y < to; ++y) {
            const int sy = scaled ? nearest(y - d.y, d.h, s.y, s.h) : s.y + (y - d.y);
            const Uint32* row = src.row(sy);
            const bool again = row == lastRow;
            lastRow = row;
            Uint32* into = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch) + x0;
            const Uint32* pixels = row + s.x + (x0 - d.x);
            if (scaled) {
                if (!again)
                    for (int i = 0; i < n; ++i) picked[i] = row[columns[i]];
                pixels = picked.data();
            }
            if (!plain && !src.rows && fadesOnly(mod)) {
                overRowFaded(pixels, into, n, mod.a);
                continue;
            }
            if (!plain) {
                if (!again) modulateRow(pixels, tinted.data(), n, mod);
                pixels = tinted.data();
            }
            if (replace)
                std::copy(pixels, pixels + n, into);
            else
                overRow(pixels, into, n);
        }
    });
    if (locked) SDL_UnlockSurface(out);
}

void blendFaded(SDL_Surface* out, const SDL_Rect& clip, const BlendSource& src, const SDL_Rect& s, const SDL_Rect& d,
                Uint8 alpha) {
    const int x0 = std::max({d.x, clip.x, 0}), x1 = std::min({d.x + std::min(d.w, s.w), clip.x + clip.w, out->w});
    const int y0 = std::max({d.y, clip.y, 0}), y1 = std::min({d.y + std::min(d.h, s.h), clip.y + clip.h, out->h});
    if (x0 >= x1 || y0 >= y1 || alpha == 0) return;
    const bool locked = SDL_MUSTLOCK(out);
    if (locked && SDL_LockSurface(out) != 0) return;
    inRowBands(y0, y1, long(x1 - x0) * (y1 - y0), [&](int from, int to) {
        for (int y = from; y < to; ++y)
            fadedRow(src.row(s.y + (y - d.y)) + s.x + (x0 - d.x),
                     reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch) + x0, x1 - x0, alpha);
    });
    if (locked) SDL_UnlockSurface(out);
}

namespace {

// `row(pixels, n)` over each row of `d` on `out` within `clip`.
template <typename Row>
void eachRowOf(SDL_Surface* out, const SDL_Rect& clip, const SDL_Rect& d, Row row) {
    const int x0 = std::max({d.x, clip.x, 0}), x1 = std::min({d.x + d.w, clip.x + clip.w, out->w});
    const int y0 = std::max({d.y, clip.y, 0}), y1 = std::min({d.y + d.h, clip.y + clip.h, out->h});
    if (x0 >= x1 || y0 >= y1) return;
    const bool locked = SDL_MUSTLOCK(out);
    if (locked && SDL_LockSurface(out) != 0) return;
    inRowBands(y0, y1, long(x1 - x0) * (y1 - y0), [&](int from, int to) {
        for (int y = from; y < to; ++y)
            row(reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch) + x0, x1 - x0);
    });
    if (locked) SDL_UnlockSurface(out);
}

}  // namespace

void blendFill(SDL_Surface* out, const SDL_Rect& clip, const SDL_Rect& d, Uint32 argb) {
    if ((argb >> 24) == 0) return;
    eachRowOf(out, clip, d, [argb](Uint32* px, int n) { overRowOf(argb, px, n); });
}

void fillOpaque(SDL_Surface* out, const SDL_Rect& clip, const SDL_Rect& d, Uint32 pixel) {
    eachRowOf(out, clip, d, [pixel](Uint32* px, int n) { setRow(pixel, px, n); });
}

namespace {

// The pixels x (counted from 0, sampled at their centres) where f0 + k * x lies in [0, 1).
void spanWithin(double f0, double k, int& from, int& to) {
    if (std::fabs(k) < 1e-12) {
        if (f0 < 0 || f0 >= 1) to = from;
        return;
    }
    double lo = -f0 / k, hi = (1 - f0) / k;
    if (k < 0) std::swap(lo, hi);
    from = std::max(from, static_cast<int>(std::ceil(lo)));
    to = std::min(to, static_cast<int>(std::ceil(hi)));
}

}  // namespace

void blendTurned(SDL_Surface* out, const SDL_Rect& clip, const BlendSource& src, const SDL_Rect& s, const Turned& t,
                 BlendMod mod) {
    if (s.w <= 0 || s.h <= 0 || t.w <= 0 || t.h <= 0) return;
    const double a = t.angle * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
    const double ex = (std::fabs(t.w * cs) + std::fabs(t.h * sn)) / 2, ey = (std::fabs(t.w * sn) + std::fabs(t.h * cs)) / 2;
    const int x0 = std::max({static_cast<int>(std::floor(t.cx - ex)), clip.x, 0});
    const int x1 = std::min({static_cast<int>(std::ceil(t.cx + ex)), clip.x + clip.w, out->w});
    const int y0 = std::max({static_cast<int>(std::floor(t.cy - ey)), clip.y, 0});
    const int y1 = std::min({static_cast<int>(std::ceil(t.cy + ey)), clip.y + clip.h, out->h});
    if (x0 >= x1 || y0 >= y1) return;
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    // Where each row of the source rectangle starts: one look-up a pixel. This thread's, read by every band.
    static thread_local std::vector<const Uint32*> sourceRowsOf;
    sourceRowsOf.resize(s.h);
    for (int y = 0; y < s.h; ++y) sourceRowsOf[y] = src.row(s.y + y) + s.x;
    const Uint32* const* sourceRows = sourceRowsOf.data();
    // Whole pixels a pitch apart, within what 32-bit steps reach: picked without the rows' table.
    const int stride = src.pitch / 4;
    const bool strided = !src.rows && src.pitch % 4 == 0 && std::int64_t(s.w) << 16 < (std::int64_t(1) << 31) &&
                         std::int64_t(s.h) << 16 < (std::int64_t(1) << 31);
    // Where an output pixel's centre falls on the copy, as fractions of its width and height:
    // the turn undone, stepping along a row.
    const double du = cs / t.w, dv = -sn / t.h;
    const bool locked = SDL_MUSTLOCK(out);
    if (locked && SDL_LockSurface(out) != 0) return;
    inRowBands(y0, y1, long(x1 - x0) * (y1 - y0), [&](int firstRow, int endRow) {
        static thread_local std::vector<Uint32> picked, tinted;
        picked.resize(x1 - x0);
        if (!plain) tinted.resize(x1 - x0);
        for (int y = firstRow; y < endRow; ++y) {
            const double qx = x0 + 0.5 - t.cx, qy = y + 0.5 - t.cy;
            const double u0 = (qx * cs + qy * sn) / t.w + 0.5, v0 = (-qx * sn + qy * cs) / t.h + 0.5;
            int from = 0, to = x1 - x0;
            spanWithin(u0, du, from, to);
            spanWithin(v0, dv, from, to);
            if (from >= to) continue;
            const int n = to - from;
            // Along the run in source pixels, in 16.16 fixed point; kept on the source at its ends.
            const double u = u0 + from * du, v = v0 + from * dv;
            const double vy = t.flip ? 1 - v : v, dvy = t.flip ? -dv : dv;
            std::int64_t fx = std::llround(u * s.w * 65536), fy = std::llround(vy * s.h * 65536);
            const std::int64_t dfx = std::llround(du * s.w * 65536), dfy = std::llround(dvy * s.h * 65536);
            // Linear along the run: with both its ends on the source, every pixel between is.
            const std::int64_t lastX = (fx + (n - 1) * dfx) >> 16, lastY = (fy + (n - 1) * dfy) >> 16;
            const bool within = (fx >> 16) >= 0 && (fx >> 16) < s.w && (fy >> 16) >= 0 && (fy >> 16) < s.h && lastX >= 0 &&
                                lastX < s.w && lastY >= 0 && lastY < s.h;
            if (within)
                if (strided)
                    pickAlongStrided(sourceRows[0], stride, fx, fy, dfx, dfy, picked.data(), n);
                else
                    pickAlong(sourceRows, fx, fy, dfx, dfy, picked.data(), n);
            else
                for (int i = 0; i < n; ++i, fx += dfx, fy += dfy) {
                    const int sx = std::clamp(static_cast<int>(fx >> 16), 0, s.w - 1);
                    const int sy = std::clamp(static_cast<int>(fy >> 16), 0, s.h - 1);
                    picked[i] = sourceRows[sy][sx];
                }
            const Uint32* row = picked.data();
            Uint32* into = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch) + x0 + from;
            if (!plain && fadesOnly(mod)) {
                overRowFaded(row, into, n, mod.a);
                continue;
            }
            if (!plain) {
                modulateRow(row, tinted.data(), n, mod);
                row = tinted.data();
            }
            overRow(row, into, n);
        }
    });
    if (locked) SDL_UnlockSurface(out);
}

}  // namespace engine
