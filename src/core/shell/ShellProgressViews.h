/*
 * Declares the adapter through which the progress manager reaches the shell by way of the
 * `ProgressViews` interface. It has no fields, so it holds no view that could go stale.
 */
#pragma once

#include "core/managers/progress/ProgressViews.h"

namespace brisfolk {

/// Shows the progress manager as much of the views as it needs.
class ShellProgressViews : public ProgressViews {
public:
    // Both dispatchers belong to the shell's views, so listeners added through them hang on those
    // views and not on this object.
    EventDispatcher& mapEvents() override;
    EventDispatcher& topBarEvents() override;
    BuildingId openBuilding() const override;
    int openSection() const override;

    Point getCloseScreenButtonCoords() const override;
    Point getStockIndicatorCoords() const override;
    Point getSectionButtonCoords(int index) const override;
    Point getAvatarButtonCoords() const override;

    void markElement(const Mark& mark) override;
    void removeMark() override;
    bool hasMark() const override;

    void showTutorialFinished(std::function<void()> onContinue) override;
    void showGameOver(double bankruptcyAge) override;
};

} // namespace brisfolk
