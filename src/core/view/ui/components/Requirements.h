#pragma once

#include "core/data/EducationType.h"
#include "platform/runtime/EventDispatcher.h"

#include <optional>
#include <vector>

namespace brisfolk {

/// What the player needs for a button's action. Its owner changes it in place and then asks for a new check.
struct Requirements {
    std::optional<int> level;
    std::optional<int> prestige;
    /// No job penalty may be running.
    bool xpPenalty = false;
    std::optional<EducationType> eduType;
    int eduLevel = 0;
    std::optional<double> cash;
    /// `cash` is dollars a second, and is measured against the investments' income.
    bool pers = false;
    std::optional<double> energy;
    std::optional<int> credits;
    /// Not a requirement: a row shows it as a reward, in place of every other tag.
    int creditsReward = 0;

    /// Judged against the player as they are now.
    bool met() const;
    bool lacksLevel() const;
    bool lacksPrestige() const;

    /// The events of the record after which `met` may differ, the penalty's apart.
    std::vector<EventType<>> events() const;
    /// The events of the fields that make up the total prestige.
    static std::vector<EventType<>> prestigeEvents();
};

} // namespace brisfolk
