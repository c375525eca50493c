/*
 * Answers the requests that the game has made to its scripted services. Each call is taken from a
 * service's log, split into a verb and a detail, and put on a timer with a delay of its own, so
 * answers may come in another order than the requests. When the timer fires, the service's method
 * throws the dice for success or failure and dispatches the matching event.
 */
#include "support/game/monkey/FickleServices.h"

#include <array>

namespace brisfolk {
namespace {

constexpr double LONGEST_DELAY = 5000;

} // namespace

void FickleServices::listen() {
    answerLater(*app.store, &FickleServices::answerStore);
    answerLater(*app.videos, &FickleServices::answerVideos);
    answerLater(*app.interstitials, &FickleServices::answerInterstitials);
    answerLater(*app.gameService, &FickleServices::answerAccount);
}

void FickleServices::answerLater(CallLog& service, Answer answer) {
    for (const std::string& call : service.takeCalls()) {
        // "buy gems" becomes the verb "buy" and the detail "gems". A call without a space is all
        // verb, with an empty detail.
        const std::size_t space = call.find(' ');
        const std::string detail = space == std::string::npos ? "" : call.substr(space + 1);
        // Each order of magnitude is equally likely, so half of the answers come within about 71
        // and a few take thousands. The callback keeps its own copies of both strings, which
        // outlive this loop.
        setTimeout(waits, dice.magnitude(1, LONGEST_DELAY),
                   std::bind_front(answer, this, call.substr(0, space), detail));
    }
}

void FickleServices::answerStore(const std::string& verb, const std::string& detail) {
    ScriptedStore& store = *app.store;
    const bool fails = dice.oneIn(6);
    const BillingError error{"6", "Something went wrong"};
    if (verb == "buy")
        answerPurchase(detail);
    else if (verb == "setUp")
        fails ? store.dispatchEvent(BillingService::SETUP_FAILED, error) : store.becomeReady();
    else if (verb == "consume")
        fails ? store.dispatchEvent(BillingService::CONSUME_FAILED, error)
              : store.dispatchEvent(BillingService::CONSUME_SUCCEEDED);
    else if (verb == "listHeld")
        fails ? store.dispatchEvent(BillingService::HELD_FAILED, error)
              : store.dispatchEvent(BillingService::HELD_LISTED, {});
}

void FickleServices::answerPurchase(const std::string& productId) {
    using enum Purchase::State;
    // PURCHASED stands three times to weight the pick. With the failures below, about 40% of
    // purchases go through, 13% are deferred, 13% arrive as FAILED units and 33% end in
    // PURCHASE_FAILED.
    constexpr std::array STATES{PURCHASED, PURCHASED, PURCHASED, DEFERRED, FAILED};
    constexpr std::array<std::string_view, 3> CODES{BillingError::USER_CANCELLED, BillingError::ALREADY_OWNED,
                                                    "6"};
    if (dice.oneIn(3))
        return app.store->dispatchEvent(BillingService::PURCHASE_FAILED,
                                        {std::string(dice.pick(CODES)), "Not today"});
    const Purchase unit{std::to_string(dice.below(1'000'000'000)), productId, dice.pick(STATES)};
    app.store->dispatchEvent(BillingService::PURCHASES_UPDATED, {.purchases = {unit}});
}

void FickleServices::answerVideos(const std::string& verb, const std::string&) {
    const bool fails = dice.oneIn(3);
    // Closing a shown video tells in its argument whether it went well, as it does two times in
    // three. Any other verb is taken as a request to load.
    if (verb == "show")
        app.videos->close(!fails);
    else
        fails ? app.videos->dispatchEvent(RewardedNetwork::LOAD_ERROR) : app.videos->finishLoading();
}

void FickleServices::answerInterstitials(const std::string& verb, const std::string&) {
    InterstitialNetwork& network = *app.interstitials;
    if (verb == "request")
        return network.dispatchEvent(dice.oneIn(3) ? InterstitialNetwork::NO_AD
                                                   : InterstitialNetwork::AD_READY);
    // Any verb but "request" ends up here. The reward, given half of the time, must come before
    // CLOSED, the last event of a showing.
    if (dice.oneIn(2))
        network.dispatchEvent(InterstitialNetwork::REWARD, 1);
    network.dispatchEvent(InterstitialNetwork::CLOSED);
}

void FickleServices::answerAccount(const std::string& verb, const std::string&) {
    ScriptedGameService& account = *app.gameService;
    const bool fails = dice.oneIn(3);
    if (verb == "signIn") {
        // The flag changes before the event goes out, so a listener that asks for it finds the new
        // state. Signing out does the same and does not fail; loading leaves the flag alone.
        account.signedIn = !fails;
        account.dispatchEvent(fails ? GameService::SIGN_IN_FAILED : GameService::SIGN_IN_SUCCEEDED);
    } else if (verb == "signOut") {
        account.signedIn = false;
        account.dispatchEvent(GameService::SIGN_OUT_SUCCEEDED);
    } else if (verb == "loadPlayer") {
        account.dispatchEvent(fails ? GameService::PLAYER_FAILED : GameService::PLAYER_LOADED);
    } else if (verb == "loadFriends") {
        account.dispatchEvent(fails ? GameService::FRIENDS_FAILED : GameService::FRIENDS_LOADED);
    }
}

} // namespace brisfolk
