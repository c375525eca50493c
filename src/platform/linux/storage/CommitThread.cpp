/*
 * Writes storage changes on a thread of its own, so that `submit` does not wait for the write. The
 * mutex guards the pending changes and the flags, and one condition variable wakes both the thread
 * and those in `await`.
 */
#include "platform/linux/storage/CommitThread.h"

#include <chrono>

namespace brisfolk {
namespace {

constexpr std::chrono::seconds RETRY_DELAY{1};

} // namespace

CommitThread::CommitThread(Write write) : write(std::move(write)), thread([this] { run(); }) {}

CommitThread::~CommitThread() {
    // Makes a last attempt; changes that it cannot write are lost.
    await();
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void CommitThread::submit(StorageChanges changes) {
    const std::lock_guard lock(mutex);
    changes.merge(pending);
    pending = std::move(changes);
    attemptWanted = true;
    changed.notify_all();
}

void CommitThread::await() {
    std::unique_lock lock(mutex);
    if (!pending.empty()) {
        attemptWanted = true;
        changed.notify_all();
    }
    // Waits for an attempt, not for success, so a failing store cannot hold the caller for ever.
    changed.wait(lock, [this] { return !attemptWanted && !writing; });
}

void CommitThread::run() {
    const auto called = [this] { return attemptWanted || stopping; };
    std::unique_lock lock(mutex);
    while (true) {
        // Changes left by a failed write are tried again after `RETRY_DELAY` without a call.
        if (pending.empty())
            changed.wait(lock, called);
        else
            changed.wait_for(lock, RETRY_DELAY, called);
        if (stopping)
            return;

        StorageChanges changes = std::exchange(pending, {});
        attemptWanted = false;
        writing = true;
        // Unlocked while writing so that `submit` can go on; `writing` tells `await` meanwhile.
        lock.unlock();
        const bool written = write(changes);
        lock.lock();
        if (!written)
            pending.merge(changes);
        writing = false;
        changed.notify_all();
    }
}

} // namespace brisfolk
