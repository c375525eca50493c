/*
 * Keeps an ordered list of owned children, and passes drawing, hit tests and ending on to them.
 * Additions go through `insert` and removals through `takeChild`, which keep the parent link in
 * step with the list and report the change. `removeChild` also retires what it took out.
 */
#include "platform/display/Sprite.h"

#include <algorithm>

namespace brisfolk {

void Sprite::insert(std::unique_ptr<DisplayObject> child, int index) {
    DisplayObject& added = *child;
    adopt(added);
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    invalidate();
    // A handler that is still running inside a removed view may go on building it.
    if (ended())
        added.end();
}

std::unique_ptr<DisplayObject> Sprite::takeChild(DisplayObject& child) {
    const int index = getChildIndex(child);
    if (index < 0)
        return nullptr;
    auto taken = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    // The child's link is cut by now, so the change is reported from this container.
    disown(child);
    invalidate();
    return taken;
}

void Sprite::removeChild(DisplayObject& child) {
    retire(takeChild(child));
}

void Sprite::removeChildren() {
    // Looks at the list afresh each time, since ending a child may change it.
    while (!_children.empty())
        removeChild(*_children.back());
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    for (int i = numChildren() - 1; i >= 0; --i)
        if (_children[i].get() == &child)
            return i;
    return -1;
}

// The index counts after the child is taken out: in A, B, C, moving A to 1 gives B, A, C. An index
// out of range is clamped by `insert`.
void Sprite::setChildIndex(DisplayObject& child, int index) {
    if (auto taken = takeChild(child))
        insert(std::move(taken), index);
}

Rect Sprite::localBounds() const {
    if (_children.empty())
        return {};
    Rect all = _children.front()->bounds();
    for (std::size_t i = 1; i < _children.size(); ++i)
        all = all.united(_children[i]->bounds());
    return all;
}

void Sprite::paint(Painter& painter, const PaintState& state) const {
    for (const auto& child : _children)
        child->render(painter, state);
}

DisplayObject* Sprite::hitTestLocal(Point local) {
    // Goes backwards because the last child is drawn on top. A point that meets no child hits
    // nothing, even within the container's bounds.
    for (int i = numChildren() - 1; i >= 0; --i)
        if (DisplayObject* hit = _children[i]->hitTest(local))
            return hit;
    return nullptr;
}

void Sprite::endContents() {
    DisplayObject::endContents();
    // A child's dispose may remove its siblings; they stay in memory until the frame ends.
    std::vector<DisplayObject*> ending;
    for (const auto& child : _children)
        ending.push_back(child.get());
    for (DisplayObject* child : ending)
        child->end();
}

} // namespace brisfolk
