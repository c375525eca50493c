#pragma once

#include "platform/runtime/System.h"

#include <string>
#include <string_view>

namespace brisfolk {

/// The developers' trace. There is no log file.
struct Console {
    static void log(std::string_view caller, std::string_view msg) {
        device<System>().trace(std::string(caller).append(" ").append(msg));
    }
};

} // namespace brisfolk
