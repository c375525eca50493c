/*
 * Turns a type of task and its parameter into a finished notification: the text, the building and
 * section it points to, and whether entering that building closes it. One switch holds this for
 * every type, and the factory then adds the type and parameter themselves. The text is fixed at
 * that moment, so a later change of language or amount needs a new task.
 */
#include "core/managers/progress/Task.h"

#include "core/data/Texts.h"
#include "core/utils/NumParser.h"

namespace brisfolk {

namespace {

/// The task stays until its own condition clears it, however often the player enters its building.
constexpr bool STAYS = false;

// The braces below fill the leading fields of Task in their declared order, so reordering those
// fields would break each case. What a case omits keeps its default: section 0, and closing on
// entry.
Task describe(TaskType type, const Task::Param& param) {
    using enum TaskType;
    using enum BuildingId;
    // True just when the parameter holds a bool that is true. An empty parameter or an amount
    // compares as false, so a job task made without one gets the wording for a player without a
    // job.
    const bool flag = param == Task::Param(true);
    const double amount = std::holds_alternative<double>(param) ? std::get<double>(param) : 0;
    const auto perSecond = [&](const std::string& text) {
        return text + "$" + NumParser::parse(amount) + "/s";
    };
    const auto around = [&](const std::string& before, const std::string& after) {
        return before + NumParser::parse(amount, true) + after;
    };

    switch (type) {
    case BETTER_JOB_AVAILABLE:
        return {flag ? Texts::NOTFICATION_BETTER_JOB : Texts::NOTFICATION_JOB, EMPLOYMENT_OFFICE, 1};
    case LEVEL_UP: return {perSecond(Texts::NOTFICATION_LEVEL_UP), SETTINGS, 1};
    case LEVEL_DOWN: return {perSecond(Texts::NOTFICATION_LEVEL_DOWN), SETTINGS, 1};
    case PRESTIGE_RAISED: return {perSecond(Texts::NOTFICATION_PRESTIGE), SETTINGS, 1};
    case NEW_CVS: return {Texts::NOTFICATION_CANDIDATES, EMPLOYMENT_OFFICE, 2};
    case WORKER_READY:
        return {flag ? Texts::NOTFICATION_WORKERS_READY : Texts::NOTFICATION_WORKER_READY, OFFICE, 2};
    case OFFLINE_INCOME:
        return {around(Texts::NOTFICATION_OFFLINE_INCOME_1, Texts::NOTFICATION_OFFLINE_INCOME_2), BANK, 1,
                STAYS};
    case ACTIVE_LOAN:
        return {around(Texts::NOTFICATION_LOAN_ACTIVE_1, Texts::NOTFICATION_LOAN_ACTIVE_2), BANK, 3, STAYS};
    // With text alone, the task belongs to no building.
    case FREE_LOTTERY: return {Texts::NOTFICATION_FREE_LOTTERY};
    case RESEARCH_READY: return {Texts::NOTFICATION_RESEARCH_READY, OFFICE, 1, STAYS};
    case CHALLENGE_COMPLETE: return {Texts::NOTFICATION_CHALLENGE_READY, HOF, 1};
    case RESEARCH_AVAILABLE: return {Texts::NOTFICATION_RESEARCH_AVAILABLE, OFFICE, 1};
    case EDUCATION_AVAILABLE: return {Texts::NOTFICATION_ENROLLMENT_AVAILABLE, UNIVERSITY, 1};
    case COMPANY_AVAILABLE: return {Texts::NOTFICATION_COMPANY_UNLOCKED, OFFICE, 1};

    case GET_FIRST_JOB: return {Texts::INSTRUCTION_GET_FIRST_JOB, EMPLOYMENT_OFFICE, 1, STAYS};
    // Unlike its neighbours, this one closes as soon as the player enters the university.
    case EARN_20_DOLLARS: return {Texts::INSTRUCTION_EARN_20_DOLLARS, UNIVERSITY, 1};
    case FINISH_PRIMARY_SCHOOL: return {Texts::INSTRUCTION_FINISH_PRIMARY_SCHOOL, UNIVERSITY, 1, STAYS};
    case GET_LEVEL_2_JOB: return {Texts::INSTRUCTION_GET_LEVEL_2_JOB, EMPLOYMENT_OFFICE, 1, STAYS};
    case FINISH_SECONDARY_SCHOOL: return {Texts::INSTRUCTION_FINISH_SECONDARY_SCHOOL, UNIVERSITY, 1, STAYS};
    case BUY_PRESTIGE_ITEM: return {Texts::INSTRUCTION_BUY_PRESTIGE_ITEM, SHOP, 1, STAYS};
    case GET_LEVEL_3_JOB: return {Texts::INSTRUCTION_GET_LEVEL_3_JOB, EMPLOYMENT_OFFICE, 1, STAYS};
    case BUY_INVESTMENT: return {Texts::INSTRUCTION_BUY_INVESTMENTS, BANK, 2, STAYS};
    case DISCOVER_LOANS: return {Texts::INSTRUCTION_DISCOVER_LOANS, BANK, 3};
    case BUY_SECURITIES: return {Texts::INSTRUCTION_BUY_SECURITIES, STOCK, 1, STAYS};
    case SELL_SECURITIES: return {Texts::INSTRUCTION_SELL_SECURITIES, STOCK, 1, STAYS};
    case DISCOVER_HOF: return {Texts::INSTRUCTION_DISCOVER_HOF, HOF, 2};
    case DISCOVER_HISTORY: return {Texts::INSTRUCTION_DISCOVER_HISTORY, HOF, 3};
    }
    // The switch has no default, so a compiler can warn when a new type lacks a case. This line
    // serves values outside the enumeration.
    return {};
}

} // namespace

// The serial stays 0 here. The list assigns it on adding, and since equality compares every field,
// a freshly made task doesn't equal a listed one.
Task Task::make(TaskType type, Param param) {
    Task task = describe(type, param);
    task.type = type;
    task.param = param;
    return task;
}

} // namespace brisfolk
