#pragma once

#include <array>
#include <string>

namespace brisfolk {

enum class ManagerSkill {
    /// Percent off the cost of every employee.
    DECREASE_WORKERS_LOSS = 1,
    /// Added to the factor that stretches a worker's job and its pay.
    MULTIPLY_WORK,
    EXTRA_WORKER_SLOTS,
    /// Percent on top of the workers' pay.
    INCREASE_INCOME,
};

/// What a manager can be good at, and how the rows word it.
struct ManagerSkills {
    using enum ManagerSkill;

    static constexpr std::array ALL{DECREASE_WORKERS_LOSS, MULTIPLY_WORK, EXTRA_WORKER_SLOTS,
                                    INCREASE_INCOME};

    static std::string getDesc(ManagerSkill id, int value);
};

} // namespace brisfolk
