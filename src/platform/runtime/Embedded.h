#pragma once

#include <string_view>
#include <vector>

namespace brisfolk {

/// A file of assets/ that was built into the binary.
struct EmbeddedFile {
    std::string_view path; ///< below assets/, as in "art/town/map.svg"
    std::string_view bytes;
};

/// Every file whose path begins with `prefix`.
std::vector<EmbeddedFile> embeddedFiles(std::string_view prefix);

/// The bytes of one file; empty when there is none.
std::string_view embeddedFile(std::string_view path);

} // namespace brisfolk
