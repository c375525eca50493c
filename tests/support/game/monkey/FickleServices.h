#pragma once

#include "support/game/GameHarness.h"
#include "support/game/monkey/Dice.h"

namespace brisfolk {

/// Plays the far side of a harness's scripted services: every request gets one of the answers that its
/// service may give, good or bad, after a while. What is unanswered when it goes stays so.
class FickleServices {
public:
    FickleServices(GameHarness& app, Dice& dice) : app(app), dice(dice) {}

    /// Takes the requests made since the last call.
    void listen();

private:
    using Answer = void (FickleServices::*)(const std::string& verb, const std::string& detail);

    void answerLater(CallLog& service, Answer answer);
    void answerStore(const std::string& verb, const std::string& detail);
    void answerPurchase(const std::string& productId);
    void answerVideos(const std::string& verb, const std::string&);
    void answerInterstitials(const std::string& verb, const std::string&);
    void answerAccount(const std::string& verb, const std::string&);

    GameHarness& app;
    Dice& dice;
    Scope waits;
};

} // namespace brisfolk
