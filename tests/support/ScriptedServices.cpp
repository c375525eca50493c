/*
 * Calls from the game go into each service's own log, and the test raises the answering events by
 * calling `becomeReady`, `sell`, `finishLoading` or `close`. Flags such as `refuses` and `broken`
 * choose the failing path. A refused request is still noted, while a broken notification set-up
 * throws before it is noted.
 */
#include "support/ScriptedServices.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace brisfolk {

void CallLog::note(std::string_view verb, std::string_view detail) {
    // The space comes only with a detail: "buy" and "gems200" give "buy gems200", and "show" alone
    // stays "show".
    calls.push_back(std::string(verb) + (detail.empty() ? "" : " ") + std::string(detail));
}

bool ScriptedStore::buy(const std::string& productId) {
    note("buy", productId);
    return !refuses;
}

void ScriptedStore::becomeReady() {
    dispatchEvent(SETUP_SUCCEEDED);
    std::vector<Product> products;
    for (const std::string& id : requested)
        products.push_back({id, 4.99, "EUR"});
    dispatchEvent(PRODUCTS_LOADED, products);
}

void ScriptedStore::sell(const std::string& productId) {
    // Counting up first makes the tokens sold1, sold2 and so on, so repeated sales of one product
    // stay distinct.
    const Purchase unit{"sold" + std::to_string(++sold), productId, Purchase::State::PURCHASED};
    dispatchEvent(PURCHASES_UPDATED, {.purchases = {unit}});
    dispatchEvent(CONSUME_SUCCEEDED);
}

bool ScriptedInterstitials::request(std::string_view) {
    note("request");
    return !refuses;
}

void ScriptedVideos::show() {
    loaded = false;
    note("show");
}

void ScriptedVideos::finishLoading() {
    loaded = true;
    dispatchEvent(LOADED);
}

void ScriptedVideos::close(bool rewarded) {
    if (rewarded)
        dispatchEvent(REWARD);
    dispatchEvent(CLOSED);
}

void ScriptedGameService::initialise() {
    if (broken)
        throw std::runtime_error("no game services");
}

void ScriptedGameService::submitScore(std::string_view leaderboardId, int score) {
    note("score", std::string(leaderboardId) + " " + std::to_string(score));
}

void ScriptedNotifications::setUp(std::string_view channelId, std::string_view) {
    if (broken)
        throw std::runtime_error("no channel");
    note("setUp", channelId);
}

void ScriptedAnalytics::logEvent(std::string_view name, const Json& parameters) {
    note(name, parameters.dump());
}

} // namespace brisfolk
