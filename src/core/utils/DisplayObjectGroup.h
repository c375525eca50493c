#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace brisfolk {

/// Display objects that move, fade and hide together without a container of their own. They lie in a
/// container that many groups share, stacked by kind (see `StackingRank`), so that every row's background is
/// under every row's buttons and texts. Members hold container positions; while a group stands at (0, 0)
/// those are its own.
///
/// A group is owned by its view (`GameSprite::own`) or by its enclosing group. When it ends, its members go.
class DisplayObjectGroup : public Scope {
public:
    explicit DisplayObjectGroup(Sprite& container, DisplayObjectGroup* parent = nullptr)
        : container(container), parent(parent) {}

    /// Whole units, from the enclosing group or else from the container's origin.
    int x() const { return _x; }
    int y() const { return _y; }
    void setX(double x) { setPosition(x, _y); }
    void setY(double y) { setPosition(_x, y); }
    void setPosition(double x, double y);

    /// Buttons keep their own alpha. Members added later keep their own alpha and visibility.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    /// Of the group's own members, as last measured: adding, placing and removing one measure, nothing else
    /// does.
    double width() const { return _width; }
    double height() const { return _height; }
    void updateSize();

    void removeAllChilds();

    /// Tweens a group's x, y and alpha.
    friend void tween(DisplayObjectGroup& group, double seconds, const TweenProps& props,
                      TweenOptions options);

protected:
    /// Makes a member at the group's origin.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// The child's position counts from the group's origin.
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& result = *child;
        insert(std::move(child));
        return result;
    }

    void setChildPosition(DisplayObject& child, double newX, double newY);
    void removeChild(DisplayObject& child);
    int getLocalX(const DisplayObject& child) const;
    int getLocalY(const DisplayObject& child) const;

    /// Makes a nested group from `args`, the container and this group.
    template <class Group, class... Args>
    Group& addGroup(Args&&... args) {
        auto made = std::make_unique<Group>(std::forward<Args>(args)..., container, this);
        Group& result = *made;
        groups.push_back(std::move(made));
        return result;
    }
    void removeGroup(DisplayObjectGroup& group);

    /// Where the group's (0, 0) lies in the container.
    Point origin() const;
    void endContents() override;

    Sprite& container;

private:
    void insert(std::unique_ptr<DisplayObject> child);
    void shift(Point offset);

    DisplayObjectGroup* parent;
    std::vector<Ref<DisplayObject>> members;
    std::vector<std::unique_ptr<DisplayObjectGroup>> groups;
    int _x = 0;
    int _y = 0;
    double _alpha = 1;
    bool _visible = true;
    double _width = 0;
    double _height = 0;

    /// What tweens move, since the position itself is cut to whole units.
    double tweenedX = 0;
    double tweenedY = 0;
    double tweenedAlpha = 1;
};

void tween(DisplayObjectGroup& group, double seconds, const TweenProps& props, TweenOptions options = {});

} // namespace brisfolk
