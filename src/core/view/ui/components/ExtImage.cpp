#include "core/view/ui/components/ExtImage.h"

#include "core/utils/Assets.h"

namespace brisfolk {

ExtImage::ExtImage(std::string_view textureName, bool centerPivotX, bool centerPivotY)
    : Image(assets().getTexture(textureName)) {
    setTouchable(false);
    centerPivot(centerPivotX, centerPivotY);
}

void ExtImage::changeTexture(std::string_view newTextureName) {
    setTexture(assets().getTexture(newTextureName));
}

} // namespace brisfolk
