#include "engine/widget/clip_group.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/display/render.hpp"

namespace engine {

void ClipGroup::draw(RenderContext& rc, const Affine& m, double a) {
    if (clipWidth <= 0 || clipHeight <= 0 || !rc.renderer) return;
    const Bounds placed = boundsUnder(m, {0, 0, clipWidth, clipHeight});
    // Edges rounded to the nearest pixel, so neighbouring clips neither overlap nor leave a gap.
    const int left = static_cast<int>(std::lround(placed.xMin)), top = static_cast<int>(std::lround(placed.yMin));
    SDL_Rect box{left, top, static_cast<int>(std::lround(placed.xMax)) - left,
                 static_cast<int>(std::lround(placed.yMax)) - top};
    if (box.w <= 0 || box.h <= 0) return;
    // A clip off the output shows nothing: its contents are not drawn (nor painted) at all.
    if (!rc.target.empty()) {
        const SDL_Rect output{static_cast<int>(rc.target.xMin), static_cast<int>(rc.target.yMin),
                              static_cast<int>(rc.target.width()), static_cast<int>(rc.target.height())};
        if (SDL_IntersectRect(&box, &output, &box) != SDL_TRUE) return;
    }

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
