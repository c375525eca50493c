#pragma once

#include "platform/services/AdNetworks.h"
#include "platform/services/local/Replies.h"

namespace brisfolk {

/// Interstitials that are always at hand: the stand-in card, which may be skipped.
class LocalInterstitials : public InterstitialNetwork {
public:
    void configure(std::string_view, std::string_view) override {}
    bool request(std::string_view) override;
    void show() override;

private:
    Replies replies{*this};
};

/// Rewarded videos that always load: the stand-in card, which rewards only a player who stays to its end.
class LocalRewardedVideos : public RewardedNetwork {
public:
    void initialise(std::string_view) override {}
    bool supportsVideos() const override { return true; }
    void load(std::string_view, std::string_view) override;
    bool isLoaded() const override { return loaded; }
    void show() override;

private:
    Replies replies{*this};
    bool loaded = false;
};

} // namespace brisfolk
