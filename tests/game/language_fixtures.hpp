#pragma once
// A game in one language, and the letters of a text as the game draws them.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/tables/defaults.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/play.hpp"

namespace language_test {

// A game whose saved settings hold this language (the device is not asked again).
inline testing_support::GameOptions inLanguage(const std::string& key, testing_support::GameOptions o = {}) {
    auto settings = game::tables::settings();
    settings["language"] = key;
    settings["checkDeviceLanguage"] = false;
    o.save("table_settings.json", settings);
    return o;
}

using testing_support::inScene;

// The coverage of a text's letters as the game draws them, alone, at one pixel per stage unit:
// shown as when the text is shown (also while it waits hidden), and clipped to the visible stage.
struct Letters {
    double left = 0, top = 0;  // stage position of pixel (0, 0)
    int width = 0, height = 0;
    std::vector<unsigned char> alpha;  // row by row
    unsigned char at(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

inline Letters drawnLetters(testing_support::GameHarness& h, engine::Text& text) {
    const bool visible = text.isVisible;
    const double opacity = text.alpha;
    text.isVisible = true;
    text.alpha = 1;
    auto picture = h.engine().display.capture(text.shared_from_this(), h.engine().viewport());
    text.isVisible = visible;
    text.alpha = opacity;
    Letters out;
    if (!picture || !picture->picture()) return out;
    SDL_Surface* s = picture->picture()->surface();
    out.left = picture->x - picture->width / 2;
    out.top = picture->y - picture->height / 2;
    out.width = s->w;
    out.height = s->h;
    out.alpha.resize(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            out.alpha[static_cast<size_t>(y) * s->w + x] = a;
        }
    }
    SDL_UnlockSurface(s);
    picture->removeSelf();
    return out;
}

// The bounds of the letters a text draws, in stage units; nothing when it draws no letter.
inline std::optional<engine::Bounds> drawnBounds(testing_support::GameHarness& h, engine::Text& text) {
    const Letters letters = drawnLetters(h, text);
    int xMin = letters.width, yMin = letters.height, xMax = -1, yMax = -1;
    for (int y = 0; y < letters.height; ++y)
        for (int x = 0; x < letters.width; ++x)
            if (letters.at(x, y)) {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
                yMin = std::min(yMin, y);
                yMax = std::max(yMax, y);
            }
    if (xMax < 0) return std::nullopt;
    engine::Bounds drawn{letters.left + xMin, letters.top + yMin, letters.left + xMax + 1, letters.top + yMax + 1};
    // Letters that reach the edge of the visible stage may go on beyond it, as far as their box.
    const engine::Bounds box = text.contentBounds();
    const auto& vp = h.engine().viewport();
    if (drawn.xMin <= vp.screenLeft() + 1) drawn.xMin = std::min(drawn.xMin, box.xMin);
    if (drawn.yMin <= vp.screenTop() + 1) drawn.yMin = std::min(drawn.yMin, box.yMin);
    if (drawn.xMax >= vp.screenRight() - 1) drawn.xMax = std::max(drawn.xMax, box.xMax);
    if (drawn.yMax >= vp.screenBottom() - 1) drawn.yMax = std::max(drawn.yMax, box.yMax);
    return drawn;
}

}  // namespace language_test
