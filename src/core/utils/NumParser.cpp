/*
 * Writes numbers as digits with std::to_chars, which ignores the locale, and then shortens the
 * text. Amounts below 1000 are rounded to a few decimals, while larger ones are written out whole
 * and cut to their leading digits, with a letter for the thousands. Durations are split into units
 * by division and remainder.
 */
#include "core/utils/NumParser.h"

#include "core/data/Texts.h"
#include "platform/runtime/Arithmetic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace brisfolk {

namespace {

// One letter for each group of three digits after the leading ones; from 1e27 on, the last one
// serves for all.
constexpr std::string_view SUFFIXES = "kMBTPEZY?";

template <class... Precision>
std::string digitsOf(double value, Precision... decimals) {
    // The largest double has 309 digits before the point, so the buffer holds it with decimals
    // too.
    std::array<char, 400> text;
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals...);
    return {text.data(), end.ptr};
}

// With two decimals, 0.125 * 4 is 0.5, so it is nudged and gives 0.13 instead of 0.12.
std::string toFixed(double magnitude, int decimals) {
    // The library rounds an exact half to even, and ours go up. Such halves are the odd multiples of
    // 2^-(decimals + 1), so they can be told without error and nudged.
    if (std::fmod(std::ldexp(magnitude, decimals), 1) == 0.5)
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    return digitsOf(magnitude, decimals);
}

std::string withoutTrailingZeros(std::string number) {
    // Without a point the zeros count: 100 must not become 1.
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.')
            number.pop_back();
    }
    return number;
}

/// The shortest digits that stand for a whole number, padded with zeros: 1e23 is not 99999999999999991611392.
std::string decimalDigits(double whole) {
    std::array<char, 32> buffer;
    char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole, std::chars_format::scientific).ptr;
    char* const exponent = std::find(buffer.data(), end, 'e');
    std::string digits(buffer.data(), exponent);
    std::erase(digits, '.');
    // 1234000 arrives as 1.234e+06: the digits 1234 are padded to 6 + 1 places.
    digits.resize(std::stoul(std::string(exponent + 1, end)) + 1, '0');
    return digits;
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string NumParser::parse(double num, bool cutZeros) {
    const auto trimmed = [&](const std::string& number) {
        return cutZeros ? withoutTrailingZeros(number) : number;
    };
    // NaN shows as zero, and infinity as the largest double, since neither has digits to cut.
    const double magnitude =
        std::isnan(num) ? 0 : std::min(std::abs(num), std::numeric_limits<double>::max());
    if (magnitude < 1000)
        return trimmed(toFixed(magnitude, magnitude < 10 ? 2 : magnitude < 100 ? 1 : 0));

    const std::string digits = decimalDigits(std::round(magnitude));
    const std::size_t groups = (digits.size() - 1) / 3;
    const std::size_t leading = digits.size() - 3 * groups;
    // The digits are cut, not rounded: 1999 has one group and one leading digit, so 199 becomes
    // 1.99k, and 12345 becomes 12.3k.
    std::string number = digits.substr(0, 3);
    if (leading < 3)
        number.insert(leading, ".");
    return trimmed(number) + SUFFIXES[std::min(groups, SUFFIXES.size()) - 1];
}

std::string NumParser::dollars(double num, bool cutZeros) {
    return (num < 0 ? "-$" : "$") + parse(num, cutZeros);
}

std::string NumParser::twoDecimals(double num) {
    return toFixed(std::abs(num), 2);
}

std::string NumParser::plain(double num) {
    // Negative zero equals 0 as well, and would otherwise print with its sign.
    return num == 0 ? "0" : digitsOf(num);
}

// A negative span counts as 0. Minutes go only when the seconds are zero too: with omitZeros, 3600
// gives 1, 3660 gives 1:01 and 3605 gives 1:00:05.
std::string NumParser::timeSpan(int seconds, bool omitZeros) {
    seconds = std::max(seconds, 0);
    std::string text = std::to_string(seconds / 3600);
    if (!omitZeros || seconds % 3600 != 0)
        text += ":" + twoDigits(seconds % 3600 / 60);
    if (!omitZeros || seconds % 60 != 0)
        text += ":" + twoDigits(seconds % 60);
    return text;
}

std::string NumParser::parseTime(double totalMinutes, bool shorten) {
    std::string text;
    const auto append = [&](double count, const std::string& one, const std::string& many) {
        // Zero units are skipped: 1500 minutes are one day and one hour, with no minutes. A total
        // below one minute, or a negative one, adds nothing and falls through to the text for a
        // few seconds.
        if (count > 0 && (text.empty() || !shorten))
            text += (text.empty() ? "" : " ") + plain(count) + " " + (count > 1 ? many : one);
    };
    const double allHours = std::floor(totalMinutes / 60);
    append(std::floor(allHours / 24), Texts::UTIL_TIME_DAY, Texts::UTIL_TIME_DAYS);
    append(std::fmod(allHours, 24), Texts::UTIL_TIME_HOUR, Texts::UTIL_TIME_HOURS);
    append(std::trunc(std::fmod(totalMinutes, 60)), Texts::UTIL_TIME_MINUTE, Texts::UTIL_TIME_MINUTES);
    return text.empty() ? Texts::UTIL_TIME_FEW_SECONDS : text;
}

} // namespace brisfolk
