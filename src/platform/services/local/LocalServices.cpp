#include "platform/services/local/LocalServices.h"

#include "platform/runtime/Device.h"
#include "platform/services/local/AnalyticsFile.h"
#include "platform/services/local/LocalAdNetworks.h"
#include "platform/services/local/LocalGameService.h"
#include "platform/services/local/LocalStore.h"

namespace brisfolk {

void installLocalServices(const std::filesystem::path& dataFolder) {
    installDevice<BillingService, LocalStore>();
    installDevice<InterstitialNetwork, LocalInterstitials>();
    installDevice<RewardedNetwork, LocalRewardedVideos>();
    // Names the one leaderboard where a smaller score replaces a larger.
    installDevice<GameService, LocalGameService>("LEAD_YOUNG_MILLIONAIRE");
    installDevice<AnalyticsService, AnalyticsFile>(dataFolder / "analytics.jsonl");
}

} // namespace brisfolk
