#pragma once

#include "core/data/BuildingId.h"
#include "core/utils/GameSprite.h"

namespace brisfolk {

class ExtButton;

/// One building of the town, on its plot and in map units. It follows the tutorial and the player's education
/// by itself: while locked it is blurred and wears a padlock, but it still takes taps.
class Building : public GameSprite {
public:
    static constexpr EventType<> TRIGGERED{"triggered"};

    explicit Building(BuildingId id);

    BuildingId id() const { return _id; }
    bool isLocked() const { return _isLocked; }
    /// Applies the lock rule now.
    void checkState();
    void setTint(Color color);

protected:
    /// The pictures of neighbours overlap, so only the building's own tap area counts.
    DisplayObject* hitTestLocal(Point local) override;

private:
    void showPicture();

    BuildingId _id;
    bool _isLocked = false;
    Color tint = WHITE;
    ExtButton* img = nullptr;
};

} // namespace brisfolk
