/*
 * Checks that constructing a NotificationsProxy opens the channel and deals with the permission,
 * and that the proxy stays usable when the service is absent or fails.
 */
#include "api/proxy/NotificationsProxy.h"

#include "support/RuntimeTest.h"
#include "support/ScriptedServices.h"

#include <gmock/gmock.h>

namespace brisfolk {
namespace {

using NotificationsProxyTest = RuntimeTest;

TEST_F(NotificationsProxyTest, OpensTheChannelAndSeesToThePermission) {
    using enum NotificationService::Authorisation;
    auto& service = installDevice<NotificationService, ScriptedNotifications>();
    const std::pair<NotificationService::Authorisation, Calls> cases[] = {
        {UNDECIDED, {"setUp notifications", "requestAuthorisation"}},
        {REFUSED, {"setUp notifications", "openSettings"}},
        {GRANTED, {"setUp notifications"}},
    };
    for (const auto& [status, calls] : cases) {
        service.status = status;
        // The constructor does the work under test, so each status needs a new proxy.
        const NotificationsProxy proxy;
        EXPECT_EQ(service.takeCalls(), calls);
    }
}

TEST_F(NotificationsProxyTest, StaysUsableWithoutTheServiceAndAfterItsError) {
    // No service is installed yet, so these calls have to pass without effect.
    NotificationsProxy lonely;
    lonely.registerNotification(1, {"title", "message"}, 5);
    lonely.cancel(1);
    lonely.cancelAll();

    auto& service = installDevice<NotificationService, ScriptedNotifications>();
    // Set before the construction, where the error arises; it is traced rather than thrown, and
    // the registration still reaches the service.
    service.broken = true;
    NotificationsProxy().registerNotification(1, {"title", "message"}, 5);
    EXPECT_THAT(system.traced, testing::Contains(testing::HasSubstr("ERROR:no channel")));
    EXPECT_THAT(service.pending.at(1), testing::FieldsAre(1, "title", "message", 5, true, true));
}

} // namespace
} // namespace brisfolk
