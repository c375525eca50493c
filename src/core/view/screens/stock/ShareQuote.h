#pragma once

#include "core/view/ui/components/Chart.h"
#include "core/view/ui/components/ExtImage.h"
#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace brisfolk {

/// All that a share's row tells: the name, the price and its chart, and what the player's holding has come
/// to. It follows the market and the record by itself.
class ShareQuote : public Sprite {
public:
    explicit ShareQuote(int id);

    /// Goes on to the next longer period, and from the longest back to the shortest.
    void nextPeriod();

private:
    void addMarker();
    void updateChart(double slideSeconds);
    void updateLabels();
    void showPrice(double price);
    void showHolding(double price);
    void showMarker(double price);

    int id;
    int period = StockExchange::SHORT_PERIOD;

    Chart* chart;
    /// Keeps the curve from striking the average out.
    Quad* averagePlate;
    ExtTextField* averageTF;
    ExtTextField* minimumTF;
    ExtTextField* holdingTF;
    ExtTextField* changeTF;
    ExtTextField* priceTF;
    ExtTextField* gainTF;

    /// The average buy price, at its height in the chart.
    Sprite* marker = nullptr;
    Quad* markerLine = nullptr;
    ExtImage* markerImage = nullptr;
    ExtTextField* markerTF = nullptr;
};

} // namespace brisfolk
