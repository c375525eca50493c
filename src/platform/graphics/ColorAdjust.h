#pragma once

#include "platform/graphics/Color.h"

namespace brisfolk {

/// A change of colours in a picture editor's terms. The first three run from -100 to 100, the hue is in
/// degrees, and 0 changes nothing.
///
///     image.setColorMatrix(ColorAdjust{.saturation = -100}.matrix());
struct ColorAdjust {
    double saturation = 0;
    double brightness = 0;
    double contrast = 0;
    double hue = 0;

    ColorMatrix matrix() const;
};

/// One matrix that does what the two do in turn.
ColorMatrix concat(const ColorMatrix& first, const ColorMatrix& second);

} // namespace brisfolk
