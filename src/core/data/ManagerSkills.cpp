/*
 * Words a manager's skill by joining its text to the value, as a percentage for the cost and
 * income skills and as a factor for work and slots: 15 gives 15%, 2 gives x2.
 */
#include "core/data/ManagerSkills.h"

#include "core/data/Texts.h"

namespace brisfolk {

std::string ManagerSkills::getDesc(ManagerSkill id, int value) {
    const std::string percent = "   " + std::to_string(value) + "%";
    const std::string times = "   x" + std::to_string(value);
    switch (id) {
    case DECREASE_WORKERS_LOSS: return Texts::MANAGER_SKILL_1_DESC + percent;
    case MULTIPLY_WORK: return Texts::MANAGER_SKILL_2_DESC + times;
    case EXTRA_WORKER_SLOTS: return Texts::MANAGER_SKILL_3_DESC + times;
    case INCREASE_INCOME: return Texts::MANAGER_SKILL_4_DESC + percent;
    }
    return {};
}

} // namespace brisfolk
