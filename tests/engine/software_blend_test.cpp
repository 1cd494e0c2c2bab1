// The engine's own blend of straight copies, held against the software renderer's blitter: the
// same pixels within a level (another machine's blitter may round its own way; faded or tinted,
// within two, as the renderer's modulating blitter divides where its plain one shifts), every
// output pixel taken from the source pixel under its centre, and nothing drawn outside the clip;
// flat fills likewise, and pictures kept as their distinct rows drawn as their whole pixels are.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "engine/display/software_blend.hpp"

namespace {

using engine::BlendMod;

// Both formats used here take four bytes a pixel, which lets at() treat every surface as rows of
// Uint32. The caller frees the result.
SDL_Surface* surface(int w, int h, Uint32 format) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format); }

// The pitch is in bytes, so the row is found on a Uint8 pointer and only then indexed by pixel.
// There is no bounds check: x and y must lie inside the surface.
Uint32& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Random pixels, a seventh of them clear and a seventh opaque.
void fillRandom(SDL_Surface* s, unsigned seed) {
    // A given seed yields the same pixels on every run, so a failure can be repeated.
    std::mt19937 rng(seed);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // One random word fills all four bytes. The remainder by 7 decides the top byte: 14
            // has remainder 0 and ends with alpha 0, 15 has remainder 1 and ends with alpha 255,
            // and other words keep the alpha they were dealt.
            Uint32 v = rng();
            if (v % 7 == 0) v &= 0xffffffu;
            else if (v % 7 == 1) v |= 0xff000000u;
            at(s, x, y) = v;
        }
}

// The largest difference in any one colour channel, with the top byte left out: 0x102030 against
// 0x122031 gives 2. The channels are cast to int before subtracting, as an unsigned difference
// would wrap below zero.
int channelGap(Uint32 a, Uint32 b) {
    int gap = 0;
    for (int shift : {0, 8, 16}) gap = std::max(gap, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return gap;
}

// A random source and two outputs that begin with equal pixels. The engine draws on mine; theirs
// either takes the same drawing from SDL or stays untouched as a record of what mine held before.
struct Fixture {
    SDL_Surface* src = surface(96, 80, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* mine = surface(160, 120, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* theirs = surface(160, 120, SDL_PIXELFORMAT_RGB888);
    Fixture() {
        fillRandom(src, 1);
        fillRandom(mine, 2);
        // Same size and format, so this is a plain copy. Tests that compare whole pixels outside
        // the drawn area rely on the two outputs starting equal.
        SDL_BlitSurface(mine, nullptr, theirs, nullptr);
        // This affects SDL's blits only: the engine is handed just the pixel pointer and the
        // pitch.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    }
    ~Fixture() {
        for (SDL_Surface* s : {src, mine, theirs}) SDL_FreeSurface(s);
    }
    // Draws on mine only. Unless told otherwise the clip is the whole output and the source is
    // blended rather than copied as it is.
    void blend(SDL_Rect s, SDL_Rect d, BlendMod mod, SDL_Rect clip = {0, 0, 160, 120}, bool replace = false) {
        engine::blendCopy(mine, clip, {static_cast<const Uint32*>(src->pixels), src->pitch}, s, d, mod, replace);
    }
};

TEST(SoftwareBlend, MatchesTheRenderersOwnBlendWithinALevel) {
    struct Case {
        const char* what;
        SDL_Rect s, d;
        BlendMod mod;
        int levels;
    };
    // The last number is the largest channel gap allowed. In the second case columns 120 to 189
    // and rows -20 to 39 are asked for, so 40 by 40 pixels remain, and the top left one must come
    // from source column 20, row 30.
    const Case cases[] = {
        {"whole, in place", {0, 0, 96, 80}, {10, 12, 96, 80}, {}, 1},
        {"a part, past the output's edges", {20, 10, 70, 60}, {120, -20, 70, 60}, {}, 1},
        {"faded", {0, 0, 96, 80}, {30, 20, 96, 80}, {255, 255, 255, 140}, 2},
        {"tinted and faded", {5, 5, 80, 70}, {-10, 40, 80, 70}, {255, 200, 90, 200}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case, so the colour and alpha set on the source below do not
        // carry over into the next.
        Fixture f;
        f.blend(c.s, c.d, c.mod);
        SDL_SetSurfaceColorMod(f.src, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetSurfaceAlphaMod(f.src, c.mod.a);
        // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so it
        // gets copies and the case stays as it was.
        SDL_Rect s = c.s, d = c.d;
        SDL_BlitSurface(f.src, &s, f.theirs, &d);
        int worst = 0;
        // The whole output is scanned, not just the destination, so a stray pixel beyond the
        // rectangle counts towards the worst gap too.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) worst = std::max(worst, channelGap(at(f.mine, x, y), at(f.theirs, x, y)));
        EXPECT_LE(worst, c.levels);
    }
}

TEST(SoftwareBlend, AFadedOpaqueCopyHasTheRenderersPixelsAtEveryAlpha) {
    // A picture without an alpha channel, faded by the renderer's own alpha: the same pixels,
    // onto an output with or without alpha, whatever its alpha byte held.
    for (Uint32 outFormat : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(outFormat == SDL_PIXELFORMAT_RGB888 ? "onto RGB" : "onto ARGB");
        SDL_Surface* src = surface(96, 80, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* mine = surface(160, 120, outFormat);
        SDL_Surface* theirs = surface(160, 120, outFormat);
        fillRandom(src, 5);
        // The source has no alpha of its own, so the alpha set on the surface below is the only
        // thing that makes SDL's blit mix rather than cover.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
        for (int alpha : {1, 2, 37, 127, 128, 129, 200, 254}) {
            SCOPED_TRACE(alpha);
            fillRandom(mine, 6 + alpha);
            // Copied as bytes because a blit from the ARGB output would itself blend: SDL turns
            // blending on for new surfaces that have alpha.
            std::memcpy(theirs->pixels, mine->pixels, size_t(mine->h) * mine->pitch);
            const SDL_Rect s{4, 3, 90, 70}, d{100, -10, 90, 70};  // past the output's right and top
            engine::blendFaded(mine, {0, 0, 160, 120}, {static_cast<const Uint32*>(src->pixels), src->pitch}, s, d,
                               Uint8(alpha));
            SDL_SetSurfaceAlphaMod(src, Uint8(alpha));
            SDL_Rect sr = s, dr = d;
            SDL_BlitSurface(src, &sr, theirs, &dr);
            // Differing pixels are counted with no tolerance, so a single level in one channel
            // fails. The top byte is masked off, which leaves the output's alpha out of the
            // comparison.
            int differ = 0;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 160; ++x) differ += (at(mine, x, y) & 0xffffffu) != (at(theirs, x, y) & 0xffffffu);
            EXPECT_EQ(differ, 0);
        }
        for (SDL_Surface* x : {src, mine, theirs}) SDL_FreeSurface(x);
    }
}

TEST(SoftwareBlend, EachScaledPixelComesFromTheSourcePixelUnderItsCentre) {
    struct Case {
        const char* what;
        SDL_Rect s, d;
    };
    const Case cases[] = {
        {"up by a fraction", {3, 2, 40, 30}, {7, 5, 97, 71}},
        {"down by a fraction", {0, 0, 96, 80}, {20, 15, 61, 47}},
        {"up, cut by the output", {50, 40, 30, 30}, {-37, 60, 240, 200}},
    };
    for (const Case& c : cases)
        for (bool replace : {false, true}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(replace ? "copied as it is" : "blended");
            Fixture f;
            // Opaque, each pixel saying where it is.
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 96; ++x) at(f.src, x, y) = 0xff000000u | (Uint32(x) << 16) | (Uint32(y) << 8);
            f.blend(c.s, c.d, {}, {0, 0, 160, 120}, replace);
            // The loops cover only the part of the destination that lies on the output; the rest
            // has no pixel to read.
            for (int y = std::max(0, c.d.y); y < std::min(120, c.d.y + c.d.h); ++y)
                for (int x = std::max(0, c.d.x); x < std::min(160, c.d.x + c.d.w); ++x) {
                    const Uint32 p = at(f.mine, x, y);
                    // The centre is mapped through the full rectangles, not the clipped ones. In
                    // the first case x = 7 gives 3 + 0.5 * 40 / 97 = 3.2, column 3, and the last,
                    // x = 103, gives 42.8, column 42. In the third, x = 0 is already 37 pixels
                    // into the copy and gives 54.7, column 54.
                    const double cx = c.s.x + (x - c.d.x + 0.5) * c.s.w / c.d.w;
                    const double cy = c.s.y + (y - c.d.y + 0.5) * c.s.h / c.d.h;
                    // ASSERT rather than EXPECT: one wrong step would otherwise report thousands
                    // of pixels.
                    ASSERT_EQ(int((p >> 16) & 0xff), int(cx)) << x << "," << y;
                    ASSERT_EQ(int((p >> 8) & 0xff), int(cy)) << x << "," << y;
                }
        }
}

TEST(SoftwareBlend, ATurnedCopyTakesEachPixelFromUnderItsCentreAndNothingBeyondItsEdges) {
    struct Case {
        const char* what;
        engine::Turned t;
    };
    // The numbers are the centre, the size, the angle in degrees and whether the copy is flipped,
    // as the check below reads them.
    const Case cases[] = {
        {"a slant", {80, 60, 70, 50, 30, false}},
        {"a little, past the output's edge", {20, 100, 90, 60, 1.5, false}},
        {"mirrored, upside down and scaled", {90, 55, 120, 95, 200, true}},
    };
    const SDL_Rect s{10, 8, 60, 50};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 96; ++x) at(f.src, x, y) = 0xff000000u | (Uint32(x) << 16) | (Uint32(y) << 8) | 7;
        engine::blendTurned(f.mine, {0, 0, 160, 120}, {static_cast<const Uint32*>(f.src->pixels), f.src->pitch}, s, c.t,
                            {});
        const double a = c.t.angle * M_PI / 180;
        int inside = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                // The pixel's centre on the copy, the turn undone, in fractions of its size.
                const double qx = x + 0.5 - c.t.cx, qy = y + 0.5 - c.t.cy;
                const double u = (qx * std::cos(a) + qy * std::sin(a)) / c.t.w + 0.5;
                double v = (-qx * std::sin(a) + qy * std::cos(a)) / c.t.h + 0.5;
                const Uint32 p = at(f.mine, x, y);
                const double e = 1e-3;  // on an edge either way is right
                // Clearly beyond an edge the pixel must be exactly what it was, and theirs still
                // holds that, as nothing is drawn on it in this test.
                if (u < -e || u > 1 + e || v < -e || v > 1 + e) {
                    EXPECT_EQ(p, at(f.theirs, x, y)) << "beyond the edge at " << x << "," << y;
                    continue;
                }
                if (u < e || u > 1 - e || v < e || v > 1 - e) continue;
                // The flip is top to bottom. It can come after the edge checks because they treat
                // v and 1 - v alike.
                if (c.t.flip) v = 1 - v;
                ++inside;
                const double sx = s.x + u * s.w, sy = s.y + v * s.h;
                // So near the border between two source pixels, rounding may pick either
                // neighbour, so the pixel is not judged.
                if (std::fabs(sx - std::round(sx)) < e || std::fabs(sy - std::round(sy)) < e) continue;
                ASSERT_EQ(int((p >> 16) & 0xff), int(sx)) << x << "," << y;
                ASSERT_EQ(int((p >> 8) & 0xff), int(sy)) << x << "," << y;
            }
        // Guards against passing on nothing: if the pixels were all skipped or taken to be
        // outside, the loop would have no complaint.
        EXPECT_GT(inside, 500);
    }
}

TEST(SoftwareBlend, DrawsNothingOutsideTheClip) {
    Fixture f;
    const SDL_Rect clip{40, 30, 50, 40};
    // The copy is twice the source's size and covers the whole output, so only the clip can keep
    // pixels unchanged.
    f.blend({0, 0, 96, 80}, {0, 0, 192, 160}, {255, 255, 255, 200}, clip);
    int changed = 0, inside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            const bool in = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            const bool same = at(f.mine, x, y) == at(f.theirs, x, y);
            if (!in) {
                EXPECT_TRUE(same) << x << "," << y;
            }
            changed += !same;
            inside += in;
        }
    // The clip holds 2000 pixels, so more than 1000 must change. Not all can be expected to, since
    // the clear source pixels leave the output as it was.
    EXPECT_GT(changed, inside / 2);
}

TEST(SoftwareBlend, AFlatFillBlendsAsACopyOfItsColourAndKeepsToItsRectAndClip) {
    for (const Uint32 colour : {0x80c04020u, 0x10ffffffu, 0xf0102030u}) {
        SCOPED_TRACE(colour);
        Fixture f;
        // The rectangle spans columns -15 to 104 and rows 30 to 229, the clip columns 5 to 154 and
        // rows 0 to 99. They share columns 5 to 104 and rows 30 to 99, the bounds written out in
        // the check below.
        const SDL_Rect d{-15, 30, 120, 200}, clip{5, 0, 150, 100};
        engine::blendFill(f.mine, clip, d, colour);
        // SDL's side of the comparison is a surface filled with the colour, alpha included, and
        // blended as a picture would be.
        SDL_Surface* flat = surface(d.w, d.h, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(flat, nullptr, colour);
        SDL_SetSurfaceBlendMode(flat, SDL_BLENDMODE_BLEND);
        // The clip is set on SDL's output, as its blit takes none as an argument.
        SDL_SetClipRect(f.theirs, &clip);
        SDL_Rect to = d;
        SDL_BlitSurface(flat, nullptr, f.theirs, &to);
        SDL_FreeSurface(flat);
        int worst = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const bool in = x >= 5 && x < 105 && y >= 30 && y < 100;
                if (!in) {
                    ASSERT_EQ(at(f.mine, x, y), at(f.theirs, x, y)) << x << "," << y;
                }
                worst = std::max(worst, channelGap(at(f.mine, x, y), at(f.theirs, x, y)));
            }
        EXPECT_LE(worst, 1);
    }
}

TEST(SoftwareBlend, RowsKeptOnceEachDrawAsThePixelsTheyStandFor) {
    // Three distinct rows standing for 80, in runs and back again, as a stand-in keeps them.
    std::vector<Uint32> distinct(3 * 96);
    std::mt19937 rng(5);
    // Alpha is at least 0x40 in every pixel, so none is clear and a wrongly chosen row can show.
    for (Uint32& p : distinct) p = rng() | 0x40000000u;
    std::vector<const Uint32*> rows(80);
    // Rows 0 to 9 and 70 to 79 share the first distinct row. Between them rows 17 to 19, 34 to 36
    // and so on use the third, the others the second, so runs of different lengths follow each
    // other and earlier rows come back.
    for (int y = 0; y < 80; ++y) rows[y] = &distinct[size_t(y < 10 || y >= 70 ? 0 : y % 17 < 3 ? 2 : 1) * 96];
    Fixture f;
    for (int y = 0; y < 80; ++y) std::copy_n(rows[y], 96, &at(f.src, 0, y));
    // A source is given either as pixels with a pitch or as a table with one pointer per row. The
    // table points into distinct, so both vectors must stay unchanged while kept is in use.
    const engine::BlendSource kept{nullptr, 0, rows.data()};
    const engine::BlendSource whole{static_cast<const Uint32*>(f.src->pixels), f.src->pitch};
    struct Case {
        const char* what;
        SDL_Rect s, d;
        BlendMod mod;
    };
    const Case cases[] = {
        {"in place", {0, 0, 96, 80}, {10, 12, 96, 80}, {}},
        {"a part, tinted", {7, 5, 60, 70}, {-4, 3, 60, 70}, {200, 255, 120, 180}},
        {"scaled up, faded", {3, 2, 40, 30}, {7, 5, 150, 110}, {255, 255, 255, 90}},
        {"scaled down", {0, 0, 96, 80}, {20, 15, 61, 47}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* a = surface(160, 120, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* b = surface(160, 120, SDL_PIXELFORMAT_RGB888);
        fillRandom(a, 9);
        SDL_BlitSurface(a, nullptr, b, nullptr);
        engine::blendCopy(a, {0, 0, 160, 120}, kept, c.s, c.d, c.mod);
        // Row by row from the whole pixels: nothing a row could take from the one before.
        for (int y = 0; y < 120; ++y) engine::blendCopy(b, {0, y, 160, 1}, whole, c.s, c.d, c.mod);
        // Both sides are the engine's own drawing, so the bytes must be equal, with no allowance
        // for rounding.
        EXPECT_EQ(0, std::memcmp(a->pixels, b->pixels, size_t(b->pitch) * b->h));
        const engine::Turned t{80, 60, 110, 75, 24, true};
        // The turned copy goes on top of the straight one on both outputs, so a mismatch above
        // would show up here again.
        engine::blendTurned(a, {0, 0, 160, 120}, kept, c.s, t, c.mod);
        engine::blendTurned(b, {0, 0, 160, 120}, whole, c.s, t, c.mod);
        EXPECT_EQ(0, std::memcmp(a->pixels, b->pixels, size_t(b->pitch) * b->h)) << "turned";
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}

// A copy big enough to be shared out among threads draws, band by band, exactly what it draws
// a row at a time (each row too small to share): no band reaches into another's rows, none
// leaves a row out, and nothing one band keeps of its last row reaches the next.
TEST(SoftwareBlend, ACopySharedOutInBandsDrawsWhatItDrawsARowAtATime) {
    constexpr int kW = 1024, kH = 768;
    SDL_Surface* src = surface(kW, kH, SDL_PIXELFORMAT_ARGB8888);
    fillRandom(src, 11);
    // Three distinct rows standing for every row, as a stand-in keeps them.
    std::vector<const Uint32*> rows(kH);
    // The table points into src itself: rows 0 to 99 use its first row, 100 to 599 its second, the
    // rest its third. src must therefore stay alive until the last case has drawn.
    for (int y = 0; y < kH; ++y) rows[y] = &at(src, 0, y < 100 ? 0 : y < 600 ? 1 : 2);
    const engine::BlendSource whole{static_cast<const Uint32*>(src->pixels), src->pitch};
    const engine::BlendSource kept{nullptr, 0, rows.data()};
    using Draw = std::function<void(SDL_Surface*, const SDL_Rect& clip)>;
    const SDL_Rect all{0, 0, kW, kH};
    struct Case {
        const char* what;
        Draw draw;
    };
    const Case cases[] = {
        {"straight", [&](SDL_Surface* o, const SDL_Rect& c) { engine::blendCopy(o, c, whole, all, all, {}); }},
        {"faded", [&](SDL_Surface* o, const SDL_Rect& c) { engine::blendCopy(o, c, whole, all, all, {255, 255, 255, 99}); }},
        {"zoomed past the edges, tinted",
         [&](SDL_Surface* o, const SDL_Rect& c) {
             // Scaled up and hanging over all four sides: it spans columns -37 to 1262 and rows
             // -81 to 918 of a 1024 by 768 output.
             engine::blendCopy(o, c, whole, {100, 50, 700, 600}, {-37, -81, 1300, 1000}, {200, 90, 255, 180});
         }},
        {"scaled down, opaque", [&](SDL_Surface* o, const SDL_Rect& c) {
             engine::blendCopy(o, c, whole, all, {13, 7, 1000, 700}, {}, true);
         }},
        {"rows kept once, zoomed", [&](SDL_Surface* o, const SDL_Rect& c) {
             engine::blendCopy(o, c, kept, {0, 0, kW, kH}, {-50, -50, 1200, 900}, {255, 255, 255, 150});
         }},
        {"an opaque picture faded", [&](SDL_Surface* o, const SDL_Rect& c) { engine::blendFaded(o, c, whole, all, all, 77); }},
        {"turned", [&](SDL_Surface* o, const SDL_Rect& c) {
             engine::blendTurned(o, c, whole, all, {500, 400, 900, 700, 25, false}, {});
         }},
        {"turned from rows kept, mirrored, faded", [&](SDL_Surface* o, const SDL_Rect& c) {
             engine::blendTurned(o, c, kept, all, {520, 380, 1100, 800, -8, true}, {255, 255, 255, 140});
         }},
        {"a flat fill", [&](SDL_Surface* o, const SDL_Rect& c) { engine::blendFill(o, c, {-10, 3, 1100, 760}, 0x80c04020u); }},
        {"an opaque fill", [&](SDL_Surface* o, const SDL_Rect& c) { engine::fillOpaque(o, c, {5, -3, 1000, 800}, 0x123456u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* banded = surface(kW, kH, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* byRow = surface(kW, kH, SDL_PIXELFORMAT_RGB888);
        fillRandom(banded, 12);
        SDL_BlitSurface(banded, nullptr, byRow, nullptr);
        c.draw(banded, all);
        // Only the clip shrinks to one row; the rectangles stay the same. A drawing that took its
        // source position from the clip instead of the destination would differ here.
        for (int y = 0; y < kH; ++y) c.draw(byRow, {0, y, kW, 1});
        int differ = 0;
        // Counts rows that differ, not pixels; four bytes a pixel make kW * 4 the full width.
        for (int y = 0; y < kH; ++y)
            differ += std::memcmp(&at(banded, 0, y), &at(byRow, 0, y), kW * 4) != 0;
        EXPECT_EQ(differ, 0);
        SDL_FreeSurface(banded);
        SDL_FreeSurface(byRow);
    }
    SDL_FreeSurface(src);
}

}  // namespace
