#pragma once

#include "core/view/ui/components/ExtImage.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

// Plain objects that differ from their bases only in lying higher among the members of groups.
namespace brisfolk {

class TopQuad : public Quad {
public:
    using Quad::Quad;
    int stackingRank() const override { return StackingRank::TOP_QUAD; }
};

class TopSprite : public Sprite {
public:
    int stackingRank() const override { return StackingRank::TOP_SPRITE; }
};

class TopExtImage : public ExtImage {
public:
    using ExtImage::ExtImage;
    int stackingRank() const override { return StackingRank::TOP_EXT_IMAGE; }
};

} // namespace brisfolk
