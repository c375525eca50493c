#pragma once

#include "platform/display/Stage.h"
#include "support/game/monkey/Dice.h"

#include <map>
#include <optional>
#include <vector>

namespace brisfolk {

/// Chooses where a monkey's finger lands, in device pixels. Blind taps would seldom get past the town, so it
/// mostly picks a control that a touch can reach, and likes the kinds that it has tried least.
class Aim {
public:
    explicit Aim(Dice& dice) : dice(dice) {}

    Point choose(Stage& stage);
    /// Any control that a touch can reach, all alike: what a player does to find the way out of a corner.
    Point escape(Stage& stage);

private:
    std::optional<Point> leastTried(Stage& stage, std::vector<DisplayObject*> objects);
    std::optional<Point> reachableSpot(Stage& stage, const DisplayObject& object);

    Dice& dice;
    std::map<std::size_t, int> triesByKind;
};

} // namespace brisfolk
