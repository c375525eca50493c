#pragma once

#include "platform/storage/BufferedStorage.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace brisfolk {

/// Writes commits away from the game's thread, so that no frame waits for the disk. Changes that could not be
/// written are kept, under any newer ones, and tried again every second. With nothing to write it sleeps.
class CommitThread {
public:
    /// Runs on the thread; answers whether the changes are on the disk.
    using Write = std::function<bool(const StorageChanges&)>;

    explicit CommitThread(Write write);
    /// Tries once more to write what is left.
    ~CommitThread();

    void submit(StorageChanges changes);
    /// Returns once everything submitted so far has been written, or has failed anew.
    void await();

private:
    void run();

    Write write;
    std::mutex mutex;
    std::condition_variable changed;
    StorageChanges pending;
    bool attemptWanted = false;
    bool writing = false;
    bool stopping = false;
    std::thread thread;
};

} // namespace brisfolk
