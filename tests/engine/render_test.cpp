// What the display list draws, read back from the headless software renderer at chosen points.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/frame_work.hpp"
#include "engine/display/render_held.hpp"
#include "engine/widget/clip_group.hpp"
#include "tests/support/harness.hpp"

using namespace engine;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::TempDir;

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};

::testing::AssertionResult near(const Color& got, const Color& want, double tol = 0.06) {
    const double d = std::max({std::fabs(got.r - want.r), std::fabs(got.g - want.g), std::fabs(got.b - want.b)});
    if (d <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

Uint32& pixelRef(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

SDL_Color readPixel(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    SDL_GetRGBA(pixelRef(s, x, y), s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// A generated PNG, so the tests draw real pictures rather than placeholders.
void writePng(const std::filesystem::path& file, int w, int h, const std::function<SDL_Color(int, int)>& at) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SDL_Color c = at(x, y);
            pixelRef(s, x, y) = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

struct Ink {
    int count = 0;
    int xMin = 1 << 30, yMin = 1 << 30, xMax = -1, yMax = -1;
    double centreX() const { return (xMin + xMax + 1) / 2.0; }
};

// Pixels of the last frame inside a content box (viewport scale 1) that are not the black background.
Ink inkIn(Harness& h, Bounds box, double threshold = 0.15) {
    Ink ink;
    SDL_Surface* s = h.platform().surface();
    for (int y = std::max(0, int(box.yMin)); y < std::min(s->h, int(std::ceil(box.yMax))); ++y)
        for (int x = std::max(0, int(box.xMin)); x < std::min(s->w, int(std::ceil(box.xMax))); ++x) {
            const SDL_Color c = readPixel(s, x, y);
            if (std::max({c.r, c.g, c.b}) < threshold * 255) continue;
            ++ink.count;
            ink.xMin = std::min(ink.xMin, x); ink.xMax = std::max(ink.xMax, x);
            ink.yMin = std::min(ink.yMin, y); ink.yMax = std::max(ink.yMax, y);
        }
    return ink;
}

// The pixels of the last frame in a box, for comparing two draws.
std::vector<Uint32> pixelsIn(Harness& h, Bounds box) {
    std::vector<Uint32> out;
    SDL_Surface* s = h.platform().surface();
    for (int y = int(box.yMin); y < int(std::ceil(box.yMax)); ++y)
        for (int x = int(box.xMin); x < int(std::ceil(box.xMax)); ++x) out.push_back(pixelRef(s, x, y) & 0xffffff);
    return out;
}

std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// A picture's place in a table of cases: where, how big, turned, faded and tinted.
struct Placing {
    const char* what;
    const char* file;
    double x, y, xScale, yScale, rotation, alpha;
    Color tint;
    void on(Image& img) const {
        img.x = x; img.y = y; img.xScale = xScale; img.yScale = yScale; img.rotation = rotation;
        img.alpha = alpha;
        img.tint = tint;
    }
};

struct RenderTest : ::testing::Test {
    Harness h;
    Engine& e = h.engine();
    Display& d = e.display;
    void render() { e.render(); }
    // A frame drawn as on a renderer the engine does not draw on itself (a graphics card's):
    // every picture from its texture.
    void renderByTextures() {
        SDL_Renderer* r = h.platform().renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        d.render(r, e.viewport(), nullptr);
        h.platform().present();
    }
    // A frame drawn, every pixel of it as stored.
    std::vector<Uint32> frame() {
        render();
        SDL_Surface* s = h.platform().surface();
        std::vector<Uint32> px;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) px.push_back(pixelRef(s, x, y));
        return px;
    }
    Color at(double x, double y) { return h.pixelAt(x, y); }
    // A 100 x 50 picture: left half red, right half blue.
    std::shared_ptr<Image> halves(Group* parent) {
        writePng(h.documents() / "halves.png", 100, 50, [](int x, int) {
            return x < 50 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
        });
        return d.newImage(parent, "halves.png", Directory::Documents);
    }
};

// ---- shapes, alpha and transforms ----

TEST_F(RenderTest, ShapesFillsStrokesAndAlphaLandWhereTheyShould) {
    auto solid = d.newRect(nullptr, 100, 100, 100, 60);
    solid->setFillColor(1, 0, 0);

    auto gradient = d.newRect(nullptr, 300, 100, 100, 100);
    gradient->setFillGradient(kBlue, kGreen);

    auto rotated = d.newRect(nullptr, 500, 100, 200, 20);
    rotated->setFillColor(1, 1, 1);
    rotated->rotation = 45;

    auto rounded = d.newRoundedRect(nullptr, 700, 100, 120, 80, 30);
    rounded->setFillColor(0, 1, 0);

    auto circle = d.newCircle(nullptr, 880, 100, 40);
    circle->setFillColor(0, 0, 1);

    auto triangle = d.newPolygon(nullptr, 100, 300, {{0, -40}, {40, 40}, {-40, 40}});
    triangle->setFillColor(1, 1, 0);

    auto outline = d.newRect(nullptr, 300, 300, 100, 100);
    outline->fill = Fill::empty();
    outline->strokeWidth = 6;
    outline->setStrokeColor(1, 1, 0);

    auto under = d.newRect(nullptr, 500, 300, 100, 100);
    under->setFillColor(1, 1, 1);
    auto over = d.newRect(nullptr, 500, 300, 100, 100);
    over->setFillColor(1, 0, 0);
    over->alpha = 0.5;
    auto halfBlue = d.newRect(nullptr, 700, 300, 100, 100);
    halfBlue->setFillColor(0, 0, 1, 0.5);  // colour alpha and object alpha multiply
    halfBlue->alpha = 0.5;

    // Nested groups: rotation 90 and scale 2, then scale 0.5, then a 30 x 6 bar along its x axis.
    auto outer = d.newGroup();
    outer->x = 400; outer->y = 500; outer->rotation = 90; outer->setScale(2);
    auto inner = d.newGroup(outer.get());
    inner->x = 20; inner->setScale(0.5);
    auto bar = d.newRect(inner.get(), 10, 0, 30, 6);
    bar->setFillColor(0, 1, 1);

    render();
    struct Probe { const char* what; double x, y; Color want; };
    const Probe probes[] = {
        {"solid rect centre", 100, 100, kRed},
        {"just below the solid rect", 100, 135, kBlack},
        {"gradient top", 300, 52, kBlue},
        {"gradient bottom", 300, 148, kGreen},
        {"gradient middle", 300, 100, {0, 0.5, 0.5, 1}},
        {"along the 45 degree rect", 550, 150, kWhite},
        {"beside the 45 degree rect", 560, 100, kBlack},
        {"rounded rect edge middle", 645, 100, kGreen},
        {"rounded rect cut corner", 643, 63, kBlack},
        {"circle centre", 880, 100, kBlue},
        {"circle edge", 917, 100, kBlue},
        {"outside the circle, inside its box", 910, 130, kBlack},
        {"triangle inside", 100, 320, kYellow},
        {"beside the triangle tip", 70, 270, kBlack},
        {"stroke left edge", 250, 300, kYellow},
        {"stroke top edge", 300, 250, kYellow},
        {"inside an unfilled rect", 300, 300, kBlack},
        {"red at 0.5 over white", 500, 300, {1, 0.5, 0.5, 1}},
        {"blue at 0.25 over black", 700, 300, {0, 0, 0.25, 1}},
        {"nested bar, rotated to vertical", 400, 560, {0, 1, 1, 1}},
        {"nested bar would be here unrotated", 420, 540, kBlack},
        {"nested bar is 6 wide after rotation", 406, 555, kBlack},
    };
    for (const auto& p : probes) EXPECT_TRUE(near(at(p.x, p.y), p.want)) << p.what;

    const Point barCentre = bar->localToContent(0, 0);
    EXPECT_NEAR(barCentre.x, 400, 1e-9);
    EXPECT_NEAR(barCentre.y, 550, 1e-9);
    const Bounds bb = bar->contentBounds();
    EXPECT_NEAR(bb.width(), 6, 1e-9);
    EXPECT_NEAR(bb.height(), 30, 1e-9);
}

// The same shapes, every pixel worked out from its distance: what a convex shape's shortcut
// across its inside must match.
struct RoundedRectInFull : engine::RoundedRect {
    bool convex() const override { return false; }
};
struct CircleInFull : engine::Circle {
    bool convex() const override { return false; }
};

TEST_F(RenderTest, ConvexShapesDrawTheSamePixelsAsWhenEveryPixelIsWorkedOut) {
    auto place = [&](auto r, auto c, double scale) {
        d.stage().clear();
        r->x = 300; r->y = 260; r->width = 420; r->height = 250; r->cornerRadius = 38;
        r->fill = Fill::vertical({0.9, 0.4, 0.1, 0.85}, {0.1, 0.3, 0.8, 1});
        r->strokeWidth = 5;
        r->strokeColor = {1, 1, 1, 0.7};
        c->x = 720; c->y = 560; c->radius = 130;
        c->fill = Fill::solid({0.2, 0.8, 0.3, 1});
        for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(r.get()), static_cast<engine::DisplayObject*>(c.get())})
            o->setScale(scale);
        d.stage().insert(r);
        d.stage().insert(c);
        return frame();
    };
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        const auto quick = place(std::make_shared<engine::RoundedRect>(), std::make_shared<engine::Circle>(), scale);
        const auto full = place(std::make_shared<RoundedRectInFull>(), std::make_shared<CircleInFull>(), scale);
        EXPECT_TRUE(quick == full);
    }
}

TEST_F(RenderTest, InvisibleAndTransparentObjectsDrawNothing) {
    auto a = d.newRect(nullptr, 100, 100, 50, 50);
    a->isVisible = false;
    auto g = d.newGroup();
    g->alpha = 0;
    auto b = d.newRect(g.get(), 300, 100, 50, 50);
    auto c = d.newRect(nullptr, 500, 100, 50, 50);
    c->removeSelf();
    render();
    EXPECT_TRUE(near(at(100, 100), kBlack));
    EXPECT_TRUE(near(at(300, 100), kBlack));
    EXPECT_TRUE(near(at(500, 100), kBlack));
}

// A curtain over the whole stage hides what lies beneath only while it is opaque and whole:
// faded, short of an edge, turned, or inside a faded group, what is beneath still shows.
TEST_F(RenderTest, CurtainsHideWhatIsBeneathOnlyWhenOpaqueOverTheWholeOutput) {
    struct Case {
        const char* what;
        double alpha, width, rotation, groupAlpha;
        bool beneathShows;
    };
    const Case cases[] = {
        {"opaque over the stage", 1, 1024, 0, 1, false},
        {"half faded", 0.5, 1024, 0, 1, true},
        {"short of the right edge", 1, 1000, 0, 1, true},
        {"turned a little", 1, 1024, 3, 1, true},
        {"in a half-faded group", 1, 1024, 0, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        auto below = d.newRect(nullptr, 1000, 700, 40, 40);
        below->setFillColor(1, 0, 0, 1);
        auto g = d.newGroup();
        g->alpha = c.groupAlpha;
        auto curtain = d.newRect(g.get(), 512, 384, c.width, 768);
        curtain->setFillColor(0, 0, 1, c.alpha);
        curtain->rotation = c.rotation;
        render();
        const Color got = at(1015, 700);
        EXPECT_EQ(got.r > 0.2, c.beneathShows) << got.r;
    }
}

// A frame whose stage covers the output is not cleared first; one whose stage does not starts
// black, whatever the frame before showed there.
TEST_F(RenderTest, WhereTheStageLeavesTheOutputUncoveredTheFrameStartsBlack) {
    struct Case {
        const char* what;
        std::function<void(Rect& backdrop)> change;
        Color left, right;  // at (0, 384) and (1000, 384)
    };
    const Case cases[] = {
        {"still covering", [](Rect&) {}, kRed, kRed},
        {"hidden", [](Rect& b) { b.isVisible = false; }, kBlack, kBlack},
        {"a pixel short of the left edge", [](Rect& b) { b.x = 513; }, kBlack, kRed},
        {"half faded", [](Rect& b) { b.alpha = 0.5; }, {0.5, 0, 0, 1}, {0.5, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        auto backdrop = d.newRect(nullptr, 512, 384, 1024, 768);
        backdrop->setFillColor(1, 0, 0, 1);
        render();
        c.change(*backdrop);
        render();
        EXPECT_TRUE(near(at(0, 384), c.left));
        EXPECT_TRUE(near(at(1000, 384), c.right));
    }
}

// A cover nested deep in groups hides what lies beneath in the frames it covers, and only in
// those: whatever changed since the last frame, the next one asks again.
TEST_F(RenderTest, ACoverDeepInGroupsHidesWhatIsBeneathOnlyWhileItCovers) {
    struct Case {
        const char* what;
        std::function<void(Rect& curtain, Group& holder)> uncover, cover;
    };
    const Case cases[] = {
        {"hidden", [](Rect& c, Group&) { c.isVisible = false; }, [](Rect& c, Group&) { c.isVisible = true; }},
        {"a pixel short of the left edge", [](Rect& c, Group&) { c.x = 513; }, [](Rect& c, Group&) { c.x = 512; }},
        {"its group faded", [](Rect&, Group& g) { g.alpha = 0.5; }, [](Rect&, Group& g) { g.alpha = 1; }},
        {"its group moved up", [](Rect&, Group& g) { g.y = -10; }, [](Rect&, Group& g) { g.y = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        d.newRect(nullptr, 512, 384, 1024, 768)->setFillColor(1, 0, 0, 1);  // beneath
        Group* level = d.newGroup().get();
        Group* holder = nullptr;
        std::shared_ptr<Rect> curtain;
        for (int i = 0; i < 6; ++i) {
            level = d.newGroup(level).get();
            if (i == 2) {
                holder = level;
                curtain = d.newRect(level, 512, 384, 1024, 768);
                curtain->setFillColor(0, 0, 1, 1);
            }
        }
        d.newRect(level, 100, 100, 40, 40)->setFillColor(0, 1, 0, 1);  // above, at the deepest level
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            if (frame == 1) c.uncover(*curtain, *holder);
            if (frame == 2) c.cover(*curtain, *holder);
            render();
            SDL_Surface* out = h.platform().surface();
            int red = 0;
            for (int y = 0; y < out->h; ++y)
                for (int x = 0; x < out->w; ++x) red += readPixel(out, x, y).r > 50;
            EXPECT_EQ(red > 0, frame == 1) << red;
            EXPECT_GT(at(100, 100).g, 0.45);  // what is above shows, faded with its group or not
        }
    }
}

// Big translucent fills take a cheaper path than small ones: the same colours to within two
// levels, and the same edges, wherever the fill lies (past the stage's edge, on fractions of a
// pixel).
TEST_F(RenderTest, OpaqueBackdropsSpareWhatLiesBeneathWithoutChangingAPixel) {
    // A scene beneath (a stand-in that would be painted, a shape) and a scene above whose
    // backdrop is an opaque picture: drawn with the backdrop known to be opaque and with the
    // same pixels not known to be, the frames are the same, and only where the backdrop covers
    // every pixel is the scene beneath spared.
    writePng(h.documents() / "backdrop.png", 1024, 768, [](int x, int y) {
        return SDL_Color{Uint8(x / 4), Uint8(y / 3), Uint8((x ^ y) & 0xff), 255};
    });
    struct Case {
        const char* what;
        double x, y, scale;
        bool spared;
    };
    const Case cases[] = {
        {"exactly over the stage", 512, 384, 1, true},
        {"a fraction off", 512.4, 383.6, 1, false},
        {"a fraction off, a little bigger", 512.4, 383.6, 1.004, true},
        {"zoomed in", 530.7, 370.2, 1.6, true},
        {"a pixel short of the left edge", 513, 384, 1, false},
        {"scaled down", 512, 384, 0.9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Uint32> frames[2];
        int copies[2] = {0, 0};
        std::uint64_t painted[2] = {0, 0};
        for (int known = 0; known < 2; ++known) {
            d.stage().clear();
            d.assets().forget("images/missing_beneath.png", Directory::Resource);
            auto beneath = d.newGroup();
            d.newImage(beneath.get(), "images/missing_beneath.png")->x = 512;
            d.newRect(beneath.get(), 512, 384, 1024, 768)->setFillColor(1, 0, 0, 0.5);
            auto above = d.newGroup();
            auto backdrop = d.newImage(above.get(), "backdrop.png", Directory::Documents);
            backdrop->picture()->setOpaque(known == 1);
            backdrop->x = c.x; backdrop->y = c.y; backdrop->setScale(c.scale);
            d.newRect(above.get(), 300, 300, 80, 80)->setFillColor(0, 1, 0);
            const auto paintedBefore = frame_work::placeholdersPainted;
            for (int i = 0; i < 3; ++i) render();  // held still, so the zoomed backdrop is a held copy
            painted[known] = frame_work::placeholdersPainted - paintedBefore;
            copies[known] = d.lastCopyCalls();
            SDL_Surface* s = h.platform().surface();
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) frames[known].push_back(pixelRef(s, x, y));
        }
        EXPECT_TRUE(frames[0] == frames[1]);
        EXPECT_EQ(painted[0], 1u);
        EXPECT_EQ(painted[1], c.spared ? 0u : 1u);
        EXPECT_EQ(copies[1] < copies[0], c.spared);
    }
}

TEST_F(RenderTest, BigTranslucentFillsBlendAndPlaceLikeSmallOnes) {
    struct Case {
        const char* what;
        double left, top, width, height;
    };
    const Case cases[] = {
        {"small", 100.6, 120.3, 40.9, 30.2},
        {"big, on fractions of a pixel", 100.6, 120.3, 600.9, 500.2},
        {"big, past the left and top edges", -300.4, -200.7, 900.2, 700.5},
        {"over the whole stage and more", -10, -10, 1100, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        auto under = halves(nullptr);
        under->width = 1024; under->height = 768;
        under->x = 512; under->y = 384;
        auto veil = d.newRect(nullptr, c.left + c.width / 2, c.top + c.height / 2, c.width, c.height);
        veil->setFillColor(0.2, 0.9, 0.4, 0.5);
        render();
        render();  // a colour held from one frame to the next
        const int x0 = std::max(0, int(c.left)), y0 = std::max(0, int(c.top));
        const int x1 = std::min(1024, int(c.left) + int(c.width)), y1 = std::min(768, int(c.top) + int(c.height));
        auto veiled = [&](int x, int y) { return at(x, y).g > 0.3; };
        EXPECT_TRUE(veiled(x0, y0));
        EXPECT_TRUE(veiled(x1 - 1, y1 - 1));
        if (x0 > 0) { EXPECT_FALSE(veiled(x0 - 1, y0)); }
        if (y0 > 0) { EXPECT_FALSE(veiled(x0, y0 - 1)); }
        if (x1 < 1024) { EXPECT_FALSE(veiled(x1, y1 - 1)); }
        if (y1 < 768) { EXPECT_FALSE(veiled(x1 - 1, y1)); }
        const double level = 2.5 / 255;
        const Color red = at(x0 + 2, (y0 + y1) / 2);  // the halves picture is red on the left
        EXPECT_NEAR(red.r, 0.6, level); EXPECT_NEAR(red.g, 0.45, level); EXPECT_NEAR(red.b, 0.2, level);
        if (x1 - 3 <= 512) continue;
        const Color blue = at(x1 - 3, (y0 + y1) / 2);
        EXPECT_NEAR(blue.r, 0.1, level); EXPECT_NEAR(blue.g, 0.45, level); EXPECT_NEAR(blue.b, 0.7, level);
    }
}

// A picture takes the copy path while its final transform is a scale and a rotation (mirrors
// included); only a skew from nested non-uniform scales goes through textured triangles.
// Either way the same pixels show.
TEST_F(RenderTest, PicturesChooseTheCopyPathUnlessSkewedAndDrawTheSameEitherWay) {
    struct Case {
        const char* what;
        double gx, gy, grot;   // group scale and rotation
        double ix, iy, irot;   // picture scale and rotation
        bool geometry;
    };
    const Case cases[] = {
        {"plain", 1, 1, 0, 1, 1, 0, false},
        {"scaled down", 1, 1, 0, 0.5, 0.5, 0, false},
        {"scaled down and rotated", 1, 1, 0, 0.6, 0.6, 30, false},
        {"rotated group, non-uniform picture", 2, 2, 45, 0.5, 0.25, 0, false},
        {"non-uniform group, unrotated picture", 2, 1, 0, 0.5, 1, 0, false},
        {"non-uniform group, picture turned 90", 2, 1, 0, 0.5, 1, 90, false},
        {"mirrored", 1, 1, 0, -1, 1, 0, false},
        {"mirrored in a rotated group", 1, 1, 30, -0.8, 0.8, 0, false},
        {"upside down", 1, 1, 0, 1, -1, 0, false},
        {"skewed: non-uniform group over a rotated picture", 2, 1, 0, 1, 1, 45, true},
        {"skewed and scaled down", 1, 0.5, 0, 0.7, 0.7, 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        auto g = d.newGroup();
        g->x = 512; g->y = 384; g->xScale = c.gx; g->yScale = c.gy; g->rotation = c.grot;
        auto img = halves(g.get());
        img->xScale = c.ix; img->yScale = c.iy; img->rotation = c.irot;
        render();
        EXPECT_EQ(d.lastGeometryCalls(), c.geometry ? 1 : 0);
        EXPECT_EQ(d.lastCopyCalls(), c.geometry ? 0 : 1);
        struct Probe { double lx, ly; Color want; };
        const Probe probes[] = {{-30, 0, kRed}, {-30, 12, kRed}, {30, 0, kBlue}, {30, -12, kBlue},
                                {0, -45, kBlack}, {-75, 0, kBlack}, {75, 0, kBlack}};
        for (const auto& p : probes) {
            const Point q = img->localToContent(p.lx, p.ly);
            EXPECT_TRUE(near(at(q.x, q.y), p.want)) << "local (" << p.lx << ", " << p.ly << ")";
        }
    }
}

TEST_F(RenderTest, ImageTintAndAlphaModulateThePicture) {
    auto img = halves(nullptr);
    img->x = 200; img->y = 200;
    img->setFillColor(1, 0.5, 1);
    auto faded = halves(nullptr);
    faded->x = 500; faded->y = 200;
    faded->alpha = 0.5;
    render();
    EXPECT_TRUE(near(at(175, 200), kRed));
    EXPECT_TRUE(near(at(225, 200), kBlue));
    EXPECT_TRUE(near(at(475, 200), {0.5, 0, 0, 1}));
    // The tint and alpha of one picture do not leak into another drawn from the same texture.
    img->setFillColor(0, 0, 0);
    render();
    EXPECT_TRUE(near(at(175, 200), kBlack));
    EXPECT_TRUE(near(at(475, 200), {0.5, 0, 0, 1}));
}

TEST_F(RenderTest, AnOpaquePictureFadingOverAnotherShowsThePixelsTheRendererWouldBlend) {
    // Two photos of the stage's size, one fading in over the other (a viewfinder over a scene).
    auto noise = [](unsigned seed) {
        return [seed](int x, int y) {
            const unsigned v = (x * 7919u + seed * 2654435761u) ^ (y * 104729u) ^ (x * y * 31u);
            return SDL_Color{Uint8(v), Uint8(v >> 8), Uint8(v >> 16), 255};
        };
    };
    writePng(h.documents() / "scene.png", 1024, 768, noise(1));
    writePng(h.documents() / "photo.png", 1024, 768, noise(2));
    auto scene = d.newImage(nullptr, "scene.png", Directory::Documents);
    auto photo = d.newImage(nullptr, "photo.png", Directory::Documents);
    scene->x = photo->x = 512;
    scene->y = photo->y = 384;
    auto rgb = [&] {
        SDL_Surface* out = h.platform().surface();
        std::vector<Uint32> px;
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x) px.push_back(pixelRef(out, x, y) & 0xffffffu);
        return px;
    };
    for (double alpha : {0.01, 0.3, 0.5, 0.77, 0.99}) {
        SCOPED_TRACE(alpha);
        photo->alpha = alpha;
        render();
        const auto byEngine = rgb();
        renderByTextures();
        EXPECT_TRUE(byEngine == rgb());
    }
}

TEST_F(RenderTest, AnUprightGradientTheEngineDrawsLooksAsTheRenderersOwn) {
    struct Case {
        const char* what;
        double x, y, w, h, alpha;
        Color top, bottom;
        bool clipped;
    };
    const Case cases[] = {
        {"a bar across the stage", 512, 24, 1024, 48, 1, {0.62, 0.68, 0.76, 1}, {0.5, 0.5, 0.5, 1}, false},
        {"translucent colours, faded", 300.3, 400.6, 250.5, 180.2, 0.7, {1, 0.2, 0, 0.4}, {0, 0.3, 1, 0.9}, false},
        {"past the output's top and right edges", 1000, 10, 200, 120, 1, {0, 1, 0, 1}, {1, 0, 1, 1}, false},
        {"cut by a clip", 500, 300, 400, 300, 1, {1, 1, 0, 1}, {0, 0, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        auto under = d.newRect(nullptr, 512, 384, 1024, 768);
        under->setFillColor(0.1, 0.4, 0.3);
        Group* parent = &d.stage();
        if (c.clipped) {
            auto clip = std::make_shared<engine::ClipGroup>();
            clip->x = 400; clip->y = 250; clip->clipWidth = 150; clip->clipHeight = 90;
            d.stage().insert(clip);
            parent = clip.get();
        }
        auto bar = d.newRect(parent, c.clipped ? c.x - 400 : c.x, c.clipped ? c.y - 250 : c.y, c.w, c.h);
        bar->setFillGradient(c.top, c.bottom);
        bar->alpha = c.alpha;
        // Inside its edges (where the two may round a pixel apart) and the output's, the colours agree.
        const Bounds inside{std::max(0.0, c.x - c.w / 2 + 1), std::max(0.0, c.y - c.h / 2 + 1),
                            std::min(1024.0, c.x + c.w / 2 - 1), std::min(768.0, c.y + c.h / 2 - 1)};
        render();
        const auto byEngine = pixelsIn(h, inside);
        renderByTextures();
        const auto byRenderer = pixelsIn(h, inside);
        ASSERT_EQ(byEngine.size(), byRenderer.size());
        int worst = 0;
        for (size_t i = 0; i < byEngine.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((byEngine[i] >> shift) & 0xff) - int((byRenderer[i] >> shift) & 0xff)));
        EXPECT_LE(worst, 3);
    }
}

TEST_F(RenderTest, FadedPicturesBlendTheirOwnAlphaTimesTheObjectsAlpha) {
    // Left half opaque, right half at alpha 128, both red, over white.
    writePng(h.documents() / "veil.png", 100, 50,
             [](int x, int) { return SDL_Color{255, 0, 0, Uint8(x < 50 ? 255 : 128)}; });
    auto under = d.newRect(nullptr, 512, 384, 1024, 768);
    under->setFillColor(1, 1, 1);
    auto a = d.newImage(nullptr, "veil.png", Directory::Documents);
    a->x = 200; a->y = 200;
    auto b = d.newImage(nullptr, "veil.png", Directory::Documents);  // the same picture, another alpha
    b->x = 500; b->y = 200; b->rotation = 90;
    auto skew = d.newGroup();  // the geometry path
    skew->x = 800; skew->y = 200; skew->xScale = 1.5;
    auto c = d.newImage(skew.get(), "veil.png", Directory::Documents);
    c->rotation = 30;
    struct Frame { double alphaA, alphaB; };
    for (const Frame f : {Frame{0.5, 0.25}, Frame{0.25, 0.5}, Frame{1, 0.8}, Frame{0.5, 0.25}}) {
        SCOPED_TRACE(testing::Message() << "alphas " << f.alphaA << ", " << f.alphaB);
        a->alpha = f.alphaA;
        b->alpha = f.alphaB;
        c->alpha = f.alphaB;
        render();
        EXPECT_EQ(d.lastGeometryCalls(), 1);
        auto expect = [&](const std::shared_ptr<Image>& img, double lx, double coverage) {
            const Point p = img->localToContent(lx, 0);
            const double k = img->alpha * coverage;
            EXPECT_TRUE(near(at(p.x, p.y), {1, 1 - k, 1 - k, 1}, 0.03)) << "local x " << lx;
        };
        expect(a, -25, 1);
        expect(a, 25, 128 / 255.0);
        expect(b, -25, 1);
        expect(b, 25, 128 / 255.0);
        expect(c, -25, 1);
        expect(c, 25, 128 / 255.0);
    }
}

// A picture of 8 x 8 cells of distinct colours, each cell 4 pixels wide.
constexpr int kCells = 8, kCellPixels = 4;
SDL_Color cellColour(int cx, int cy) {
    return {Uint8(40 + cx * 30), Uint8(40 + cy * 30), Uint8((cx + cy) % 2 ? 230 : 20), 255};
}

TEST_F(RenderTest, ZoomedPicturesCutAtTheStagesEdgeShowEveryCellWhereTheWholeCopyWould) {
    writePng(h.documents() / "cells.png", kCells * kCellPixels, kCells * kCellPixels,
             [](int x, int y) { return cellColour(x / kCellPixels, y / kCellPixels); });
    struct Case {
        const char* what;
        double x, y, xScale, yScale, rotation;
    };
    const Case cases[] = {
        {"zoomed over the top-left corner", 40, 30, 16, 16, 0},
        {"zoomed far past every edge", 530, 370, 60, 60, 0},
        {"zoomed, turned a quarter", 1000, 100, 20, 20, 90},
        {"zoomed, turned at a slant", 512, 760, 25, 25, 30},
        {"zoomed, mirrored", 1010, 700, -18, 18, 0},
        {"zoomed, upside down and turned", 20, 400, 22, -22, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        auto img = d.newImage(nullptr, "cells.png", Directory::Documents);
        img->x = c.x; img->y = c.y; img->xScale = c.xScale; img->yScale = c.yScale; img->rotation = c.rotation;
        render();
        EXPECT_EQ(d.lastCopyCalls(), 1);
        const Bounds b = img->localBounds();
        int probed = 0;
        for (int py = 2; py < 768; py += 11)
            for (int px = 3; px < 1024; px += 13) {
                const Point l = img->contentToLocal(px + 0.5, py + 0.5);
                const double sx = (l.x - b.xMin) / kCellPixels, sy = (l.y - b.yMin) / kCellPixels;
                // Away from a cell's edge by more than an output pixel and the source pixel that
                // smooth scaling blends across, the colour is the cell's.
                const double margin = (1.5 / std::fabs(c.xScale) + 1) / kCellPixels;
                if (sx < margin || sy < margin || sx > kCells - margin || sy > kCells - margin) continue;
                if (sx - std::floor(sx) < margin || std::ceil(sx) - sx < margin) continue;
                if (sy - std::floor(sy) < margin || std::ceil(sy) - sy < margin) continue;
                const SDL_Color want = cellColour(int(sx), int(sy));
                ASSERT_TRUE(near(at(px, py), {want.r / 255.0, want.g / 255.0, want.b / 255.0, 1}, 0.02))
                    << "pixel (" << px << ", " << py << ") in cell " << int(sx) << ", " << int(sy);
                ++probed;
            }
        EXPECT_GT(probed, 100);
    }
}

TEST_F(RenderTest, ZoomedPictureOutsideTheStageOrAClipDrawsNothingThere) {
    writePng(h.documents() / "cells.png", kCells * kCellPixels, kCells * kCellPixels,
             [](int x, int y) { return cellColour(x / kCellPixels, y / kCellPixels); });
    auto img = d.newImage(nullptr, "cells.png", Directory::Documents);
    img->x = -400; img->y = 300; img->setScale(20);  // ends 80 pixels short of the stage
    render();
    EXPECT_EQ(inkIn(h, {0, 0, 1024, 768}).count, 0);
    EXPECT_EQ(d.lastCopyCalls(), 0);
}

TEST_F(RenderTest, FadesStepEvenlyAndReuseTheirCopies) {
    // Three kinds of picture fade two ways: a small translucent one through pre-faded copies,
    // a big opaque one through the renderer's own alpha, a big translucent one through the
    // alpha of the engine's own blend, which costs it next to nothing.
    writePng(h.documents() / "small.png", 60, 40, [](int, int) { return SDL_Color{255, 0, 0, 200}; });
    writePng(h.documents() / "opaque.png", 1024, 768, [](int, int) { return SDL_Color{255, 0, 0, 255}; });
    writePng(h.documents() / "veil.png", 600, 400, [](int, int) { return SDL_Color{255, 0, 0, 200}; });
    struct Case {
        const char* file;
        double coverage;
        bool fadesByCopies;
        std::uint64_t copiesWhenHeld;  // new copies once the alpha holds still after the fades
    };
    for (const Case c : {Case{"small.png", 200 / 255.0, true, 0}, Case{"opaque.png", 1, false, 0},
                         Case{"veil.png", 200 / 255.0, false, 0}}) {
        SCOPED_TRACE(c.file);
        d.stage().clear();
        auto under = d.newRect(nullptr, 512, 384, 1024, 768);
        under->setFillColor(1, 1, 1);
        auto img = d.newImage(nullptr, c.file, Directory::Documents);
        img->x = 512; img->y = 384;
        const auto& pic = *img->picture();
        auto expectDrawnAtItsAlpha = [&] {
            EXPECT_NEAR(at(512, 384).g, 1 - img->alpha * c.coverage, 4 / 255.0) << "alpha " << img->alpha;
        };
        std::uint64_t firstFade = 0;
        for (int fade = 0; fade < 2; ++fade) {
            double last = 1.1;
            for (int step = 0; step <= 40; ++step) {
                img->alpha = step / 40.0;
                render();
                expectDrawnAtItsAlpha();
                EXPECT_LE(at(512, 384).g, last + 1e-9) << "alpha " << img->alpha;
                last = at(512, 384).g;
            }
            // Fewer copies than frames, and a second fade passes through those of the first.
            if (fade == 0) firstFade = pic.fadedCopiesMade();
            else EXPECT_EQ(pic.fadedCopiesMade(), firstFade);
        }
        EXPECT_EQ(firstFade > 0, c.fadesByCopies);
        EXPECT_LT(firstFade, 40u);
        img->alpha = 0.5;
        for (int frame = 0; frame < 4; ++frame) {
            render();
            expectDrawnAtItsAlpha();
        }
        EXPECT_EQ(pic.fadedCopiesMade(), firstFade + c.copiesWhenHeld);
    }
}

TEST_F(RenderTest, ScaledAndTurnedCopiesThatHoldStillAreTransformedOnceSmoothAndDrawnInPlace) {
    // Smooth gradients, in colour and alpha: filtered or not they look alike inside, so where
    // the picture lands and how it is faded and tinted can be compared.
    writePng(h.documents() / "veil.png", 180, 130, [](int x, int y) {
        return SDL_Color{Uint8(x * 255 / 179), Uint8(y * 255 / 129), Uint8((x + y) * 255 / 308), Uint8(60 + x)};
    });
    writePng(h.documents() / "solid.png", 180, 130, [](int x, int y) {
        return SDL_Color{Uint8(255 - x * 255 / 179), Uint8(y * 255 / 129), Uint8(128 + (x - y) / 3), 255};
    });
    const Placing cases[] = {
        {"translucent, scaled down", "veil.png", 300.4, 200.7, 0.62, 0.57, 0, 1, kWhite},
        {"translucent, scaled up and faded", "veil.png", 500, 380, 2.3, 2.3, 0, 0.6, kWhite},
        {"opaque, scaled down", "solid.png", 260.5, 300.25, 0.55, 0.55, 0, 1, kWhite},
        {"opaque, scaled up, faded and tinted", "solid.png", 480, 400, 1.7, 1.9, 0, 0.7, {1, 0.8, 0.5, 1}},
        {"opaque, over the stage's edge", "solid.png", 20, 740, 1.5, 1.5, 0, 1, kWhite},
        {"translucent, turned a little", "veil.png", 400.3, 300.6, 1, 1, -0.2, 1, kWhite},
        {"translucent, turned and scaled", "veil.png", 600, 420, 1.4, 1.4, 33, 0.8, kWhite},
        {"opaque, turned and mirrored", "solid.png", 512, 384, -1.2, 1.2, 12, 1, kWhite},
    };
    const SDL_Color ground{40, 200, 90, 255};
    // Where the picture shows, weighted by how far it is from the ground, and its mean colour.
    struct Ink {
        double x = 0, y = 0, r = 0, g = 0, b = 0, weight = 0;
    };
    auto inkOf = [&](const std::vector<Uint32>& px) {
        const SDL_PixelFormat* format = h.platform().surface()->format;
        Ink k;
        for (size_t i = 0; i < px.size(); ++i) {
            SDL_Color c{};
            SDL_GetRGB(px[i], format, &c.r, &c.g, &c.b);
            const double w = std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b);
            k.x += w * double(i % 1024); k.y += w * double(i / 1024);
            k.r += w * c.r; k.g += w * c.g; k.b += w * c.b;
            k.weight += w;
        }
        for (double* v : {&k.x, &k.y, &k.r, &k.g, &k.b}) *v /= k.weight;
        return k;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        auto under = d.newRect(nullptr, 512, 384, 1024, 768);
        under->setFillColor(ground.r / 255.0, ground.g / 255.0, ground.b / 255.0);
        auto img = d.newImage(nullptr, c.file, Directory::Documents);
        c.on(*img);
        const Picture& pic = *img->picture();
        const std::uint64_t before = pic.heldCopiesMade();
        const auto moving = frame();  // new: drawn straight from the picture
        EXPECT_EQ(pic.heldCopiesMade(), before);
        const auto made = frame();  // the same again: transformed once into a copy of its own
        const auto held = frame();  // drawn from that copy
        EXPECT_EQ(pic.heldCopiesMade(), before + 1);
        EXPECT_GT(pic.bytes(), size_t(180 * 130 * 4));
        EXPECT_TRUE(made == held) << "the copy is drawn as it was made";
        // Smoothed, it lands where the unfiltered copy did (the two filters sample up to half a
        // source pixel apart), as faded and tinted.
        const Ink a = inkOf(moving), b = inkOf(held);
        EXPECT_NEAR(a.x, b.x, 1.25);
        EXPECT_NEAR(a.y, b.y, 1.25);
        EXPECT_NEAR(a.weight, b.weight, 0.04 * a.weight);
        for (auto [p, q] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}}) EXPECT_NEAR(p, q, 2);
        // Moved by whole pixels it is the same copy; scaled again it is a new one once it holds.
        img->x += 7; img->y -= 3;
        frame();
        EXPECT_EQ(pic.heldCopiesMade(), before + 1);
        img->xScale *= 1.1;
        frame();
        frame();
        EXPECT_EQ(pic.heldCopiesMade(), before + 2);
    }
}

TEST_F(RenderTest, InARunOfFramesBigHeldCopiesAreMadeOffTheFrameAndShowTheSamePixelsAFixedNumberOfDrawsLater) {
    // Grain in colour and alpha: a smooth copy differs from an unfiltered one at every pixel.
    auto grain = [](int x, int y) { return (x * 7919u) ^ (y * 104729u) ^ (x * y * 31u); };
    writePng(h.documents() / "grain.png", 1024, 768, [&](int x, int y) {
        const unsigned v = grain(x, y);
        return SDL_Color{Uint8(v), Uint8(v >> 8), Uint8(x), Uint8(40 + (v >> 16) % 216)};
    });
    writePng(h.documents() / "solid.png", 1024, 768, [&](int x, int y) {
        const unsigned v = grain(x, y);
        return SDL_Color{Uint8(v), Uint8(y), Uint8(v >> 8), 255};
    });
    writePng(h.documents() / "small.png", 120, 90, [&](int x, int y) {
        const unsigned v = grain(x, y);
        return SDL_Color{Uint8(v), Uint8(v >> 8), Uint8(x), Uint8(40 + (v >> 16) % 216)};
    });
    struct Case {
        Placing placing;
        bool offTheFrame;
    };
    const Case cases[] = {
        {{"translucent, scaled down", "grain.png", 300.4, 200.7, 0.62, 0.57, 0, 1, kWhite}, true},
        {{"translucent, zoomed far past the stage", "grain.png", 1400, 1100, 15, 15, 0, 1, kWhite}, true},
        {{"translucent, faded and tinted", "grain.png", 500, 380, 1.3, 1.3, 0, 0.6, {1, 0.8, 0.5, 1}}, true},
        {{"opaque, scaled down", "solid.png", 260.5, 300.25, 0.55, 0.55, 0, 1, kWhite}, true},
        {{"translucent, turned and scaled", "grain.png", 600, 420, 0.9, 0.9, 33, 0.8, kWhite}, true},
        {{"opaque, turned and mirrored", "solid.png", 512, 384, -0.8, 0.8, 12, 1, kWhite}, true},
        {{"small: made in the frame", "small.png", 400, 300, 2.2, 2.2, 0, 1, kWhite}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placing.what);
        d.stage().clear();
        auto under = d.newRect(nullptr, 512, 384, 1024, 768);
        under->setFillColor(0.2, 0.7, 0.4);
        auto img = d.newImage(nullptr, c.placing.file, Directory::Documents);
        c.placing.on(*img);
        // Frames at one moment: the copy is made in the second and drawn from then on.
        const auto unheld = frame();
        frame();
        const auto madeInTheFrame = frame();
        ASSERT_TRUE(unheld != madeInTheFrame);
        // A run of frames: a big copy is asked for in the second, made off the frame, and shows
        // in the same draw each time, however fast the workers were.
        const int shownAt = c.offTheFrame ? 1 + kHeldDrawsOnTheWay : 1;
        for (int draw = 1; draw <= 1 + kHeldDrawsOnTheWay; ++draw) {
            SCOPED_TRACE(draw);
            h.frame();
            const auto shown = frame();
            if (draw < shownAt)
                EXPECT_TRUE(shown == unheld) << "drawn unheld while its copy is on its way";
            else
                EXPECT_TRUE(shown == madeInTheFrame) << "the copy made off the frame has the pixels of one made in it";
        }
        EXPECT_EQ(heldCopiesComing(), 0u);
        // Changed, it is drawn unheld again until its new copy comes.
        img->xScale *= 1.1;
        h.frame();
        EXPECT_FALSE(frame() == madeInTheFrame);
    }
    // Pictures no longer drawn let their copies go.
    d.stage().clear();
    h.frame();
    render();
    EXPECT_EQ(heldLaterBytes(), 0u);
}

TEST_F(RenderTest, APictureLetGoWhileItsHeldCopyIsReadOutGoesOnlyOnceTheReadingIsDone) {
    // A held copy's source is read out of its texture while the main thread goes on past the
    // frame that asked for it; the picture is let go in the very next step.
    writePng(h.documents() / "grain.png", 1024, 768, [](int x, int y) {
        const unsigned v = (x * 7919u) ^ (y * 104729u);
        return SDL_Color{Uint8(v), Uint8(v >> 8), Uint8(x), Uint8(40 + (v >> 16) % 216)};
    });
    auto img = d.newImage(nullptr, "grain.png", Directory::Documents);
    img->x = 300.4; img->y = 200.7; img->setScale(0.62);
    holdHeldCopying(true);
    render();
    for (int draw = 0; draw < 2; ++draw) {  // in a run, the second draw at one placement asks for its copy
        h.frame();
        render();
    }
    ASSERT_GT(heldCopiesComing(), 0u);
    std::atomic<bool> readOut{false};
    std::thread workers([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        readOut = true;
        holdHeldCopying(false);
    });
    img->removeSelf();
    img.reset();
    d.assets().forget("grain.png");
    EXPECT_TRUE(readOut) << "its texture went while its copy was still to be read out of it";
    workers.join();
}

TEST_F(RenderTest, MovingScaledTranslucentCopiesKeepToTheirClip) {
    // The engine blends such a copy onto the output itself, past the renderer: it must keep to
    // the renderer's clip, and to its colour.
    writePng(h.documents() / "half.png", 40, 40, [](int, int) { return SDL_Color{255, 255, 255, 128}; });
    auto clip = std::make_shared<engine::ClipGroup>();
    clip->x = 300; clip->y = 200; clip->clipWidth = 200; clip->clipHeight = 150;
    d.stage().insert(clip);
    auto img = d.newImage(clip.get(), "half.png", Directory::Documents);
    img->setScale(9);  // 360 x 360, past the clip on every side
    img->alpha = 0.5;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        img->setScale(9 + frame * 0.25);  // scaled anew every frame: never held
        img->x = 100 + frame * 3;
        img->y = 75 - frame * 2;
        render();
        const Ink inside = inkIn(h, {300, 200, 500, 350}, 0.1);
        EXPECT_EQ(inside.count, 200 * 150);
        EXPECT_EQ(inkIn(h, {0, 0, 1024, 200}, 0.01).count + inkIn(h, {0, 350, 1024, 768}, 0.01).count +
                      inkIn(h, {0, 200, 300, 350}, 0.01).count + inkIn(h, {500, 200, 1024, 350}, 0.01).count,
                  0);
        // White at half its alpha, faded by half, over black: a quarter of white.
        const SDL_Color c = readPixel(h.platform().surface(), 400, 275);
        EXPECT_NEAR(c.r, 64, 3);
        EXPECT_NEAR(c.g, 64, 3);
    }
    EXPECT_EQ(img->picture()->heldCopiesMade(), 0u);
}

TEST_F(RenderTest, AClipOffTheOutputPaintsNothingOfWhatItHoldsTillItComesOn) {
    // A view still to slide in holds a list in a clip, well right of the output.
    auto clip = std::make_shared<engine::ClipGroup>();
    clip->x = 1100; clip->y = 200; clip->clipWidth = 200; clip->clipHeight = 150;
    d.stage().insert(clip);
    auto panel = d.newRoundedRect(clip.get(), 100, 75, 180, 130, 12);
    panel->setFillColor(0.2, 0.3, 0.4, 1);
    auto label = d.newText(clip.get(), "Svenska", 100, 75, {"system", 30, 0, 0, engine::Align::Center});
    const auto made = engine::frame_work::texturesMade;
    render();
    EXPECT_EQ(engine::frame_work::texturesMade, made) << "nothing of it painted";
    clip->x = 300;
    render();
    EXPECT_TRUE(near(at(400, 225), {0.2, 0.3, 0.4, 1}, 0.02)) << "the panel, once it comes on";
    EXPECT_GT(inkIn(h, {330, 250, 470, 300}, 0.9).count, 50) << "and its label";
    EXPECT_EQ(inkIn(h, {0, 0, 300, 768}, 0.01).count, 0);
}

TEST_F(RenderTest, AScaledCopySlidingPastAClipsEdgeKeepsOneHeldCopyOfItsWhole) {
    // What shows of it changes as it slides, by a pixel now and then; what is held is the whole
    // picture, cut where it lands just as the same copy shows where nothing cuts it.
    writePng(h.documents() / "grain.png", 120, 90, [](int x, int y) {
        const unsigned v = (x * 7919u) ^ (y * 104729u);
        return SDL_Color{Uint8(v), Uint8(v >> 8), Uint8(x * 2), Uint8(60 + (v >> 16) % 190)};
    });
    auto clip = std::make_shared<engine::ClipGroup>();
    clip->x = 300; clip->y = 200; clip->clipWidth = 200; clip->clipHeight = 150;
    d.stage().insert(clip);
    auto cut = d.newImage(clip.get(), "grain.png", Directory::Documents);
    auto whole = d.newImage(nullptr, "grain.png", Directory::Documents);
    for (auto* img : {cut.get(), whole.get()}) img->setScale(2.3);  // 276 x 207: past the clip's right edge
    const SDL_Rect inside{300, 200, 200, 150};
    auto insideClip = [&] {
        const std::vector<Uint32> px = frame();
        std::vector<Uint32> part;
        for (int y = inside.y; y < inside.y + inside.h; ++y)
            for (int x = inside.x; x < inside.x + inside.w; ++x) part.push_back(px[size_t(y) * 1024 + x]);
        return part;
    };
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        cut->x = 150 + step * 1.37;
        cut->y = 75.4;
        whole->x = 300 + cut->x;
        whole->y = 200 + cut->y;
        cut->isVisible = true;
        whole->isVisible = false;
        const auto clipped = insideClip();
        cut->isVisible = false;
        whole->isVisible = true;
        const auto unclipped = insideClip();
        if (step > 0) {
            EXPECT_TRUE(clipped == unclipped);
        }
    }
    EXPECT_EQ(cut->picture()->heldCopiesMade(), 1u);
}

TEST_F(RenderTest, HeldCopiesOfManyPicturesStayWithinTheirBudgetWithoutTakingEachOthersPlace) {
    // Twenty pictures held still at 700 x 700 would hold more than 30 MB of copies.
    std::vector<std::shared_ptr<Image>> shown;
    for (int i = 0; i < 20; ++i) {
        const std::string file = "p" + std::to_string(i) + ".png";
        writePng(h.documents() / file, 200, 200, [i](int, int) { return SDL_Color{Uint8(i * 10), 90, 30, 200}; });
        auto img = d.newImage(nullptr, file, Directory::Documents);
        img->x = 400 + i * 12; img->y = 384; img->setScale(3.5);
        shown.push_back(img);
    }
    auto heldBytes = [&] {
        size_t n = 0;
        for (auto& img : shown) n += img->picture()->bytes() - 2 * 200 * 200 * 4;  // less its pixels and texture
        return n;
    };
    auto made = [&] {
        std::uint64_t n = 0;
        for (auto& img : shown) n += img->picture()->heldCopiesMade();
        return n;
    };
    // Past the first, a frame makes copies of its share of bytes at most: one of these a frame.
    for (int frame = 0; frame < 3; ++frame) render();
    EXPECT_EQ(made(), 2u);
    for (int frame = 0; frame < 20; ++frame) render();
    const std::uint64_t first = made();
    EXPECT_GT(first, 5u);
    EXPECT_LT(first, 20u);
    EXPECT_LE(heldBytes(), Picture::kHeldBudget);
    EXPECT_GT(heldBytes(), Picture::kHeldBudget / 2);
    // Those without room are drawn unheld, frame after frame, rather than in others' place.
    for (int frame = 0; frame < 3; ++frame) render();
    EXPECT_EQ(made(), first);
    // Copies no longer drawn make room for those still shown.
    for (int i = 0; i < 10; ++i) shown[i]->isVisible = false;
    for (int frame = 0; frame < 12; ++frame) render();
    EXPECT_GT(made(), first);
    EXPECT_LE(heldBytes(), Picture::kHeldBudget);
    for (int i = 10; i < 20; ++i) EXPECT_GT(shown[i]->picture()->bytes(), size_t(3) * 200 * 200 * 4) << i;
}

// ---- the picture cache ----

TEST_F(RenderTest, PictureCacheKeepsTheMostRecentlyUsedWithinItsBytes) {
    Assets& assets = d.assets();
    const std::vector<std::string> names{"a", "b", "c", "d", "e"};
    for (const auto& n : names)
        writePng(h.documents() / (n + ".png"), 100, 100, [](int, int) { return SDL_Color{90, 60, 30, 255}; });
    const size_t onePicture = 100 * 100 * 4;
    assets.cacheLimitBytes = 5 * onePicture / 2;  // room for two, not three
    std::map<std::string, std::weak_ptr<Picture>> loaded;
    auto load = [&](const std::string& n) {
        auto p = assets.image(n + ".png", Directory::Documents);
        loaded[n] = p;
        return p;
    };
    auto cached = [&](const std::string& n) { return !loaded[n].expired(); };
    load("a");
    load("b");
    load("a");  // used again: b is now the oldest
    load("c");
    EXPECT_TRUE(cached("a"));
    EXPECT_FALSE(cached("b"));
    EXPECT_TRUE(cached("c"));
    EXPECT_LE(assets.cachedBytes(), assets.cacheLimitBytes);
    // A picture on the stage stays however old, and its texture counts toward the bound.
    auto shown = d.newImage(nullptr, "d.png", Directory::Documents);
    loaded["d"] = shown->picture();
    render();
    EXPECT_GE(shown->picture()->bytes(), 2 * onePicture);
    load("e");
    EXPECT_TRUE(cached("d"));
    EXPECT_TRUE(cached("e"));
    EXPECT_FALSE(cached("a"));
    EXPECT_FALSE(cached("c"));
    EXPECT_EQ(assets.cachedPictures(), 2u);
    // Once off the stage it goes as soon as room is needed.
    shown->removeSelf();
    shown.reset();
    load("a");
    EXPECT_FALSE(cached("d"));
    EXPECT_LE(assets.cachedBytes(), assets.cacheLimitBytes);
}

TEST_F(RenderTest, PicturesThatGrowAsTheyAreDrawnAreKeptWithinTheBoundWhenTheFrameIsDone) {
    Assets& assets = d.assets();
    for (const char* n : {"a", "b"})
        writePng(h.documents() / (std::string(n) + ".png"), 100, 100, [](int, int) { return SDL_Color{90, 60, 30, 255}; });
    const size_t onePicture = 100 * 100 * 4;
    assets.cacheLimitBytes = 5 * onePicture / 2;
    std::weak_ptr<Picture> unused = assets.image("a.png", Directory::Documents);
    auto shown = d.newImage(nullptr, "b.png", Directory::Documents);
    EXPECT_FALSE(unused.expired()) << "two pictures' pixels fit";
    // Drawn, the shown picture gains a texture: with it the two no longer fit, and the unused goes.
    render();
    EXPECT_GE(shown->picture()->bytes(), 2 * onePicture);
    EXPECT_TRUE(unused.expired());
    EXPECT_LE(assets.cachedBytes(), assets.cacheLimitBytes);
}

TEST_F(RenderTest, GuideNamesAreCachedWithThePicturesWithinTheirBound) {
    Assets& assets = d.assets();
    auto held = assets.label("held guide");
    ASSERT_TRUE(held);
    EXPECT_EQ(assets.label("held guide"), held) << "asked again, the same picture";
    assets.cacheLimitBytes = 4 * held->bytes();
    std::weak_ptr<Picture> first;
    std::pair<int, int> firstSize;
    for (int i = 0; i < 40; ++i) {
        auto label = assets.label("guide number " + std::to_string(i));
        ASSERT_TRUE(label);
        if (i == 0) first = label, firstSize = {label->width(), label->height()};
        EXPECT_LE(assets.cachedBytes(), assets.cacheLimitBytes);
    }
    EXPECT_TRUE(first.expired()) << "the oldest name went to make room";
    EXPECT_EQ(assets.label("held guide"), held) << "one still in use stays however old";
    auto again = assets.label("guide number 0");
    EXPECT_EQ(std::pair(again->width(), again->height()), firstSize);
}

TEST_F(RenderTest, PlaceholderLinesStayWithinTheirBytesAndPaintTheSameOnceDropped) {
    Assets& assets = d.assets();
    auto pixels = [&](const std::string& path) {
        SDL_Surface* s = assets.image(path)->surface();
        std::vector<Uint32> out;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) out.push_back(pixelRef(s, x, y));
        return out;
    };
    const std::string probe = "images/objects/lines_probe_of_the_lantern_hook.png";
    const auto firstPaint = pixels(probe);
    // Names of several lines each, none shared: unbounded, they would keep megabytes.
    size_t most = 0;
    for (int i = 0; i < 400; ++i) {
        pixels("images/objects/tour_" + std::to_string(i) + "_of_many_names_painted.png");
        most = std::max(most, assets.paintedLinesBytes());
    }
    EXPECT_GT(most, Assets::kPaintedLinesKeptBytes / 2) << "lines are kept between placeholders";
    EXPECT_LE(most, Assets::kPaintedLinesKeptBytes + (256u << 10)) << "no more than one placeholder's lines past the bound";
    assets.forget(probe, Directory::Resource);
    EXPECT_EQ(pixels(probe), firstPaint) << "painted from lines made anew, the same picture";
}

// ---- text ----

struct ScriptSample {
    const char* script;
    const char* text;
};
const ScriptSample kScripts[] = {
    {"Latin", "Hello Émile"},     {"Cyrillic", "Привет, мир"}, {"Arabic", "مرحبا بالعالم"},
    {"Chinese", "你好世界"},        {"Japanese", "こんにちは、カメラ"}, {"Korean", "안녕하세요"},
};

TEST_F(RenderTest, EveryScriptDrawsRealGlyphsInEveryGameFont) {
    Fonts& fonts = d.assets().fonts();
    for (const char* fontName : {"", "Phosphate.ttc", "GeorgiaBold.ttf", "Georgia", "systemBold"}) {
        for (const auto& s : kScripts) {
            SCOPED_TRACE(std::string(s.script) + " in font '" + fontName + "'");
            const FontFace& face = fonts.faceFor(fontName, detectScript(s.text));
            const std::string& file = face.file;
            ASSERT_FALSE(file.empty());
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 20, face.index);
            ASSERT_NE(font, nullptr) << file;
            for (char32_t cp : codePoints(s.text)) {
                if (cp <= 0x7F) continue;
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << file << " lacks U+" << std::hex << unsigned(cp);
            }
            TTF_CloseFont(font);

            d.stage().clear();
            auto t = d.newText(nullptr, s.text, 512, 384, {fontName, 32});
            EXPECT_GT(t->width, 20);
            EXPECT_GT(t->height, 20);
            render();
            EXPECT_GT(inkIn(h, t->contentBounds()).count, 60);
        }
    }
}

TEST_F(RenderTest, DifferentLettersOfEachScriptDrawDifferently) {
    // A font without the letters draws the same empty box for each of them.
    const std::pair<const char*, const char*> pairs[] = {
        {"Ж", "Щ"}, {"ب", "ك"}, {"你", "好"}, {"こ", "カ"}, {"안", "녕"}};
    for (auto [first, second] : pairs) {
        SCOPED_TRACE(first);
        d.stage().clear();
        auto a = d.newText(nullptr, first, 300, 300, {"", 64});
        auto b = d.newText(nullptr, second, 600, 300, {"", 64});
        render();
        SDL_Surface* s = h.platform().surface();
        const Bounds ba = a->contentBounds(), bbx = b->contentBounds();
        int differing = 0;
        for (int y = 0; y < int(ba.height()); ++y)
            for (int x = 0; x < int(std::min(ba.width(), bbx.width())); ++x) {
                const SDL_Color p = readPixel(s, int(ba.xMin) + x, int(ba.yMin) + y);
                const SDL_Color q = readPixel(s, int(bbx.xMin) + x, int(bbx.yMin) + y);
                if (std::abs(p.r - q.r) > 60) ++differing;
            }
        EXPECT_GT(differing, 50);
    }
}

TEST_F(RenderTest, OneLineDrawsTheSameLettersAsTheSameLineInABoxOfItsWidth) {
    // A line at its natural width is set without line breaking; boxed, it is broken into lines.
    for (const char* text : {"Português (PT)", "العربية", "简体中文", "مرحبا (Emile)"}) {
        SCOPED_TRACE(text);
        d.stage().clear();
        auto natural = d.newText(nullptr, text, 300, 200, {"Georgia", 18});
        auto boxed = d.newText(nullptr, text, 300, 500, {"Georgia", 18, natural->width});
        ASSERT_GT(natural->width, 10);
        EXPECT_DOUBLE_EQ(boxed->height, natural->height);
        render();
        SDL_Surface* s = h.platform().surface();
        const Bounds a = natural->contentBounds(), b = boxed->contentBounds();
        int differing = 0;
        for (int y = 0; y < int(a.height()); ++y)
            for (int x = 0; x < int(a.width()); ++x)
                differing += pixelRef(s, int(a.xMin) + x, int(a.yMin) + y) != pixelRef(s, int(b.xMin) + x, int(b.yMin) + y);
        EXPECT_EQ(differing, 0);
        EXPECT_GT(inkIn(h, a).count, 40);
    }
}

namespace {

// Letters set by SDL_ttf itself, white, in a file's font (right to left when asked, as the
// engine sets Arabic, or only unhinted as its Arabic fonts are), wrapped at `wrap` (0: one line).
SDL_Surface* setBySdl(const std::string& file, int size, const char* text, bool rightToLeft = false, int wrap = 0,
                      int align = TTF_WRAPPED_ALIGN_LEFT, bool inAnArabicFont = false) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) return nullptr;
    if (rightToLeft || inAnArabicFont) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    if (rightToLeft) {
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font, "Arab");
    }
    TTF_SetFontWrappedAlign(font, align);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text, white, wrap) : TTF_RenderUTF8_Blended(font, text, white);
    TTF_CloseFont(font);
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = c;
    }
    return s;
}

// How many pixels of the frame, from (x, y), differ from white letters of `letters` on black.
int framePixelsDiffer(Harness& h, int x, int y, SDL_Surface* letters) {
    SDL_Surface* frame = h.platform().surface();
    int differ = 0;
    for (int row = 0; row < letters->h; ++row)
        for (int col = 0; col < letters->w; ++col) {
            const int cover = int(pixelRef(letters, col, row) >> 24);
            differ += std::abs(int(readPixel(frame, x + col, y + row).r) - cover) > 2;
        }
    return differ;
}

}  // namespace

TEST_F(RenderTest, NumbersAndLatinWordsInsideArabicReadLeftToRight) {
    // Set right to left whole, "13" came out as the digits of "31", and "Room 13" as "31 mooR".
    struct Case {
        const char* text;
        const char* leftToRight;  // the run at the left end of the line
        const char* reversed;     // how it read when the whole line was set right to left
    };
    const Case cases[] = {
        {"يمكن العثور على غرض في الموقع 13", "13", "31"},
        {"المفتاح في Room 13", "Room 13", "31 mooR"},
        {"مرحبا بكم في The Emberwake", "The Emberwake", "ekawrebmE ehT"},
    };
    Fonts& fonts = d.assets().fonts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        d.stage().clear();
        auto t = d.newText(nullptr, c.text, 40, 100, {"", 24});
        t->anchorX = t->anchorY = 0;
        render();
        const std::string file = fonts.faceFor("", detectScript(c.text)).file;
        SDL_Surface* run = setBySdl(file, 24, c.leftToRight, false, 0, TTF_WRAPPED_ALIGN_LEFT, true);
        SDL_Surface* backwards = setBySdl(file, 24, c.reversed, false, 0, TTF_WRAPPED_ALIGN_LEFT, true);
        ASSERT_TRUE(run && backwards);
        EXPECT_EQ(framePixelsDiffer(h, 40, 100, run), 0) << "the run reads " << c.leftToRight;
        EXPECT_GT(framePixelsDiffer(h, 40, 100, backwards), 20);
        // The Arabic words still lie to the right of it.
        EXPECT_GT(inkIn(h, {40.0 + run->w + 8, 100, 1024, 100 + t->height}).count, 100);
        SDL_FreeSurface(run);
        SDL_FreeSurface(backwards);
    }

    // Broken into lines, each line is ordered on its own and aligned right in its box.
    const char* first = "يمكن العثور على غرض في";
    const char* last = "الموقع 13";
    const double box = std::round(d.newText(nullptr, first, 0, 0, {"", 24})->width) + 6;
    d.stage().clear();
    auto wrapped = d.newText(nullptr, std::string(first) + " " + last, 40, 100, {"", 24, box, 0, Align::Right});
    wrapped->anchorX = wrapped->anchorY = 0;
    auto alone = d.newText(nullptr, last, 40 + box, 400, {"", 24});
    alone->anchorX = 1;
    alone->anchorY = 0;
    ASSERT_GT(wrapped->height, 1.5 * alone->height);
    EXPECT_LT(wrapped->height, 2.5 * alone->height);
    render();
    const Ink top = inkIn(h, {40, 100, 40 + box, 100 + alone->height * 0.8});
    EXPECT_NEAR(top.xMax + 1, 40 + box, 3);
    const double skip = wrapped->height - alone->height;
    int differing = 0;
    for (int y = 0; y < int(alone->height); ++y)
        for (int x = int(40 + box - alone->width); x < int(40 + box); ++x)
            differing += pixelRef(h.platform().surface(), x, int(100 + skip) + y) != pixelRef(h.platform().surface(), x, 400 + y);
    EXPECT_EQ(differing, 0) << "the second line draws as the same words set alone";
}

TEST_F(RenderTest, TextInOneDirectionDrawsAsSdlTtfSetsItWhole) {
    struct Case {
        const char* text;
        bool rightToLeft;
        Align align;
        int box;
    };
    // Lines that fit their box are set in one pass and placed in it as SDL_ttf places them,
    // boxes of an odd width and lines of an odd one included.
    const Case cases[] = {
        {"هذه القضبان صدئة، لكنها أقوى من أن تُكسر أو تُقطع بيديك", true, Align::Right, 240},
        {"العربية", true, Align::Left, 240},
        {"An item can be found at location 13 or 14, past the well", false, Align::Center, 240},
        {"العربية", true, Align::Center, 240},
        {"العربية", true, Align::Center, 241},
        {"Past the well", false, Align::Center, 240},
        {"Past the well", false, Align::Center, 241},
        {"Past the wells", false, Align::Center, 241},
        {"Past the well", false, Align::Right, 241},
        {"設定をリセット", false, Align::Center, 241},
    };
    Fonts& fonts = d.assets().fonts();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.box));
        d.stage().clear();
        auto t = d.newText(nullptr, c.text, 40, 100, {"", 22, double(c.box), 0, c.align});
        t->anchorX = t->anchorY = 0;
        render();
        const int ttfAlign = c.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT : c.align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT;
        SDL_Surface* whole = setBySdl(fonts.faceFor("", detectScript(c.text)).file, 22, c.text, c.rightToLeft, c.box, ttfAlign);
        ASSERT_NE(whole, nullptr);
        const int at = c.align == Align::Right ? c.box - whole->w : c.align == Align::Center ? (c.box - whole->w) / 2 : 0;
        EXPECT_EQ(framePixelsDiffer(h, 40 + at, 100, whole), 0);
        EXPECT_GT(inkIn(h, t->contentBounds()).count, 100);
        SDL_FreeSurface(whole);
    }
}

TEST_F(RenderTest, NamesThatComeToOneFaceAskForItOnce) {
    // Finding a face costs a good part of a frame: a name that comes to a face found already
    // under another name finds it at once.
    struct Case {
        const char* asked;
        const char* then;
        Script script;
        const char* language;
        bool sameFace;
    };
    const Case cases[] = {
        {"system", "", Script::Latin, "", true},
        {"Georgia", "", Script::Cjk, "ja", true},
        {"GeorgiaBold.ttf", "Phosphate.ttc", Script::Arabic, "", true},
        {"Georgia", "system", Script::ArabicWithLatin, "", true},
        {"Georgia", "systemBold", Script::Cjk, "ko", false},  // the bold collection
        {"Georgia", "system", Script::Latin, "", false},      // a serif face and a sans one
        {"system", "system", Script::Cjk, "zh-Hant", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + " then " + c.then);
        Fonts fonts(h.engine().files);
        const FontFace asked = fonts.faceFor(c.asked, c.script, c.language);
        EXPECT_EQ(fonts.knowsFaceFor(c.then, c.script, c.language), c.sameFace);
        const FontFace then = fonts.faceFor(c.then, c.script, c.language);
        EXPECT_EQ(then.file == asked.file && then.index == asked.index, c.sameFace);
    }
}

TEST_F(RenderTest, ChineseJapaneseAndKoreanTextsDrawInTheirOwnRegionsFaces) {
    struct Region {
        const char* language;
        const char* family;
    };
    const Region regions[] = {
        {"zh-Hans", "Noto Sans CJK SC"}, {"zh-Hant", "Noto Sans CJK TC"}, {"ko", "Noto Sans CJK KR"}, {"ja", "Noto Sans CJK JP"}};
    Fonts& fonts = d.assets().fonts();
    // Characters whose strokes differ by region (述 is the one that tells Korean from Japanese):
    // the same face for all would draw them alike.
    const char* const forms = "直骨写述";
    std::vector<std::vector<Uint32>> drawn;
    for (const Region& r : regions) {
        SCOPED_TRACE(r.language);
        EXPECT_EQ(fonts.faceFor("", Script::Cjk, r.language).family, r.family);
        const FontFace& bold = fonts.faceFor("systemBold", Script::Cjk, r.language);
        EXPECT_EQ(bold.family, r.family);
        EXPECT_NE(bold.file, fonts.faceFor("", Script::Cjk, r.language).file) << "the bold collection";
        fonts.setLanguageOfTexts([&r] { return std::string(r.language); });
        d.stage().clear();
        auto t = d.newText(nullptr, forms, 512, 384, {"", 64});
        render();
        drawn.push_back(pixelsIn(h, t->contentBounds()));
    }
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            ASSERT_EQ(drawn[a].size(), drawn[b].size());
            size_t differ = 0;
            for (size_t i = 0; i < drawn[a].size(); ++i) differ += drawn[a][i] != drawn[b][i];
            EXPECT_GT(differ, 40u) << regions[a].language << " and " << regions[b].language << " draw alike";
        }

    // A text keeps the language it was set in, and one that names its own keeps that.
    fonts.setLanguageOfTexts([] { return std::string("zh-Hans"); });
    d.stage().clear();
    auto simplified = d.newText(nullptr, forms, 512, 384, {"", 64});
    auto korean = d.newText(nullptr, forms, 512, 600, {"", 64, 0, 0, Align::Left, "ko"});
    fonts.setLanguageOfTexts([] { return std::string("ja"); });
    render();
    EXPECT_EQ(pixelsIn(h, simplified->contentBounds()), drawn[0]);
    simplified->y = 384 + 1000;
    korean->y = 384;
    render();
    EXPECT_EQ(pixelsIn(h, korean->contentBounds()), drawn[2]);
    fonts.setLanguageOfTexts(nullptr);
}

TEST_F(RenderTest, WrappedTextKeepsItsWidthAndAlignsItsInk) {
    const std::string words = "The quick brown fox jumps over the lazy dog once again";
    auto oneLine = d.newText(nullptr, "The", 0, 0, {"", 20});
    const double lineHeight = oneLine->height;
    oneLine->removeSelf();
    struct Case { Align align; const char* what; };
    for (const Case c : {Case{Align::Left, "left"}, Case{Align::Center, "centre"}, Case{Align::Right, "right"}}) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        TextStyle style{"", 20, 200, 0, c.align};
        auto t = d.newText(nullptr, words, 512, 384, style);
        EXPECT_DOUBLE_EQ(t->width, 200);
        EXPECT_GE(t->height, 3 * lineHeight - 1);  // several lines
        render();
        const Ink ink = inkIn(h, {300, 200, 724, 568});
        ASSERT_GT(ink.count, 100);
        EXPECT_GE(ink.xMin, 412 - 1);
        EXPECT_LE(ink.xMax, 612 + 1);
        switch (c.align) {
            case Align::Left: EXPECT_NEAR(ink.xMin, 412, 3); EXPECT_GT(612 - ink.xMax, 3); break;
            case Align::Center: EXPECT_NEAR(ink.centreX(), 512, 2.5); break;
            case Align::Right: EXPECT_NEAR(ink.xMax + 1, 612, 3); EXPECT_GT(ink.xMin - 412, 3); break;
        }
        // Every line of a centred text is centred, not only the widest.
        if (c.align == Align::Center) {
            const double top = t->contentBounds().yMin;
            for (int line = 0; line * lineHeight + lineHeight <= t->height; ++line) {
                const Ink row = inkIn(h, {412, top + line * lineHeight + 3, 612, top + (line + 1) * lineHeight - 3});
                if (row.count > 20) {
                    EXPECT_NEAR(row.centreX(), 512, 3) << "line " << line;
                }
            }
        }
    }
}

TEST_F(RenderTest, EmbossedTextIsWiderByItsEmbossOnBothSides) {
    TextStyle style{"Phosphate.ttc", 30};
    auto plain = d.newText(nullptr, "EMBOSS", 300, 300, style);
    auto emb = d.newEmbossedText(nullptr, "EMBOSS", 700, 300, style);
    emb->highlight = kRed;
    emb->shadow = kGreen;
    EXPECT_DOUBLE_EQ(emb->width, plain->width + 2);
    EXPECT_DOUBLE_EQ(emb->height, plain->height + 2);
    render();
    const Ink p = inkIn(h, {100, 200, 500, 400}), q = inkIn(h, {500, 200, 900, 400});
    ASSERT_GT(p.count, 100);
    EXPECT_NEAR(q.xMax - q.xMin, p.xMax - p.xMin + 2, 1);
    EXPECT_NEAR(q.yMax - q.yMin, p.yMax - p.yMin + 2, 1);
    // The letters themselves sit where the plain ones do, relative to the object's centre.
    EXPECT_NEAR(q.centreX() - 700, p.centreX() - 300, 1);
    // The shadow shows up-left, the highlight down-right.
    int greenLeft = 0, redRight = 0;
    SDL_Surface* s = h.platform().surface();
    for (int y = q.yMin; y <= q.yMax; ++y) {
        for (int x = q.xMin; x <= q.xMax; ++x) {
            const SDL_Color c = readPixel(s, x, y);
            if (c.g > 200 && c.r < 60 && c.b < 60) { if (x < 700) ++greenLeft; }
            if (c.r > 200 && c.g < 60 && c.b < 60) { if (x > 700) ++redRight; }
        }
    }
    EXPECT_GT(greenLeft, 10);
    EXPECT_GT(redRight, 10);
    // The size stays the same when the text changes and changes back.
    const double w = emb->width;
    emb->setText("EMBOSSED");
    emb->setText("EMBOSS");
    EXPECT_DOUBLE_EQ(emb->width, w);
    // A wrapped embossed text keeps the width it was given; the emboss lies around it.
    TextStyle wrapped{"Phosphate.ttc", 30, 300, 0, Align::Center};
    EXPECT_DOUBLE_EQ(d.newEmbossedText(nullptr, "EMBOSS", 512, 600, wrapped)->width, 300);
}

TEST_F(RenderTest, FontsOpenStayBoundedTheOneInUseStaysAndAClosedOneOpensAgainAlike) {
    Fonts& fonts = d.assets().fonts();
    auto extent = [](TTF_Font* f) {
        int w = 0, hgt = 0;
        TTF_SizeUTF8(f, "Emberwake lantern", &w, &hgt);
        return std::pair(w, hgt);
    };
    TTF_Font* dropped = fonts.get("system", 9, Script::Latin);
    ASSERT_NE(dropped, nullptr);
    const auto droppedExtent = extent(dropped);
    TTF_Font* inUse = fonts.get("systemBold", 20, Script::Latin);
    ASSERT_NE(inUse, nullptr);
    // Every size a zoom passes through is a font of its own.
    for (int size = 10; size < 10 + 2 * static_cast<int>(Fonts::kFontsKept); ++size) {
        ASSERT_NE(fonts.get("system", size, Script::Latin), nullptr);
        EXPECT_LE(fonts.openCount(), Fonts::kFontsKept);
        EXPECT_EQ(fonts.get("systemBold", 20, Script::Latin), inUse) << "asked for all along, never closed";
    }
    EXPECT_EQ(extent(fonts.get("system", 9, Script::Latin)), droppedExtent);
    // Text drawn after all that still shows.
    auto t = d.newText(nullptr, "Lantern", 512, 384, {"system", 40});
    t->setFillColor(1, 1, 1);
    render();
    EXPECT_GT(inkIn(h, {400, 340, 624, 430}).count, 100);
}

TEST_F(RenderTest, ZoomingTextAndShapesKeepTheirPixelsUntilTheScaleHoldsThenMatchOnesDrawnAtThatScale) {
    auto letters = [&](engine::Group* g) {
        d.newText(g, "Ember", 0, 0, {"", 20});
        d.newRoundedRect(g, 0, 20, 40, 12, 5)->setFillColor(0, 1, 0);
    };
    auto zoom = d.newGroup();
    zoom->x = 300; zoom->y = 200;
    letters(zoom.get());
    render();
    const auto laidOut = engine::frame_work::textsRendered;
    const auto made = engine::frame_work::texturesMade;
    const auto rowBytes = engine::frame_work::rowBytesMade;  // a shape's pixels are kept as its rows
    for (double s : {1.4, 1.9, 2.6, 3.3}) {
        zoom->setScale(s);
        render();
    }
    EXPECT_EQ(engine::frame_work::textsRendered, laidOut) << "letters laid out again while the scale moved";
    EXPECT_EQ(engine::frame_work::texturesMade, made) << "pixels made again while the scale moved";
    EXPECT_EQ(engine::frame_work::rowBytesMade, rowBytes) << "a shape made again while the scale moved";
    render();
    EXPECT_EQ(engine::frame_work::textsRendered, laidOut + 1) << "the held scale gets letters of its own";
    EXPECT_EQ(engine::frame_work::texturesMade, made + 1);
    EXPECT_GT(engine::frame_work::rowBytesMade, rowBytes) << "and the shape its own pixels";

    auto fresh = d.newGroup();
    fresh->x = 300; fresh->y = 500; fresh->setScale(3.3);
    letters(fresh.get());
    render();
    render();  // both held still now, so both smooth
    SDL_Surface* out = h.platform().surface();
    int differ = 0, ink = 0;
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 500; ++x) {
            const SDL_Color p = readPixel(out, x, y), q = readPixel(out, x, y + 300);
            ink += p.r + p.g + p.b > 0;
            differ += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    EXPECT_GT(ink, 500);
    EXPECT_EQ(differ, 0);
}

TEST_F(RenderTest, ShapesOfOneLookSharePixelsAndGoTheirOwnWayWhenOneChanges) {
    std::vector<std::shared_ptr<RoundedRect>> keys;
    const auto before = frame_work::rowBytesMade;
    for (int i = 0; i < 8; ++i) {
        auto r = d.newRoundedRect(nullptr, 100 + i * 110, 300, 90, 40, 12);
        r->setFillColor(0.9, 0.5, 0.1);
        keys.push_back(r);
    }
    render();
    const auto oneLook = frame_work::rowBytesMade - before;
    EXPECT_GT(oneLook, 0u);
    auto lone = d.newRoundedRect(nullptr, 500, 500, 90, 40, 12);
    lone->setFillColor(0.9, 0.5, 0.1);
    render();
    EXPECT_EQ(frame_work::rowBytesMade - before, oneLook) << "eight and one more painted once";

    keys[3]->setFillColor(0.1, 0.2, 0.9);
    render();
    EXPECT_TRUE(near(at(100 + 3 * 110, 300), {0.1, 0.2, 0.9, 1}, 0.02));
    for (int i : {2, 4}) EXPECT_TRUE(near(at(100 + i * 110, 300), {0.9, 0.5, 0.1, 1}, 0.02)) << "unchanged";
}

TEST_F(RenderTest, GradientTextIsColouredTopToBottom) {
    auto t = d.newText(nullptr, "HHHH", 512, 384, {"", 64});
    t->setFillGradient(kRed, kBlue);
    render();
    const Ink ink = inkIn(h, t->contentBounds());
    ASSERT_GT(ink.count, 200);
    auto average = [&](int y0, int y1) {
        double r = 0, b = 0;
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = ink.xMin; x <= ink.xMax; ++x) {
                const SDL_Color c = readPixel(h.platform().surface(), x, y);
                if (std::max(c.r, c.b) < 100) continue;
                r += c.r; b += c.b; ++n;
            }
        return std::pair{r / std::max(1, n), b / std::max(1, n)};
    };
    const int quarter = (ink.yMax - ink.yMin) / 4;
    auto [topR, topB] = average(ink.yMin, ink.yMin + quarter);
    auto [botR, botB] = average(ink.yMax - quarter, ink.yMax);
    EXPECT_GT(topR, topB + 40);
    EXPECT_GT(botB, botR + 40);
}

namespace {

// How many pixels of a text set in white differ between two fonts (wrapped at `wrap`, 0 for
// none); -1 where either sets none or they differ in size.
int lettersDiffer(TTF_Font* one, TTF_Font* other, const char* text, int wrap) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* a = one ? TTF_RenderUTF8_Blended_Wrapped(one, text, white, wrap) : nullptr;
    SDL_Surface* b = other ? TTF_RenderUTF8_Blended_Wrapped(other, text, white, wrap) : nullptr;
    int differ = -1;
    if (a && b && a->w == b->w && a->h == b->h) {
        differ = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) differ += pixelRef(a, x, y) != pixelRef(b, x, y);
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    return differ;
}

}  // namespace

TEST_F(RenderTest, FontsOpenedFromTheFileOnceInMemoryDrawTheSameLettersAsFromTheFile) {
    Fonts& fonts = d.assets().fonts();
    const std::string file = fonts.faceFor("system", Script::Latin).file;
    TTF_Font* fromFile = TTF_OpenFont(file.c_str(), 23);
    ASSERT_NE(fromFile, nullptr);
    TTF_Font* shared = fonts.get("system", 23, Script::Latin);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(lettersDiffer(fromFile, shared, "Lantern, quay and cove", 120), 0);
    TTF_CloseFont(fromFile);

    // Every size of a file reads the same bytes; they go once no size of it is open.
    for (int size = 10; size < 20; ++size) ASSERT_NE(fonts.get("system", size, Script::Latin), nullptr);
    EXPECT_EQ(fonts.filesHeld(), 1u);
    ASSERT_NE(fonts.get("systemBold", 20, Script::Latin), nullptr);
    EXPECT_EQ(fonts.filesHeld(), 2u);
    for (int size = 30; size < 30 + static_cast<int>(Fonts::kFontsKept); ++size)
        ASSERT_NE(fonts.get("systemBold", size, Script::Latin), nullptr);
    EXPECT_EQ(fonts.filesHeld(), 1u) << "the file of fonts all closed is still held";
}

TEST_F(RenderTest, AFontKeptTwiceStaysUntilLetGoTwiceThenClosesAmongTheOthers) {
    Fonts& fonts = d.assets().fonts();
    fonts.keepForTheRun("system", 9, Script::Latin);
    fonts.keepForTheRun("system", 9, Script::Latin);
    TTF_Font* kept = fonts.get("system", 9, Script::Latin);
    auto manyOthers = [&] {
        for (int size = 40; size < 40 + 2 * static_cast<int>(Fonts::kFontsKept); ++size) fonts.get("system", size, Script::Latin);
    };
    auto stillOpen = [&] { return fonts.openCount() == Fonts::kFontsKept + 1 && fonts.get("system", 9, Script::Latin) == kept; };
    manyOthers();
    EXPECT_TRUE(stillOpen());
    fonts.letGo("system", 9, Script::Latin);
    manyOthers();
    EXPECT_TRUE(stillOpen()) << "kept once more";
    fonts.letGo("system", 9, Script::Latin);
    fonts.letGo("system", 9, Script::Latin);  // one too many changes nothing
    manyOthers();
    EXPECT_EQ(fonts.openCount(), Fonts::kFontsKept) << "closed among the others, and none beyond their number";
}

TEST_F(RenderTest, FontsPreparedOnWorkersAreWaitedForWhenAskedSoonerAndDrawAsOnesOpenedWhereAsked) {
    {
        Fonts fonts(d.assets().files());
        fonts.prepareOnWorkers(2);
        struct Use {
            const char* name;
            int size;
            Script script;
            const char* language;
            const char* text;
        };
        const Use uses[] = {{"system", 25, Script::Latin, "", "Lantern, quay and cove"},
                            {"Georgia", 27, Script::Latin, "", "Harbour"},
                            {"system", 31, Script::Cjk, "ja", "設定をリセット"},
                            {"system", 29, Script::Cjk, "ko", "설정"},
                            {"system", 26, Script::Arabic, "", "الإعدادات"}};
        for (const Use& u : uses) fonts.prepareForTheRun(u.name, u.size, u.script, u.language, u.text);
        // Asked for at once, the first is waited for (or taken from the queue) rather than opened twice.
        TTF_Font* first = fonts.get(uses[0].name, uses[0].size, uses[0].script, uses[0].language);
        ASSERT_NE(first, nullptr);
        std::vector<TTF_Font*> prepared;
        for (const Use& u : uses) prepared.push_back(fonts.get(u.name, u.size, u.script, u.language));
        EXPECT_EQ(prepared[0], first);
        EXPECT_EQ(fonts.preparing(), 0u);
        for (const Use& u : uses) EXPECT_TRUE(fonts.isOpen(u.name, u.size, u.script, u.language)) << u.text;

        // Kept for the run: many other fonts later they are the same fonts, none opened again.
        for (int size = 40; size < 40 + 2 * static_cast<int>(Fonts::kFontsKept); ++size) fonts.get("system", size, Script::Latin);
        const auto before = engine::frame_work::fontsOpened;
        for (size_t i = 0; i < std::size(uses); ++i)
            EXPECT_EQ(fonts.get(uses[i].name, uses[i].size, uses[i].script, uses[i].language), prepared[i]);
        EXPECT_EQ(engine::frame_work::fontsOpened, before);

        // The letters drawn are those of the same face opened here (no worker is busy now).
        for (size_t i = 0; i < std::size(uses); ++i) {
            const Use& u = uses[i];
            const FontFace& face = fonts.faceFor(u.name, u.script, u.language);
            TTF_Font* here = TTF_OpenFontIndex(face.file.c_str(), u.size, face.index);
            ASSERT_NE(here, nullptr) << u.text;
            if (u.script == Script::Arabic) {
                TTF_SetFontHinting(here, TTF_HINTING_NONE);
                TTF_SetFontDirection(here, TTF_DIRECTION_RTL);
                TTF_SetFontScriptName(here, "Arab");
            }
            EXPECT_EQ(lettersDiffer(here, prepared[i], u.text, 0), 0) << u.text;
            TTF_CloseFont(here);
        }

        // Let go before the workers are done, then pushed out by others: waited for, then closed.
        for (int size = 60; size < 66; ++size) {
            fonts.prepareForTheRun("system", size, Script::Cjk, "zh-Hans", "简体中文");
            fonts.letGo("system", size, Script::Cjk, "zh-Hans");
        }
        for (int size = 100; size < 100 + 2 * static_cast<int>(Fonts::kFontsKept); ++size) fonts.get("system", size, Script::Latin);
        EXPECT_EQ(fonts.preparing(), 0u);
        EXPECT_EQ(fonts.openCount(), Fonts::kFontsKept + std::size(uses));

        // Gone while the workers still have some: those begun are closed, the others never opened.
        for (int size = 70; size < 76; ++size) fonts.prepareForTheRun("system", size, Script::Cjk, "ko", "한국어");
    }
}

TEST_F(RenderTest, TextsLaidOutAheadOnWorkersAreSetWithoutLayingThemOutAndDrawAsOnesLaidOutWhereSet) {
    d.assets().fonts().prepareOnWorkers(2);
    const std::string texts[] = {"ゲームをリセットしますか？これまでの進行状況はすべて失われます。",
                                 "هذه القضبان صدئة (Emile) 13", "Lantern, quay and cove"};
    const TextStyle style{"Georgia", 30, 500, 0, Align::Center};
    auto label = d.newText(nullptr, "Settings", 40, 60, style);
    label->anchorX = label->anchorY = 0;
    label->setFillGradient({1, 1, 1, 1}, {0.8, 0.8, 0.8, 1});
    for (const std::string& t : texts) label->layOutAhead(t);
    for (int wait = 0; wait < 5000 && std::any_of(std::begin(texts), std::end(texts), [&](const std::string& t) { return label->layingOut(t); }); ++wait)
        SDL_Delay(1);
    // Set later, each finds its letters laid out, and draws as a text laid out where it is set.
    testing_support::Harness other;
    auto& od = other.engine().display;
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(label->layingOut(t));
        const auto before = engine::frame_work::textsRendered;
        label->setText(t);
        EXPECT_EQ(engine::frame_work::textsRendered, before) << "laid out again where set";
        const std::vector<Uint32> ahead = frame();
        od.stage().clear();
        auto here = od.newText(nullptr, t, 40, 60, style);
        here->anchorX = here->anchorY = 0;
        here->setFillGradient({1, 1, 1, 1}, {0.8, 0.8, 0.8, 1});
        EXPECT_DOUBLE_EQ(here->width, label->width);
        EXPECT_DOUBLE_EQ(here->height, label->height);
        other.engine().render();
        SDL_Surface* s = other.platform().surface();
        std::vector<Uint32> set;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) set.push_back(pixelRef(s, x, y));
        EXPECT_TRUE(ahead == set);
    }
    // Asked for while the workers have it or before they begin it, a text is still set whole.
    const std::string more[] = {"설정을 초기화하시겠습니까? 모든 진행 상황이 사라집니다.", "简体中文 繁體中文 日本語"};
    for (const std::string& t : more) label->layOutAhead(t);
    for (const std::string& t : more) {
        label->setText(t);
        EXPECT_GT(label->height, 30) << t;
    }
}

TEST_F(RenderTest, NamesOfOneFileShareItsFontPerSizeButNotAcrossWritingDirections) {
    Fonts& fonts = d.assets().fonts();
    ASSERT_EQ(fonts.faceFor("", Script::Latin).file, fonts.faceFor("system", Script::Latin).file);
    ASSERT_EQ(fonts.faceFor("", Script::Latin).file, fonts.faceFor("", Script::ArabicWithLatin).file);
    const size_t open = fonts.openCount();
    TTF_Font* plain = fonts.get("", 21, Script::Latin);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(fonts.get("system", 21, Script::Latin), plain);
    EXPECT_NE(fonts.get("system", 22, Script::Latin), plain);
    // Right to left is set on the font itself: Latin text must never be laid out by that one.
    TTF_Font* rightToLeft = fonts.get("", 21, Script::ArabicWithLatin);
    ASSERT_NE(rightToLeft, nullptr);
    EXPECT_NE(rightToLeft, plain);
    EXPECT_EQ(fonts.openCount(), open + 3);

    // A Latin text after an Arabic one of the same file and size, the first of that size, still
    // reads left to right.
    d.newText(nullptr, "مرحبا (Emile)", 512, 200, {"", 23});
    TTF_Font* fromFile = TTF_OpenFont(fonts.faceFor("", Script::Latin).file.c_str(), 23);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(lettersDiffer(fromFile, fonts.get("system", 23, Script::Latin), "Emile", 0), 0);
    TTF_CloseFont(fromFile);
}

TEST_F(RenderTest, TextMadeAgainOrRecolouredIsNotLaidOutAgainAndShowsItsOwnColours) {
    const TextStyle style{"", 30};
    auto red = d.newText(nullptr, "Lantern light", 300, 200, style);
    red->setFillColor(1, 0, 0);
    render();
    const auto laidOut = engine::frame_work::textsRendered;

    // The same letters made again, in another colour.
    auto green = d.newText(nullptr, "Lantern light", 700, 200, style);
    green->setFillColor(0, 1, 0);
    render();
    EXPECT_EQ(engine::frame_work::textsRendered, laidOut);
    EXPECT_DOUBLE_EQ(green->width, red->width);
    EXPECT_DOUBLE_EQ(green->height, red->height);
    const Ink r = inkIn(h, red->contentBounds()), g = inkIn(h, green->contentBounds());
    ASSERT_GT(r.count, 100);
    EXPECT_EQ(g.count, r.count);
    SDL_Surface* s = h.platform().surface();
    int wrong = 0;
    for (int y = g.yMin; y <= g.yMax; ++y)
        for (int x = g.xMin; x <= g.xMax; ++x) {
            const SDL_Color c = readPixel(s, x, y);
            wrong += c.r > 40 || c.b > 40;
        }
    EXPECT_EQ(wrong, 0) << "the green text drew another's colours";

    // Recoloured, a text colours the letters it has.
    red->setFillColor(0, 0, 1);
    render();
    EXPECT_EQ(engine::frame_work::textsRendered, laidOut);
    const Ink b = inkIn(h, red->contentBounds());
    EXPECT_EQ(b.count, r.count);
    int notBlue = 0;
    for (int y = b.yMin; y <= b.yMax; ++y)
        for (int x = b.xMin; x <= b.xMax; ++x) {
            const SDL_Color c = readPixel(s, x, y);
            notBlue += c.r > 40 || c.g > 40;
        }
    EXPECT_EQ(notBlue, 0);

    // Another box, size or font is laid out anew.
    struct Case { const char* what; TextStyle style; };
    for (const Case& c : {Case{"box", {"", 30, 400, 0, Align::Center}}, Case{"size", {"", 31}},
                          Case{"font", {"GeorgiaBold.ttf", 30}}}) {
        SCOPED_TRACE(c.what);
        const auto before = engine::frame_work::textsRendered;
        d.newText(nullptr, "Lantern light", 512, 500, c.style);
        EXPECT_EQ(engine::frame_work::textsRendered, before + 1);
    }
}

TEST_F(RenderTest, TextSetInItsColourAfterItIsMadeDrawsAsOneAlreadyDrawn) {
    // Same pixels whether the colour came before the first draw or after it.
    auto first = d.newEmbossedText(nullptr, "Cove", 300, 300, {"Phosphate.ttc", 40});
    render();
    first->setFillGradient(kYellow, kRed);
    first->shadow = kBlue;
    render();
    const std::vector<Uint32> redrawn = pixelsIn(h, first->contentBounds());
    first->removeSelf();
    auto second = d.newEmbossedText(nullptr, "Cove", 300, 300, {"Phosphate.ttc", 40});
    second->setFillGradient(kYellow, kRed);
    second->shadow = kBlue;
    render();
    EXPECT_EQ(pixelsIn(h, second->contentBounds()), redrawn);
}

TEST_F(RenderTest, DrawnTextHoldsOnlyItsTextureAndStillFades) {
    const size_t before = Picture::liveBytes();
    auto t = d.newText(nullptr, "Harbour", 512, 384, {"", 40});
    t->setFillColor(1, 1, 1);
    EXPECT_EQ(Picture::liveBytes(), before) << "pixels made before the text is drawn";
    render();
    EXPECT_EQ(Picture::liveBytes() - before, size_t(t->width) * size_t(t->height) * 4) << "more than one copy held";
    const Ink full = inkIn(h, t->contentBounds(), 0.9);
    ASSERT_GT(full.count, 50);
    // Half faded, from pixels painted again for the faded copy.
    t->alpha = 0.5;
    render();
    EXPECT_EQ(inkIn(h, t->contentBounds(), 0.9).count, 0);
    const Ink half = inkIn(h, t->contentBounds(), 0.4);
    EXPECT_NEAR(half.count, full.count, full.count / 5);
}

TEST_F(RenderTest, LaidOutTextsKeptStayWithinTheirBytesTheLeastRecentlyUsedFirstOut) {
    Fonts& fonts = d.assets().fonts();
    const TextStyle style{"", 48};
    auto label = [](int i) { return "Lantern number " + std::to_string(i); };
    size_t made = 0;
    for (int i = 0; fonts.laidOutBytes() + 64 * 1024 < Fonts::kLaidOutBudget || made < 8; ++i, ++made) {
        d.newText(nullptr, label(i), 0, 0, style)->removeSelf();
        ASSERT_LE(fonts.laidOutBytes(), Fonts::kLaidOutBudget);
        ASSERT_LT(i, 5000) << "nothing kept";
    }
    // Used again, the first is the most recent; texts made past the bound let the oldest go.
    auto layouts = [] { return engine::frame_work::textsRendered; };
    auto before = layouts();
    d.newText(nullptr, label(0), 0, 0, style)->removeSelf();
    EXPECT_EQ(layouts(), before);
    for (int i = int(made); i < int(made + made / 2); ++i) {
        d.newText(nullptr, label(i), 0, 0, style)->removeSelf();
        ASSERT_LE(fonts.laidOutBytes(), Fonts::kLaidOutBudget);
    }
    before = layouts();
    d.newText(nullptr, label(0), 0, 0, style);
    EXPECT_EQ(layouts(), before) << "the one used again was let go";
    d.newText(nullptr, label(1), 0, 0, style);
    EXPECT_EQ(layouts(), before + 1) << "the least recently used was kept past the bound";
}

// ---- placeholders ----

// Where fonts open on workers, the first stand-in made has them open the labels' face at every
// size a label is set at: no frame that paints a stand-in opens a font (one opened there waits
// for any face a worker is opening).
TEST_F(RenderTest, StandInLabelsFindTheirFontsOpenedByTheWorkers) {
    Fonts& fonts = d.assets().fonts();
    fonts.prepareOnWorkers(2);
    auto small = d.newImage(nullptr, "images/objects/render_test_missing_key.png");
    small->x = 200; small->y = 200;
    auto big = d.newImage(nullptr, "images/scenes/render_test_missing_room.jpg");
    big->x = 512; big->y = 384;
    big->toBack();
    ASSERT_TRUE(small->isPlaceholder() && big->isPlaceholder());
    for (int i = 0; i < 2000 && fonts.preparing() > 0; ++i) SDL_Delay(1);
    ASSERT_EQ(fonts.preparing(), 0u);
    const auto before = frame_work::fontsOpened;
    render();
    EXPECT_EQ(frame_work::fontsOpened, before);
    int dark = 0;  // the big one's label, painted
    SDL_Surface* s = h.platform().surface();
    for (int y = 334; y < 434; ++y)
        for (int x = 312; x < 712; ++x) dark += std::max({readPixel(s, x, y).r, readPixel(s, x, y).g, readPixel(s, x, y).b}) < 40;
    EXPECT_GT(dark, 50);
    fonts.prepareOnWorkers(0);
}

TEST_F(RenderTest, MissingBackgroundCoversTheStageAndIsLabelled) {
    auto bg = d.newImage(nullptr, "images/scenes/render_test_missing_backdrop.jpg");
    bg->x = 512; bg->y = 384;
    ASSERT_TRUE(bg->isPlaceholder());
    EXPECT_EQ(bg->width, 1024);
    EXPECT_EQ(bg->height, 768);
    render();
    for (auto [x, y] : {std::pair{2.0, 2.0}, {1021, 2}, {2, 765}, {1021, 765}, {512, 100}, {100, 384}}) {
        const Color c = at(x, y);
        EXPECT_GT(std::max({c.r, c.g, c.b}), 0.12) << x << "," << y;
    }
    int dark = 0;
    SDL_Surface* s = h.platform().surface();
    for (int y = 334; y < 434; ++y)
        for (int x = 312; x < 712; ++x) {
            const SDL_Color c = readPixel(s, x, y);
            if (std::max({c.r, c.g, c.b}) < 40) ++dark;
        }
    EXPECT_GT(dark, 50);  // the label
    const Color fillA = at(200, 200);

    d.stage().clear();
    auto other = d.newImage(nullptr, "images/scenes/render_test_other_backdrop.jpg");
    other->x = 512; other->y = 384;
    render();
    EXPECT_FALSE(near(at(200, 200), fillA, 0.02)) << "two paths, one colour";
}

TEST(RenderPlaceholders, SizeComesFromTheFolderOrTheManifest) {
    TempDir res;
    std::filesystem::create_directories(res.path() / "assets");
    std::ofstream(res.path() / "assets" / "placeholders.json")
        << R"({"images/objects/": [200, 100], "images/objects/tall_door.png": [60, 300]})";
    HarnessOptions options;
    options.resourceDir = res.path();
    Harness h(options);
    struct Case { const char* path; int w, h; };
    const Case cases[] = {
        {"images/scenes/a.jpg", 1024, 768}, {"images/item_thumbs/key.png", 90, 90},
        {"images/ui/button.png", 240, 80},  {"images/objects/box.png", 200, 100},
        {"images/objects/tall_door.png", 60, 300}, {"elsewhere/thing.png", 128, 128},
    };
    for (const auto& c : cases) {
        auto img = h.engine().display.newImage(nullptr, c.path);
        EXPECT_TRUE(img->isPlaceholder()) << c.path;
        EXPECT_EQ(img->width, c.w) << c.path;
        EXPECT_EQ(img->height, c.h) << c.path;
    }
}

TEST(RenderPlaceholders, ANameIsLabelledAtASizeItFitsOrNotAtAll) {
    TempDir res;
    std::filesystem::create_directories(res.path() / "assets");
    std::ofstream(res.path() / "assets" / "placeholders.json")
        << R"({"images/objects/window_bar_with_a_long_name_3.png": [36, 440],
               "images/objects/shanty_inside_ladder.png": [60, 200],
               "images/objects/box.png": [200, 100]})";
    HarnessOptions options;
    options.resourceDir = res.path();
    Harness h(options);
    struct Case {
        const char* path;
        bool labelled;  // too narrow for a word of its name at the smallest readable size: not
    };
    // The ladder's name fits only far below the size its height allows.
    for (const Case c : {Case{"images/objects/window_bar_with_a_long_name_3.png", false},
                         Case{"images/objects/shanty_inside_ladder.png", true}, Case{"images/objects/box.png", true}}) {
        SCOPED_TRACE(c.path);
        h.engine().display.stage().clear();
        auto img = h.engine().display.newImage(nullptr, c.path);
        img->x = 512;
        img->y = 384;
        ASSERT_TRUE(img->isPlaceholder());
        h.engine().render();
        SDL_Surface* s = h.platform().surface();
        const int left = int(512 - img->width / 2) + 3, top = int(384 - img->height / 2) + 3;
        const SDL_Color fill = readPixel(s, left, top);  // a corner, which no label reaches
        int unlike = 0;  // inside the edge, pixels other than the fill: the label's band and letters
        for (int y = top; y < int(384 + img->height / 2) - 3; ++y)
            for (int x = left; x < int(512 + img->width / 2) - 3; ++x) {
                const SDL_Color p = readPixel(s, x, y);
                unlike += std::abs(p.r - fill.r) + std::abs(p.g - fill.g) + std::abs(p.b - fill.b) > 12;
            }
        if (c.labelled) {
            EXPECT_GT(unlike, 200);
        } else {
            EXPECT_EQ(unlike, 0);
        }
    }
}

TEST_F(RenderTest, OpaqueStandInHidesWhatIsBeneathLabelIncludedAndATranslucentOneDoesNot) {
    struct Case {
        const char* path;
        bool opaque;
    };
    for (const Case c : {Case{"images/objects/render_test_missing_chest.jpg", true},
                         Case{"images/objects/render_test_missing_chest.png", false}}) {
        SCOPED_TRACE(c.path);
        std::vector<SDL_Color> frames[2];
        for (int beneath = 0; beneath < 2; ++beneath) {
            d.stage().clear();
            auto under = d.newRect(nullptr, 512, 384, 1024, 768);
            under->setFillColor(beneath ? 0 : 1, 0, beneath ? 1 : 0);
            auto img = d.newImage(nullptr, c.path);
            img->x = 512; img->y = 384;
            ASSERT_TRUE(img->isPlaceholder());
            EXPECT_EQ(img->picture()->isOpaque(), c.opaque);
            render();
            for (int y = 384 - 60; y < 384 + 60; ++y)
                for (int x = 512 - 80; x < 512 + 80; ++x) frames[beneath].push_back(readPixel(h.platform().surface(), x, y));
        }
        size_t differ = 0;
        for (size_t i = 0; i < frames[0].size(); ++i)
            differ += frames[0][i].r != frames[1][i].r || frames[0][i].g != frames[1][i].g || frames[0][i].b != frames[1][i].b;
        // A translucent one shows it through its fill (its edges are solid).
        if (c.opaque) {
            EXPECT_EQ(differ, 0u);
        } else {
            EXPECT_GT(differ, frames[0].size() / 2);
        }
    }
}

// ---- pixels held once ----

struct HeldOnceTest : ::testing::Test {
    TempDir res;
    std::unique_ptr<Harness> h;
    Display* d = nullptr;
    void SetUp() override {
        std::filesystem::create_directories(res.path() / "assets" / "images");
        HarnessOptions options;
        options.resourceDir = res.path();
        h = std::make_unique<Harness>(options);
        d = &h->engine().display;
    }
    // A picture of the game's own: left half red, right half blue.
    void halves(const std::string& name, int w, int hgt, Uint8 alpha = 255) {
        writePng(res.path() / "assets" / "images" / name, w, hgt, [w, alpha](int x, int) {
            return x < w / 2 ? SDL_Color{255, 0, 0, alpha} : SDL_Color{0, 0, 255, alpha};
        });
    }
    void render() { h->engine().render(); }
    Color at(double x, double y) { return h->pixelAt(x, y); }
};

TEST_F(HeldOnceTest, BigPictureOfTheGamesOwnIsHeldByItsTextureAloneAndMadeAgainWhenNeeded) {
    halves("big.png", 600, 400);
    auto img = d->newImage(nullptr, "images/big.png");
    img->x = 512; img->y = 384;
    const Picture& pic = *img->picture();
    ASSERT_FALSE(pic.isPlaceholder());
    EXPECT_TRUE(pic.holdsPixels());
    render();
    EXPECT_FALSE(pic.holdsPixels());
    EXPECT_EQ(pic.bytes(), size_t(600) * 400 * 4);  // one copy: the texture
    EXPECT_TRUE(near(at(300, 384), kRed));
    EXPECT_TRUE(near(at(700, 384), kBlue));

    // Turned and held half faded, it needs a texture with alpha and a faded copy: both come
    // from pixels made again from the file, and draw what the picture shows.
    img->rotation = 180;
    img->alpha = 0.5;
    render();
    render();
    EXPECT_TRUE(near(at(300, 384), {0, 0, 0.5, 1}));
    EXPECT_TRUE(near(at(700, 384), {0.5, 0, 0, 1}));

    // Saved, it is the picture itself.
    img->rotation = 0;
    img->alpha = 1;
    ASSERT_TRUE(d->save(img, h->engine().viewport(), "big_copy.png", Directory::Documents));
    SDL_Surface* loaded = IMG_Load((h->documents() / "big_copy.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(saved->w, 600);
    const SDL_Color left = readPixel(saved, 100, 200), right = readPixel(saved, 500, 200);
    EXPECT_TRUE(left.r == 255 && left.b == 0 && left.a == 255);
    EXPECT_TRUE(right.r == 0 && right.b == 255 && right.a == 255);
    SDL_FreeSurface(saved);
}

TEST_F(HeldOnceTest, SmallPicturesAndDocumentsKeepTheirPixels) {
    // A small picture fades through copies of its pixels; a documents file may be rewritten
    // while the game runs, so it cannot be read again later.
    halves("small.png", 100, 50);
    writePng(h->documents() / "photo.png", 600, 400, [](int, int) { return SDL_Color{0, 255, 0, 255}; });
    auto small = d->newImage(nullptr, "images/small.png");
    auto photo = d->newImage(nullptr, "photo.png", Directory::Documents);
    render();
    EXPECT_TRUE(small->picture()->holdsPixels());
    EXPECT_TRUE(photo->picture()->holdsPixels());
}

TEST_F(HeldOnceTest, StandInsArePaintedWhenFirstDrawnAndNotBefore) {
    const auto painted = engine::frame_work::placeholdersPainted;
    auto shown = d->newImage(nullptr, "images/scenes/held_once_shown.jpg");
    shown->x = 512; shown->y = 384;
    auto away = d->newImage(nullptr, "images/scenes/held_once_away.jpg");
    away->x = 512 + 2048; away->y = 384;
    EXPECT_EQ(away->width, 1024);  // its size is known unpainted
    EXPECT_EQ(engine::frame_work::placeholdersPainted, painted);
    render();
    EXPECT_EQ(engine::frame_work::placeholdersPainted, painted + 1) << "only the one on the stage";
    const Color c = at(100, 100);
    EXPECT_GT(std::max({c.r, c.g, c.b}), 0.12);
}

TEST_F(HeldOnceTest, StandInPaintedAgainIsTheSamePicture) {
    auto bg = d->newImage(nullptr, "images/scenes/held_once_backdrop.jpg");
    bg->x = 512; bg->y = 384;
    const Picture& pic = *bg->picture();
    ASSERT_TRUE(pic.isPlaceholder());
    render();
    ASSERT_FALSE(pic.holdsPixels());
    // Drawn straight at its own size, the frame is the picture, pixel for pixel.
    SDL_Surface* again = pic.surface();
    SDL_Surface* shown = h->platform().surface();
    ASSERT_EQ(again->w, shown->w);
    ASSERT_EQ(again->h, shown->h);
    int differ = 0;
    for (int y = 0; y < again->h; ++y)
        for (int x = 0; x < again->w; ++x) {
            const SDL_Color a = readPixel(again, x, y), b = readPixel(shown, x, y);
            differ += a.r != b.r || a.g != b.g || a.b != b.b || a.a != 255;
        }
    EXPECT_EQ(differ, 0);
}

TEST_F(RenderTest, WhereTheEngineDrawsAStandInComesFromItsRowsAsItsWholePixelsWouldShow) {
    const Placing cases[] = {
        {"a backdrop over the stage", "images/scenes/rows_backdrop.jpg", 512, 384, 1, 1, 0, 1, kWhite},
        {"zoomed in, off centre", "images/scenes/rows_zoomed.jpg", 530.7, 370.2, 1.6, 1.6, 0, 1, kWhite},
        {"scaled down and faded", "images/scenes/rows_faded.jpg", 400, 300, 0.6, 0.6, 0, 0.5, kWhite},
        {"translucent, turned and grown", "images/objects/rows_thing.png", 500, 400, 2.5, 2.5, 30, 1, kWhite},
        {"mirrored and tinted", "images/clues/rows_clue.png", 512, 384, 1, -1, 0, 0.8, {1, 0.5, 0.7, 1}},
    };
    for (const Placing& c : cases) {
        SCOPED_TRACE(c.what);
        d.stage().clear();
        d.newRect(nullptr, 512, 384, 1024, 768)->setFillColor(0.2, 0.4, 0.6);
        auto img = d.newImage(nullptr, c.file);
        c.on(*img);
        const auto made = frame_work::texturesMade;
        const std::vector<Uint32> fromRows = frame();
        EXPECT_EQ(frame_work::texturesMade, made) << "nothing but its rows";
        const Picture& pic = *img->picture();
        EXPECT_LT(pic.bytes(), size_t(pic.width()) * pic.height() * 2) << "half its pixels' bytes or less";
        // The same pixels as an ordinary picture, in the same place.
        auto twin = std::make_shared<Image>(std::make_shared<Picture>(SDL_DuplicateSurface(pic.surface())), "twin");
        twin->picture()->setOpaque(pic.isOpaque());
        twin->width = img->width;
        twin->height = img->height;
        c.on(*twin);
        img->removeSelf();
        d.stage().insert(twin);
        const std::vector<Uint32> fromPixels = frame();
        int off = 0;
        for (size_t i = 0; i < fromRows.size(); ++i)
            for (int shift : {0, 8, 16})
                off += std::abs(int((fromRows[i] >> shift) & 255) - int((fromPixels[i] >> shift) & 255)) > 2;
        EXPECT_EQ(off, 0);
    }
}

// ---- stand-ins painted over a run of frames ----

namespace {

struct Quadrant {
    std::shared_ptr<Image> image;
    Bounds inner;  // inside its edges
};

// Four translucent stand-ins, one per quarter of the stage, over a white backdrop.
std::vector<Quadrant> standInQuadrants(Display& d, const std::string& name) {
    auto white = d.newRect(nullptr, 512, 384, 1024, 768);
    white->setFillColor(1, 1, 1);
    std::vector<Quadrant> q;
    for (int i = 0; i < 4; ++i) {
        const double cx = i % 2 ? 768 : 256, cy = i / 2 ? 576 : 192;
        auto img = d.newImageRect(nullptr, "images/clues/" + name + "_" + std::to_string(i) + ".png", 512, 384);
        img->x = cx;
        img->y = cy;
        q.push_back({img, {cx - 230, cy - 170, cx + 230, cy + 170}});
    }
    return q;
}

// Dark pixels inside a quarter: the letters of its label, once painted.
int darkIn(Harness& h, const Bounds& b) {
    SDL_Surface* s = h.platform().surface();
    int dark = 0;
    for (int y = int(b.yMin); y < int(b.yMax); y += 2)
        for (int x = int(b.xMin); x < int(b.xMax); x += 2) {
            const SDL_Color c = readPixel(s, x, y);
            dark += std::max({c.r, c.g, c.b}) < 40;
        }
    return dark;
}

}  // namespace

TEST_F(RenderTest, StandInsTheFrameHasNoRoomToPaintShowTheirFlatColourThenTheirPaintedPixels) {
    // Drawn from their rows where the engine draws, and into textures where it does not.
    for (const bool byTextures : {false, true}) {
        SCOPED_TRACE(byTextures ? "into textures" : "from rows");
        auto draw = [&] { byTextures ? renderByTextures() : render(); };
        d.stage().clear();
        draw();
        h.frame();
        const auto paintedBefore = frame_work::placeholdersPainted;
        auto quadrants = standInQuadrants(d, byTextures ? "stand_in_run_textures" : "stand_in_run_rows");
        draw();  // the first frame they show in
        const auto paintedFirst = frame_work::placeholdersPainted - paintedBefore;
        EXPECT_GE(paintedFirst, 1u) << "a frame always paints one";
        EXPECT_LT(paintedFirst, 4u) << "but not a screenful";
        std::vector<bool> flat;
        std::vector<Color> flatAt;
        for (const Quadrant& q : quadrants) {
            flat.push_back(darkIn(h, q.inner) == 0);
            flatAt.push_back(at(q.inner.xMin + 10, q.inner.yMin + 10));
        }
        EXPECT_EQ(std::count(flat.begin(), flat.end(), true), 4 - static_cast<long>(paintedFirst));
        int frames = 1;
        for (; frames < 5 && frame_work::placeholdersPainted - paintedBefore < 4; ++frames) {
            h.frame();
            draw();
        }
        EXPECT_EQ(frame_work::placeholdersPainted - paintedBefore, 4u) << "all painted within a few frames";
        EXPECT_LE(frames, 3);
        for (size_t i = 0; i < quadrants.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GT(darkIn(h, quadrants[i].inner), 20) << "labelled now";
            // The flat colour was the painted one, alpha and all, in the same place.
            EXPECT_TRUE(near(at(quadrants[i].inner.xMin + 10, quadrants[i].inner.yMin + 10), flatAt[i], 0.02));
        }
        h.frame();
        draw();
        EXPECT_EQ(frame_work::placeholdersPainted - paintedBefore, 4u) << "painted once";
    }
}

TEST_F(RenderTest, WhereThePixelsAreNeededNowStandInsArePaintedAtOnce) {
    renderByTextures();
    h.frame();
    auto quadrants = standInQuadrants(d, "stand_in_saved");
    renderByTextures();
    const Quadrant* waiting = nullptr;
    for (const Quadrant& q : quadrants)
        if (darkIn(h, q.inner) == 0) waiting = &q;
    ASSERT_NE(waiting, nullptr);

    // Saved, it is the painted picture, label and all.
    ASSERT_TRUE(d.save(waiting->image, e.viewport(), "stand_in.png", Directory::Documents));
    SDL_Surface* saved = IMG_Load((h.documents() / "stand_in.png").c_str());
    ASSERT_NE(saved, nullptr);
    int dark = 0;
    for (int y = 20; y < saved->h - 20; ++y)
        for (int x = 20; x < saved->w - 20; ++x) {
            const SDL_Color c = readPixel(saved, x, y);
            dark += c.a == 255 && std::max({c.r, c.g, c.b}) < 40;
        }
    SDL_FreeSurface(saved);
    EXPECT_GT(dark, 50);

    // A frame drawn after a wait (a test's look at the screen, a game back from the background)
    // shows every stand-in painted.
    d.stage().clear();
    auto later = standInQuadrants(d, "stand_in_later");
    h.advance(1000);
    renderByTextures();
    for (const Quadrant& q : later) EXPECT_GT(darkIn(h, q.inner), 20);
}

TEST_F(RenderTest, AStandInThatWentLeavesItsTextureToTheNextOfItsSizeForAWhile) {
    auto first = d.newImage(nullptr, "images/scenes/spare_first.jpg");
    first->x = 512; first->y = 384;
    renderByTextures();
    const Color firstColour = at(100, 100);
    d.stage().clear();
    first.reset();
    d.assets().forget("images/scenes/spare_first.jpg", Directory::Resource);
    EXPECT_EQ(Picture::spareBytes(), size_t(1024) * 768 * 4);

    const auto reused = frame_work::texturesReused;
    auto next = d.newImage(nullptr, "images/scenes/spare_next.jpg");
    next->x = 512; next->y = 384;
    h.frame();
    renderByTextures();
    EXPECT_EQ(frame_work::texturesReused, reused + 1);
    EXPECT_EQ(Picture::spareBytes(), 0u);
    // Its own colour and label, nothing left of the one before.
    EXPECT_FALSE(near(at(100, 100), firstColour, 0.02));
    const Color own = at(100, 100);
    d.stage().clear();
    next.reset();
    d.assets().forget("images/scenes/spare_next.jpg", Directory::Resource);
    auto again = d.newImage(nullptr, "images/scenes/spare_next.jpg");
    again->x = 512; again->y = 384;
    h.frame();
    renderByTextures();
    EXPECT_TRUE(near(at(100, 100), own, 0.01)) << "painted again into the same texture, the same picture";
    EXPECT_GT(darkIn(h, {312, 334, 712, 434}), 10) << "labelled";

    // One nothing takes goes back after a few seconds of frames.
    d.stage().clear();
    again.reset();
    d.assets().forget("images/scenes/spare_next.jpg", Directory::Resource);
    EXPECT_GT(Picture::spareBytes(), 0u);
    for (int i = 0; i < 300 && Picture::spareBytes() > 0; ++i) {
        h.frame();
        renderByTextures();
    }
    EXPECT_EQ(Picture::spareBytes(), 0u);
}

// ---- masks ----

TEST_F(RenderTest, MaskHidesWhereItIsBlackAndMovesWithMaskY) {
    writePng(h.documents() / "mask.png", 100, 100,
             [](int, int y) { return y < 50 ? SDL_Color{255, 255, 255, 255} : SDL_Color{0, 0, 0, 255}; });
    writePng(h.documents() / "plate.png", 100, 100, [](int, int) { return SDL_Color{255, 0, 0, 255}; });
    auto img = d.newImage(nullptr, "plate.png", Directory::Documents);
    img->x = 300; img->y = 300;
    img->setMask(d.assets().image("mask.png", Directory::Documents));
    ASSERT_TRUE(img->hasMask());
    render();
    EXPECT_TRUE(near(at(300, 260), kRed));
    EXPECT_TRUE(near(at(300, 295), kRed));
    EXPECT_TRUE(near(at(300, 305), kBlack));
    EXPECT_TRUE(near(at(300, 340), kBlack));

    img->maskY = 20;  // the boundary moves 20 down; above the mask nothing shows
    render();
    EXPECT_TRUE(near(at(300, 255), kBlack));
    EXPECT_TRUE(near(at(300, 275), kRed));
    EXPECT_TRUE(near(at(300, 315), kRed));
    EXPECT_TRUE(near(at(300, 325), kBlack));

    // Tweened like any other property.
    TweenSpec slide;
    slide.time = 100;
    slide.maskY = -20;
    e.tweens.to(img, slide);
    h.advance(100);
    render();
    EXPECT_TRUE(near(at(300, 275), kRed));
    EXPECT_TRUE(near(at(300, 285), kBlack));

    // A missing mask masks nothing.
    img->setMask(d.assets().image("no_such_mask.png", Directory::Documents));
    EXPECT_FALSE(img->hasMask());
    render();
    EXPECT_TRUE(near(at(300, 340), kRed));
}

// ---- sprites ----

TEST_F(RenderTest, ASheetFrameThePictureDoesNotHoldShowsTheWholePicture) {
    // A picture of another size than its sheet: three frames of 10 x 10 on a 25 x 10 picture.
    writePng(h.documents() / "short_sheet.png", 25, 10, [](int x, int) { return SDL_Color{255, 0, 0, 255}; });
    auto sheet = d.newImageSheet("short_sheet.png", 10, 10, 3, Directory::Documents);
    ASSERT_EQ(sheet->frameCount(), 3);
    const SourceRect first = sheet->frame(0), second = sheet->frame(1), third = sheet->frame(2);
    EXPECT_EQ(std::tie(first.x, first.w), std::make_tuple(0, 10));
    EXPECT_EQ(std::tie(second.x, second.w), std::make_tuple(10, 10));
    EXPECT_EQ(std::make_tuple(third.x, third.y, third.w, third.h), std::make_tuple(0, 0, 25, 10));
    auto frame = d.newSheetImage(nullptr, sheet, 3);
    frame->x = 100;
    frame->y = 100;
    render();
    EXPECT_TRUE(near(at(100, 100), {1, 0, 0, 1}));
}

TEST_F(RenderTest, SpriteAdvancesByTimeAndEndsAfterItsLoops) {
    const SDL_Color frames[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    writePng(h.documents() / "sheet.png", 40, 10, [&](int x, int) { return frames[x / 10]; });
    auto sheet = d.newImageSheet("sheet.png", 10, 10, 4, Directory::Documents);
    ASSERT_EQ(sheet->frameCount(), 4);
    auto sprite = d.newSprite(nullptr, sheet, {{"run", 1, 4, {}, 400, 2}});
    sprite->x = 100; sprite->y = 100;
    sprite->setScale(4);
    std::vector<std::string> events;
    sprite->onEvent = [&](const SpriteEvent& ev) { events.push_back(ev.phase); };
    auto shown = [&] {
        render();
        return at(100, 100);
    };
    EXPECT_TRUE(near(shown(), {1, 0, 0, 1}));
    // Started inside a frame, as the game does (from a timer, a touch or a scene's create).
    e.timers.performWithDelay(0, [&] { sprite->play(); });
    h.frame();
    EXPECT_TRUE(sprite->isPlaying());
    struct Step { double ms; int frame; Color colour; };
    const Step steps[] = {{50, 1, {1, 0, 0, 1}}, {60, 2, {0, 1, 0, 1}}, {100, 3, {0, 0, 1, 1}},
                          {100, 4, {1, 1, 0, 1}}, {100, 1, {1, 0, 0, 1}}, {300, 4, {1, 1, 0, 1}}};
    double t = 0;
    for (const auto& s : steps) {
        h.advance(s.ms);
        t += s.ms;
        EXPECT_EQ(sprite->frame(), s.frame) << "at " << t << " ms";
        EXPECT_TRUE(near(shown(), s.colour)) << "at " << t << " ms";
    }
    EXPECT_TRUE(sprite->isPlaying());
    h.advance(100);  // 810 ms: the second loop is over
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(sprite->frame(), 4);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "began");
    EXPECT_EQ(events.back(), "ended");
    EXPECT_EQ(std::count(events.begin(), events.end(), "loop"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "next"), 6);
    h.advance(1000);
    EXPECT_EQ(sprite->frame(), 4);

    // Time scale doubles the speed; a paused sprite stays put.
    sprite->setSequence("run");
    sprite->timeScale = 2;
    e.timers.performWithDelay(0, [&] { sprite->play(); });
    h.frame();
    h.advance(100);
    EXPECT_EQ(sprite->frame(), 3);
    sprite->pause();
    h.advance(500);
    EXPECT_EQ(sprite->frame(), 3);
}

// ---- capture and save ----

TEST_F(RenderTest, SavedObjectIsAPngWithATransparentBackground) {
    auto behind = d.newRect(nullptr, 200, 200, 300, 300);
    behind->setFillColor(0, 0, 1);
    auto disc = d.newCircle(nullptr, 200, 200, 40);
    disc->setFillColor(1, 0, 0);
    ASSERT_TRUE(d.save(disc, e.viewport(), "disc.png", Directory::Documents));
    SDL_Surface* loaded = IMG_Load((h.documents() / "disc.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(s->w, 80);
    EXPECT_EQ(s->h, 80);
    for (auto [x, y] : {std::pair{0, 0}, {s->w - 1, 0}, {0, s->h - 1}, {s->w - 1, s->h - 1}})
        EXPECT_EQ(readPixel(s, x, y).a, 0) << x << "," << y;
    const SDL_Color inside = readPixel(s, 40, 40);
    EXPECT_EQ(inside.a, 255);
    EXPECT_GT(inside.r, 240);
    EXPECT_LT(inside.b, 15);  // the rect behind is not in the picture
    SDL_FreeSurface(s);
    EXPECT_FALSE(std::filesystem::exists(h.documents() / "disc.png.tmp-png"));

    // capture() lays the picture over what it shows.
    auto shot = d.capture(disc, e.viewport());
    ASSERT_NE(shot, nullptr);
    EXPECT_DOUBLE_EQ(shot->x, 200);
    EXPECT_DOUBLE_EQ(shot->y, 200);
    EXPECT_DOUBLE_EQ(shot->width, 80);

    EXPECT_FALSE(d.save(disc, e.viewport(), "../escape.png", Directory::Documents));
    EXPECT_FALSE(std::filesystem::exists(h.documents().parent_path() / "escape.png"));
}

TEST_F(RenderTest, SavedGroupKeepsOnlyItsOnScreenPart) {
    auto g = d.newGroup();
    auto r = d.newRect(g.get(), 0, 100, 200, 50);  // half of it left of the screen
    r->setFillColor(0, 1, 0);
    ASSERT_TRUE(d.save(g, e.viewport(), "part.png", Directory::Documents));
    SDL_Surface* s = IMG_Load((h.documents() / "part.png").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 100);
    EXPECT_EQ(s->h, 50);
    SDL_FreeSurface(s);
}

// ---- window size ----

TEST_F(RenderTest, ResizedWindowScalesTheStageToFillAndReportsTheVisibleEdges) {
    h.resize(1366, 768);
    const Viewport& vp = e.viewport();
    const double scale = 1366.0 / 1024;
    EXPECT_NEAR(vp.scale, scale, 1e-9);
    EXPECT_NEAR(vp.screenLeft(), 0, 1e-9);
    EXPECT_NEAR(vp.screenRight(), 1024, 1e-9);
    EXPECT_NEAR(vp.screenTop(), 384 - 384 / scale, 1e-9);
    EXPECT_NEAR(vp.screenBottom(), 384 + 384 / scale, 1e-9);
    EXPECT_NEAR(vp.visibleHeight(), 768 / scale, 1e-9);

    // Corner marks at the visible edges show in the window's corners; a mark above the top edge does not.
    const double l = vp.screenLeft(), r = vp.screenRight(), t = vp.screenTop(), b = vp.screenBottom();
    const std::pair<Point, Color> marks[] = {{{l + 10, t + 10}, kRed}, {{r - 10, t + 10}, kGreen},
                                              {{l + 10, b - 10}, kBlue}, {{r - 10, b - 10}, kYellow}};
    for (auto& [p, c] : marks) d.newRect(nullptr, p.x, p.y, 20, 20)->setFillColor(c.r, c.g, c.b);
    auto hidden = d.newRect(nullptr, 512, t - 15, 40, 20);
    hidden->setFillColor(1, 1, 1);
    auto centre = d.newRect(nullptr, 512, 384, 10, 10);
    centre->setFillColor(1, 1, 1);
    render();
    SDL_Surface* s = h.platform().surface();
    ASSERT_EQ(s->w, 1366);
    ASSERT_EQ(s->h, 768);
    auto px = [&](int x, int y) {
        const SDL_Color c = readPixel(s, x, y);
        return Color{c.r / 255.0, c.g / 255.0, c.b / 255.0, 1};
    };
    EXPECT_TRUE(near(px(3, 3), kRed));
    EXPECT_TRUE(near(px(1362, 3), kGreen));
    EXPECT_TRUE(near(px(3, 764), kBlue));
    EXPECT_TRUE(near(px(1362, 764), kYellow));
    EXPECT_TRUE(near(px(683, 384), kWhite));
    EXPECT_TRUE(near(px(683, 1), kBlack));
    // 20 content units are 26-27 pixels wide.
    EXPECT_TRUE(near(px(25, 3), kRed));
    EXPECT_TRUE(near(px(29, 3), kBlack));
}

}  // namespace
