#pragma once

namespace brisfolk {

/// The places that a screen or a task can stand for.
enum class BuildingId {
    /// A task that leads to no screen.
    NONE = -1,
    STOCK = 0,
    OFFICE = 1,
    UNIVERSITY = 2,
    HOF = 3,
    SHOP = 4,
    EMPLOYMENT_OFFICE = 5,
    BANK = 6,
    /// The avatar's panel, with the summary and the settings.
    SETTINGS = 99,
};

} // namespace brisfolk
