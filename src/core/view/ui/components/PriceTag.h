#pragma once

#include "core/view/ui/components/LayerMarkers.h"

namespace brisfolk {

/// The picture behind a price, stretched sideways so that both its ends keep their shape.
class PriceTag : public TopSprite {
public:
    /// The pointed end with its hole.
    static constexpr double POINT_WIDTH = 16;

    PriceTag(std::string_view texture, double width) {
        auto& picture = add<ExtImage>(texture);
        picture.setScale9Grid({picture.width() / 2, picture.height() / 2, 1, 1});
        picture.setWidth(width);
    }
};

} // namespace brisfolk
