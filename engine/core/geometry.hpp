#pragma once
#include <cmath>

namespace engine {

struct Point {
    double x = 0, y = 0;
};

// 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(double degrees) {
        const double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // this ∘ o: apply o first, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    Affine inverse() const {
        const double det = determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

struct Color {
    double r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// A fill: one colour, or a top-to-bottom gradient from `color` to `color2`.
struct Fill {
    Color color{1, 1, 1, 1};
    Color color2{1, 1, 1, 1};
    bool gradient = false;
    bool none = false;  // no fill at all (stroke only)
    static Fill solid(Color c) { return {c, c, false, false}; }
    static Fill vertical(Color top, Color bottom) { return {top, bottom, true, false}; }
    static Fill empty() { return {{0, 0, 0, 0}, {0, 0, 0, 0}, false, true}; }
    bool operator==(const Fill&) const = default;
};

}  // namespace engine
