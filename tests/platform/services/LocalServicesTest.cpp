/*
 * Runs the local game service on an in-memory storage and the analytics file in a temporary
 * folder, and checks mostly what they leave in those stores. Each new instance on the same store
 * stands for another run of the game.
 */
#include "platform/services/local/AnalyticsFile.h"
#include "platform/services/local/LocalGameService.h"
#include "support/MemoryStorage.h"
#include "support/RuntimeTest.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

namespace brisfolk {
namespace {

using LocalServicesTest = RuntimeTest;

TEST_F(LocalServicesTest, TheGameServiceKeepsTheSignInTheAchievementsAndTheBestScores) {
    auto& storage = installDevice<Storage, MemoryStorage>();
    LocalGameService service("age");
    service.signIn();
    // The constructor named "age" as the score where less is better, so of 5, 9, 3 and 7 it keeps
    // 3, while "level" keeps 9.
    for (const int score : {5, 9, 3, 7}) {
        service.submitScore("level", score);
        service.submitScore("age", score);
    }
    service.unlockAchievement("rich");
    advance(1000);

    const std::string object(LocalGameService::OBJECT);
    EXPECT_EQ(storage.disk->read(object, "score:level"), 9);
    EXPECT_EQ(storage.disk->read(object, "score:age"), 3);
    EXPECT_EQ(storage.disk->read(object, "achievement:rich"), true);
    // A new instance finds the sign-in, so it comes from the storage and not from the first
    // object.
    EXPECT_TRUE(LocalGameService("age").isSignedIn());
    service.signOut();
    EXPECT_FALSE(service.isSignedIn());
}

TEST_F(LocalServicesTest, TheAnalyticsFileKeepsTheNewestEventsWithinItsSizeAcrossRuns) {
    const TempFolder folder;
    const auto file = folder.path / "events";
    for (int run = 0; run < 40; ++run) {
        AnalyticsFile analytics(file, 500);
        ASSERT_TRUE(analytics.initialise());
        analytics.setCurrentScreen("Map");
        analytics.logEvent("Tutorial", {{"value", run}});
    }
    EXPECT_LE(file_size(file), 500u);
    // The older events have moved to events.old, which must be over 400 bytes, so the move happens
    // only when the file is nearly full.
    EXPECT_GT(file_size(folder.path / "events.old"), 400u);
    EXPECT_LE(file_size(folder.path / "events.old"), 500u);

    Json last;
    std::ifstream lines(file);
    // Parsing each line also proves that none was cut in half; the last one left is from run 39.
    for (std::string line; std::getline(lines, line);)
        last = Json::parse(line);
    EXPECT_EQ(last,
              (Json{{"event", "Tutorial"}, {"parameters", {{"value", 39}}}, {"time", time.wallClock()}}));
    EXPECT_FALSE(AnalyticsFile(folder.path / "absent" / "events").initialise());
}

} // namespace
} // namespace brisfolk
