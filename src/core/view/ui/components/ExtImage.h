#pragma once

#include "core/utils/StackingRank.h"
#include "platform/display/Image.h"

namespace brisfolk {

/// A picture of the prepared library, by name. It takes no touches.
class ExtImage : public Image {
public:
    explicit ExtImage(std::string_view textureName, bool centerPivotX = false, bool centerPivotY = false);

    void changeTexture(std::string_view newTextureName);
    /// Never enlarges the picture, which would blur it.
    void shrinkToFit(double maxWidth, double maxHeight);
    int stackingRank() const override { return StackingRank::EXT_IMAGE; }
};

} // namespace brisfolk
