#pragma once
#include "engine/display/display.hpp"

namespace game {

// The stage's centre and visible edges in content units.
struct Screen {
    double centerX = 512, centerY = 384;
    double screenTop = 0, screenBottom = 768, screenLeft = 0, screenRight = 1024;
    double screenWidth = 1024, screenHeight = 768;  // computed once at start

    void computeEdges(const engine::Viewport& vp);
    void computeSize(const engine::Viewport& vp);
};

}  // namespace game
