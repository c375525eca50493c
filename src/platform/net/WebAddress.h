#pragma once

#include <algorithm>
#include <string_view>

namespace brisfolk {

/// An http or https address that names a host and holds no blank or control character.
inline bool isWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme))
            return url.size() > scheme.size() && url[scheme.size()] != '/' &&
                   std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
    return false;
}

} // namespace brisfolk
