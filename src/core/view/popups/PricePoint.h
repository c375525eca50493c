#pragma once

#include "core/utils/DisplayObjectGroup.h"

#include <string>

namespace brisfolk {

class ExtButton;
class ExtTextField;

/// Gems as the shop offers them.
struct GemPack {
    int amount;
    /// Advertised as free. The store credits them together with the rest.
    int extraAmount;
    double price;
    std::string_view picture;
    std::string currency = "USD";

    std::string product() const { return "gems" + std::to_string(amount); }
};

/// A row of the gem shop: a pack's picture, its gems, its bonus if it has one, its price and a Buy button.
class PricePoint : public DisplayObjectGroup {
public:
    PricePoint(const GemPack& pack, bool isLast, Sprite& container, DisplayObjectGroup* parent = nullptr);

    ExtButton& buyBtn() const { return *_buyBtn; }
    /// From this row's top to the next one's.
    double pitch() const { return _pitch; }

private:
    /// One line, with the middle of its left end at `left`.
    ExtTextField& addLabel(std::string_view format, const std::string& text, Point left, double maxWidth);
    void addBonus(const GemPack& pack, double y);

    double _pitch;
    ExtButton* _buyBtn;
};

} // namespace brisfolk
