#pragma once

#include "platform/display/Stage.h"

#include <functional>
#include <vector>

namespace brisfolk {

/// An object that a player can see, and a spot where it shows.
struct Sighting {
    DisplayObject* object = nullptr;
    /// In device pixels: its middle, unless that is hidden.
    Point spot;
};

using ObjectTest = std::function<bool(const DisplayObject&)>;

/// The objects that pass `wanted` and can be seen, topmost first. An object cannot be seen when it is
/// invisible, transparent, off the stage, masked away or behind a solid quad. Images and translucent quads
/// hide nothing.
std::vector<Sighting> sightings(Stage& stage, const ObjectTest& wanted);

} // namespace brisfolk
