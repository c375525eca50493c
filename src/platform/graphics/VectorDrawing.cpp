/*
 * Records shapes in the order of the calls and reduces each to a list of points. A circle becomes
 * a sector, a sector a polygon, and a polygon a line of thickness 0, so `drawLine` alone filters
 * and stores.
 */
#include "platform/graphics/VectorDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisfolk {
namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr int ARC_STEPS = 180;

} // namespace

void VectorDrawing::drawLine(std::vector<Point> points, double thickness, Brush brush) {
    // One point that is nowhere, such as the quotient of an empty range, would spoil the whole picture.
    std::erase_if(points, [](Point point) { return !std::isfinite(point.x) || !std::isfinite(point.y); });
    _shapes.push_back({std::move(points), std::move(brush), thickness});
}

void VectorDrawing::fillPolygon(std::vector<Point> points, Brush brush) {
    drawLine(std::move(points), 0, std::move(brush));
}

void VectorDrawing::fillCircle(Point center, double radius, Brush brush) {
    fillSector(center, radius, 0, FULL_TURN, std::move(brush));
}

void VectorDrawing::fillSector(Point center, double radius, double from, double to, Brush brush) {
    // The centre is part of the outline, which makes a slice.
    std::vector<Point> points{center};
    // Both ends count, which gives 181 points; from 0 to pi, step 90 lies at pi / 2.
    for (int step = 0; step <= ARC_STEPS; ++step) {
        const double angle = std::lerp(from, to, static_cast<double>(step) / ARC_STEPS);
        points.push_back(center + Point{radius * std::cos(angle), radius * std::sin(angle)});
    }
    fillPolygon(std::move(points), std::move(brush));
}

} // namespace brisfolk
