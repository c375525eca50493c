#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brisfolk {

namespace detail {
template <class Payload>
inline constexpr char PAYLOAD_TAG = 0;
} // namespace detail

/// An event type with its payload's type erased.
struct EventKey {
    std::string_view name;
    const void* payloadTag = nullptr;

    bool operator==(const EventKey&) const = default;
};

/// The name of an event, together with the type of what travels with it.
template <class Payload = void>
struct EventType {
    std::string_view name;

    constexpr EventKey key() const { return {name, &detail::PAYLOAD_TAG<Payload>}; }
};

/// A handle on one listener. It may outlive both the dispatcher and the listener.
class Subscription {
public:
    bool active() const;
    void cancel();

private:
    friend class EventDispatcher;

    struct Slot {
        EventKey key;
        std::function<void(const void*)> call;
        bool active = true;
    };

    std::weak_ptr<Slot> slot;
};

/// A source of events. Listeners run in the order of their registration; one that is removed during a
/// dispatch is not called, and one that is added waits for the next. A listener may destroy the dispatcher.
///
/// Listeners are added through a `Scope`, which ends them when it ends.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    void dispatchEvent(EventType<> type) { dispatch(type.key(), nullptr); }

    template <class Payload>
    void dispatchEvent(EventType<Payload> type, const std::type_identity_t<Payload>& payload) {
        dispatch(type.key(), &payload);
    }

    /// Drops everybody who listens here.
    void removeEventListeners();

private:
    friend class Scope;

    Subscription subscribe(EventKey key, std::function<void(const void*)> call);
    void dispatch(EventKey key, const void* payload);

    std::vector<std::shared_ptr<Subscription::Slot>> slots;
};

} // namespace brisfolk
