/*
 * Fetches addresses in the background and hands the bodies to their replies. `get` starts `fetch`
 * on a thread and sets a repeating timer, whose callback `answerFinished` looks for finished
 * requests, calls their replies and drops them. The replies therefore do not run on the request
 * threads, which share just the `abandoned` flag with the object.
 */
#include "platform/linux/net/CurlHttp.h"

#include "platform/linux/system/Futures.h"
#include "platform/net/BuiltInTime.h"

#include <curl/curl.h>

namespace brisfolk {
namespace {

constexpr double POLL_PERIOD = 10;
constexpr long MAX_REDIRECTS = 3;

/// Answering less than was offered ends the transfer with an error.
std::size_t collect(const char* bytes, std::size_t, std::size_t count, std::string* body) {
    // Tested before the append, so the body cannot outgrow the limit: 65,000 bytes held and 1,000
    // offered make 66,000, and the transfer fails.
    if (body->size() + count > CurlHttp::MAX_REPLY_BYTES)
        return 0;
    body->append(bytes, count);
    return count;
}

int stopIfAbandoned(const std::atomic<bool>* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *abandoned ? 1 : 0;
}

std::optional<std::string> fetch(const std::string& url, long timeLimit, const std::atomic<bool>* abandoned) {
    // A static local is initialised once even when several request threads arrive together; the
    // others wait for it.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(
        initialised == CURLE_OK ? curl_easy_init() : nullptr, curl_easy_cleanup);
    CURL* curl = transfer.get();
    if (!curl)
        return std::nullopt;

    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeLimit);
    // Time limits by signal do not suit a process with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L); // or a name lookup that hangs outlasts the time limit
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // libcurl calls the progress function, and so notices `abandoned`, only with this set to 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopIfAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, abandoned);

    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Whole division lets 200 to 299 pass: 204 gives 2, 404 gives 4. A failed transfer leaves 0
    // and answers nothing.
    return status / 100 == 2 ? std::optional(std::move(body)) : std::nullopt;
}

} // namespace

CurlHttp::CurlHttp(std::string timeServer, long timeLimit)
    : timeServer(std::move(timeServer)), timeLimit(timeLimit) {}

CurlHttp::~CurlHttp() {
    // Must be set before the members go, because the destructor of a future from `std::async`
    // waits for its thread. `requests` is declared after the flag and so destroyed before it,
    // which keeps the threads' pointer valid.
    abandoned = true;
}

void CurlHttp::get(const std::string& url, Reply reply) {
    if (lacksHost(url) && timeServer.empty()) {
        setTimeout(waits, 0, [reply = std::move(reply)] { reply(builtInTimeReply()); });
        return;
    }
    const std::string address = lacksHost(url) ? timeServer + url : url;
    requests.push_back(
        {std::async(std::launch::async, fetch, address, timeLimit, &abandoned), std::move(reply)});
    poll.repeat(POLL_PERIOD, [this] { answerFinished(); });
}

void CurlHttp::answerFinished() {
    // A reply may make another request, which the list takes without moving the others.
    for (auto request = requests.begin(); request != requests.end();) {
        if (!isReady(request->body)) {
            ++request;
            continue;
        }
        request->reply(request->body.get());
        // Erased after the reply has returned, since the running function belongs to this entry.
        request = requests.erase(request);
    }
    if (requests.empty())
        poll.stop();
}

} // namespace brisfolk
