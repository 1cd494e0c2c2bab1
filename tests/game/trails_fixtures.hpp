#pragma once
// Steps the trail tests share: the ways out of a scene and the random gravel step.
#include <string>

#include "tests/support/play.hpp"

namespace trails_test {

using namespace testing_support;

// One of footstepsGravel1 to footstepsGravel5 plays at 0.6.
inline bool gravelStep(GameHarness& h) {
    for (int i = 1; i <= 5; ++i)
        if (std::abs(effectVolume(h, "footstepsGravel" + std::to_string(i)) - 0.75 * 0.6) < 1e-9) return true;
    return false;
}

// The same game on a wide screen (2048 x 1024 pixels) or on the stage's own shape.
inline GameOptions onScreen(GameOptions o, bool isWide) {
    if (isWide) {
        o.width = 2048;
        o.height = 1024;
    }
    return o;
}

// The carved door of the fourth trail (the ring lock's member): a tap on each stone's hit circle,
// numbered from 1 clockwise from the top.
inline void tapRingStone(GameHarness& h, int i) {
    static const engine::Point kHit[] = {{510, 230}, {623, 270}, {667, 382}, {623, 494},
                                         {513, 542}, {403, 494}, {359, 384}, {400, 273}};
    h.tap(kHit[i - 1].x, kHit[i - 1].y);
}

enum class Move { Zoom, Fade, SlideLeft, SlideRight };

struct Way {
    Move move;
    std::string to;
    double x = 0, y = 0, factor = 4;  // zooms only
};

// The scene change that has just begun from `from` (the tap was the last step).
inline void expectWay(GameHarness& h, const std::string& from, const Way& w) {
    switch (w.move) {
        case Move::Zoom: expectZoomTo(h, from, w.to, w.x, w.y, w.factor); break;
        case Move::Fade: expectFade(h, from, w.to); break;
        case Move::SlideLeft:
        case Move::SlideRight: {
            h.advance(400);
            EXPECT_EQ(h.currentScene(), w.to);
            auto view = h.engine().scenes.getScene(w.to)->viewRef();
            // A slide left brings the new scene in from the right.
            if (w.move == Move::SlideLeft) EXPECT_GT(view->x, 100);
            else EXPECT_LT(view->x, -100);
            h.advance(1000);
            EXPECT_FALSE(h.engine().scenes.isTransitioning());
            break;
        }
    }
}

}  // namespace trails_test
