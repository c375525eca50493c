#pragma once

#include "platform/services/AdNetworks.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/BillingService.h"
#include "platform/services/GameService.h"
#include "platform/services/NotificationService.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Services that only note what they are asked. The test raises their events, in any order and at any time.
namespace brisfolk {

using Calls = std::vector<std::string>;

/// A record of requests, such as "buy gems200".
class CallLog {
public:
    /// The requests since the last call.
    Calls takeCalls() { return std::exchange(calls, {}); }

protected:
    void note(std::string_view verb, std::string_view detail = "");

private:
    Calls calls;
};

class ScriptedStore : public BillingService, public CallLog {
public:
    void setUp(std::string_view) override { note("setUp"); }
    void requestProducts(const std::vector<std::string>& ids) override { requested = ids; }
    bool buy(const std::string& productId) override;
    bool canListHeld() const override { return lists; }
    void listHeld() override { note("listHeld"); }
    void finish(const Purchase& purchase) override { note("finish", purchase.token); }
    void consume(const Purchase& purchase) override { note("consume", purchase.token); }

    /// Ends the set-up well and answers the requested products, each at 4.99 EUR.
    void becomeReady();
    /// Delivers one bought unit and lets its consumption succeed.
    void sell(const std::string& productId);

    bool refuses = false;
    bool lists = true;
    std::vector<std::string> requested;

private:
    int sold = 0;
};

class ScriptedInterstitials : public InterstitialNetwork, public CallLog {
public:
    void configure(std::string_view, std::string_view) override {}
    bool request(std::string_view) override;
    void show() override { note("show"); }

    bool refuses = false;
};

class ScriptedVideos : public RewardedNetwork, public CallLog {
public:
    void initialise(std::string_view) override {}
    bool supportsVideos() const override { return supported; }
    void load(std::string_view, std::string_view) override { note("load"); }
    bool isLoaded() const override { return loaded; }
    void show() override;

    void finishLoading();
    /// Ends the video that is showing.
    void close(bool rewarded);

    bool supported = true;
    bool loaded = false;
};

class ScriptedGameService : public GameService, public CallLog {
public:
    void initialise() override;
    bool isSignedIn() const override { return signedIn; }
    void signIn() override { note("signIn"); }
    void signOut() override { note("signOut"); }
    void loadPlayer() override { note("loadPlayer"); }
    bool offersPlayers() const override { return true; }
    void loadFriends() override { note("loadFriends"); }
    void submitScore(std::string_view leaderboardId, int score) override;
    void unlockAchievement(std::string_view achievementId) override { note("unlock", achievementId); }

    bool broken = false;
    bool signedIn = false;
};

class ScriptedNotifications : public NotificationService, public CallLog {
public:
    void setUp(std::string_view channelId, std::string_view channelName) override;
    Authorisation authorisation() const override { return status; }
    void requestAuthorisation() override { note("requestAuthorisation"); }
    void openSettings() override { note("openSettings"); }
    void schedule(const NotificationRequest& request) override { pending[request.id] = request; }
    void cancel(int id) override { pending.erase(id); }
    void cancelAll() override { pending.clear(); }

    bool broken = false;
    Authorisation status = Authorisation::GRANTED;
    std::map<int, NotificationRequest> pending;
};

/// Notes an event as its name and its parameters in JSON, `Ad {"reward":"refill"}`, and a screen as
/// `screen Map`. It hears nothing unless the system is an ARM.
class ScriptedAnalytics : public AnalyticsService, public CallLog {
public:
    bool initialise() override { return !broken; }
    void logEvent(std::string_view name, const Json& parameters) override;
    void setCurrentScreen(std::string_view name) override { note("screen", name); }

    bool broken = false;
};

} // namespace brisfolk
