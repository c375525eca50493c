#pragma once

#include "core/data/BuildingId.h"

#include <string>
#include <variant>

namespace brisfolk {

enum class TaskType {
    BETTER_JOB_AVAILABLE,
    LEVEL_UP,
    LEVEL_DOWN,
    PRESTIGE_RAISED,
    NEW_CVS,
    WORKER_READY,
    OFFLINE_INCOME,
    ACTIVE_LOAN,
    FREE_LOTTERY,
    RESEARCH_READY,
    CHALLENGE_COMPLETE,
    RESEARCH_AVAILABLE,
    EDUCATION_AVAILABLE,
    COMPANY_AVAILABLE,

    // The tutorial's, each named after its step.
    GET_FIRST_JOB,
    EARN_20_DOLLARS,
    FINISH_PRIMARY_SCHOOL,
    GET_LEVEL_2_JOB,
    FINISH_SECONDARY_SCHOOL,
    BUY_PRESTIGE_ITEM,
    GET_LEVEL_3_JOB,
    BUY_INVESTMENT,
    DISCOVER_LOANS,
    BUY_SECURITIES,
    SELL_SECURITIES,
    DISCOVER_HOF,
    DISCOVER_HISTORY,
};

/// A notification on the town map: something for the player to do, and where. Tasks are never saved. They are
/// values, and a copy stands for the task that it was made from.
struct Task {
    using enum TaskType;

    /// An amount in dollars, or for `BETTER_JOB_AVAILABLE` whether the player has a job, and for
    /// `WORKER_READY` whether several are.
    using Param = std::variant<std::monostate, bool, double>;

    /// Words the task in the current language, once.
    static Task make(TaskType type, Param param = {});

    std::string desc;
    BuildingId location = BuildingId::NONE;
    int section = 0; ///< counted from 1; 0 for none
    bool closeOnEnterLocation = true;

    TaskType type{};
    Param param;
    int serial = 0; ///< tells it from an earlier task of the same type

    bool operator==(const Task&) const = default;
};

} // namespace brisfolk
