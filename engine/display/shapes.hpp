#pragma once
#include <functional>
#include <vector>

#include "engine/display/object.hpp"
#include "engine/display/picture.hpp"

namespace engine {

class Shape : public DisplayObject {
public:
    Fill fill = Fill::solid({1, 1, 1, 1});
    Color strokeColor{0, 0, 0, 1};
    double strokeWidth = 0;

    void setFillColor(double r, double g, double b, double a = 1) { fill = Fill::solid({r, g, b, a}); }
    void setFillGradient(Color top, Color bottom) { fill = Fill::vertical(top, bottom); }
    void setStrokeColor(double r, double g, double b, double a = 1) { strokeColor = {r, g, b, a}; }
};

class Rect : public Shape {
public:
    void draw(RenderContext& rc, const Affine& m, double a) override;
    bool coversOutput(const RenderContext& rc, const Affine& m, double a) const override;
};

// Shapes drawn from a signed distance, rasterised once per size and look and then copied.
class RasterShape : public Shape {
public:
    void draw(RenderContext& rc, const Affine& m, double a) override;

protected:
    // Signed distance from the outline in local units (negative inside).
    virtual double distance(Point p) const = 0;
    virtual std::vector<double> shapeKey() const = 0;
    // Convex: on any row, the pixels deep inside lie in one run.
    virtual bool convex() const { return false; }

private:
    // The shape's pixels at `res` output pixels per unit, with `pad` units around its bounds.
    PictureRef rasterise(const Bounds& b, double pad, double res, const Color& fill, const Color& fill2) const;
    PictureRef cached_;
    std::vector<double> cachedKey_;
    double cachedRes_ = 0;
    double lastPpu_ = -1;  // output pixels per unit at the last draw; -1 before the first
};

class RoundedRect : public RasterShape {
public:
    double cornerRadius = 0;

protected:
    double distance(Point p) const override;
    std::vector<double> shapeKey() const override;
    bool convex() const override { return true; }
};

class Circle : public RasterShape {
public:
    double radius = 0;  // width and height follow it
    Bounds localBounds() const override;
    bool hitLocal(Point p) const override;

protected:
    double distance(Point p) const override;
    std::vector<double> shapeKey() const override;
    bool convex() const override { return true; }
};

class Polygon : public RasterShape {
public:
    // Vertices in local coordinates, centred on their bounding box when set.
    void setVertices(const std::vector<Point>& pts);
    const std::vector<Point>& vertices() const { return vertices_; }
    bool hitLocal(Point p) const override;

protected:
    double distance(Point p) const override;
    std::vector<double> shapeKey() const override;

private:
    std::vector<Point> vertices_;
};

class Line : public DisplayObject {
public:
    std::vector<Point> points;  // in local coordinates
    Color strokeColor{1, 1, 1, 1};
    double strokeWidth = 1;
    void append(double px, double py) { points.push_back({px, py}); }
    void setStrokeColor(double r, double g, double b, double a = 1) { strokeColor = {r, g, b, a}; }
    Bounds localBounds() const override;
    bool hitLocal(Point) const override { return false; }
    void draw(RenderContext& rc, const Affine& m, double a) override;
};

}  // namespace engine
