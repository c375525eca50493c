#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace brisfolk {

/// A container. It owns its children and draws them in order, the last on top.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::unique_ptr<DisplayObject>>;

    /// Makes a child on top of the others.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }

    template <class T>
    T& addChildAt(std::unique_ptr<T> child, int index) {
        T& result = *child;
        insert(std::move(child), index);
        return result;
    }

    /// Ends the child now; it is destroyed at the end of the frame. Anything that is no child is left alone.
    void removeChild(DisplayObject& child) override;
    void removeChildren();
    /// Takes a child out alive, to be added elsewhere.
    std::unique_ptr<DisplayObject> takeChild(DisplayObject& child);

    const Children& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// -1 for anything that is no child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void bringToFront(DisplayObject& child) { setChildIndex(child, numChildren() - 1); }

    /// Hidden children count too.
    Rect localBounds() const override;

protected:
    void paint(Painter& painter, const PaintState& state) const override;
    DisplayObject* hitTestLocal(Point local) override;
    void endContents() override;

private:
    void insert(std::unique_ptr<DisplayObject> child, int index);

    Children _children;
};

} // namespace brisfolk
