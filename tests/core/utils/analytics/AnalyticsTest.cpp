/*
 * Checks what reaches the analytics service, by way of a scripted one that records its calls as
 * text. Each event goes out as its category and its parameters, and screens are reported in the
 * same list.
 */
#include "core/utils/analytics/Analytics.h"

#include "support/RuntimeTest.h"
#include "support/ScriptedServices.h"

namespace brisfolk {
namespace {

class AnalyticsTest : public RuntimeTest {
protected:
    ScriptedAnalytics& service = installDevice<AnalyticsService, ScriptedAnalytics>();
};

TEST_F(AnalyticsTest, SendsEveryParameterAndRepeatsAValueThatIsSet) {
    system.architecture = "ARM";
    // A value of 0 is not repeated as "param", and neither is the empty text below, while 5 and
    // "a/2" are.
    analytics().track(Analytics::CATEGORY_TUTORIAL, {{"value", 0}, {"age", 1.5}});
    analytics().track(Analytics::CATEGORY_TUTORIAL, {{"value", 5}});
    analytics().track(Analytics::CATEGORY_PROGRESS, {{"value", std::string("a/") + "2"}});
    analytics().track(Analytics::CATEGORY_PROGRESS, {{"value", ""}});
    analytics().track(Analytics::CATEGORY_AD_WATCHED, {{"reward", Analytics::REFILL}});
    analytics().setScreen("Map");
    EXPECT_EQ(service.takeCalls(), (Calls{
                                       R"(Tutorial {"age":1.5,"value":0})",
                                       R"(Tutorial {"param":5,"value":5})",
                                       R"(Progress {"param":"a/2","value":"a/2"})",
                                       R"(Progress {"value":""})",
                                       R"(Ad {"reward":"refill"})",
                                       "screen Map",
                                   }));
}

TEST_F(AnalyticsTest, IsSilentOffArmAndWhenTheServiceFailed) {
    // The first pass has a working service on the wrong architecture, the second the right
    // architecture with a broken service, so each cause is tried alone.
    for (const bool arm : {false, true}) {
        system.architecture = arm ? "ARM" : "x86";
        service.broken = arm;
        // A new instance is built in each pass, after the conditions are set, so nothing carries
        // over from the pass before.
        Analytics silent;
        silent.track(Analytics::CATEGORY_TUTORIAL, {{"value", 5}});
        silent.setScreen("Map");
        EXPECT_EQ(service.takeCalls(), Calls{});
    }
}

} // namespace
} // namespace brisfolk
