#include "engine/widget/clip_group.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/display/render.hpp"

namespace engine {

void ClipGroup::draw(RenderContext& rc, const Affine& m, double a) {
    if (clipWidth <= 0 || clipHeight <= 0 || !rc.renderer) return;
    const Point c[4] = {m.apply({0, 0}), m.apply({clipWidth, 0}), m.apply({clipWidth, clipHeight}),
                        m.apply({0, clipHeight})};
    double x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const Point& p : c) {
        x0 = std::min(x0, p.x); y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x); y1 = std::max(y1, p.y);
    }
    // Edges rounded to the nearest pixel, so neighbouring clips neither overlap nor leave a gap.
    const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
    SDL_Rect box{left, top, static_cast<int>(std::lround(x1)) - left, static_cast<int>(std::lround(y1)) - top};
    if (box.w <= 0 || box.h <= 0) return;

    // Nested clips show only what lies inside both.
    const bool hadClip = SDL_RenderIsClipEnabled(rc.renderer) == SDL_TRUE;
    SDL_Rect previous{0, 0, 0, 0};
    if (hadClip) {
        SDL_RenderGetClipRect(rc.renderer, &previous);
        SDL_Rect both;
        if (SDL_IntersectRect(&box, &previous, &both) != SDL_TRUE) return;
        box = both;
    }
    SDL_RenderSetClipRect(rc.renderer, &box);
    Group::draw(rc, m, a);
    SDL_RenderSetClipRect(rc.renderer, hadClip ? &previous : nullptr);
}

}  // namespace engine
