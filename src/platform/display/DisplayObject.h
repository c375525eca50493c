#pragma once

#include "platform/graphics/Painter.h"
#include "platform/runtime/Scope.h"

#include <memory>
#include <optional>

namespace brisfolk {

/// Something on the display list. It is owned by its parent; removing it ends it (see `Scope`), and it is
/// never put back. Setting a property to the value it has is no change, and asks for no new frame.
class DisplayObject : public EventDispatcher, public Scope {
public:
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { change(_position.x, x); }
    void setY(double y) { change(_position.y, y); }
    void setPosition(double x, double y) { change(_position, {x, y}); }
    void setPosition(Point position) { change(_position, position); }

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { change(_scale.x, scale); }
    void setScaleY(double scale) { change(_scale.y, scale); }
    void setScale(double scale) { change(_scale, {scale, scale}); }

    /// The point, in the object's own units, that stands at its position and about which it turns and scales.
    Point pivot() const { return _pivot; }
    void setPivot(double x, double y) { change(_pivot, {x, y}); }
    void centerPivot(bool centerPivotX = true, bool centerPivotY = true);

    /// Radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double rotation) { change(_rotation, rotation); }

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { change(_blendMode, mode); }
    void setColorMatrix(const std::optional<ColorMatrix>& matrix);
    void setDropShadow(const DropShadow& shadow);

    /// Makes the mask, which this object owns and which lies in this object's own units.
    template <class Mask, class... Args>
    Mask& setMask(Args&&... args) {
        auto made = std::make_unique<Mask>(std::forward<Args>(args)...);
        Mask& result = *made;
        replaceMask(std::move(made));
        return result;
    }
    void setMaskMode(MaskMode mode) { change(maskMode, mode); }
    void clearMask() { replaceMask(nullptr); }
    /// Judged by the mask's bounds; true without a mask.
    bool maskAdmits(Point local) const;

    /// What the object covers in its own units, and in its parent's.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return transform().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales the object to that size, unless it has a better way to get there.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// From the object's own units to its parent's, and to device pixels.
    Matrix transform() const;
    Matrix globalTransform() const;
    Point localToGlobal(Point local) const { return globalTransform().apply(local); }
    Point globalToLocal(Point global) const { return globalTransform().inverted().apply(global); }

    DisplayObject* parent() const { return _parent; }
    DisplayObject& top();
    /// True for the object itself too.
    bool contains(const DisplayObject& other) const;
    void removeFromParent();

    /// The topmost visible, touchable object under a point given in the parent's units.
    DisplayObject* hitTest(Point inParent);
    void render(Painter& painter, const PaintState& parentState) const;

    /// Where this kind of object belongs among others that share a flat container; 0 for no particular place.
    virtual int stackingRank() const { return 0; }

protected:
    /// Asks for a new frame, if the object can be seen.
    void invalidate();

    template <class T>
    void change(T& field, const std::type_identity_t<T>& value) {
        if (field == value)
            return;
        field = value;
        invalidate();
    }

    virtual void paint(Painter& painter, const PaintState& state) const = 0;
    virtual DisplayObject* hitTestLocal(Point local);
    void endContents() override;

    /// For containers.
    void adopt(DisplayObject& child) { child._parent = this; }
    static void disown(DisplayObject& child) { child._parent = nullptr; }
    virtual void removeChild(DisplayObject&) {}
    /// A change has reached the top of the tree.
    virtual void onChanged() {}

private:
    void replaceMask(std::unique_ptr<DisplayObject> next);
    void paintMasked(Painter& painter, const PaintState& state) const;

    DisplayObject* _parent = nullptr;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    BlendMode _blendMode = BlendMode::NORMAL;
    MaskMode maskMode = MaskMode::INSIDE;
    std::unique_ptr<DisplayObject> mask;
    std::unique_ptr<ColorMatrix> colorMatrix;
    std::unique_ptr<DropShadow> dropShadow;
};

} // namespace brisfolk
