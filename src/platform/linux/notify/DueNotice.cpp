/*
 * Turns the list of notices into JSON and back.
 */
#include "platform/linux/notify/DueNotice.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>

namespace brisfolk {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DueNotice, id, due, title, body)

std::string encodeNotices(const DueNotices& notices) {
    return nlohmann::json(notices).dump();
}

DueNotices readNotices(int file) {
    std::string text;
    char block[4096];
    // A read error ends the loop just as the end of the file does.
    for (ssize_t count; (count = read(file, block, sizeof block)) > 0;)
        text.append(block, count);
    // Empty or cut-off text fails to parse, and a missing field fails to convert; both give an
    // empty list.
    try {
        auto notices = nlohmann::json::parse(text).get<DueNotices>();
        std::ranges::sort(notices, {}, &DueNotice::due);
        return notices;
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

} // namespace brisfolk
