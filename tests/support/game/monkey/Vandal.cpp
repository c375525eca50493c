/*
 * Damages stored rows at random, so that the game can be started from a bad save. A row is either
 * damaged as raw bytes or decoded from CBOR, changed somewhere inside and encoded again. `spoil`
 * walks down the decoded value and `spoilText` opens texts that hold JSON; they call each other,
 * so the damage can lie several layers deep. Every choice is drawn from the caller's dice, so a
 * changed order of draws changes what a seed does.
 */
#include "support/game/monkey/Vandal.h"

#include "api/Utils.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace brisfolk {
namespace {

void spoil(Json& value, Dice& dice);

// The secured form is tried first, then plain JSON, and any other text is cut short. What was
// opened is closed again in the same form, so its outer layer can still be read. A text such as
// "12" parses, but as a bare number, and so is cut.
void spoilText(Json& value, Dice& dice) {
    const auto text = value.get<std::string>();
    if (Json record = api::Utils::transformSecureStringToObj(text); !record.is_null()) {
        spoil(record, dice);
        value = api::Utils::transformObjToSecureString(record);
    } else if (Json inner = Json::parse(text, nullptr, false); inner.is_structured()) {
        spoil(inner, dice);
        // The wrong values include a text that is not UTF-8, on which a strict dump would throw.
        value = inner.dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        value = text.substr(0, dice.below(text.size()));
    }
}

// Numbers, null and empty containers have nothing to go into, so they are replaced whole. In a
// container, each pass enters one picked child, perhaps the same one twice.
void spoil(Json& value, Dice& dice) {
    if (dice.oneIn(8) || value.empty() || !(value.is_structured() || value.is_string()))
        value = dice.pick(wrongValues());
    else if (value.is_string())
        spoilText(value, dice);
    else
        do
            spoil(dice.pick(value), dice);
        while (dice.oneIn(2));
}

// Of 24 rows about 3 are cut, 7 get flipped bits and 14 get wrong values. The row must not be
// empty.
void damage(StoredBytes& bytes, Dice& dice) {
    if (dice.oneIn(8)) {
        bytes.resize(dice.below(bytes.size()));
    } else if (dice.oneIn(3)) {
        do
            dice.pick(bytes) ^= 1U << dice.below(8);
        while (dice.oneIn(2));
    } else {
        // Earlier damage may have left bytes that the reader refuses outright, even when asked not to throw.
        try {
            Json value = Json::from_cbor(bytes);
            spoil(value, dice);
            // Assigned only after the encoding has succeeded, so a failure leaves the old bytes to
            // be cut.
            bytes = Json::to_cbor(value);
        } catch (const Json::exception&) {
            bytes.resize(dice.below(bytes.size()));
        }
    }
}

} // namespace

const std::vector<Json>& wrongValues() {
    using Real = std::numeric_limits<double>;
    static const std::vector<Json> VALUES{nullptr,
                                          true,
                                          0,
                                          -1,
                                          0.5,
                                          7,
                                          250,
                                          1'000'000,
                                          std::numeric_limits<int>::max(),
                                          std::numeric_limits<int>::min(),
                                          std::numeric_limits<std::int64_t>::max(),
                                          9e99,
                                          -9e99,
                                          Real::max(),
                                          Real::quiet_NaN(),
                                          "",
                                          "\xFF\xC3 not UTF-8",
                                          Json::array(),
                                          Json::parse(R"([null, [1], "a"])"),
                                          Json::parse(R"({"a": {}, "b": 2147483647})"),
                                          Json::binary({1, 2, 3})};
    return VALUES;
}

// Empty rows are skipped, since there is no byte or shorter length to draw. Keys stay as they are.
void vandalise(MemoryDisk& disk, Dice& dice) {
    for (auto& [key, bytes] : disk.rows)
        if (!bytes.empty() && dice.oneIn(2))
            damage(bytes, dice);
}

} // namespace brisfolk
