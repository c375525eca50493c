/*
 * Draws a share's chart with the price, the axis labels, the holding and a marker for the average
 * buy price. A market update or a change of period goes through updateChart, which refreshes the
 * chart and then the labels; a change in the holdings refreshes the labels alone. The order
 * matters, because the labels and the marker take their values and heights from the chart.
 */
#include "core/view/screens/stock/ShareQuote.h"

#include "core/Player.h"
#include "core/data/Style.h"
#include "core/data/Texts.h"
#include "core/data/Textures.h"
#include "core/events/MarketEvent.h"
#include "core/utils/NumParser.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace brisfolk {
namespace {

constexpr double WIDTH = GameContext::WIDTH;
constexpr double CHART_Y = 30;
constexpr double CHART_BOTTOM = CHART_Y + Chart::HEIGHT;
constexpr double AXIS_X = 10;
constexpr double AXIS_LABEL_HEIGHT = 22;
constexpr double PRICE_WIDTH = 150;
constexpr double HOLDING_WIDTH = 300;
constexpr double HOLDING_Y = 140;
/// Where the marker stands for a buy price that is below the chart, and for one that is above the curve.
constexpr double MARKER_FLOOR = CHART_BOTTOM - 8;
constexpr double MARKER_CEILING = CHART_BOTTOM - 2 - Chart::HEIGHT * 0.7;

std::string dollars(double amount) {
    return "$" + NumParser::parse(amount);
}

// No change counts as a gain, here and in the sign that showSigned() writes.
Color colorOf(double change) {
    return change < 0 ? Style::COLOR_TEXT_NEGATIVE : Style::COLOR_ACTIVE_INTENSE;
}

// The sign is added here, so callers must pass the magnitude of an absolute value.
void showSigned(TextField& field, double change, const std::string& magnitude) {
    field.setText((change < 0 ? "-" : "+") + magnitude);
    field.setColor(colorOf(change));
}

ExtTextField& addText(Sprite& parent, std::string_view format, Point position, double width = 0) {
    auto& field = parent.add<ExtTextField>(format, width);
    field.setPosition(position);
    return field;
}

} // namespace

// The chart is created with period, which must therefore stay declared before chart. Its default
// value is already set at this point.
ShareQuote::ShareQuote(int id) : id(id), chart(&add<Chart>(id, period)) {
    setTouchable(false);
    chart->setY(CHART_Y);
    // Added after the chart and before the average, so that it covers the curve but lies behind
    // the text. For the same reason the marker comes after the axis labels and before the holding
    // text.
    averagePlate = &add<Quad>(0, AXIS_LABEL_HEIGHT);
    averagePlate->setY(CHART_Y + (Chart::HEIGHT - AXIS_LABEL_HEIGHT) / 2);
    averagePlate->setAlpha(0.8);
    averageTF = &addText(*this, "DSDL", {AXIS_X, averagePlate->y()});
    minimumTF = &addText(*this, "DSDL", {AXIS_X, CHART_BOTTOM - AXIS_LABEL_HEIGHT});
    averageTF->setColor(Style::COLOR_ACTIVE_DARK);
    minimumTF->setColor(Style::COLOR_ACTIVE_DARK);
    addMarker();
    holdingTF = &addText(*this, "DSDC", {(WIDTH - HOLDING_WIDTH) / 2, HOLDING_Y}, HOLDING_WIDTH);
    holdingTF->setAlpha(0.4);

    auto& title = addText(*this, "BMDR", {Style::CONTENT_MARGIN, Style::CONTENT_MARGIN_TOP});
    title.setText(StockExchange::getName(id));
    changeTF = &addText(*this, "BSNC", {title.bounds().right() + 8, title.y() + 3});
    const double priceX = WIDTH - Style::CONTENT_MARGIN - PRICE_WIDTH;
    priceTF = &addText(*this, "BMDR", {priceX, title.y()}, PRICE_WIDTH);
    gainTF = &addText(*this, "BSNR", {priceX, title.bounds().bottom() - 2}, PRICE_WIDTH);
    // Fills every field, so it has to wait until all of them, the marker included, have been
    // created.
    updateLabels();

    // A new price slides in over one second, while nextPeriod() passes 0 and the chart is in place
    // at once.
    addListener(game().market(), MarketEvent::UPDATE, [this] { updateChart(1); });
    addListener(player().data(), changed(&Data::securities), &ShareQuote::updateLabels);
}

void ShareQuote::addMarker() {
    marker = &add<Sprite>();
    markerLine = &marker->add<Quad>(WIDTH, 1);
    markerImage = &marker->add<ExtImage>(Textures::STOCK_MARKER_POSITIVE, false, true);
    markerTF = &addText(*marker, "BSBC", {AXIS_X, 0});
    markerTF->fitWidth(markerImage->width() - 2 * AXIS_X);
}

void ShareQuote::nextPeriod() {
    period = period == StockExchange::SHORT_PERIOD    ? StockExchange::MEDIUM_PERIOD
             : period == StockExchange::MEDIUM_PERIOD ? StockExchange::LONG_PERIOD
                                                      : StockExchange::SHORT_PERIOD;
    updateChart(0);
}

// The curve is one step wider than the row and slides left by that step, so the new price enters at the
// right.
void ShareQuote::updateChart(double slideSeconds) {
    // With a row 640 wide and a period of 20, a step is 32: the chart becomes 672 wide and moves
    // from 0 to -32, so that its right end meets the edge of the row.
    const double step = WIDTH / period;
    chart->update(period);
    chart->setWidth(WIDTH + step);
    chart->setX(0);
    tween(*chart, slideSeconds, {.x = -step});
    // Must follow chart->update(), or the labels would show the range of the prices before.
    updateLabels();
}

void ShareQuote::updateLabels() {
    // Read once, so that the price, the gain and the marker agree.
    const double price = StockExchange::getCurrentCompanyPrice(id);
    showPrice(price);
    showHolding(price);
    showMarker(price);
}

void ShareQuote::showPrice(double price) {
    const double previous = chart->getPreviousPrice();
    // In percent of the previous price: from 100 to 105 reads +5%.
    const double change = (price - previous) / previous * 100;
    showSigned(*changeTF, change, NumParser::parse(std::abs(change)) + "%");
    priceTF->setText(dollars(price));
    // This is the middle of the charted range, not the mean of its prices: between 80 and 120 it
    // is 100, wherever the curve spent its time. That is why the label can stand at half the
    // chart's height.
    averageTF->setText(dollars((chart->minValue() + chart->maxValue()) / 2));
    // The plate starts at the row's left edge and ends 6 past the text, so it has to follow each
    // new text.
    averagePlate->setWidth(averageTF->bounds().right() + 6);
    minimumTF->setText(dollars(chart->minValue()));
}

void ShareQuote::showHolding(double price) {
    const double holding = player().data().securities[id];
    // Ten shares bought at an average of $10 and now worth $12 have gained $20. With no holding
    // both texts are hidden, whatever they say.
    const double gain = holding * (price - player().data().secBuyPrice[id]);
    holdingTF->setVisible(holding > 0);
    holdingTF->setText(Texts::STOCK_OWN + NumParser::parse(holding, true) + Texts::STOCK_VALUE_2 +
                       NumParser::parse(holding * price, true));
    gainTF->setVisible(holding > 0);
    showSigned(*gainTF, gain, dollars(std::abs(gain)));
}

void ShareQuote::showMarker(double price) {
    const double average = player().data().secBuyPrice[id];
    // A price at or above the top of the curve has no height to point at, so the marker is pinned
    // to a fixed place, made paler and loses its line.
    const bool aboveCurve = average >= chart->topValue();
    marker->setVisible(player().data().securities[id] > 0);
    // y grows downwards, so the smaller value is the higher place: min() stops a buy price below
    // the chart at the floor.
    marker->setY(aboveCurve ? MARKER_CEILING : std::min(MARKER_FLOOR, CHART_Y + chart->depthOf(average)));
    markerLine->setVisible(!aboveCurve);
    markerLine->setColor(colorOf(price - average));
    markerImage->setAlpha(aboveCurve ? 0.7 : 1);
    // A price equal to the average counts as positive, which matches the colour of the line.
    markerImage->changeTexture(price < average ? Textures::STOCK_MARKER_NEGATIVE
                                               : Textures::STOCK_MARKER_POSITIVE);
    markerTF->setText(dollars(average));
    markerTF->centerPivot(false, true);

    // A label of the axis gives way, or it would peep out from behind the marker.
    for (ExtTextField* label : {averageTF, minimumTF})
        label->setVisible(!marker->visible() ||
                          std::abs(label->bounds().center().y - marker->y()) >= AXIS_LABEL_HEIGHT);
    // Without its text the plate would be left as an empty strip across the curve.
    averagePlate->setVisible(averageTF->visible());
}

} // namespace brisfolk
