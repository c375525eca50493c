/*
 * Holds the placement, look and mask of one node in the display tree. A changed property calls
 * `invalidate`, which climbs the parents and notifies the top one if nothing on the way is hidden.
 * Drawing runs downwards: `render` folds this object's settings into the parent's state, and
 * `paintMasked` passes the result to the subclass's `paint`. `hitTest` also runs downwards,
 * turning the point into local units before the mask and the contents judge it.
 */
#include "platform/display/DisplayObject.h"

#include "platform/graphics/ColorAdjust.h"

#include <algorithm>
#include <cmath>

namespace brisfolk {

void DisplayObject::centerPivot(bool centerPivotX, bool centerPivotY) {
    const Point center = localBounds().center();
    setPivot(centerPivotX ? center.x : _pivot.x, centerPivotY ? center.y : _pivot.y);
}

void DisplayObject::setAlpha(double alpha) {
    change(_alpha, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) {
    if (_visible == visible)
        return;
    // Only a visible object's change reaches the stage, so one of the two calls does.
    invalidate();
    _visible = visible;
    invalidate();
}

void DisplayObject::setColorMatrix(const std::optional<ColorMatrix>& matrix) {
    colorMatrix = matrix ? std::make_unique<ColorMatrix>(*matrix) : nullptr;
    invalidate();
}

void DisplayObject::setDropShadow(const DropShadow& shadow) {
    dropShadow = std::make_unique<DropShadow>(shadow);
    invalidate();
}

void DisplayObject::replaceMask(std::unique_ptr<DisplayObject> next) {
    if (mask)
        disown(*mask);
    // The exchange comes first, so whatever `retire` sets off already finds the new mask in place.
    retire(std::exchange(mask, std::move(next)));
    if (mask)
        adopt(*mask);
    invalidate();
}

void DisplayObject::setWidth(double width) {
    // The natural width leaves out the present scale, so repeated calls don't add up: 50 units set
    // to 100 give scale 2 each time. Empty contents keep their scale, as there is nothing to
    // divide by.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(height / natural);
}

Matrix DisplayObject::transform() const {
    Matrix m{_scale.x, 0, 0, _scale.y};
    if (_rotation != 0) {
        const double cos = std::cos(_rotation);
        const double sin = std::sin(_rotation);
        m = {_scale.x * cos, _scale.x * sin, -_scale.y * sin, _scale.y * cos};
    }
    // Puts the pivot exactly on the position. With scale 2, pivot x 10 and position x 100, tx is
    // 80, and local 10 lands on 2 * 10 + 80 = 100.
    m.tx = _position.x - _pivot.x * m.a - _pivot.y * m.c;
    m.ty = _position.y - _pivot.x * m.b - _pivot.y * m.d;
    return m;
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? _parent->globalTransform() * transform() : transform();
}

DisplayObject& DisplayObject::top() {
    return _parent ? _parent->top() : *this;
}

bool DisplayObject::contains(const DisplayObject& other) const {
    return &other == this || (other._parent && contains(*other._parent));
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    if (!_visible || !_touchable)
        return nullptr;
    const Point local = transform().inverted().apply(inParent);
    return maskAdmits(local) ? hitTestLocal(local) : nullptr;
}

DisplayObject* DisplayObject::hitTestLocal(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

bool DisplayObject::maskAdmits(Point local) const {
    // The comparison serves both modes: INSIDE admits points within the mask's bounds, the other
    // mode those outside them.
    return !mask || mask->bounds().contains(local) == (maskMode == MaskMode::INSIDE);
}

void DisplayObject::render(Painter& painter, const PaintState& parentState) const {
    if (!_visible || _alpha == 0 || _scale.x == 0 || _scale.y == 0)
        return;
    // Alphas multiply down the tree, so 0.5 inside 0.5 paints at 0.25. A NORMAL blend mode takes
    // over the parent's.
    PaintState state{parentState.transform * transform(), parentState.alpha * _alpha,
                     _blendMode == BlendMode::NORMAL ? parentState.blendMode : _blendMode,
                     parentState.colorMatrix};
    // Declared out here because `state` keeps only a pointer to it, which must stay valid until
    // painting is over.
    ColorMatrix combined;
    if (colorMatrix) {
        combined = state.colorMatrix ? concat(*colorMatrix, *state.colorMatrix) : *colorMatrix;
        state.colorMatrix = &combined;
    }
    if (dropShadow)
        painter.shadowed(state, *dropShadow, [&] { paintMasked(painter, state); });
    else
        paintMasked(painter, state);
}

void DisplayObject::paintMasked(Painter& painter, const PaintState& state) const {
    if (!mask)
        return paint(painter, state);
    // The mask receives the transform alone; this object's alpha, blend mode and colour matrix
    // don't reach it.
    painter.masked(
        maskMode, [&] { mask->render(painter, {state.transform}); }, [&] { paint(painter, state); });
}

void DisplayObject::invalidate() {
    DisplayObject* object = this;
    // Stops at the first hidden object or at the top. A hidden one ends the matter, since nothing
    // below it is drawn.
    while (object->_visible && object->_parent)
        object = object->_parent;
    if (object->_visible)
        object->onChanged();
}

void DisplayObject::endContents() {
    removeEventListeners();
    if (mask)
        mask->end();
}

} // namespace brisfolk
