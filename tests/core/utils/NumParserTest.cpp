/*
 * Checks how numbers turn into text, each test running a table through one formatter twice or
 * through a pair of related ones. The tables gather the edges: rounding at a change of unit,
 * signs, zero, and values that are not finite.
 */
#include "core/utils/NumParser.h"

#include "support/life/LifeTest.h"

namespace brisfolk {
namespace {

using NumParserTest = LifeTest;

TEST_F(NumParserTest, ShortensAmountsToThreeDigits) {
    // The decimals are chosen from the amount before rounding, so 9.999 becomes 10.00 and not
    // 10.0. From 1000 on, the amount is first rounded to a whole number and then cut: 1999 gives
    // 1.99k, but 1999.6 becomes 2000 and gives 2.00k.
    const struct {
        // The sign is dropped, NaN reads as zero, and infinity reads as the largest double, about
        // 1.79e308, hence 179 with the mark for amounts beyond the last suffix. 1.005 gives 1.00
        // because the nearest double lies just below it.
        double amount;
        const char* text;
        // Trailing zeros after the point go, and the point with them if nothing is left: 5.50
        // becomes 5.5 and 50.0 becomes 50, but 100 keeps its zeros.
        const char* cut;
    } cases[] = {
        {0, "0.00", "0"},           {0.125, "0.13", "0.13"},     {1.005, "1.00", "1"},
        {5.5, "5.50", "5.5"},       {9.995, "9.99", "9.99"},     {9.999, "10.00", "10"},
        {12.25, "12.3", "12.3"},    {50, "50.0", "50"},          {99.95, "100.0", "100"},
        {100, "100", "100"},        {100.5, "101", "101"},       {999.99, "1000", "1000"},
        {1000, "1.00k", "1k"},      {-1234.5, "1.23k", "1.23k"}, {1999, "1.99k", "1.99k"},
        {1999.6, "2.00k", "2k"},    {12345, "12.3k", "12.3k"},   {100000, "100k", "100k"},
        {999999.5, "1.00M", "1M"},  {1.5e9, "1.50B", "1.5B"},    {3e18, "3.00E", "3E"},
        {1e23, "100Z", "100Z"},     {2e25, "20.0Y", "20Y"},      {1e300, "1.00?", "1?"},
        {INFINITY, "179?", "179?"}, {NAN, "0.00", "0"},
    };
    for (const auto& [amount, text, cut] : cases) {
        EXPECT_EQ(NumParser::parse(amount), text);
        EXPECT_EQ(NumParser::parse(amount, true), cut);
    }
}

TEST_F(NumParserTest, PutsTheMinusBeforeTheDollarSign) {
    // The plain amount loses its sign, so the minus has to be written here, ahead of the dollar
    // sign.
    const struct {
        double amount;
        const char* text;
        const char* cut;
    } cases[] = {{0, "$0.00", "$0"},         {1.5, "$1.50", "$1.5"},          {-0.5, "-$0.50", "-$0.5"},
                 {-3000, "-$3.00k", "-$3k"}, {-1234.5, "-$1.23k", "-$1.23k"}, {250000, "$250k", "$250k"}};
    for (const auto& [amount, text, cut] : cases) {
        EXPECT_EQ(NumParser::dollars(amount), text);
        EXPECT_EQ(NumParser::dollars(amount, true), cut);
    }
}

TEST_F(NumParserTest, WritesSummaryFiguresInFull) {
    const struct {
        double number;
        const char* plain;
        // Two decimals are always written and the sign is lost, so -1.234 gives 1.23, while the
        // plain form keeps both sign and digits.
        const char* fixed;
    } cases[] = {{0, "0", "0.00"},         {12, "12", "12.00"},    {1.5, "1.5", "1.50"},
                 {0.35, "0.35", "0.35"},   {0.05, "0.05", "0.05"}, {-1.234, "-1.234", "1.23"},
                 {2500, "2500", "2500.00"}};
    for (const auto& [number, plain, fixed] : cases) {
        EXPECT_EQ(NumParser::plain(number), plain);
        EXPECT_EQ(NumParser::twoDecimals(number), fixed);
    }
}

TEST_F(NumParserTest, WritesCountdowns) {
    // Hours never roll over into days: 97200 s is 27 hours.
    const struct {
        int seconds;
        const char* text;
        // Only zero fields at the end are left out: 3660 s becomes 1:01, but 3601 s keeps its zero
        // minutes, since a field after them is not zero.
        const char* omitted;
    } cases[] = {{0, "0:00:00", "0"},       {59, "0:00:59", "0:00:59"},   {3601, "1:00:01", "1:00:01"},
                 {3660, "1:01:00", "1:01"}, {3909, "1:05:09", "1:05:09"}, {97200, "27:00:00", "27"}};
    for (const auto& [seconds, text, omitted] : cases) {
        EXPECT_EQ(NumParser::timeSpan(seconds), text);
        EXPECT_EQ(NumParser::timeSpan(seconds, true), omitted);
    }
}

TEST_F(NumParserTest, WritesLifetimesInWords) {
    const struct {
        // Minutes are cut and not rounded, and a unit of zero is skipped: 1441 is 1440 + 1, a day
        // and a minute with no hours between. The short form keeps the first unit alone.
        double minutes;
        const char* text;
        const char* shortened;
    } cases[] = {{-5, "few seconds", "few seconds"}, {0.5, "few seconds", "few seconds"},
                 {59.9, "59 minutes", "59 minutes"}, {61, "1 hour 1 minute", "1 hour"},
                 {1441, "1 day 1 minute", "1 day"},  {3000, "2 days 2 hours", "2 days"}};
    for (const auto& [minutes, text, shortened] : cases) {
        EXPECT_EQ(NumParser::parseTime(minutes), text);
        EXPECT_EQ(NumParser::parseTime(minutes, true), shortened);
    }
}

} // namespace
} // namespace brisfolk
