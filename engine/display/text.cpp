#include "engine/display/text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/display/bidi.hpp"
#include "engine/display/fonts.hpp"
#include "engine/display/frame_work.hpp"
#include "engine/display/render.hpp"

namespace engine {
namespace {

Uint8 b8(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// A surface's alpha laid over the coverage at (x, y), cut where it falls outside.
void coverFrom(SDL_Surface* s, LaidOutText& letters, int x, int y) {
    const int x0 = std::max(0, x), x1 = std::min(letters.width, x + s->w);
    const int y0 = std::max(0, y), y1 = std::min(letters.height, y + s->h);
    SDL_LockSurface(s);
    for (int row = y0; row < y1; ++row) {
        const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (row - y) * s->pitch);
        std::uint8_t* out = letters.coverage.data() + static_cast<size_t>(row) * letters.width;
        for (int col = x0; col < x1; ++col) out[col] = std::max(out[col], static_cast<std::uint8_t>(in[col - x] >> 24));
    }
    SDL_UnlockSurface(s);
}

SDL_Surface* argb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

int lineStart(Align align, int room, int lineWidth) {
    return align == Align::Center ? (room - lineWidth + 1) / 2 : align == Align::Right ? room - lineWidth : 0;
}

// A right-to-left text with runs that read left to right (a location number, a name in Latin
// letters). SDL_ttf sets a whole line in one direction, so the text is broken into lines here,
// at spaces as SDL_ttf breaks them, and each line is handed over in the order whose
// right-to-left setting reads right (bidi.hpp): one call a line keeps its height and baseline
// those of SDL_ttf's own lines.
LaidOutRef layOutMixedLetters(TTF_Font* font, const std::string& text, int boxW, Align align) {
    struct Line {
        SDL_Surface* surface = nullptr;
        int width = 0;
    };
    std::vector<Line> lines;
    auto measure = [font](const std::string& s) {
        int w = 0;
        return s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, nullptr) != 0 ? 0 : w;
    };
    const std::u32string all = bidi::decodeUtf8(text);
    for (size_t start = 0; start <= all.size();) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        const bidi::Paragraph para(all.substr(start, end - start));
        start = end + 1;
        size_t from = 0;
        do {
            // The longest run of whole words from `from` that fits; a word wider than the box alone
            // is cut where it stops fitting.
            size_t to = para.size();
            std::string set = para.lineForRightToLeft(from, to);
            // One word more at a time until one does not fit, the whole rest measured only when
            // every word of it does: measured for every line, a long paragraph cost its square.
            size_t fits = from;
            bool overflows = false;
            if (boxW > 0) {
                for (size_t space = para.text().find(U' ', from + 1); space != std::u32string::npos && space < para.size();
                     space = para.text().find(U' ', space + 1)) {
                    if (measure(para.lineForRightToLeft(from, space)) > boxW) {
                        overflows = true;
                        break;
                    }
                    fits = space;
                }
                overflows = overflows || measure(set) > boxW;
            }
            if (overflows) {
                if (fits == from) {
                    fits = from + 1;
                    while (fits + 1 < para.size() && para.text()[fits] != U' ' &&
                           measure(para.lineForRightToLeft(from, fits + 1)) <= boxW)
                        ++fits;
                }
                to = fits;
                set = para.lineForRightToLeft(from, to);
            }
            Line line;
            if (!set.empty() && (line.surface = argb(TTF_RenderUTF8_Blended(font, set.c_str(), SDL_Color{255, 255, 255, 255}))))
                line.width = measure(set);
            lines.push_back(line);
            from = to < para.size() && para.text()[to] == U' ' ? to + 1 : to;
        } while (from < para.size());
    }
    int widest = 0, tallest = TTF_FontHeight(font);
    for (const Line& l : lines) {
        widest = std::max(widest, l.width);
        if (l.surface) tallest = std::max(tallest, l.surface->h);
    }
    // As SDL_ttf's own lines: a box's width once the text is broken or aligned in it, a line
    // every line skip, the last as tall as the tallest.
    const int w = boxW > 0 && (lines.size() > 1 || align != Align::Left) ? boxW : widest;
    const int skip = TTF_FontLineSkip(font);
    auto letters = std::make_shared<LaidOutText>(w, static_cast<int>(lines.size() - 1) * skip + tallest);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].surface) continue;
        coverFrom(lines[i].surface, *letters, lineStart(align, w, lines[i].width), static_cast<int>(i) * skip);
        SDL_FreeSurface(lines[i].surface);
    }
    return letters;
}

// White letters laid out by SDL_ttf in a box of `boxW` pixels (0: natural), kept as coverage.
LaidOutRef layOutLetters(TTF_Font* font, const std::string& text, int boxW, Align align, bool rightToLeft) {
    if (rightToLeft && bidi::hasLeftToRightRuns(text)) return layOutMixedLetters(font, text, boxW, align);
    const SDL_Color white{255, 255, 255, 255};
    TTF_SetFontWrappedAlign(font, align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_LEFT);
    // One line at its natural width, or one that fits its box, needs no line breaking: the plain
    // call sets it in one pass where the wrapping one measures each line before it sets it, and
    // the line is placed in the box as SDL_ttf places its own (half the box less half the line).
    // The same pixels, a third of the cost or less.
    const bool noBreaks = text.find_first_of("\r\n") == std::string::npos;
    int natural = 0;
    const bool oneLine = noBreaks && (boxW <= 0 || (TTF_SizeUTF8(font, text.c_str(), &natural, nullptr) == 0 && natural <= boxW));
    SDL_Surface* s = argb(oneLine ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                  : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, boxW > 0 ? boxW : 0));
    if (!s) return nullptr;
    // Lines narrower than the box are placed in it by the alignment (cut where wider).
    const int w = boxW > 0 ? boxW : s->w;
    auto letters = std::make_shared<LaidOutText>(w, s->h);
    const int slack = w - s->w;
    const int x = oneLine ? (align == Align::Center ? w / 2 - s->w / 2 : align == Align::Right ? slack : 0)
                          : (align == Align::Center ? slack / 2 : align == Align::Right ? slack : 0);
    coverFrom(s, *letters, x, 0);
    SDL_FreeSurface(s);
    return letters;
}

// A row's colour, from a top-to-bottom fill.
struct RowColour {
    Uint8 r, g, b;
    unsigned k;  // scales the coverage into alpha
};
RowColour rowColour(const Fill& fill, int y, int rows) {
    const double t = rows > 1 ? std::clamp(double(y) / (rows - 1), 0.0, 1.0) : 0;
    const Color& c0 = fill.color;
    const Color& c1 = fill.gradient ? fill.color2 : fill.color;
    return {b8(c0.r + (c1.r - c0.r) * t), b8(c0.g + (c1.g - c0.g) * t), b8(c0.b + (c1.b - c0.b) * t),
            b8(c0.a + (c1.a - c0.a) * t)};
}
Uint8 alphaOf(std::uint8_t cover, unsigned k) { return static_cast<Uint8>((cover * k + 127) / 255); }

// The letters coloured into ARGB8888 pixels of their size.
void colourInto(const LaidOutText& l, const Fill& fill, void* pixels, int pitch) {
    for (int y = 0; y < l.height; ++y) {
        const RowColour c = rowColour(fill, y, l.height);
        const Uint32 rgb = (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
        const std::uint8_t* in = l.coverage.data() + static_cast<size_t>(y) * l.width;
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < l.width; ++x) out[x] = (Uint32(alphaOf(in[x], c.k)) << 24) | rgb;
    }
}

// One pixel blended over another as the renderer's surfaces blend them (ARGB8888): each channel
// the source's share by its alpha and the rest the destination's, each share cut to whole steps.
Uint32 blendOver(Uint32 d, Uint32 s) {
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    auto channel = [&](int shift, Uint32 share) {
        return ((((s >> shift) & 0xff) * share >> 8) + (((d >> shift) & 0xff) * (255 - a) >> 8)) << shift;
    };
    return channel(24, 255) | channel(16, a) | channel(8, a) | channel(0, a);
}

// Embossing: shadow up-left, highlight down-right, letters on top, `off` pixels of room each way.
// Each pixel is worked out once from the three layers over it, in the order they lie.
bool embossInto(const LaidOutText& l, const Fill& fill, Color highlight, Color shadow, int off, SDL_Surface* into) {
    const int w = std::min(into->w, l.width + 2 * off), h = std::min(into->h, l.height + 2 * off);
    const RowColour shade = rowColour(Fill::solid(shadow), 0, 1), light = rowColour(Fill::solid(highlight), 0, 1);
    auto rgb = [](const RowColour& c) { return (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b; };
    const Uint32 shadeRgb = rgb(shade), lightRgb = rgb(light);
    // The coverage at (x, y) of the letters placed `at` pixels right and down, 0 outside them.
    auto cover = [&l](int x, int y, int at) -> std::uint8_t {
        x -= at;
        y -= at;
        return x >= 0 && y >= 0 && x < l.width && y < l.height ? l.coverage[size_t(y) * l.width + x] : 0;
    };
    SDL_LockSurface(into);
    for (int y = 0; y < h; ++y) {
        const RowColour letters = rowColour(fill, y - off, l.height);
        const Uint32 lettersRgb = rgb(letters);
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(into->pixels) + y * into->pitch);
        for (int x = 0; x < w; ++x) {
            Uint32 p = 0;
            if (const std::uint8_t c = cover(x, y, 0)) p = blendOver(p, (Uint32(alphaOf(c, shade.k)) << 24) | shadeRgb);
            if (const std::uint8_t c = cover(x, y, 2 * off)) p = blendOver(p, (Uint32(alphaOf(c, light.k)) << 24) | lightRgb);
            if (const std::uint8_t c = cover(x, y, off)) p = blendOver(p, (Uint32(alphaOf(c, letters.k)) << 24) | lettersRgb);
            out[x] = p;
        }
    }
    SDL_UnlockSurface(into);
    return true;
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

// Only the size is needed now: the letters are coloured when first drawn, in the colours set by then.
void Text::layout() {
    cached_.reset();
    language_ = languageOf(text_);
    measuredEmbossed_ = embossed;
    letters_.reset();
    if (text_.empty()) {
        width = style_.wrapWidth;
        height = style_.boxHeight;
        return;
    }
    letters_ = lettersAt(1);
    const int room = embossed ? 2 : 0;
    width = style_.wrapWidth > 0 ? style_.wrapWidth : (letters_ ? letters_->width + room : 0);
    height = style_.boxHeight > 0 ? style_.boxHeight : (letters_ ? letters_->height + room : 0);
}

// A text keeps the language it was set in; only CJK letters draw differently by language.
std::string Text::languageOf(const std::string& text) const {
    return style_.language.empty() && detectScript(text) == Script::Cjk ? fonts_.languageOfTexts() : style_.language;
}

Text::Setting Text::settingOf(const std::string& text, const std::string& language, double res) const {
    Setting s;
    s.script = detectScript(text);
    s.size = static_cast<int>(std::lround(style_.fontSize * res));
    s.boxW = style_.wrapWidth > 0 ? static_cast<int>(std::lround(style_.wrapWidth * res)) : 0;
    const FontFace& face = fonts_.faceFor(style_.font, s.script, language);
    s.key = face.file + '\x1f' + std::to_string(face.index) + '\x1f' + std::to_string(s.size) + '\x1f' +
            std::to_string(int(s.script)) + '\x1f' + std::to_string(s.boxW) + '\x1f' + std::to_string(int(style_.align)) +
            '\x1f' + text;
    return s;
}

LaidOutRef Text::lettersAt(double res) const {
    if (text_.empty()) return nullptr;
    const Setting s = settingOf(text_, language_, res);
    if (LaidOutRef kept = fonts_.laidOut(s.key)) return kept;
    ++frame_work::textsRendered;
    TTF_Font* font = fonts_.get(style_.font, s.size, s.script, language_);
    if (!font) return nullptr;
    LaidOutRef letters = layOutLetters(font, text_, s.boxW, style_.align, s.script == Script::Arabic || s.script == Script::ArabicWithLatin);
    fonts_.keepLaidOut(s.key, letters);
    return letters;
}

void Text::layOutAhead(const std::string& text) const {
    if (text.empty() || text == text_) return;
    const std::string language = languageOf(text);
    const Setting s = settingOf(text, language, 1);
    const bool rightToLeft = s.script == Script::Arabic || s.script == Script::ArabicWithLatin;
    const int boxW = s.boxW;
    const Align align = style_.align;
    fonts_.layOutAhead(s.key, style_.font, s.size, s.script, language,
                       [text, boxW, align, rightToLeft](TTF_Font* font) { return layOutLetters(font, text, boxW, align, rightToLeft); });
}

void Text::keepLaidOutForTheRun() const {
    if (letters_) fonts_.keepLaidOutForTheRun(settingOf(text_, language_, 1).key, letters_);
}

bool Text::layingOut(const std::string& text) const {
    return !text.empty() && fonts_.layingOut(settingOf(text, languageOf(text), 1).key);
}

PictureRef Text::picture(LaidOutRef letters, double res) const {
    if (!letters) return nullptr;
    const Look lk = look();
    const int off = lk.embossed ? std::max(1, static_cast<int>(std::lround(res))) : 0;
    auto paint = [letters, lk, off](SDL_Surface* into) {
        if (into->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
        if (lk.embossed) return embossInto(*letters, lk.fill, lk.highlight, lk.shadow, off, into);
        SDL_LockSurface(into);
        colourInto(*letters, lk.fill, into->pixels, into->pitch);
        SDL_UnlockSurface(into);
        return true;
    };
    auto p = std::make_shared<Picture>(letters->width + 2 * off, letters->height + 2 * off, paint, false);
    p->setOpaque(false);  // letters always have edges: no pass over the pixels to find out
    return p;
}

void Text::draw(RenderContext& rc, const Affine& m, double a) {
    if (text_.empty()) return;
    const double ppu = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const double res = std::clamp(std::ceil(ppu * 2) / 2, 0.5, 4.0);
    // While its scale moves (a zoom) a text keeps the letters it has, scaled: laying them out
    // again at each step of a growing zoom costs far more than a frame. Once the scale holds,
    // the letters are made at the resolution it needs.
    const bool scaling = lastPpu_ >= 0 && ppu != lastPpu_;
    lastPpu_ = ppu;
    if (!cached_ || !(cachedLook_ == look()) || (cachedRes_ != res && !scaling)) {
        cached_ = picture(res == 1 && letters_ ? letters_ : lettersAt(res), res);
        cachedRes_ = res;
        cachedLook_ = look();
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
