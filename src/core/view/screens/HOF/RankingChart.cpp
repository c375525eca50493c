#include "core/view/screens/HOF/RankingChart.h"

#include "core/data/Style.h"
#include "core/utils/GameContext.h"
#include "core/utils/NumParser.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {
namespace {

/// From minute 0 to the compared age, and from the highest value down to the lowest.
constexpr Rect PLOT{40, 50, 420, 160};
constexpr int MARGIN = 10;
constexpr int GRID_LINES = 5;
constexpr Color COLOR_GRID = 0xEEEEEE;
constexpr double LINE_THICKNESS = 2;
constexpr double DOT_RADIUS = 5;
/// What the picture of the curves needs around the plot.
constexpr double BLEED = DOT_RADIUS + 1;
constexpr double LABEL_ALPHA = 0.5;

/// In the units of the curves' picture.
std::vector<Point> plot(const Timeline& assets, const RankingData& ranking, double width) {
    const auto place = [&](const TimePoint<double>& point) {
        const double across = point.t / ranking.maxTime;
        const double down = (ranking.maxValue - point.v) / (ranking.maxValue - ranking.minValue);
        return Point{BLEED + width * std::clamp(across, 0.0, 1.0),
                     BLEED + PLOT.height * std::clamp(down, 0.0, 1.0)};
    };
    std::vector<Point> points{place({0, assets.front().v})};
    points.reserve(assets.size() + 1);
    std::ranges::transform(assets, std::back_inserter(points), place);
    return points;
}

/// A long life has many points to a stretch as narrow as the line is thick. Of those only the highest and the
/// lowest can be seen, and drawing the rest would take most of the time.
std::vector<Point> thinOut(const std::vector<Point>& points) {
    std::vector<Point> kept{points.front()};
    for (auto first = points.begin(); first != points.end();) {
        const auto next = std::find_if(first, points.end(),
                                       [&](Point point) { return point.x >= first->x + LINE_THICKNESS; });
        const auto [high, low] = std::ranges::minmax_element(first, next, {}, &Point::y);
        kept.push_back(*std::min(high, low));
        kept.push_back(*std::max(high, low));
        first = next;
    }
    kept.push_back(points.back());
    return kept;
}

} // namespace

RankingChart::RankingChart(const RankingData& ranking, std::span<const Color> colors) {
    add<Quad>(GameContext::WIDTH, HEIGHT, Style::COLOR_BLOCK);
    addGrid();
    // A debt makes the lowest label long, and it stands just where the curves begin.
    const double left = std::max(PLOT.x, std::ceil(addLabels(ranking)) + 4);
    addCurves(ranking, colors, left);
}

void RankingChart::addGrid() {
    for (int line = 0; line < GRID_LINES; ++line)
        add<Quad>(GameContext::WIDTH - MARGIN, 1, COLOR_GRID)
            .setPosition(MARGIN, PLOT.y + PLOT.height * line / (GRID_LINES - 1));
}

void RankingChart::addCurves(const RankingData& ranking, std::span<const Color> colors, double left) {
    const double width = PLOT.right() - left;
    VectorDrawing drawing(width + 2 * BLEED, PLOT.height + 2 * BLEED);
    for (std::size_t place = 0; place < colors.size(); ++place) {
        const std::vector<Point> curve = thinOut(plot(ranking.data[place].history.assets, ranking, width));
        drawing.drawLine(curve, LINE_THICKNESS, colors[place]);
        drawing.fillCircle(curve.back(), DOT_RADIUS, colors[place]);
    }
    add<Image>(makeTexture(drawing, GameContext::SCALE)).setPosition(left - BLEED, PLOT.y - BLEED);
}

double RankingChart::addLabels(const RankingData& ranking) {
    const auto addLabel = [this](const std::string& text) -> ExtTextField& {
        auto& label = add<ExtTextField>("DSDL");
        label.setText(text);
        label.setAlpha(LABEL_ALPHA);
        return label;
    };
    double right = 0;
    for (const double down : {0.0, 0.5, 1.0}) {
        auto& amount =
            addLabel(NumParser::dollars(std::lerp(ranking.maxValue, ranking.minValue, down), true));
        amount.setPosition(MARGIN, PLOT.y + PLOT.height * down - amount.height());
        right = amount.bounds().right();
    }
    auto& age = addLabel(NumParser::parseTime(ranking.maxTime));
    age.setPosition(GameContext::WIDTH - MARGIN - age.width(), 8);
    return right;
}

} // namespace brisfolk
