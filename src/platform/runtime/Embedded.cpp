/*
 * Finds embedded files by a linear walk over a linked-in table, copying no contents: the views
 * handed out point into the table's own data.
 */
#include "platform/runtime/Embedded.h"

namespace brisfolk {

struct EmbeddedEntry {
    const char* path;
    const char* begin;
    const char* end;
};

// Written by cmake/Embed.cmake; the last entry is all null.
extern "C" const EmbeddedEntry brisfolkEmbeddedTable[];

std::vector<EmbeddedFile> embeddedFiles(std::string_view prefix) {
    std::vector<EmbeddedFile> files;
    for (const EmbeddedEntry* entry = brisfolkEmbeddedTable; entry->path; ++entry)
        if (std::string_view(entry->path).starts_with(prefix))
            files.push_back({entry->path, {entry->begin, entry->end}});
    return files;
}

// The path serves as its own prefix, so "a/b" also collects "a/b.txt"; the exact comparison then
// picks the right one.
std::string_view embeddedFile(std::string_view path) {
    for (const EmbeddedFile& file : embeddedFiles(path))
        if (file.path == path)
            return file.bytes;
    return {};
}

} // namespace brisfolk
