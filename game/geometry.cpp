/*
 * Centres the visible area on the content's middle, so its edges can lie outside the content.
 */
#include "game/geometry.hpp"

#include "game/config.hpp"

namespace game {

// A visible height of 800 gives a top of 384 - 400 = -16 and a bottom of 784.
void Screen::computeEdges(const engine::Viewport& vp) {
    centerX = config::kContentWidth / 2;
    centerY = config::kContentHeight / 2;
    screenTop = centerY - vp.visibleHeight() / 2;
    screenBottom = centerY + vp.visibleHeight() / 2;
    screenLeft = centerX - vp.visibleWidth() / 2;
    screenRight = centerX + vp.visibleWidth() / 2;
}

void Screen::computeSize(const engine::Viewport& vp) {
    screenWidth = vp.visibleWidth();
    screenHeight = vp.visibleHeight();
}

}  // namespace game
