#include "engine/display/render.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/pixel_memory.hpp"
#include "engine/display/render_held.hpp"
#include "engine/display/software_blend.hpp"

namespace engine {
namespace {

Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }
SDL_Color sdlColor(const Color& c, double alpha) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)}; }
SDL_FPoint fp(Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

void geometryQuad(RenderContext& rc, SDL_Texture* tex, const Point corners[4], const SDL_Color colors[4],
                  const SDL_FPoint uv[4]) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {fp(corners[i]), colors[i], uv ? uv[i] : SDL_FPoint{0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    // Shapes without a texture blend as the renderer's fills are set to: as translucent ones,
    // whatever the last flat fill was.
    if (!tex) SDL_SetRenderDrawBlendMode(rc.renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(rc.renderer, tex, v, 4, idx, 6);
    ++rc.geometryCalls;
}

}  // namespace

std::uint64_t RenderContext::newDrawing() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

RenderContext makeRenderContext(SDL_Renderer* renderer, Assets* assets, double pixelScale, SDL_Surface* output) {
    RenderContext rc;
    rc.renderer = renderer;
    rc.assets = assets;
    rc.pixelScale = pixelScale;
    SDL_RendererInfo info;
    rc.software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    int w = 0, h = 0;
    if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0) rc.target = {0, 0, double(w), double(h)};
    if (rc.software && blendsOnto(output) && output->w == w && output->h == h) rc.output = output;
    return rc;
}

namespace {

// The part of the output a copy can reach: the clipping rectangle, else the whole target.
Bounds visibleTarget(const RenderContext& rc) {
    if (rc.renderer && SDL_RenderIsClipEnabled(rc.renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(rc.renderer, &clip);
        return {double(clip.x), double(clip.y), double(clip.x + clip.w), double(clip.y + clip.h)};
    }
    return rc.target;
}

// A copy of source rectangle `s` whose top-left corner lands at p0 and whose edges run along u
// (the source's x) and v (its y), in output pixels.
struct CopyPlacement {
    SDL_Rect s;
    Point p0, u, v;
};

// Cuts the source to the part that can show in `view` (whole source pixels, one to spare for
// the filter), keeping every pixel where the whole copy would put it: the renderer then scales
// only what shows, not a zoomed picture many times the stage. False when nothing shows.
bool cutToView(CopyPlacement& c, const Bounds& view) {
    if (view.empty()) return true;
    const double det = c.u.x * c.v.y - c.u.y * c.v.x;
    if (std::fabs(det) < 1e-12) return true;
    double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
    for (const Point q : {Point{view.xMin, view.yMin}, Point{view.xMax, view.yMin}, Point{view.xMax, view.yMax},
                          Point{view.xMin, view.yMax}}) {
        const double dx = q.x - c.p0.x, dy = q.y - c.p0.y;
        const double fu = (dx * c.v.y - dy * c.v.x) / det, fv = (c.u.x * dy - c.u.y * dx) / det;
        u0 = std::min(u0, fu); u1 = std::max(u1, fu);
        v0 = std::min(v0, fv); v1 = std::max(v1, fv);
    }
    if (u1 <= 0 || v1 <= 0 || u0 >= 1 || v0 >= 1) return false;
    const int x0 = std::max(c.s.x, static_cast<int>(std::floor(c.s.x + u0 * c.s.w)) - 1);
    const int x1 = std::min(c.s.x + c.s.w, static_cast<int>(std::ceil(c.s.x + u1 * c.s.w)) + 1);
    const int y0 = std::max(c.s.y, static_cast<int>(std::floor(c.s.y + v0 * c.s.h)) - 1);
    const int y1 = std::min(c.s.y + c.s.h, static_cast<int>(std::ceil(c.s.y + v1 * c.s.h)) + 1);
    if (x1 <= x0 || y1 <= y0) return false;
    if (x0 == c.s.x && y0 == c.s.y && x1 == c.s.x + c.s.w && y1 == c.s.y + c.s.h) return true;
    const double fx = double(x0 - c.s.x) / c.s.w, fy = double(y0 - c.s.y) / c.s.h;
    const double kx = double(x1 - x0) / c.s.w, ky = double(y1 - y0) / c.s.h;
    c.p0 = {c.p0.x + fx * c.u.x + fy * c.v.x, c.p0.y + fx * c.u.y + fy * c.v.y};
    c.u = {c.u.x * kx, c.u.y * kx};
    c.v = {c.v.x * ky, c.v.y * ky};
    c.s = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// A held copy's frame: the output size with room either side for a turned copy's corners.
struct HeldFrame {
    int padX = 0, padY = 0, w = 0, h = 0;
};

HeldFrame heldFrame(const SDL_FRect& dst, double angle, bool straight) {
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (straight) return {0, 0, w, h};
    const double a = angle * M_PI / 180, cs = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
    const double bw = dst.w * cs + dst.h * sn, bh = dst.w * sn + dst.h * cs;
    // Two pixels more than the turned corners reach: the renderer rounds its turned frame out.
    const int padX = static_cast<int>(std::ceil(std::max(0.0, (bw - w) / 2))) + 2;
    const int padY = static_cast<int>(std::ceil(std::max(0.0, (bh - h) / 2))) + 2;
    return {padX, padY, w + 2 * padX, h + 2 * padY};
}

// A texture the renderer draws a held copy into, to be read out of it: one kept, rather than a
// new one for every copy. One per renderer and pixel format, as big as the biggest asked for,
// and at least the output.
struct Scratch {
    SDL_Renderer* renderer = nullptr;
    Uint32 format = 0;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::shared_ptr<BlockOnItsWay> coming;  // the memory of the one to be made
};

std::vector<Scratch>& scratches() {
    static std::vector<Scratch>& all = *new std::vector<Scratch>;  // outlives every renderer
    return all;
}

// Null while, in a run of frames, its memory is on its way: made fresh it is some 3.5 MB of page
// faults in one frame, so a worker faults it in first and the copies that need it are drawn
// unheld meanwhile.
SDL_Texture* scratchTexture(SDL_Renderer* r, Uint32 format, int w, int h, int tw, int th, bool inARun) {
    auto& all = scratches();
    auto it = std::find_if(all.begin(), all.end(), [&](const Scratch& s) { return s.renderer == r && s.format == format; });
    if (it == all.end()) it = all.insert(all.end(), Scratch{r, format});
    if (it->texture && it->w >= w && it->h >= h) return it->texture;
    // At least the output and a margin: every held copy up to that size is made in the one texture.
    const int nw = std::max({it->w, w, tw + 64}), nh = std::max({it->h, h, th + 64});
    const size_t bytes = size_t(nw) * nh * 4;
    FaultedBlock block;
    if (inARun) {
        if (!it->coming || it->coming->bytes() != bytes) it->coming = faultInAhead(bytes);
        if (!it->coming || !it->coming->arrived()) return nullptr;
        block = it->coming->take();
    }
    it->coming.reset();
    if (it->texture) SDL_DestroyTexture(it->texture);
    it->w = nw;
    it->h = nh;
    const OfferedBlock offer(block);
    it->texture = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, it->w, it->h);
    return it->texture;
}

// The top-left w x h pixels of the texture the renderer draws into, copied into a streaming
// texture, whose pixels the engine's own blend can read; null where that fails.
SDL_Texture* readableCopy(SDL_Renderer* r, int w, int h) {
    SDL_Texture* readable = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!readable || SDL_LockTexture(readable, nullptr, &pixels, &pitch) != 0) {
        if (readable) SDL_DestroyTexture(readable);
        return nullptr;
    }
    const SDL_Rect all{0, 0, w, h};
    const bool read = SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(readable);
    if (read) return readable;
    SDL_DestroyTexture(readable);
    return nullptr;
}

// The copy `from` -> `dst` made once, smooth, into a texture of its own (by the renderer itself,
// placed as it places copies), to be blitted as it is from then on. Null where the renderer
// cannot draw into a texture now.
SDL_Texture* makeHeldCopy(SDL_Renderer* r, SDL_Texture* from, const SDL_Rect& s, const SDL_FRect& dst, double angle,
                          bool flip, bool straight, const HeldFrame& f, bool opaque, int tw, int th, bool inARun) {
    if (!SDL_RenderTargetSupported(r) || SDL_GetRenderTarget(r)) return nullptr;
    // A translucent copy is made in the scratch texture and read out of it, where it fits: one
    // new texture rather than two.
    const bool inScratch = !opaque && f.w <= tw + 64 && f.h <= th + 64;
    SDL_Texture* t = inScratch ? scratchTexture(r, SDL_PIXELFORMAT_ARGB8888, f.w, f.h, tw, th, inARun)
                               : SDL_CreateTexture(r, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_TARGET, f.w, f.h);
    if (!t) return nullptr;
    if (SDL_SetRenderTarget(r, t) != 0) {
        if (!inScratch) SDL_DestroyTexture(t);
        return nullptr;
    }
    Uint8 cr, cg, cb, ca;
    SDL_BlendMode drawBlend;
    SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);
    SDL_GetRenderDrawBlendMode(r, &drawBlend);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const SDL_Rect frameArea{0, 0, f.w, f.h};
    SDL_RenderFillRect(r, &frameArea);
    SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
    SDL_SetRenderDrawBlendMode(r, drawBlend);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(from, SDL_ScaleModeLinear);
    const SDL_FRect at{static_cast<float>(f.padX), static_cast<float>(f.padY), dst.w, dst.h};
    if (straight)
        SDL_RenderCopyF(r, from, &s, &at);
    else
        SDL_RenderCopyExF(r, from, &s, &at, angle, nullptr, flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_Texture* held = t;
    if (!opaque) {
        held = readableCopy(r, f.w, f.h);
        if (!held && !inScratch) held = t;  // drawn by the renderer from the target then
        else if (!inScratch) SDL_DestroyTexture(t);
    }
    SDL_SetRenderTarget(r, nullptr);
    if (held) SDL_SetTextureBlendMode(held, SDL_BLENDMODE_BLEND);
    return held;
}

// Whether a copy that scales or turns can be held, its frame and its placement.
bool holdable(const RenderContext& rc, SDL_Texture* tex, Uint8 level, const SDL_Rect& s, const SDL_FRect& dst,
              double angle, bool flip, bool straight, HeldFrame& frame, Picture::Placement& p) {
    if (straight && s.w == static_cast<int>(dst.w) && s.h == static_cast<int>(dst.h)) return false;
    frame = heldFrame(dst, angle, straight);
    if (frame.w <= 0 || frame.h <= 0 || double(frame.w) * frame.h > 2 * rc.target.width() * rc.target.height())
        return false;
    // A straight copy's pixels depend on its whole output size alone, a turned one's on its exact size.
    p = {tex, level, s.x, s.y, s.w, s.h, straight ? float(frame.w) : dst.w, straight ? float(frame.h) : dst.h, angle, flip};
    return true;
}

// The held copy of a copy that scales or turns (null while it is new, or where none can be
// held).
SDL_Texture* heldCopy(const RenderContext& rc, const Picture& pic, SDL_Texture* tex, const SDL_Rect& s,
                      const SDL_FRect& dst, double angle, bool flip, bool straight, bool opaque, const HeldFrame& frame,
                      const Picture::Placement& p) {
    return pic.heldCopy(rc.renderer, p, size_t(frame.w) * frame.h * 4, [&] {
        return makeHeldCopy(rc.renderer, tex, s, dst, angle, flip, straight, frame, opaque,
                            static_cast<int>(rc.target.width()), static_cast<int>(rc.target.height()), rc.heldLater);
    });
}

// Whether the engine can draw onto the output now, with what was asked of the renderer before
// drawn first, and the part of the output it may draw on.
bool engineDraws(RenderContext& rc, SDL_Rect& clip) {
    if (!rc.output || SDL_GetRenderTarget(rc.renderer)) return false;
    SDL_RenderFlush(rc.renderer);
    const Bounds v = visibleTarget(rc);
    clip = {static_cast<int>(v.xMin), static_cast<int>(v.yMin), static_cast<int>(v.width()), static_cast<int>(v.height())};
    return true;
}

// A flat fill placed as the renderer places one (its own rounding), drawn by the engine: no
// solid picture made for a translucent colour, and an opaque one filled row by row (the
// renderer's fill slows some tenfold on rows that do not end on its 16-byte steps, a table's
// rows cut by the screen's edge). False where the engine does not draw.
bool fillByEngine(RenderContext& rc, const SDL_FRect& r, SDL_Color c) {
    SDL_Rect clip;
    if (!engineDraws(rc, clip)) return false;
    const SDL_Rect d{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                     std::max(static_cast<int>(r.h), 1)};
    if (c.a == 255)
        fillOpaque(rc.output, clip, d, SDL_MapRGB(rc.output->format, c.r, c.g, c.b));
    else
        blendFill(rc.output, clip, d, (Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
    ++rc.copyCalls;
    return true;
}

// An upright top-to-bottom gradient placed as a flat fill is, drawn by the engine a row at a time
// in the row's colour at its middle: the renderer shades it as two triangles, some tenths of a
// millisecond for a bar across the stage. False where the engine does not draw.
bool gradientByEngine(RenderContext& rc, const SDL_FRect& r, SDL_Color top, SDL_Color bottom) {
    SDL_Rect clip;
    if (!engineDraws(rc, clip)) return false;
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    const int w = std::max(static_cast<int>(r.w), 1), h = std::max(static_cast<int>(r.h), 1);
    auto mix = [](Uint8 a, Uint8 b, double t) { return static_cast<Uint32>(std::lround(a + (b - a) * t)); };
    for (int row = std::max(0, clip.y - y); row < h && y + row < clip.y + clip.h; ++row) {
        const double t = (row + 0.5) / h;
        const Uint32 a = mix(top.a, bottom.a, t), red = mix(top.r, bottom.r, t), green = mix(top.g, bottom.g, t),
                     blue = mix(top.b, bottom.b, t);
        const SDL_Rect line{x, y + row, w, 1};
        if (a == 255)
            fillOpaque(rc.output, clip, line, SDL_MapRGB(rc.output->format, Uint8(red), Uint8(green), Uint8(blue)));
        else if (a > 0)
            blendFill(rc.output, clip, line, (a << 24) | (red << 16) | (green << 8) | blue);
    }
    ++rc.copyCalls;
    return true;
}

// The pixels of `tex` for the engine to draw from onto the software renderer's own output: a
// streaming texture of that renderer in `format` (being a surface, locked it hands over its own
// pixels). False where it cannot be.
bool lockForEngine(RenderContext& rc, SDL_Texture* tex, Uint32 format, BlendSource& src, SDL_Rect& clip) {
    if (!engineDraws(rc, clip)) return false;
    Uint32 f = 0;
    int access = 0;
    if (SDL_QueryTexture(tex, &f, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_STREAMING || f != format)
        return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    src = {static_cast<const Uint32*>(pixels), pitch};
    return true;
}

// A straight copy blended (or, opaque, copied) by the engine itself (see software_blend.hpp).
// False where it cannot (the caller copies as usual).
bool blendByEngine(RenderContext& rc, SDL_Texture* tex, const SDL_Rect& s, const SDL_Rect& d, BlendMod mod,
                   SDL_BlendMode blend) {
    // Blended, a translucent picture; copied as it is, an opaque one neither tinted nor faded.
    const bool replace = blend == SDL_BLENDMODE_NONE;
    if (replace && (mod.r != 255 || mod.g != 255 || mod.b != 255)) return false;
    if (!replace && blend != SDL_BLENDMODE_BLEND) return false;
    BlendSource src;
    SDL_Rect clip;
    // An opaque picture faded (a viewfinder, a backdrop fading in) the same size and untinted:
    // the renderer's own fade of a picture without alpha, done by the engine at a fraction of its cost.
    const bool faded = !replace && s.w == d.w && s.h == d.h && mod.r == 255 && mod.g == 255 && mod.b == 255 &&
                       lockForEngine(rc, tex, SDL_PIXELFORMAT_RGB888, src, clip);
    if (faded) {
        blendFaded(rc.output, clip, src, s, d, mod.a);
        SDL_UnlockTexture(tex);
        return true;
    }
    if (!lockForEngine(rc, tex, replace ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, src, clip)) return false;
    blendCopy(rc.output, clip, src, s, d, mod, replace);
    SDL_UnlockTexture(tex);
    return true;
}

// A turned copy, likewise.
bool turnByEngine(RenderContext& rc, SDL_Texture* tex, const SDL_Rect& s, const Turned& t, BlendMod mod) {
    BlendSource src;
    SDL_Rect clip;
    if (!lockForEngine(rc, tex, SDL_PIXELFORMAT_ARGB8888, src, clip)) return false;
    blendTurned(rc.output, clip, src, s, t, mod);
    SDL_UnlockTexture(tex);
    return true;
}

}  // namespace

void clearOutput(RenderContext& rc) {
    SDL_Rect clip;
    if (engineDraws(rc, clip)) {
        const SDL_Rect all{0, 0, rc.output->w, rc.output->h};
        fillOpaque(rc.output, all, all, SDL_MapRGBA(rc.output->format, 0, 0, 0, 255));
        return;
    }
    SDL_SetRenderDrawColor(rc.renderer, 0, 0, 0, 255);
    SDL_RenderClear(rc.renderer);
}

void forgetScratch(SDL_Renderer* r) {
    std::erase_if(scratches(), [r](const Scratch& s) {
        if (s.renderer != r) return false;
        if (s.texture) SDL_DestroyTexture(s.texture);
        return true;
    });
}

namespace {

// A picture's box placed on the output as the renderer's copy path takes it: the source cut to
// what shows, the destination, the turn and the flip.
struct CopyOnOutput {
    SDL_Rect s;
    SDL_FRect dst;
    double angle = 0;
    bool flip = false, straight = true;
};

enum class Placed { Nothing, Copy, Skewed };

// `cut`: the source cut to what shows; else the whole of it, wherever it lands.
Placed placeCopy(const RenderContext& rc, const SDL_Rect& s, const Bounds& box, const Affine& m, CopyOnOutput& out,
                 bool cut = true) {
    const Point p0 = m.apply({box.xMin, box.yMin});
    const Point p1 = m.apply({box.xMax, box.yMin});
    const Point p3 = m.apply({box.xMin, box.yMax});
    CopyPlacement c{s, p0, {p1.x - p0.x, p1.y - p0.y}, {p3.x - p0.x, p3.y - p0.y}};
    const double lu = std::hypot(c.u.x, c.u.y), lv = std::hypot(c.v.x, c.v.y);
    if (lu < 1e-9 || lv < 1e-9) return Placed::Nothing;
    const double dot = (c.u.x * c.v.x + c.u.y * c.v.y) / (lu * lv);
    if (std::fabs(dot) >= 1e-6) return Placed::Skewed;
    if (cut && !cutToView(c, visibleTarget(rc))) return Placed::Nothing;
    const double ux = c.u.x, uy = c.u.y, vx = c.v.x, vy = c.v.y;
    const double w = std::hypot(ux, uy), h = std::hypot(vx, vy);
    const double cross = ux * vy - uy * vx;
    const double cx = c.p0.x + (ux + vx) / 2, cy = c.p0.y + (uy + vy) / 2;
    out.s = c.s;
    out.dst = {static_cast<float>(cx - w / 2), static_cast<float>(cy - h / 2), static_cast<float>(w),
               static_cast<float>(h)};
    out.angle = uy == 0 && ux > 0 ? 0 : std::atan2(uy, ux) * 180.0 / M_PI;
    out.flip = cross < 0;
    out.straight = !out.flip && std::fabs(out.angle) < 1e-9;
    return Placed::Copy;
}

}  // namespace

namespace {

// A picture's flat colour in its place, tinted: it shows for a frame or two, not long enough to
// be worth a solid picture of its own (see fillBox).
void drawFlat(RenderContext& rc, std::uint32_t argb, const Bounds& box, const Affine& m, double alpha,
              const Color& tint) {
    const Color flat{((argb >> 16) & 255) / 255.0 * tint.r, ((argb >> 8) & 255) / 255.0 * tint.g,
                     (argb & 255) / 255.0 * tint.b, (argb >> 24) / 255.0 * tint.a};
    fillBox(rc, box, m, Fill::solid(flat), alpha, false);
}

// A picture kept as its rows (a stand-in), drawn by the engine straight from them: no texture,
// no held copy. Its flat parts scale the same whichever the filter, and its label is a stand-in's.
// False where the engine does not draw (the caller draws the picture's texture).
bool drawRowsByEngine(RenderContext& rc, const Picture& pic, const CopyOnOutput& c, Uint8 alphaMod, const Color& tint) {
    SDL_Rect clip;
    if (!engineDraws(rc, clip)) return false;  // first: rows are painted only where they are drawn from
    const Picture::Rows* rows = pic.rows();
    if (!rows) return false;
    const BlendSource src{nullptr, 0, rows->starts.data()};
    const BlendMod mod{byte(tint.r), byte(tint.g), byte(tint.b), alphaMod};
    const SDL_FRect& dst = c.dst;
    if (c.straight) {
        const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
        // Placed as the renderer places a copy, its corner and size cut to whole pixels.
        const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
        blendCopy(rc.output, clip, src, c.s, to, mod, plain && pic.isOpaque());
    } else {
        blendTurned(rc.output, clip, src, c.s, {dst.x + dst.w / 2.0, dst.y + dst.h / 2.0, dst.w, dst.h, c.angle, c.flip},
                    mod);
    }
    ++rc.copyCalls;
    return true;
}

// What a held copy is made of: a straight copy the output cuts is held whole (placed in `whole`)
// where the whole is no bigger than the output, since as it slides past an edge its cut changes
// every frame or two and its whole does not; any other, as it is placed.
const CopyOnOutput& heldPlacing(const RenderContext& rc, const CopyOnOutput& cut, const SDL_Rect& s, const Bounds& box,
                                const Affine& m, CopyOnOutput& whole) {
    if (!rc.software || !cut.straight || SDL_RectEquals(&cut.s, &s)) return cut;
    if (placeCopy(rc, s, box, m, whole, false) != Placed::Copy) return cut;
    return double(whole.dst.w) * whole.dst.h <= rc.target.width() * rc.target.height() ? whole : cut;
}

// A held copy drawn from one made off the frame, where this frame is one of a run and the engine
// would blend the held texture itself: translucent, or opaque copied as it is.
HeldLater drawnHeldLater(RenderContext& rc, const Picture& pic, SDL_Texture* tex, const CopyOnOutput& c,
                         const HeldFrame& frame, const Picture::Placement& placement, bool opaque, const Color& tint,
                         Uint8 texAlpha, SDL_BlendMode blend) {
    const BlendMod mod{byte(tint.r), byte(tint.g), byte(tint.b), texAlpha};
    const bool replace = blend == SDL_BLENDMODE_NONE;
    SDL_Rect clip;
    if (!rc.heldLater || (replace && (mod.r != 255 || mod.g != 255 || mod.b != 255)) || (opaque && !replace) ||
        !engineDraws(rc, clip))
        return HeldLater::Cannot;
    const SDL_FRect& dst = c.dst;
    const SDL_FRect at{static_cast<float>(frame.padX), static_cast<float>(frame.padY), dst.w, dst.h};
    // Where the renderer puts the copy's frame: it cuts a copy's corner to whole pixels.
    const SDL_Rect to{static_cast<int>(dst.x) - frame.padX, static_cast<int>(dst.y) - frame.padY, frame.w, frame.h};
    return drawHeldLater(rc, clip, pic, placement, {tex, c.s, at, c.angle, c.flip, c.straight, opaque, frame.w, frame.h},
                         to, mod, replace);
}

}  // namespace

bool landsOnOutput(const RenderContext& rc, const Bounds& box, const Affine& m) {
    if (rc.target.empty()) return true;
    const Bounds v = visibleTarget(rc), b = boundsUnder(m, box);
    return b.xMax > v.xMin && b.xMin < v.xMax && b.yMax > v.yMin && b.yMin < v.yMax;
}

void drawPicture(RenderContext& rc, const Picture& pic, const SourceRect& src, const Bounds& box,
                 const Affine& m, double alpha, const Color& tint) {
    if (alpha <= 0 || box.empty()) return;
    const Uint8 alphaMod = byte(alpha * tint.a);
    if (alphaMod == 0) return;
    const SDL_Rect s{src.x, src.y, src.w ? src.w : pic.width(), src.h ? src.h : pic.height()};
    CopyOnOutput c;
    const Placed placed = placeCopy(rc, s, box, m, c);
    if (placed == Placed::Nothing) return;
    // A picture the frame has no room to paint shows its flat colour where it will show painted.
    if (pic.waitsToPaint(rc.renderer)) {
        drawFlat(rc, pic.flatColour(), box, m, alpha, tint);
        return;
    }
    if (placed == Placed::Copy && drawRowsByEngine(rc, pic, c, alphaMod, tint)) return;
    if (placed == Placed::Copy) {
        const SDL_FRect& dst = c.dst;
        const double angle = c.angle;
        const bool flip = c.flip, straight = c.straight;
        // The texture and its alpha. An opaque picture copied straight has no alpha channel: a
        // plain copy at full alpha, the renderer's fast surface-alpha blend when faded. On the
        // software renderer a small translucent picture fades through a pre-faded copy.
        SDL_Texture* tex = straight ? pic.opaqueTexture(rc.renderer) : nullptr;
        const bool opaque = tex != nullptr;
        Uint8 texAlpha = alphaMod, level = 255;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        if (tex) {
            blend = alphaMod == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        } else if (rc.software && alphaMod != 255) {
            level = Picture::fadeLevel(alphaMod);
            if (level == 0) return;
            if (pic.fadesByCopy(level, rc.output != nullptr)) {
                tex = pic.fadedTexture(rc.renderer, level);
                texAlpha = 255;
            } else {
                level = 255;
            }
        }
        if (!tex) tex = pic.texture(rc.renderer);
        if (!tex) return;
        // The software renderer scales and turns a copy anew every time it draws it, and smooth
        // filtering costs it several times more. A moving copy is drawn unfiltered (motion hides
        // it); one that holds still is transformed once, smooth, and then blitted as it is.
        HeldFrame frame;
        Picture::Placement placement;
        CopyOnOutput whole;
        const CopyOnOutput& kept = heldPlacing(rc, c, s, box, m, whole);
        const bool holds = rc.software && holdable(rc, tex, level, kept.s, kept.dst, angle, flip, straight, frame, placement);
        SDL_Texture* held = nullptr;
        switch (holds ? drawnHeldLater(rc, pic, tex, kept, frame, placement, opaque, tint, texAlpha, blend) : HeldLater::Cannot) {
            case HeldLater::Drawn:
                ++rc.copyCalls;
                return;
            case HeldLater::Unheld:
                break;
            case HeldLater::Cannot:
                if (holds) held = heldCopy(rc, pic, tex, kept.s, kept.dst, angle, flip, straight, opaque, frame, placement);
        }
        if (rc.software && !held) SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        SDL_Texture* drawn = held ? held : tex;
        SDL_SetTextureColorMod(drawn, byte(tint.r), byte(tint.g), byte(tint.b));
        SDL_SetTextureAlphaMod(drawn, texAlpha);
        SDL_SetTextureBlendMode(drawn, blend);
        const BlendMod mod{byte(tint.r), byte(tint.g), byte(tint.b), texAlpha};
        const bool blends = blend == SDL_BLENDMODE_BLEND;
        if (held) {
            // Where the renderer puts the copy's frame: it cuts a copy's corner to whole pixels.
            const SDL_Rect at{static_cast<int>(kept.dst.x) - frame.padX, static_cast<int>(kept.dst.y) - frame.padY,
                              frame.w, frame.h};
            if (!blendByEngine(rc, held, {0, 0, frame.w, frame.h}, at, mod, blend))
                SDL_RenderCopy(rc.renderer, held, nullptr, &at);
        } else if (straight) {
            // Placed as the renderer places a copy, its corner and size cut to whole pixels.
            const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                              static_cast<int>(dst.h)};
            if (!blendByEngine(rc, tex, c.s, to, mod, blend)) SDL_RenderCopyF(rc.renderer, tex, &c.s, &dst);
        } else {
            const Turned turned{dst.x + dst.w / 2.0, dst.y + dst.h / 2.0, dst.w, dst.h, angle, flip};
            if (!blends || !turnByEngine(rc, tex, c.s, turned, mod))
                SDL_RenderCopyExF(rc.renderer, tex, &c.s, &dst, angle, nullptr, flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        }
        ++rc.copyCalls;
        return;
    }
    SDL_Texture* tex = pic.texture(rc.renderer);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, byte(tint.r), byte(tint.g), byte(tint.b));
    SDL_SetTextureAlphaMod(tex, alphaMod);
    const Point corners[4] = {m.apply({box.xMin, box.yMin}), m.apply({box.xMax, box.yMin}),
                              m.apply({box.xMax, box.yMax}), m.apply({box.xMin, box.yMax})};
    const double tw = pic.width(), th = pic.height();
    const SDL_FPoint uv[4] = {{float(s.x / tw), float(s.y / th)},
                              {float((s.x + s.w) / tw), float(s.y / th)},
                              {float((s.x + s.w) / tw), float((s.y + s.h) / th)},
                              {float(s.x / tw), float((s.y + s.h) / th)}};
    const SDL_Color col = sdlColor(tint, alpha);
    const SDL_Color colors[4] = {col, col, col, col};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    geometryQuad(rc, tex, corners, colors, uv);
}

namespace {

// Big translucent fills (curtains, dialog backgrounds) that the engine does not blend itself
// (capture and saving draw on surfaces of their own) are drawn on the software renderer as a
// copy of an opaque picture of their colour, faded by the renderer's surface alpha: several
// times cheaper than its blended fill, to within two levels of a colour channel.
constexpr long kSolidCopyPixels = 64 * 64;
constexpr size_t kSolidColours = 4;

struct Solid {
    Uint32 rgb = 0;
    PictureRef picture;
    std::uint64_t lastUse = 0;
};

SDL_Surface* solidSurface(Uint32 rgb, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0xff000000u | rgb);
    return s;
}

// An opaque picture of one colour at least w x h, or null while the colour is new; the few
// colours in use are kept.
const Picture* solidPicture(Uint32 rgb, int w, int h) {
    // Never destroyed: pictures must not outlive the registry of live pictures at exit.
    static std::vector<Solid>& solids = *new std::vector<Solid>;
    static std::uint64_t uses = 0;
    ++uses;
    for (Solid& s : solids)
        if (s.rgb == rgb && s.picture->width() >= w && s.picture->height() >= h) {
            s.lastUse = uses;
            return s.picture.get();
        }
    // A colour is given a picture once it is asked for twice running: a fill whose colour
    // changes every frame would cost a new picture each time.
    static std::optional<Uint32> lastMissed;
    if (lastMissed != rgb) {
        lastMissed = rgb;
        return nullptr;
    }
    lastMissed.reset();
    std::erase_if(solids, [rgb](const Solid& s) { return s.rgb == rgb; });  // too small now
    if (solids.size() >= kSolidColours)
        solids.erase(std::min_element(solids.begin(), solids.end(),
                                      [](const Solid& a, const Solid& b) { return a.lastUse < b.lastUse; }));
    auto pic = std::make_shared<Picture>(solidSurface(rgb, w, h));
    pic->setOpaque(true);
    pic->setSource([rgb, w, h] { return solidSurface(rgb, w, h); });
    solids.push_back({rgb, pic, uses});
    return pic.get();
}

// The fill as the renderer would place it (its own rounding), cut to the output, copied from a
// solid picture. False where that cannot be done (the caller fills as usual).
bool fillBySolidCopy(RenderContext& rc, const SDL_FRect& r, SDL_Color c) {
    if (!rc.software || c.a == 255 || rc.target.empty()) return false;
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int w = std::max(static_cast<int>(r.w), 1), h = std::max(static_cast<int>(r.h), 1);
    const int tw = static_cast<int>(rc.target.width()), th = static_cast<int>(rc.target.height());
    const int cx0 = std::max(x0, 0), cy0 = std::max(y0, 0);
    const int cx1 = std::min(x0 + w, tw), cy1 = std::min(y0 + h, th);
    if (cx1 <= cx0 || cy1 <= cy0) return false;
    if (static_cast<long>(cx1 - cx0) * (cy1 - cy0) < kSolidCopyPixels) return false;
    const Picture* solid = solidPicture((Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b, tw, th);
    SDL_Texture* tex = solid ? solid->opaqueTexture(rc.renderer) : nullptr;
    if (!tex) return false;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const SDL_Rect src{0, 0, cx1 - cx0, cy1 - cy0};
    const SDL_Rect dst{cx0, cy0, cx1 - cx0, cy1 - cy0};
    SDL_RenderCopy(rc.renderer, tex, &src, &dst);
    ++rc.copyCalls;
    return true;
}

}  // namespace

void fillBox(RenderContext& rc, const Bounds& box, const Affine& m, const Fill& fill, double alpha, bool lasting) {
    if (fill.none || alpha <= 0 || box.empty()) return;
    const Point p0 = m.apply({box.xMin, box.yMin});
    const Point p2 = m.apply({box.xMax, box.yMax});
    const bool axisAligned = std::fabs(m.b) < 1e-12 && std::fabs(m.c) < 1e-12;
    if (axisAligned && !fill.gradient) {
        const SDL_Color c = sdlColor(fill.color, alpha);
        if (c.a == 0) return;
        // An opaque fill is a plain one: blended, a full-stage curtain costs far more on the
        // software renderer, for the same pixels.
        SDL_SetRenderDrawBlendMode(rc.renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(rc.renderer, c.r, c.g, c.b, c.a);
        SDL_FRect r{static_cast<float>(std::min(p0.x, p2.x)), static_cast<float>(std::min(p0.y, p2.y)),
                    static_cast<float>(std::fabs(p2.x - p0.x)), static_cast<float>(std::fabs(p2.y - p0.y))};
        if (fillByEngine(rc, r, c) || (lasting && fillBySolidCopy(rc, r, c))) return;
        SDL_RenderFillRectF(rc.renderer, &r);
        ++rc.copyCalls;
        return;
    }
    const SDL_Color top = sdlColor(fill.color, alpha);
    const SDL_Color bottom = sdlColor(fill.gradient ? fill.color2 : fill.color, alpha);
    // Upright, the gradient runs down the output's rows (the top is the box's top, drawn flipped or not).
    if (axisAligned && m.d > 0) {
        const SDL_FRect r{static_cast<float>(std::min(p0.x, p2.x)), static_cast<float>(p0.y),
                          static_cast<float>(std::fabs(p2.x - p0.x)), static_cast<float>(p2.y - p0.y)};
        if (gradientByEngine(rc, r, top, bottom)) return;
    }
    const Point corners[4] = {p0, m.apply({box.xMax, box.yMin}), p2, m.apply({box.xMin, box.yMax})};
    const SDL_Color colors[4] = {top, top, bottom, bottom};
    geometryQuad(rc, nullptr, corners, colors, nullptr);
}

namespace {

// Whether an upright box reaches over every edge of the output.
bool uprightOverTarget(const RenderContext& rc, const Bounds& box, const Affine& m) {
    if (rc.target.empty() || box.empty()) return false;
    if (std::fabs(m.b) >= 1e-12 || std::fabs(m.c) >= 1e-12) return false;
    const Point p0 = m.apply({box.xMin, box.yMin});
    const Point p2 = m.apply({box.xMax, box.yMax});
    constexpr double e = 1e-6;
    return std::min(p0.x, p2.x) <= rc.target.xMin + e && std::min(p0.y, p2.y) <= rc.target.yMin + e &&
           std::max(p0.x, p2.x) >= rc.target.xMax - e && std::max(p0.y, p2.y) >= rc.target.yMax - e;
}

}  // namespace

bool fillCoversTarget(const RenderContext& rc, const Bounds& box, const Affine& m, const Fill& fill, double alpha) {
    if (fill.none || fill.gradient || sdlColor(fill.color, alpha).a != 255) return false;
    return uprightOverTarget(rc, box, m);
}

bool pictureCoversTarget(const RenderContext& rc, const Picture& pic, const Bounds& box, const Affine& m,
                         double alpha) {
    if (byte(alpha) != 255 || !uprightOverTarget(rc, box, m)) return false;
    // Where the copy lands in whole pixels, as the renderer cuts it.
    CopyOnOutput c;
    if (placeCopy(rc, {0, 0, pic.width(), pic.height()}, box, m, c) != Placed::Copy || !c.straight) return false;
    const int x = static_cast<int>(c.dst.x), y = static_cast<int>(c.dst.y);
    const int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
    return x <= rc.target.xMin && y <= rc.target.yMin && x + w >= rc.target.xMax && y + h >= rc.target.yMax &&
           pic.isOpaque();
}

void drawSegment(RenderContext& rc, Point p, Point q, double width, const Affine& m, const Color& c, double alpha) {
    const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
    if (len < 1e-9 || width <= 0) return;
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    const Point corners[4] = {m.apply({p.x + nx, p.y + ny}), m.apply({q.x + nx, q.y + ny}),
                              m.apply({q.x - nx, q.y - ny}), m.apply({p.x - nx, p.y - ny})};
    const SDL_Color col = sdlColor(c, alpha);
    const SDL_Color colors[4] = {col, col, col, col};
    geometryQuad(rc, nullptr, corners, colors, nullptr);
}

}  // namespace engine
