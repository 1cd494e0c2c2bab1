#include "engine/display/shapes.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/display/render.hpp"

namespace engine {
namespace {

double pixelsPerUnit(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// A colour as a picture's pixel (ARGB8888).
Uint32 pack(Color c, double coverage) {
    auto b = [](double v) { return Uint32(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return (b(c.a * coverage) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

Color mix(const Color& a, const Color& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Porter-Duff "over" of a stroke colour over a fill colour, both with coverage.
Color over(Color top, double topCov, Color bottom, double bottomCov) {
    const double ta = top.a * topCov, ba = bottom.a * bottomCov;
    const double outA = ta + ba * (1 - ta);
    if (outA <= 0) return {0, 0, 0, 0};
    auto ch = [&](double t, double b) { return (t * ta + b * ba * (1 - ta)) / outA; };
    return {ch(top.r, bottom.r), ch(top.g, bottom.g), ch(top.b, bottom.b), outA};
}

// Pictures of shapes by look and resolution, for as long as a shape draws them; those no
// shape holds any more are let go of as others come in.
std::map<std::vector<double>, std::weak_ptr<Picture>>& sharedShapes() {
    static auto& shapes = *new std::map<std::vector<double>, std::weak_ptr<Picture>>;
    static size_t tidyAt = 256;
    if (shapes.size() > tidyAt) {
        std::erase_if(shapes, [](const auto& entry) { return entry.second.expired(); });
        tidyAt = std::max<size_t>(256, 2 * shapes.size());
    }
    return shapes;
}

}  // namespace

void Rect::draw(RenderContext& rc, const Affine& m, double a) {
    const Bounds b = localBounds();
    fillBox(rc, b, m, fill, a);
    if (strokeWidth > 0) {
        const Point c[4] = {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
        for (int i = 0; i < 4; ++i) drawSegment(rc, c[i], c[(i + 1) % 4], strokeWidth, m, strokeColor, a);
    }
}

bool Rect::coversOutput(const RenderContext& rc, const Affine& m, double a) const {
    return fillCoversTarget(rc, localBounds(), m, fill, a);
}

PictureRef RasterShape::rasterise(const Bounds& b, double pad, double res, const Color& fc, const Color& fc2) const {
    const int w = std::min(4096, static_cast<int>(std::ceil((b.width() + 2 * pad) * res)));
    const int h = std::min(4096, static_cast<int>(std::ceil((b.height() + 2 * pad) * res)));
    // Kept as its distinct rows: most rows of a flat fill are the same row, so a panel costs
    // a few of its rows rather than all its pixels.
    Picture::Rows rows;
    rows.width = w;
    rows.rowOf.resize(h);
    std::vector<Uint32> row(w);
    const double aa = 0.5 / res;  // half a pixel of smoothing
    // Deeper inside than this a pixel is the row's fill colour alone, no stroke, no edge.
    const double deep = -aa - (strokeWidth > 0 ? strokeWidth / 2 + aa : 0);
    for (int py = 0; py < h; ++py) {
        const double ly = b.yMin - pad + (py + 0.5) / res;
        const double t = std::clamp((ly - b.yMin) / std::max(1e-9, b.height()), 0.0, 1.0);
        const Color fillColor = mix(fc, fc2, t);
        const Uint32 inside = pack(over(strokeColor, 0, fillColor, 1), 1);
        // Whether the pixel is deep inside; if not, it is worked out from its distance.
        auto shade = [&](int px) {
            const double lx = b.xMin - pad + (px + 0.5) / res;
            const double d = distance({lx, ly});
            if (d <= deep) {
                row[px] = inside;
                return true;
            }
            const double fillCov = std::clamp(0.5 - d / (2 * aa), 0.0, 1.0);
            double strokeCov = 0;
            if (strokeWidth > 0)
                strokeCov = std::clamp(0.5 - (std::fabs(d) - strokeWidth / 2) / (2 * aa), 0.0, 1.0);
            const Color c = over(strokeColor, strokeCov, fillColor, fillCov);
            row[px] = pack(c, 1);
            return false;
        };
        if (!convex()) {
            for (int px = 0; px < w; ++px) shade(px);
        } else {
            // A convex shape's deep pixels on a row are one run: only its two ends are looked for.
            int left = 0;
            while (left < w && !shade(left)) ++left;
            int right = w - 1;
            while (right > left && !shade(right)) --right;
            if (right > left) std::fill(row.begin() + left + 1, row.begin() + right, inside);
        }
        const size_t kept = rows.pixels.size() / w;
        if (kept > 0 && std::equal(row.begin(), row.end(), rows.pixels.end() - w)) {
            rows.rowOf[py] = static_cast<std::uint32_t>(kept - 1);
        } else {
            rows.pixels.insert(rows.pixels.end(), row.begin(), row.end());
            rows.rowOf[py] = static_cast<std::uint32_t>(kept);
        }
    }
    // Painted here, handed over once: the picture keeps its rows for as long as it lives.
    auto pic = std::make_shared<Picture>(w, h, Picture::RowPainter([painted = std::move(rows)](Picture::Rows& into) mutable {
                                             into = std::move(painted);
                                             return true;
                                         }),
                                         false);
    pic->setOpaque(false);  // its edges are smoothed into clear pixels
    return pic;
}

void RasterShape::draw(RenderContext& rc, const Affine& m, double a) {
    const Bounds b = localBounds();
    if (b.empty()) return;
    const double pad = strokeWidth / 2 + 1;
    const double ppu = pixelsPerUnit(m);
    // While the scale moves (a zoom) the shape keeps the pixels it has, scaled: rasterising it
    // again at each step of a growing zoom costs far more than a frame.
    const bool scaling = lastPpu_ >= 0 && ppu != lastPpu_;
    lastPpu_ = ppu;
    // Off the output (a view still to slide in) nothing is rasterised yet.
    if (!landsOnOutput(rc, {b.xMin - pad, b.yMin - pad, b.xMax + pad, b.yMax + pad}, m)) return;
    // Resolution in steps of a half, so small scale tweens do not re-rasterise every frame.
    const double wanted = std::clamp(std::ceil(ppu * 2) / 2, 0.5, 4.0);
    std::vector<double> key = shapeKey();
    const Color fc = fill.none ? Color{0, 0, 0, 0} : fill.color;
    const Color fc2 = fill.none ? Color{0, 0, 0, 0} : (fill.gradient ? fill.color2 : fill.color);
    key.insert(key.end(), {b.xMin, b.yMin, b.xMax, b.yMax, strokeWidth, fc.r, fc.g, fc.b, fc.a, fc2.r, fc2.g,
                           fc2.b, fc2.a, strokeColor.r, strokeColor.g, strokeColor.b, strokeColor.a});
    if (!cached_ || key != cachedKey_ || (cachedRes_ != wanted && !scaling)) {
        cachedRes_ = wanted;
        // Shapes of one look at one resolution share their pixels: a screen of switches paints
        // one track and one knob, not one of each per switch.
        std::vector<double> look = key;
        look.push_back(wanted);
        std::weak_ptr<Picture>& shared = sharedShapes()[look];
        cached_ = shared.lock();
        if (!cached_) {
            cached_ = rasterise(b, pad, wanted, fc, fc2);
            shared = cached_;
        }
        cachedKey_ = std::move(key);
    }
    const double res = cachedRes_;
    const Bounds box{b.xMin - pad, b.yMin - pad, b.xMin - pad + cached_->width() / res,
                     b.yMin - pad + cached_->height() / res};
    drawPicture(rc, *cached_, {}, box, m, a);
}

double RoundedRect::distance(Point p) const {
    const Bounds b = localBounds();
    const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    const double r = std::clamp(cornerRadius, 0.0, std::min(b.width(), b.height()) / 2);
    const double qx = std::fabs(p.x - cx) - (b.width() / 2 - r), qy = std::fabs(p.y - cy) - (b.height() / 2 - r);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}
std::vector<double> RoundedRect::shapeKey() const { return {1, cornerRadius}; }

Bounds Circle::localBounds() const {
    return {-anchorX * 2 * radius, -anchorY * 2 * radius, (1 - anchorX) * 2 * radius, (1 - anchorY) * 2 * radius};
}
bool Circle::hitLocal(Point p) const { return distance(p) <= 0; }
double Circle::distance(Point p) const {
    const Bounds b = localBounds();
    return std::hypot(p.x - (b.xMin + b.xMax) / 2, p.y - (b.yMin + b.yMax) / 2) - radius;
}
std::vector<double> Circle::shapeKey() const { return {2, radius}; }

void Polygon::setVertices(const std::vector<Point>& pts) {
    vertices_ = pts;
    if (pts.empty()) { width = height = 0; return; }
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (auto& p : pts) { x0 = std::min(x0, p.x); x1 = std::max(x1, p.x); y0 = std::min(y0, p.y); y1 = std::max(y1, p.y); }
    width = x1 - x0;
    height = y1 - y0;
    // Centre on the bounding box, like every other shape with the default anchor.
    for (auto& p : vertices_) { p.x -= (x0 + x1) / 2; p.y -= (y0 + y1) / 2; }
}

bool Polygon::hitLocal(Point p) const {
    // Vertices are centred; shift by the anchor offset from the centre.
    const double ox = (0.5 - anchorX) * width, oy = (0.5 - anchorY) * height;
    bool inside = false;
    for (size_t i = 0, j = vertices_.size() - 1; i < vertices_.size(); j = i++) {
        const Point a{vertices_[i].x + ox, vertices_[i].y + oy}, b{vertices_[j].x + ox, vertices_[j].y + oy};
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

double Polygon::distance(Point p) const {
    if (vertices_.size() < 3) return 1e9;
    const double ox = (0.5 - anchorX) * width, oy = (0.5 - anchorY) * height;
    double best = 1e18;
    for (size_t i = 0, j = vertices_.size() - 1; i < vertices_.size(); j = i++) {
        const Point a{vertices_[i].x + ox, vertices_[i].y + oy}, b{vertices_[j].x + ox, vertices_[j].y + oy};
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return hitLocal(p) ? -best : best;
}

std::vector<double> Polygon::shapeKey() const {
    std::vector<double> k{3};
    for (auto& v : vertices_) { k.push_back(v.x); k.push_back(v.y); }
    return k;
}

Bounds Line::localBounds() const {
    if (points.empty()) return {};
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (auto& p : points) {
        b.xMin = std::min(b.xMin, p.x); b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x); b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

void Line::draw(RenderContext& rc, const Affine& m, double a) {
    for (size_t i = 1; i < points.size(); ++i) drawSegment(rc, points[i - 1], points[i], strokeWidth, m, strokeColor, a);
}

}  // namespace engine
