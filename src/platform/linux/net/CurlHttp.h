#pragma once

#include "platform/net/Http.h"
#include "platform/runtime/Timer.h"

#include <atomic>
#include <future>
#include <list>

namespace brisfolk {

/// HTTP through libcurl, each request on a thread of its own. libcurl is not initialised before a request
/// needs it, which none does while the built-in time source answers.
class CurlHttp : public Http {
public:
    static constexpr long TIME_LIMIT = 3000;
    static constexpr std::size_t MAX_REPLY_BYTES = 65'536;

    /// Addresses without a host go to `timeServer`, or to the built-in time source when that is empty.
    explicit CurlHttp(std::string timeServer, long timeLimit = TIME_LIMIT);
    /// Abandons the requests that are still under way; they are never answered.
    ~CurlHttp() override;

    void get(const std::string& url, Reply reply) override;

private:
    struct Request {
        std::future<std::optional<std::string>> body;
        Reply reply;
    };

    void answerFinished();

    std::string timeServer;
    long timeLimit;
    std::atomic<bool> abandoned = false;
    std::list<Request> requests;
    Timer poll;
    Scope waits;
};

} // namespace brisfolk
