#include "engine/display/text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/display/fonts.hpp"
#include "engine/display/frame_work.hpp"
#include "engine/display/render.hpp"

namespace engine {
namespace {

Uint8 b8(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// White letters with coverage in alpha, laid out in a box of `boxW` pixels (0: natural).
SDL_Surface* renderLetters(TTF_Font* font, const std::string& text, int boxW, Align align) {
    const SDL_Color white{255, 255, 255, 255};
    TTF_SetFontWrappedAlign(font, align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, boxW > 0 ? boxW : 0);
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba || boxW <= 0 || rgba->w == boxW) return rgba;
    // Place the lines in the box by the alignment.
    SDL_Surface* box = newRgbaSurface(boxW, rgba->h);
    const int slack = boxW - rgba->w;
    SDL_Rect at{align == Align::Center ? slack / 2 : align == Align::Right ? slack : 0, 0, rgba->w, rgba->h};
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(rgba, nullptr, box, &at);
    SDL_FreeSurface(rgba);
    return box;
}

// Colours white letters: each row takes its colour from a top-to-bottom fill.
void colourLetters(SDL_Surface* s, const Fill& fill, double alphaScale, int rowsTop, int rowsTotal) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const double t = rowsTotal > 1 ? std::clamp(double(y + rowsTop) / (rowsTotal - 1), 0.0, 1.0) : 0;
        const Color& c0 = fill.color;
        const Color& c1 = fill.gradient ? fill.color2 : fill.color;
        const Color c{c0.r + (c1.r - c0.r) * t, c0.g + (c1.g - c0.g) * t, c0.b + (c1.b - c0.b) * t,
                      c0.a + (c1.a - c0.a) * t};
        if (s->format->format == SDL_PIXELFORMAT_RGBA32) {
            // Bytes R, G, B, A: the coverage in A scales the fill's alpha (a text's surfaces are all RGBA32).
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            const Uint8 r = b8(c.r), g = b8(c.g), b = b8(c.b);
            const unsigned k = b8(c.a * alphaScale);
            for (int x = 0; x < s->w; ++x, p += 4) {
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = static_cast<Uint8>((p[3] * k + 127) / 255);
            }
            continue;
        }
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            row[x] = SDL_MapRGBA(s->format, b8(c.r), b8(c.g), b8(c.b), b8(a / 255.0 * c.a * alphaScale));
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

Text::Text(Fonts& fonts, std::string text, TextStyle style, bool embossedText)
    : embossed(embossedText), fonts_(fonts), text_(std::move(text)), style_(std::move(style)) {
    layout();
}

void Text::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    layout();
}

void Text::setStyle(const TextStyle& s) {
    style_ = s;
    layout();
}

void Text::setFontSize(double size) {
    style_.fontSize = size;
    layout();
}

std::string Text::key() const {
    std::ostringstream k;
    k << text_ << '\x1f' << style_.font << '\x1f' << style_.fontSize << '\x1f' << style_.wrapWidth << '\x1f'
      << style_.boxHeight << '\x1f' << int(style_.align) << '\x1f' << embossed;
    for (const Color& c : {fill.color, fill.color2, highlight, shadow}) k << ',' << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
    k << fill.gradient;
    return k.str();
}

void Text::layout() {
    cached_.reset();
    measuredEmbossed_ = embossed;
    if (text_.empty()) {
        width = style_.wrapWidth;
        height = style_.boxHeight;
        return;
    }
    PictureRef p = render(1);
    width = style_.wrapWidth > 0 ? style_.wrapWidth : (p ? p->width() : 0);
    height = style_.boxHeight > 0 ? style_.boxHeight : (p ? p->height() : 0);
    cached_ = p;
    cachedRes_ = 1;
    cachedKey_ = key();
}

PictureRef Text::render(double res) const {
    if (text_.empty()) return nullptr;
    ++frame_work::textsRendered;
    TTF_Font* font = fonts_.get(style_.font, static_cast<int>(std::lround(style_.fontSize * res)), detectScript(text_));
    if (!font) return nullptr;
    const int boxW = style_.wrapWidth > 0 ? static_cast<int>(std::lround(style_.wrapWidth * res)) : 0;
    SDL_Surface* letters = renderLetters(font, text_, boxW, style_.align);
    if (!letters) return nullptr;
    if (!embossed) {
        colourLetters(letters, fill, 1, 0, letters->h);
        return std::make_shared<Picture>(letters);
    }
    // Embossing: shadow up-left, highlight down-right, letters on top; one pixel of room each way.
    const int off = std::max(1, static_cast<int>(std::lround(res)));
    SDL_Surface* out = newRgbaSurface(letters->w + 2 * off, letters->h + 2 * off);
    auto layer = [&](const Fill& f, int dx, int dy) {
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(letters, SDL_PIXELFORMAT_RGBA32, 0);
        colourLetters(copy, f, 1, 0, copy->h);
        SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_BLEND);
        SDL_Rect at{off + dx, off + dy, copy->w, copy->h};
        SDL_BlitSurface(copy, nullptr, out, &at);
        SDL_FreeSurface(copy);
    };
    layer(Fill::solid(shadow), -off, -off);
    layer(Fill::solid(highlight), off, off);
    layer(fill, 0, 0);
    SDL_FreeSurface(letters);
    return std::make_shared<Picture>(out);
}

void Text::draw(RenderContext& rc, const Affine& m, double a) {
    if (text_.empty()) return;
    const double ppu = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const double res = std::clamp(std::ceil(ppu * 2) / 2, 0.5, 4.0);
    const std::string k = key();
    // While its scale moves (a zoom) a text keeps the letters it has, scaled: laying them out
    // again at each step of a growing zoom costs far more than a frame. Once the scale holds,
    // the letters are made at the resolution it needs.
    const bool scaling = lastPpu_ >= 0 && ppu != lastPpu_;
    lastPpu_ = ppu;
    if (!cached_ || cachedKey_ != k || (cachedRes_ != res && !scaling)) {
        cached_ = render(res);
        cachedRes_ = res;
        cachedKey_ = k;
    }
    if (!cached_) return;
    const Bounds b = localBounds();
    // The letters are drawn at their own height from the top of the box.
    const double w = cached_->width() / res, h = cached_->height() / res;
    // The emboss lies outside a box fixed by the style, or one measured without it.
    const double extra = embossed ? std::max(1.0, std::round(res)) / res : 0;
    const double ex = style_.wrapWidth > 0 || !measuredEmbossed_ ? extra : 0;
    const double ey = style_.boxHeight > 0 || !measuredEmbossed_ ? extra : 0;
    Bounds box{b.xMin - ex, b.yMin - ey, b.xMin - ex + w, b.yMin - ey + h};
    drawPicture(rc, *cached_, {}, box, m, a);
}

}  // namespace engine
