#pragma once

#include "core/data/BuildingId.h"
#include "core/data/Mark.h"
#include "platform/runtime/EventDispatcher.h"

#include <functional>

namespace brisfolk {

/// All that the progress manager sees and asks of the views. The root object implements it.
class ProgressViews {
public:
    virtual ~ProgressViews() = default;

    /// Raises `NavEvent::SCREEN_OPEN`, once the screen is open.
    virtual EventDispatcher& mapEvents() = 0;
    /// Raises `NavEvent::SECTION_CHANGED`, and `NavEvent::SCREEN_CLOSE` once the screen is closed.
    virtual EventDispatcher& topBarEvents() = 0;

    /// `NONE` while the map is shown.
    virtual BuildingId openBuilding() const = 0;
    /// The page of the open screen, counted from 0.
    virtual int openSection() const = 0;

    virtual Point getCloseScreenButtonCoords() const = 0;
    virtual Point getStockIndicatorCoords() const = 0;
    virtual Point getSectionButtonCoords(int index) const = 0;
    virtual Point getAvatarButtonCoords() const = 0;

    virtual void markElement(const Mark& mark) = 0;
    virtual void removeMark() = 0;
    virtual bool hasMark() const = 0;

    /// The congratulations at the end of the tutorial, which only their button closes.
    virtual void showTutorialFinished(std::function<void()> onContinue) = 0;
    /// The popup whose button starts a new career. The age is in avatar minutes.
    virtual void showGameOver(double bankruptcyAge) = 0;
};

} // namespace brisfolk
