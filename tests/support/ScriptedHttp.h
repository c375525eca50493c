#pragma once

#include "platform/net/Http.h"
#include "platform/runtime/Scope.h"

#include <deque>
#include <vector>

namespace brisfolk {

/// A network that answers what the test has put into `scripted`, and otherwise as the built-in time source.
class ScriptedHttp : public Http {
public:
    struct Answer {
        /// Nothing for an I/O error.
        std::optional<std::string> body;
        double delay = 0;
    };

    void get(const std::string& url, Reply reply) override;

    std::deque<Answer> scripted;
    std::vector<std::string> requests;

private:
    Scope waits;
};

} // namespace brisfolk
