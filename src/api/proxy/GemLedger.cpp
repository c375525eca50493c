#include "api/proxy/GemLedger.h"

#include "platform/runtime/Device.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

constexpr std::string_view OBJECT = "gemLedger";
/// The gems of each unit that is being consumed, by its token.
constexpr std::string_view OPEN = "consuming";
/// The gems that are consumed and in no life yet.
constexpr std::string_view OWED = "owed";

struct Receiver {
    GemSink sink;
};

/// 0 for a damaged value, which could otherwise swallow a purchase or overflow the player's gems.
int gemsIn(const Json* value) {
    constexpr int MAX_GEMS = 10'000'000;
    return value && value->is_number_integer() && *value >= 0 && *value <= MAX_GEMS ? value->get<int>() : 0;
}

int owedGems() {
    return gemsIn(device<Storage>().get(OBJECT, OWED));
}

Json& editOpenUnits() {
    Json& units = device<Storage>().edit(OBJECT, OPEN);
    if (!units.is_object())
        units = Json::object();
    return units;
}

/// Leaves the commit to the caller.
void owe(int gems) {
    device<Storage>().edit(OBJECT, OWED) = gems;
}

void offer(int gems) {
    // The debt is struck out first, because the sink's save may commit.
    owe(0);
    const GemSink& sink = processWide<Receiver>().sink;
    if (gems > 0 && !(sink && sink(gems)))
        owe(gems);
    device<Storage>().flush();
}

} // namespace

void GemLedger::setSink(GemSink sink) {
    processWide<Receiver>().sink = std::move(sink);
}

void GemLedger::open(const std::string& token, int gems) {
    editOpenUnits()[token] = gems;
    device<Storage>().flush();
}

int GemLedger::settle(const std::string& token) {
    const int gems = gemsIn(&editOpenUnits()[token]);
    drop(token);
    offer(owedGems() + gems);
    return gems;
}

void GemLedger::drop(const std::string& token) {
    editOpenUnits().erase(token);
}

std::vector<std::string> GemLedger::openTokens() {
    std::vector<std::string> tokens;
    if (const Json* units = device<Storage>().get(OBJECT, OPEN); units && units->is_object())
        for (const auto& unit : units->items())
            tokens.push_back(unit.key());
    return tokens;
}

void GemLedger::deliver() {
    if (const int gems = owedGems(); gems > 0)
        offer(gems);
}

} // namespace brisfolk
