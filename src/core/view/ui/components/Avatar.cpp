/*
 * Builds a figure from stacked pictures and keeps them in step with its sex, clothing, skin tone
 * and face. shapeBody fits the silhouette, the pivot and the drawn face, dress fits one layer of
 * clothing, and buildFace chooses between a photo and the drawn face. The setters store the new
 * value and redo only what depends on it, unless it is unchanged. The constructor forces these
 * steps, since the stored defaults may equal the values wanted.
 */
#include "core/view/ui/components/Avatar.h"

#include "core/data/Letter.h"
#include "core/managers/Shop.h"
#include "core/utils/Assets.h"
#include "core/utils/LocalStorage.h"
#include "core/view/ui/components/AvatarLayout.h"
#include "platform/graphics/BitmapOps.h"
#include "platform/graphics/ColorAdjust.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>

namespace brisfolk {
namespace {

// dress uses the clothing level as an index into these tables, so raising the highest level
// without new offsets must not compile.
static_assert(MALE_AVATAR_LAYOUT.top.size() == Shop::CLOTHES_MAX_LEVEL + 1);

Sex orMale(Sex sex) {
    return sex == Sex::FEMALE ? Sex::FEMALE : Sex::MALE;
}

const AvatarLayout& layoutOf(Sex sex) {
    return sex == Sex::FEMALE ? FEMALE_AVATAR_LAYOUT : MALE_AVATAR_LAYOUT;
}

void show(ExtImage& layer, const std::string& picture, AvatarOffset offset) {
    // An offset of 100 artwork units becomes 44.6 logical units.
    layer.changeTexture(picture);
    layer.setPosition(offset.x * AvatarLayout::ARTWORK_UNIT, offset.y * AvatarLayout::ARTWORK_UNIT);
}

} // namespace

Avatar::Avatar(Sex sex, std::string faceId, int skinTone, int top, int mid, int bot, int index)
    : sex(orMale(sex)), faceId(std::move(faceId)), index(index), shadow(&add<ExtImage>("avatar_shadow")),
      silhuette(&add<ExtImage>(picture("s"))), _customFaceContainer(&add<Sprite>()),
      face0(&add<ExtImage>(picture("f20"))), face(&add<ExtImage>(picture("f2"))) {
    silhuette->setTouchable(true);
    face->setBlendMode(BlendMode::MULTIPLY);
    // The order of adding is the order of drawing: trousers lie under the middle layer, and the
    // top item over both.
    for (const auto& [type, level] :
         {std::pair(ClothingSlot::BOT, bot), {ClothingSlot::MID, mid}, {ClothingSlot::TOP, top}}) {
        item(type).image = &add<ExtImage>(picture("m0"));
        // Forced, because level 0 equals the level already stored and the placeholder picture
        // would stay.
        setItem(type, level, true);
    }
    shapeBody();
    // The shadow keeps this place across a change of sex, but for its height.
    shadow->setPosition(0.45 * silhuette->width() - shadow->width(), -1);
    buildFace();
    setSkinTone(skinTone, true);
}

std::string Avatar::picture(std::string_view layer) const {
    return letterOf(sex) + std::string(layer);
}

void Avatar::setSex(Sex newSex) {
    // Both sides are reduced to male or female first, so going from male to no sex changes
    // nothing.
    if (std::exchange(sex, orMale(newSex)) == orMale(newSex))
        return;
    shapeBody();
    shadow->setY(sex == Sex::MALE ? -1 : 4);
    // skinTone keeps its value, so setting the same tone again without force would return early
    // and leave the body untinted.
    silhuette->setColorMatrix(std::nullopt);
    for (const ClothingSlot type : CLOTHING_SLOTS)
        dress(type);
}

void Avatar::shapeBody() {
    silhuette->changeTexture(picture("s"));
    const double width = silhuette->width();
    // Must follow the change of texture, as the two silhouettes may differ in size and the figure
    // stands on the centre of its lower edge.
    setPivot(width / 2, silhuette->height());
    // The man's head is drawn a little left of his picture's centre.
    _customFaceContainer->setX(width / 2 - (sex == Sex::MALE ? 2 : 0));
    show(*face0, picture("f20"), layoutOf(sex).face);
    show(*face, picture("f2"), layoutOf(sex).face);
}

void Avatar::setItem(ClothingSlot type, int level, bool forceChange) {
    // Keeps the level within the layout tables that dress reads.
    level = std::clamp(level, 0, Shop::CLOTHES_MAX_LEVEL);
    if (std::exchange(item(type).level, level) != level || forceChange)
        dress(type);
}

void Avatar::dress(ClothingSlot type) {
    const auto [image, level] = item(type);
    const AvatarLayout& layout = layoutOf(sex);
    const std::string texture = Shop::getItemTexture(sex, type, level);
    switch (type) {
    case ClothingSlot::TOP: return show(*image, texture, layout.top[level]);
    case ClothingSlot::MID: return show(*image, texture, layout.middle[level]);
    case ClothingSlot::BOT: return show(*image, texture, layout.bottom[level]);
    }
}

void Avatar::setSkinTone(int tone, bool forceUpdate) {
    if (std::exchange(skinTone, tone) == tone && !forceUpdate)
        return;
    // Tone 20 gives saturation 3.6 and brightness -16. Saturation stops growing at tone 50, where
    // it is 9, while brightness goes on down to -80 at tone 100.
    const double share = tone / 100.0;
    silhuette->setColorMatrix(
        ColorAdjust{.saturation = std::min(share, 0.5) * 18, .brightness = share * -80}.matrix());
}

void Avatar::setFace(const std::string& newId) {
    if (std::exchange(faceId, newId) != newId)
        buildFace();
}

void Avatar::buildFace() {
    const auto photo = LocalStorage::getPhoto(faceId, index);
    // The old photo goes first in either case, so that it neither lies under a new one nor stays
    // over the drawn face.
    _customFaceContainer->removeChildren();
    if (photo)
        _customFaceContainer->add<PhotoFace>(fromArgb(photo->pixels, photo->width, photo->height),
                                             faceHeight());
    face0->setVisible(!photo);
    face->setVisible(!photo);
}

double Avatar::faceHeight() const {
    return assets().getTexture(picture("fm")).height;
}

void Avatar::showDrawnFace(bool show) {
    for (ExtImage* layer : {shadow, face0, face})
        layer->setVisible(show);
}

void Avatar::showTopItem(bool show) {
    item(ClothingSlot::TOP).image->setVisible(show);
}

// The width follows the photo's proportions: 200 by 400 pixels at a height of 60 becomes 30 wide.
PhotoFace::PhotoFace(const Bitmap& photo, double height) : size{height * photo.width / photo.height, height} {
    setTouchable(false);
    setBlendMode(BlendMode::MULTIPLY);
    setPivot(size.x / 2, 0);
    setPhoto(photo);
}

void PhotoFace::setPhoto(const Bitmap& photo) {
    Texture texture = makeTexture(photo);
    // The texture takes the size fixed at construction, whatever the resolution of the new photo.
    // One with other proportions is stretched to fit.
    texture.width = size.x;
    texture.height = size.y;
    setTexture(texture);
}

} // namespace brisfolk
