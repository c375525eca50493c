#pragma once

namespace brisfolk {

/// The steps of the tutorial, as the record's `progress` holds them. A step below `END` means that the
/// tutorial is running.
class Progress {
public:
    static constexpr int GET_FIRST_JOB = 0;
    static constexpr int TAP_WORK = 1;
    static constexpr int EARN_20_DOLLARS = 2;
    static constexpr int FINISH_PRIMARY_SCHOOL = 3;
    static constexpr int GET_LEVEL_2_JOB = 4;
    static constexpr int FINISH_SECONDARY_SCHOOL = 5;
    static constexpr int ENTER_SHOP = 6;
    static constexpr int BUY_PRESTIGE_ITEM = 7;
    static constexpr int GET_LEVEL_3_JOB = 8;
    static constexpr int BUY_INVESTMENT = 9;
    static constexpr int DISCOVER_LOANS = 10;
    static constexpr int BUY_SECURITIES = 11;
    static constexpr int SELL_SECURITIES = 12;
    static constexpr int DISCOVER_HOF = 13;
    static constexpr int DISCOVER_CHALLENGES = 14;
    static constexpr int DISCOVER_SUMMARY = 15;
    static constexpr int DISCOVER_LOTTERY = 17;
    static constexpr int END = 18;
    /// A hint for the second life, after the tutorial proper.
    static constexpr int DISCOVER_HISTORY = 19;

    Progress() = delete;

    /// The steps follow one another by number, but there is no step 16.
    static constexpr int getNextStep(int current) {
        return current == DISCOVER_SUMMARY ? DISCOVER_LOTTERY : current + 1;
    }
};

} // namespace brisfolk
