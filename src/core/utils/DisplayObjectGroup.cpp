/*
 * Moves, fades and hides a set of objects as one, although they lie in a container shared with
 * other groups. `insert` finds each child's place by rank and keeps a `Ref` to it; later changes
 * run through those members and down into the nested groups. A `Ref` turns null when its object
 * goes, so the loops test each one. Tweens work on fields of their own and call the ordinary
 * setters.
 */
#include "core/utils/DisplayObjectGroup.h"

#include "core/utils/StackingRank.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace brisfolk {
namespace {

/// The game's own controls know their rank; the display list's three plain classes get theirs here.
int rankOf(const DisplayObject& object) {
    if (const int own = object.stackingRank(); own != StackingRank::UNRANKED)
        return own;
    // `typeid` compares the exact class, so a class derived from `Quad` stays unranked unless it
    // reports a rank itself.
    if (typeid(object) == typeid(Quad))
        return StackingRank::QUAD;
    if (typeid(object) == typeid(Sprite))
        return StackingRank::SPRITE;
    return typeid(object) == typeid(Image) ? StackingRank::IMAGE : StackingRank::UNRANKED;
}

// Searches from the top down and inserts just above the first object whose rank is not higher,
// passing over spacers. With ranks 1, 1, 3 from the bottom, a child of rank 2 gets index 2. An
// unranked child goes above the topmost object of its own class.
int insertionIndex(const Sprite& container, const DisplayObject& child) {
    const int rank = rankOf(child);
    for (int i = container.numChildren() - 1; i >= 0; --i) {
        const DisplayObject& other = *container.children()[i];
        const int otherRank = rankOf(other);
        if (rank == StackingRank::UNRANKED ? typeid(other) == typeid(child)
                                           : otherRank != StackingRank::SPACER && otherRank <= rank)
            return i + 1;
    }
    // Nothing belongs below the child, so it goes to the very bottom.
    return 0;
}

} // namespace

void DisplayObjectGroup::setPosition(double x, double y) {
    // Members move by the difference between the whole-unit origins, not by the raw argument, so
    // they never drift from the group. Going from 10 to 12.7 shifts them by 2.
    const Point before = origin();
    _x = toInt32(x);
    _y = toInt32(y);
    shift(origin() - before);
}

void DisplayObjectGroup::shift(Point offset) {
    for (const auto& member : members)
        if (member)
            member->setPosition(member->position() + offset);
    // A nested group keeps its own x and y, which count from this group. Only its members hold
    // container positions and need the offset.
    for (const auto& group : groups)
        group->shift(offset);
}

void DisplayObjectGroup::setAlpha(double alpha) {
    // Setting the value it already has does nothing, so it can't be used to bring later members
    // into line.
    if (std::exchange(_alpha, alpha) == alpha)
        return;
    for (const auto& member : members)
        if (member && member->stackingRank() != StackingRank::BUTTON)
            member->setAlpha(alpha);
    for (const auto& group : groups)
        group->setAlpha(alpha);
}

void DisplayObjectGroup::setVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible)
        return;
    for (const auto& member : members)
        if (member)
            member->setVisible(visible);
    for (const auto& group : groups)
        group->setVisible(visible);
}

// Nested groups don't count. A group without members measures 0 by 0.
void DisplayObjectGroup::updateSize() {
    std::optional<Rect> all;
    for (const auto& member : members)
        if (member)
            all = all ? all->united(member->bounds()) : member->bounds();
    _width = all ? all->width : 0;
    _height = all ? all->height : 0;
}

void DisplayObjectGroup::removeAllChilds() {
    // The list is emptied before the first removal, so code that runs meanwhile finds no
    // half-removed members. Width and height keep their last measure.
    for (const auto& member : std::exchange(members, {}))
        if (member)
            container.removeChild(*member);
}

void DisplayObjectGroup::insert(std::unique_ptr<DisplayObject> child) {
    // The child arrives with a position relative to the group and leaves with one in the
    // container.
    child->setPosition(child->position() + origin());
    const int index = insertionIndex(container, *child);
    members.emplace_back(container.addChildAt(std::move(child), index));
    updateSize();
    // A handler that is still running inside a dropped row must leave nothing on the page.
    if (ended())
        removeAllChilds();
}

void DisplayObjectGroup::setChildPosition(DisplayObject& child, double newX, double newY) {
    child.setPosition(origin() + Point{std::trunc(newX), std::trunc(newY)});
    updateSize();
}

void DisplayObjectGroup::removeChild(DisplayObject& child) {
    // The container must let go first: the child's entry is recognised below by its `Ref` having
    // turned null.
    container.removeChild(child);
    std::erase_if(members, [](const auto& member) { return !member; });
    updateSize();
}

int DisplayObjectGroup::getLocalX(const DisplayObject& child) const {
    return toInt32(child.x() - origin().x);
}

int DisplayObjectGroup::getLocalY(const DisplayObject& child) const {
    return toInt32(child.y() - origin().y);
}

void DisplayObjectGroup::removeGroup(DisplayObjectGroup& group) {
    // A group that is not nested directly in this one only loses its members. One that is leaves
    // the list before it is retired, so later moves and fades no longer reach it.
    const auto place = std::ranges::find(groups, &group, &std::unique_ptr<DisplayObjectGroup>::get);
    if (place == groups.end())
        return group.removeAllChilds();
    auto removed = std::move(*place);
    groups.erase(place);
    retire(std::move(removed));
}

Point DisplayObjectGroup::origin() const {
    // Adds up the whole chain of parents: a group at (5, 5) inside one at (10, 20) starts at (15,
    // 25).
    const Point own{static_cast<double>(_x), static_cast<double>(_y)};
    return parent ? parent->origin() + own : own;
}

void DisplayObjectGroup::endContents() {
    removeAllChilds();
    for (const auto& group : groups)
        group->end();
}

// Starts a separate value tween for each property that is set. If none is set, nothing starts and
// the callbacks are not called.
void tween(DisplayObjectGroup& group, double seconds, const TweenProps& props, TweenOptions options) {
    const auto run = [&](std::optional<double> to, double& tweened, double now, auto set) {
        if (!to)
            return;
        // The tween needs its fraction kept between frames. With steps of 0.4 this field reads
        // 0.4, 0.8, 1.2 while the group's x reads 0, 0, 1.
        tweened = now;
        // Copied before the callbacks are cleared below, so the first property that is set carries
        // them and `onComplete` runs once, not once per property.
        TweenOptions own = options;
        own.onUpdate = [&group, &tweened, set, then = options.onUpdate] {
            (group.*set)(tweened);
            if (then)
                then();
        };
        // The caller's callbacks ride on one of the properties only.
        options.onStart = options.onUpdate = options.onComplete = nullptr;
        tweenValue(group, tweened, seconds, *to, std::move(own));
    };
    run(props.x, group.tweenedX, group._x, &DisplayObjectGroup::setX);
    run(props.y, group.tweenedY, group._y, &DisplayObjectGroup::setY);
    run(props.alpha, group.tweenedAlpha, group._alpha, &DisplayObjectGroup::setAlpha);
}

} // namespace brisfolk
