/*
 * Turns a record into scrambled text and back. Writing dumps the JSON as ASCII, mixes each unit
 * with the key and joins the base 30 numbers with separators. Reading undoes these steps in
 * reverse order, and gives null when one fails.
 */
#include "api/Utils.h"

#include "BuildSettings.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstdio>

namespace brisfolk::api {

namespace {

constexpr char SEPARATOR = '\x01';
constexpr int BASE = 30;
// 30^3 is 27000 and 30^4 is 810000, so the largest unit, 65535, needs four digits.
constexpr std::size_t MAX_DIGITS = 4;
/// Far deeper than any record, and far from what copying or writing one would need to exhaust the stack.
constexpr int MAX_DEPTH = 32;

// XOR undoes itself, so the same call scrambles and restores, provided the index is the same. The
// key repeats when the text is longer.
std::uint16_t mixWithKey(std::uint16_t unit, std::size_t index) {
    constexpr std::string_view KEY = BuildSettings::SCRAMBLER_KEY;
    return unit ^ KEY[index % KEY.size()];
}

/// Beyond ASCII, a JSON text has characters only inside its strings, where an escape says the same.
std::string asciiJson(std::u16string_view text) {
    std::string ascii;
    for (const char16_t unit : text) {
        if (unit < 0x80) {
            ascii += static_cast<char>(unit);
        } else {
            // A backslash, the u, four digits and the closing null take 7 of the 8 places. A
            // character beyond 16 bits becomes two escapes, one for each surrogate, which the
            // parser joins.
            std::array<char, 8> escape;
            std::snprintf(escape.data(), escape.size(), "\\u%04x", unit);
            ascii += escape.data();
        }
    }
    return ascii;
}

} // namespace

std::string Utils::hash(std::u16string_view txt) {
    std::string scrambled(txt.size() * (MAX_DIGITS + 1), '\0');
    char* end = scrambled.data();
    for (std::size_t index = 0; index < txt.size(); ++index) {
        if (index > 0)
            *end++ = SEPARATOR;
        end = std::to_chars(end, end + MAX_DIGITS, mixWithKey(txt[index], index), BASE).ptr;
    }
    scrambled.resize(end - scrambled.data());
    return scrambled;
}

std::optional<std::u16string> Utils::dehash(std::string_view hash) {
    std::u16string plain;
    const char* const end = hash.data() + hash.size();
    for (const char* next = hash.data(); next != end;) {
        if (!plain.empty() && *next++ != SEPARATOR)
            return std::nullopt;
        std::uint16_t piece = 0;
        const auto [rest, error] = std::from_chars(next, end, piece, BASE);
        // Fails on a missing number, as after a trailing separator, and on one above 65535.
        if (error != std::errc())
            return std::nullopt;
        // The size before the append is this unit's index, the one that hash used.
        plain += static_cast<char16_t>(mixWithKey(piece, plain.size()));
        next = rest;
    }
    return plain;
}

std::string Utils::transformObjToSecureString(const Json& data) {
    const std::string ascii = data.dump(-1, ' ', true, Json::error_handler_t::replace);
    return hash(std::u16string(ascii.begin(), ascii.end()));
}

Json Utils::transformSecureStringToObj(std::string_view data) {
    const auto plain = dehash(data);
    if (!plain)
        return nullptr;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return true;
    };
    // With exceptions off, a malformed text gives a discarded value, which is no object and so
    // ends as null.
    Json parsed = Json::parse(asciiJson(*plain), watchDepth, false);
    if (tooDeep || !parsed.is_object())
        return nullptr;
    return parsed;
}

} // namespace brisfolk::api
