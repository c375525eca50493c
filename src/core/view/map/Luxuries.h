#pragma once

#include "core/data/Goods.h"
#include "platform/display/Sprite.h"

namespace brisfolk {

class ExtImage;

/// The player's vehicle, residence and leisure item, side by side along the street of their lot. The origin
/// is the street point.
class Luxuries : public Sprite {
public:
    /// Shows what the player owns, now and after every purchase.
    void start();
    void setTint(Color color);

private:
    void place();
    /// Null for a luxury that the player lacks.
    ExtImage* addPicture(LuxuryKind kind);

    std::vector<ExtImage*> pictures;
    Color tint = WHITE;
};

} // namespace brisfolk
