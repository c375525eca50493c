#pragma once

#include "platform/display/Sprite.h"

namespace brisfolk {

class Screen;
class Tabs;

/// The white strip under the top bar while a screen is open: its tabs and the button that closes it.
class TabBar : public Sprite {
public:
    /// The screen's changes of section are passed on to `bar`.
    explicit TabBar(EventDispatcher& bar);

    void show(Screen& screen);
    void hide();

    /// In the top bar's units.
    Point closeButtonCenter() const;
    Point tabCenter(int index) const;

private:
    EventDispatcher& bar;
    DisplayObject* closeBtn;
    Ref<Tabs> tabs;
};

} // namespace brisfolk
