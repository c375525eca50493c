/*
 * Pins the stored form of scrambled text and the way back from it. hash() and dehash() work on
 * UTF-16 units, and the two transform calls put JSON records on top of them. Bad input gives an
 * empty or null result.
 */
#include "api/Utils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace brisfolk {
namespace {

using api::Utils;

/// A scrambled text written with "|" for its separator.
std::string pieces(std::string text) {
    std::ranges::replace(text, '|', '\x01');
    return text;
}

// Saves in the players' hands are in this form, with this key.
TEST(Scrambler, MixesEachUnitWithTheKeyAndWritesItInBase30) {
    EXPECT_EQ(Utils::hash(u""), "");
    EXPECT_EQ(Utils::hash(u"k7#Townk"), pieces("0|0|0|0|0|0|0|0"));
    // XOR with the key's own unit leaves the second operand, so 255 is written as 8 × 30 + 15, or
    // 8f.
    EXPECT_EQ(Utils::hash(std::u16string{'k' ^ 29, '7' ^ 30, '#' ^ 255, 'T' ^ 900, 'o' ^ 65535}),
              pieces("t|10|8f|100|2cof"));
}

TEST(Scrambler, GivesBackTextAndRecordsBeyondAscii) {
    const std::u16string text = u"{\"name\":\"Zażółć 😀\"}";
    const Json record{{"name", "Zażółć 😀"}};
    EXPECT_EQ(Utils::dehash(Utils::hash(text)), text);
    EXPECT_EQ(Utils::transformSecureStringToObj(Utils::hash(text)), record);
    EXPECT_EQ(Utils::transformSecureStringToObj(Utils::transformObjToSecureString(record)), record);
}

TEST(Scrambler, RefusesWhatIsNoScrambledObject) {
    // Empty pieces, a space, a sign and u, one past the last base 30 digit, are refused; 2cog is
    // 65536, too large for a UTF-16 unit.
    for (const char* text : {"|", "1|", "|1", "1||2", "1 2", "u", "-1", "2cog"})
        EXPECT_FALSE(Utils::dehash(pieces(text))) << text;

    const std::u16string deep =
        u"{\"a\":" + std::u16string(100'000, '[') + std::u16string(100'000, ']') + u"}";
    for (const std::u16string& text :
         {std::u16string(u"[]"), {u"7"}, {u"{\"cash\":"}, {u"{\"xp\":1e999}"}, deep})
        EXPECT_TRUE(Utils::transformSecureStringToObj(Utils::hash(text)).is_null());
}

} // namespace
} // namespace brisfolk
