/*
 * Makes the folder ready, or ends the start with a `StartupError`: the path is created and
 * resolved first, then opened, and the open descriptor carries the lock.
 */
#include "platform/linux/storage/DataFolder.h"

#include "platform/linux/StartupError.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace brisfolk {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the moment of the call, so nothing may come between the
// failed call and this one.
[[noreturn]] void refuse(const fs::path& path, std::error_code error = {errno, std::generic_category()}) {
    throw StartupError("cannot use the data folder " + path.string() + ": " + error.message());
}

fs::path prepare(const fs::path& path) {
    try {
        // False for a folder that already existed, whose rights are then left alone.
        if (fs::create_directories(path))
            fs::permissions(path, fs::perms::owner_all);
        return fs::canonical(path);
    } catch (const fs::filesystem_error& failure) {
        refuse(path, failure.code());
    }
}

} // namespace

DataFolder::DataFolder(const fs::path& path)
    : _path(prepare(path)), lock(open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!lock.valid() || access(_path.c_str(), W_OK | X_OK) != 0)
        refuse(path);
    if (flock(lock.get(), LOCK_EX | LOCK_NB) == 0)
        return;
    if (errno == EWOULDBLOCK)
        throw StartupError("the game is already running with the data folder " + path.string());
    refuse(path);
}

} // namespace brisfolk
