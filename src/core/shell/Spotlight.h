#pragma once

#include "core/data/Mark.h"
#include "core/view/ui/components/ClickDispatcher.h"

namespace brisfolk {

class ExtTextField;

/// The tutorial's spotlight: a dark layer with a round hole and a text. Touches pass through it, unless it
/// has been asked to close on a tap.
class Spotlight : public ClickDispatcher {
public:
    Spotlight();

    /// May be called again, to move the spotlight.
    void show(const Mark& mark);

protected:
    DisplayObject* hitTestLocal(Point) override { return this; }

private:
    void closeOnTap(const std::function<void()>& closeCallback);
    void showText(const Mark& mark);
    void showHole(const Mark& mark);

    DisplayObject* markOverlay;
    ExtTextField* markTf;
};

} // namespace brisfolk
