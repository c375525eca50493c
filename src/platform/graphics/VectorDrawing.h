#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"

#include <vector>

namespace brisfolk {

struct GradientStop {
    /// From 0 at the gradient's start to 1 at its end.
    double ratio = 0;
    Color color = BLACK;
    double alpha = 1;
};

/// A linear gradient, or with a single stop a plain colour.
struct Brush {
    Brush(Color color, double alpha = 1) : stops{{0, color, alpha}} {}
    Brush(Point from, Point to, std::vector<GradientStop> stops)
        : from(from), to(to), stops(std::move(stops)) {}

    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

/// Lines and fills in logical units, each over the ones before it, to be turned into a picture once (see
/// `makeTexture`): a chart, a wheel.
class VectorDrawing {
public:
    struct Shape {
        std::vector<Point> points;
        Brush brush;
        /// 0 for a fill.
        double thickness = 0;
    };

    VectorDrawing(double width, double height) : _width(width), _height(height) {}

    void drawLine(std::vector<Point> points, double thickness, Brush brush);
    void fillPolygon(std::vector<Point> points, Brush brush);
    void fillCircle(Point center, double radius, Brush brush);
    /// The angles are radians, clockwise from 3 o'clock.
    void fillSector(Point center, double radius, double from, double to, Brush brush);

    double width() const { return _width; }
    double height() const { return _height; }
    const std::vector<Shape>& shapes() const { return _shapes; }

private:
    double _width;
    double _height;
    std::vector<Shape> _shapes;
};

} // namespace brisfolk
