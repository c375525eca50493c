#pragma once

#include <functional>
#include <string_view>

namespace brisfolk {

/// A product in the test store's catalogue.
struct StoreOffer {
    std::string_view id;
    std::string_view title;
    double price;
    std::string_view currencyCode;
    /// The name of a texture.
    std::string_view picture;
};

/// What the local stand-ins show on top of the game, where a phone would show a window of its own. The views
/// implement it, because they have the fonts and the pictures. Each call answers once, when its window
/// closes.
class StandInScreens {
public:
    using Answer = std::function<void(bool)>;

    virtual ~StandInScreens() = default;

    virtual void askToBuy(const StoreOffer& offer, Answer bought) = 0;
    /// `mustWatch` warns the player that leaving early forfeits the reward.
    virtual void playAdvert(bool mustWatch, Answer watchedToTheEnd) = 0;
};

} // namespace brisfolk
