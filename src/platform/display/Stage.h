#pragma once

#include "platform/display/Input.h"
#include "platform/display/Sprite.h"

namespace brisfolk {

/// The top of the display list, in device pixels. It knows whether anything changed since the last frame, and
/// hands the finger, the wheel and the keys to the objects that they concern.
class Stage : public Sprite {
public:
    Stage(int stageWidth, int stageHeight) : _stageWidth(stageWidth), _stageHeight(stageHeight) {}

    /// The stage that an object is on, if any.
    static Stage* of(DisplayObject& object) { return dynamic_cast<Stage*>(&object.top()); }

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }

    /// Whether the picture has changed since the last call.
    bool takeChange() { return std::exchange(changed, false); }
    bool hasChanged() const { return changed; }

    void touchBegan(Point global);
    /// A hover while no finger is down.
    void touchMoved(Point global);
    void touchEnded(Point global);
    void cancelTouch();
    void turnWheel(Point global, double notches);
    void pressKey(Key key) { (keyOwner ? *keyOwner : *this).dispatchEvent(InputEvent::KEY_DOWN, key); }
    /// The keys come on `owner`, and not on the stage, for as long as it lives.
    void captureKeys(DisplayObject& owner) { keyOwner = owner; }

    /// Gives the rest of the current touch to a container of its target; for what lies inside, it is
    /// cancelled.
    void captureTouch(DisplayObject& container);

protected:
    void onChanged() override { changed = true; }

private:
    /// An object and the containers above it, innermost first.
    using Chain = std::vector<Ref<DisplayObject>>;

    Chain chainAt(Point global);
    void deliver(TouchPhase phase, const Chain& receivers);

    int _stageWidth;
    int _stageHeight;
    Color _color = BLACK;
    bool changed = true;

    Touch touch;
    /// Empty while no finger is down. Fixed when the touch begins, so that a page still scrolls when the row
    /// under the finger is replaced.
    Chain touchChain;
    double lastTapTime = 0;
    Ref<DisplayObject> keyOwner;
};

} // namespace brisfolk
