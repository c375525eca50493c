#pragma once

#include <string>

namespace brisfolk {

/// Turns amounts and durations into the short texts that the interface shows.
class NumParser {
public:
    NumParser() = delete;

    /// Three significant digits and never a sign: 5.00, 12.3, 101, 1.99k, 1.50M.
    static std::string parse(double num, bool cutZeros = false);
    /// The same as money, with its sign: $5.00, -$1.99k.
    static std::string dollars(double num, bool cutZeros = false);
    /// Exactly two decimals and never a sign: 0.05, 1234.50.
    static std::string twoDecimals(double num);
    /// A number as it is, in the fewest digits that tell it apart: 10, 2.5, -0.01.
    static std::string plain(double num);
    /// h:mm:ss; `omitZeros` drops the zero parts at the end.
    static std::string timeSpan(int seconds, bool omitZeros = false);
    /// Days, hours and minutes in words; `shorten` keeps only the largest unit.
    static std::string parseTime(double totalMinutes, bool shorten = false);
};

} // namespace brisfolk
