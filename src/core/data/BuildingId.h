#pragma once

namespace brisfolk {

/// The places that a screen or a task can stand for.
enum class BuildingId {
    /// A task that leads to no screen.
    NONE = -1,
    STOCK_EXCHANGE = 0,
    OFFICE = 1,
    UNIVERSITY = 2,
    HALL_OF_FAME = 3,
    SHOPPING_CENTRE = 4,
    EMPLOYMENT_AGENCY = 5,
    BANK = 6,
    /// The avatar's panel, with the summary and the settings.
    SETTINGS = 99,
};

} // namespace brisfolk
