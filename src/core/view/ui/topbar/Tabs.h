#pragma once

#include "core/view/ui/components/ExtTextField.h"
#include "platform/display/Input.h"
#include "platform/display/Sprite.h"

namespace brisfolk {

class Screen;

/// The titles of one screen's sections, over a marker that slides along with its pages. They go when the
/// screen closes, and so hear nothing of it while it sweeps out.
class Tabs : public Sprite {
public:
    static constexpr int HEIGHT = 50;

    explicit Tabs(Screen& screen);

    Point center(int index) const { return {titles.at(index)->bounds().center().x, HEIGHT / 2.0}; }

private:
    void addTitles();
    void addTouchArea(int index);
    void addPadlock(int index);

    void onTabTouch(int index, const Touch& touch);
    void onSectionChanged(int index);
    void onUnlocked(int index);
    void moveMarker(double scrollPosition);

    Screen& screen;
    std::vector<ExtTextField*> titles;
    DisplayObject* marker;
    /// The spotlight is on a tab that has just been unlocked.
    bool sectionUnlocked = false;
};

} // namespace brisfolk
