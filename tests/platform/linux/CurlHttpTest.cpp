/*
 * Runs CurlHttp against a small server on this machine and checks that each request gets exactly
 * one answer: the body of a sound reply, or nothing. The server's thread takes one connection,
 * stores the request and sends a canned response. Meanwhile the fixture advances the test's clock
 * until no timer is left, because replies come only after get has returned.
 */
#include "platform/linux/net/CurlHttp.h"

#include "platform/linux/system/FileDescriptor.h"
#include "support/RuntimeTest.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cstdlib>
#include <thread>

namespace brisfolk {
namespace {

using Body = std::optional<std::string>;

/// Listens on this machine, gives its first caller `response`, and keeps the line open until the caller hangs
/// up.
class OneReplyServer {
public:
    explicit OneReplyServer(std::string response) {
        // The port stays 0, so the system picks a free one, and getsockname has to read it back
        // before the address can be put together.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(place);
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        EXPECT_EQ(bind(listener.get(), generic, size), 0);
        listen(listener.get(), 1);
        getsockname(listener.get(), generic, &size);
        address = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
        thread = std::jthread([this, response = std::move(response)] { serve(response); });
    }
    // Wakes a thread that still waits in accept. The thread is declared last, so it is joined
    // before the listener and the buffer go.
    ~OneReplyServer() { shutdown(listener.get(), SHUT_RDWR); }

    std::string request() {
        // The join makes the buffer complete before it is read. It also allows only one call, as a
        // thread cannot be joined twice.
        thread.join();
        return received.data();
    }

    std::string address;

private:
    void serve(const std::string& response) {
        const FileDescriptor line(accept(listener.get(), nullptr, nullptr));
        // One byte is left out so that the text always ends in a zero.
        recv(line.get(), received.data(), received.size() - 1, 0);
        send(line.get(), response.data(), response.size(), MSG_NOSIGNAL);
        char more = 0;
        recv(line.get(), &more, 1, 0);
    }

    FileDescriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
    std::array<char, 1024> received{};
    std::jthread thread;
};

std::string response(const std::string& head, const std::string& body) {
    return "HTTP/1.1 " + head + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class CurlHttpTest : public RuntimeTest {
protected:
    CurlHttpTest() { setenv("no_proxy", "*", 1); }

    Body get(CurlHttp&& http, const std::string& url) {
        std::vector<Body> replies;
        http.get(url, [&](Body body) { replies.push_back(std::move(body)); });
        EXPECT_TRUE(replies.empty()) << "answered before get returned";
        while (nextTimerDue()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            advance(10);
        }
        EXPECT_EQ(replies.size(), 1U);
        return replies.at(0);
    }
};

TEST_F(CurlHttpTest, WithoutAServerTheSystemClockAnswersInUtc) {
    time.wallClockAtStart = 1'548'975'600'000 + 86'400'500;
    // Neither this offset nor the odd 500 ms shows in the answer: 86,400,500 ms past the first
    // number gives 86400 whole seconds.
    time.offsetMinutes = -120;
    EXPECT_EQ(get(CurlHttp(""), "/time.php"), "86400");
}

TEST_F(CurlHttpTest, AsksTheTimeServerWhenOneIsSet) {
    OneReplyServer server(response("200 OK", "12345\n"));
    EXPECT_EQ(get(CurlHttp(server.address), "/time.php"), "12345\n");
    EXPECT_TRUE(server.request().starts_with("GET /time.php HTTP/1.1"));
}

TEST_F(CurlHttpTest, AnythingButASoundReplyIsAnIoError) {
    const std::string responses[] = {
        response("404 Not Found", "123"),
        response("200 OK", std::string(CurlHttp::MAX_REPLY_BYTES + 1, '1')),
        response("302 Found\r\nLocation: file:///etc/passwd", ""),
        "nonsense\r\n\r\n",
    };
    // The server is a temporary that lives to the end of the whole expression, and so until get
    // has its answer.
    for (const std::string& each : responses)
        EXPECT_EQ(get(CurlHttp(OneReplyServer(each).address), "/time.php"), std::nullopt)
            << each.substr(0, 30);
    EXPECT_EQ(get(CurlHttp(""), "file:///etc/passwd"), std::nullopt);
}

TEST_F(CurlHttpTest, GivesUpOnAServerThatHangs) {
    const OneReplyServer silent("");
    EXPECT_EQ(get(CurlHttp(silent.address, 50), "/time.php"), std::nullopt);
}

} // namespace
} // namespace brisfolk
