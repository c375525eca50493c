/*
 * Shows a library picture by name, with touches off and the pivot centred on either axis if asked.
 */
#include "core/view/ui/components/ExtImage.h"

#include "core/utils/Assets.h"

#include <algorithm>

namespace brisfolk {

ExtImage::ExtImage(std::string_view textureName, bool centerPivotX, bool centerPivotY)
    : Image(assets().getTexture(textureName)) {
    setTouchable(false);
    centerPivot(centerPivotX, centerPivotY);
}

void ExtImage::changeTexture(std::string_view newTextureName) {
    setTexture(assets().getTexture(newTextureName));
}

void ExtImage::shrinkToFit(double maxWidth, double maxHeight) {
    // Measured on the texture, so an earlier scale does not matter: 200 by 100 into 100 by 100
    // gives min(1, 0.5, 1) = 0.5.
    setScale(std::min({1.0, maxWidth / texture().width, maxHeight / texture().height}));
}

} // namespace brisfolk
