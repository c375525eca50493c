/*
 * Each request is logged and answered later through a timer, with the oldest scripted answer, or
 * with the built-in time reply once none is left.
 */
#include "support/ScriptedHttp.h"

#include "platform/net/BuiltInTime.h"
#include "platform/runtime/Timer.h"

namespace brisfolk {

void ScriptedHttp::get(const std::string& url, Reply reply) {
    requests.push_back(url);
    if (scripted.empty()) {
        setTimeout(waits, 0, [reply] { reply(builtInTimeReply()); });
        return;
    }
    const Answer answer = scripted.front();
    scripted.pop_front();
    setTimeout(waits, answer.delay, [reply, answer] { reply(answer.body); });
}

} // namespace brisfolk
