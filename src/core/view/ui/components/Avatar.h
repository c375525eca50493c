#pragma once

#include "core/data/Goods.h"
#include "core/data/Sex.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/display/Sprite.h"

#include <string>

namespace brisfolk {

/// A person as a paper doll: a silhouette in a skin tone, a drawn or photographed face and three layers of
/// clothing. It is placed by the centre of its lower edge. A photo that cannot be found gives the drawn face.
class Avatar : public Sprite {
public:
    /// `index` is the life record that holds the photo, counted from the newest.
    Avatar(Sex sex, std::string faceId, int skinTone, int top = 0, int mid = 0, int bot = 0, int index = 0);

    /// Keeps the face and the levels of the clothing. No sex counts as male. The new silhouette is shown as
    /// drawn: a caller that changes the sex tints it again with a forced `setSkinTone`.
    void setSex(Sex sex);
    void setFace(const std::string& faceId);
    /// From 0, as drawn, to 100. Without `forceUpdate` the tone that is already set changes nothing.
    void setSkinTone(int skinTone, bool forceUpdate = false);
    void setItem(ClothingSlot type, int level, bool forceChange = false);

    /// Holds a photo, whose top centre belongs at this container's origin.
    Sprite& customFaceContainer() const { return *_customFaceContainer; }
    /// How high a photo is shown on this figure.
    double faceHeight() const;
    /// These two clear the head for a face that the camera is taking. The shadow goes with the drawn face.
    void showDrawnFace(bool show);
    void showTopItem(bool show);

private:
    struct Item {
        ExtImage* image = nullptr;
        int level = 0;
    };

    std::string picture(std::string_view layer) const;
    void shapeBody();
    void dress(ClothingSlot type);
    void buildFace();
    Item& item(ClothingSlot type) { return items[static_cast<std::size_t>(type)]; }

    Sex sex;
    std::string faceId;
    int skinTone = 0;
    int index;

    ExtImage* shadow;
    ExtImage* silhuette;
    Sprite* _customFaceContainer;
    ExtImage* face0;
    ExtImage* face;
    std::array<Item, CLOTHING_SLOTS.size()> items;
};

/// A photographed face that lets the skin show through it, with its origin at its top centre.
class PhotoFace : public Image {
public:
    PhotoFace(const Bitmap& photo, double height);

    /// The face keeps its size.
    void setPhoto(const Bitmap& photo);

private:
    Point size;
};

} // namespace brisfolk
