#pragma once

#include <chrono>
#include <future>

namespace brisfolk {

/// Whether `get` would answer without waiting.
template <class Result>
bool isReady(const std::future<Result>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace brisfolk
