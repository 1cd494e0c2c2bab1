#include "engine/display/render.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
    SDL_RenderGeometry(rc.renderer, tex, v, 4, idx, 6);
    ++rc.geometryCalls;
}

}  // namespace

RenderContext makeRenderContext(SDL_Renderer* renderer, Assets* assets, double pixelScale) {
    RenderContext rc;
    rc.renderer = renderer;
    rc.assets = assets;
    rc.pixelScale = pixelScale;
    SDL_RendererInfo info;
    rc.software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    int w = 0, h = 0;
    if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0) rc.target = {0, 0, double(w), double(h)};
    return rc;
}

void drawPicture(RenderContext& rc, const Picture& pic, const SourceRect& src, const Bounds& box,
                 const Affine& m, double alpha, const Color& tint) {
    if (alpha <= 0 || box.empty()) return;
    SDL_Texture* tex = pic.texture(rc.renderer);
    if (!tex) return;
    const Uint8 alphaMod = byte(alpha * tint.a);
    if (alphaMod == 0) return;
    SDL_SetTextureColorMod(tex, byte(tint.r), byte(tint.g), byte(tint.b));
    SDL_SetTextureAlphaMod(tex, alphaMod);
    SDL_Rect s{src.x, src.y, src.w ? src.w : pic.width(), src.h ? src.h : pic.height()};
    // The copy path of the software renderer: a faded picture draws from a pre-faded copy.
    auto copyTexture = [&]() -> SDL_Texture* {
        if (!rc.software || alphaMod == 255) return tex;
        SDL_Texture* faded = pic.fadedTexture(rc.renderer, alphaMod);
        if (!faded) return tex;
        SDL_SetTextureColorMod(faded, byte(tint.r), byte(tint.g), byte(tint.b));
        return faded;
    };

    const Point p0 = m.apply({box.xMin, box.yMin});
    const Point p1 = m.apply({box.xMax, box.yMin});
    const Point p3 = m.apply({box.xMin, box.yMax});
    const double ux = p1.x - p0.x, uy = p1.y - p0.y, vx = p3.x - p0.x, vy = p3.y - p0.y;
    const double lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
    if (lu < 1e-9 || lv < 1e-9) return;
    const double dot = (ux * vx + uy * vy) / (lu * lv);
    if (std::fabs(dot) < 1e-6) {
        const double cross = ux * vy - uy * vx;
        const double cx = p0.x + (ux + vx) / 2, cy = p0.y + (uy + vy) / 2;
        SDL_FRect dst{static_cast<float>(cx - lu / 2), static_cast<float>(cy - lv / 2), static_cast<float>(lu),
                      static_cast<float>(lv)};
        const double angle = uy == 0 && ux > 0 ? 0 : std::atan2(uy, ux) * 180.0 / M_PI;
        const bool flip = cross < 0;
        if (!flip && std::fabs(angle) < 1e-9) {
            // An opaque picture at full alpha is a plain copy: no blending needed (a full-stage
            // background costs several times more blended on the software renderer).
            SDL_SetTextureBlendMode(tex, alphaMod == 255 && pic.isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopyF(rc.renderer, copyTexture(), &s, &dst);
        } else {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyExF(rc.renderer, copyTexture(), &s, &dst, angle, nullptr,
                              flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        }
        ++rc.copyCalls;
        return;
    }
    const Point corners[4] = {p0, p1, m.apply({box.xMax, box.yMax}), p3};
    const double tw = pic.width(), th = pic.height();
    const SDL_FPoint uv[4] = {{float(s.x / tw), float(s.y / th)},
                              {float((s.x + s.w) / tw), float(s.y / th)},
                              {float((s.x + s.w) / tw), float((s.y + s.h) / th)},
                              {float(s.x / tw), float((s.y + s.h) / th)}};
    const SDL_Color c = sdlColor(tint, alpha);
    const SDL_Color colors[4] = {c, c, c, c};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    geometryQuad(rc, tex, corners, colors, uv);
}

void fillBox(RenderContext& rc, const Bounds& box, const Affine& m, const Fill& fill, double alpha) {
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
        SDL_RenderFillRectF(rc.renderer, &r);
        ++rc.copyCalls;
        return;
    }
    const Point corners[4] = {p0, m.apply({box.xMax, box.yMin}), p2, m.apply({box.xMin, box.yMax})};
    const SDL_Color top = sdlColor(fill.color, alpha);
    const SDL_Color bottom = sdlColor(fill.gradient ? fill.color2 : fill.color, alpha);
    const SDL_Color colors[4] = {top, top, bottom, bottom};
    geometryQuad(rc, nullptr, corners, colors, nullptr);
}

bool fillCoversTarget(const RenderContext& rc, const Bounds& box, const Affine& m, const Fill& fill, double alpha) {
    if (fill.none || fill.gradient || rc.target.empty() || box.empty()) return false;
    if (std::fabs(m.b) >= 1e-12 || std::fabs(m.c) >= 1e-12) return false;
    if (sdlColor(fill.color, alpha).a != 255) return false;
    const Point p0 = m.apply({box.xMin, box.yMin});
    const Point p2 = m.apply({box.xMax, box.yMax});
    constexpr double e = 1e-6;
    return std::min(p0.x, p2.x) <= rc.target.xMin + e && std::min(p0.y, p2.y) <= rc.target.yMin + e &&
           std::max(p0.x, p2.x) >= rc.target.xMax - e && std::max(p0.y, p2.y) >= rc.target.yMax - e;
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
