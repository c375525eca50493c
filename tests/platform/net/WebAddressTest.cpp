/*
 * Feeds isWebAddress a table of strings and checks that it accepts lower-case http and https
 * addresses with a host, and refuses other schemes, a missing host, and blanks or line breaks
 * anywhere.
 */
#include "platform/net/WebAddress.h"

#include <gtest/gtest.h>

namespace brisfolk {
namespace {

TEST(WebAddress, OnlyAnHttpAddressWithAHostAndNothingHiddenIsOpened) {
    const struct {
        std::string_view url;
        bool opens;
    } cases[] = {
        {"https://example.org/chat?room=1", true},
        {"http://example.org", true},
        {"", false},
        {"example.org", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"HTTPS://example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"https://example.org/;\t$(reboot)", false},
    };
    // A failing row prints its url, which tells the cases apart.
    for (const auto& [url, opens] : cases)
        EXPECT_EQ(isWebAddress(url), opens) << url;
}

} // namespace
} // namespace brisfolk
