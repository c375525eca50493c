#include "core/view/popups/ScratchField.h"

#include "core/data/TextFormats.h"
#include "core/view/ui/components/ExtImage.h"
#include "platform/display/Canvas.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace brisfolk {
namespace {

constexpr double SCRATCH_RADIUS = 25;
/// More than the field's diagonal.
constexpr double FULL_RADIUS = 250;
constexpr double PICTURE_SHARE = 0.8;

DisplayObject& addQuestionMark(Sprite& cover) {
    TextFormat format = TextFormats::getFormat("BBBC");
    format.size = 64;
    auto& mark = cover.add<TextField>(format);
    mark.setText("?");
    mark.centerPivot();
    mark.setPosition(ScratchField::W / 2, ScratchField::H / 2);
    return mark;
}

} // namespace

ScratchField::ScratchField() : frame(&add<Quad>(W, H)), radius(SCRATCH_RADIUS) {
    setFrame(8, 0xBBBBBB);
    add<Quad>(W, H);
    cover = &add<Sprite>();
    cover->add<Quad>(W, H, 0xCCCCCC);
    questionMark = &addQuestionMark(*cover);
    scratches = &cover->setMask<Canvas>();
    cover->setMaskMode(MaskMode::OUTSIDE);
}

void ScratchField::setFrame(double thickness, Color color) {
    frame->setColor(color);
    frame->setPosition(-thickness, -thickness);
    frame->setWidth(W + 2 * thickness);
    frame->setHeight(H + 2 * thickness);
}

void ScratchField::setPicture(std::string_view texture) {
    auto& picture = addChildAt(std::make_unique<ExtImage>(texture, true, true), getChildIndex(*cover));
    picture.setScale(
        std::min({1.0, PICTURE_SHARE * W / picture.width(), PICTURE_SHARE * H / picture.height()}));
    picture.setPosition(W / 2, H / 2);
}

void ScratchField::choose() {
    setFrame(12, 0x688C79);
}

void ScratchField::scratch(Point point) {
    lastScratch = point;
    scratches->drawCircle(point, SCRATCH_RADIUS);
}

void ScratchField::uncover() {
    tweenValue(*this, radius, 0.5, FULL_RADIUS,
               {.onUpdate = [this] { scratches->drawCircle(lastScratch, radius); },
                .onComplete = [this] { cover->setVisible(false); }});
}

void ScratchField::reveal(int order) {
    const double delay = 0.5 + order / 10.0;
    tween(*cover, 0.5, {.alpha = 0.75}, {.delay = delay});
    tween(*questionMark, 0.5, {.alpha = 0}, {.delay = delay});
}

} // namespace brisfolk
